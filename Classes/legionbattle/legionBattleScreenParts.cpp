#include "legionbattle/legionBattleScreenParts.h"

#include "core/WKPlayerDataManager.h"
#include "legionbattle/WKLegioBattleResstatedtoInfo.h"
#include "legionbattle/WKLegioBattleTeamXmlInfo.h"
#include "legionbattle/WKLegioBattleView.h"
#include "legionbattle/legionBattleEntry.h"
#include "resources/resourcesScreenCalls.h"
#include "widgets/widgetRecords.h"

void registerLegionBattleScreenParts()
{
    ResourcesViewMakers& views = resourcesViewMakers();
    views.add(resourcesScreens::kResourceWarView, [](const engine::Size& window, const engine::Size& design) -> engine::Node* {
        return WKLegioBattleView::create(window, design, LegioBattleTypeResWar);
    });
    views.add(resourcesScreens::kJadeMineWarView, [](const engine::Size& window, const engine::Size& design) -> engine::Node* {
        return WKLegioBattleView::create(window, design, LegioBattleTypeBowlderResWar);
    });

    widgetRecordUpdates().add(widgetRecords::kLegionBattleReport, [](engine::Dictionary* reply) {
        // Without a resource state the record parses the reply as the report and stores it.
        WKPlayerDataManager::sharedInstance()->setLegioBattleTeamXmlInfo(WKLegioBattleTeamXmlInfo::create(reply));
        openLegioBattleView(LegioBattleTypeReplay);
    });

    widgetRecordChecks().add(widgetRecords::kLegionInspireCooling, [] {
        WKLegioBattleTeamXmlInfo* team = WKPlayerDataManager::sharedInstance()->getLegioBattleTeamXmlInfo();
        WKLegioBattleResstatedtoInfo* state = team ? team->getResstatedto() : nullptr;
        return state && state->getCdflag() == 1;
    });
}
