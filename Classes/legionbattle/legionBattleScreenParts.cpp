#include "legionbattle/legionBattleScreenParts.h"

#include "core/WKPlayerDataManager.h"
#include "legionbattle/WKLegioBattleResstatedtoInfo.h"
#include "legionbattle/WKLegioBattleTeamXmlInfo.h"
#include "legionbattle/WKLegioBattleView.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"
#include "legionbattle/legionBattleEntry.h"
#include "resources/resourcesScreenCalls.h"
#include "widgets/widgetRecords.h"

#include "engine/base/Log.h"

void registerLegionBattleScreenParts()
{
    // One view per war: with that war's view already open the makers make none, and the open
    // one stays as it is.
    ResourcesViewMakers& views = resourcesViewMakers();
    views.add(resourcesScreens::kResourceWarView, [](const engine::Size& window, const engine::Size& design) -> engine::Node* {
        if (findOpenWarView(LegioBattleTypeResWar)) return nullptr;
        return WKLegioBattleView::create(window, design, LegioBattleTypeResWar);
    });
    views.add(resourcesScreens::kJadeMineWarView, [](const engine::Size& window, const engine::Size& design) -> engine::Node* {
        if (findOpenWarView(LegioBattleTypeBowlderResWar)) return nullptr;
        return WKLegioBattleView::create(window, design, LegioBattleTypeBowlderResWar);
    });

    widgetRecordUpdates().add(widgetRecords::kLegionBattleReport, [](engine::Dictionary* reply) {
        // Without a resource state the record parses the reply as the report and stores it.
        WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
        store->setLegioBattleTeamXmlInfo(WKLegioBattleTeamXmlInfo::create(reply));
        // A detail that carried no battle stored an empty report: there is nothing to replay.
        WKLegioBattleXmlInfo* report = store->getLegioBattleXmlInfo();
        if (!report || !report->hasBattle()) {
            engine::log("legion battle: the listed report holds no battle");
            return;
        }
        openLegioBattleView(LegioBattleTypeReplay);
    });

    widgetRecordChecks().add(widgetRecords::kLegionInspireCooling, [] {
        WKLegioBattleTeamXmlInfo* team = WKPlayerDataManager::sharedInstance()->getLegioBattleTeamXmlInfo();
        WKLegioBattleResstatedtoInfo* state = team ? team->getResstatedto() : nullptr;
        return state && state->getCdflag() == 1;
    });
}
