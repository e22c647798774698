#include "legionbattle/legionBattleScreenParts.h"

#include "core/WKPlayerDataManager.h"
#include "legionbattle/WKLegioBattleResstatedtoInfo.h"
#include "legionbattle/WKLegioBattleTeamXmlInfo.h"
#include "legionbattle/WKLegioBattleView.h"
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

    widgetRecordChecks().add(widgetRecords::kLegionInspireCooling, [] {
        WKLegioBattleTeamXmlInfo* team = WKPlayerDataManager::sharedInstance()->getLegioBattleTeamXmlInfo();
        WKLegioBattleResstatedtoInfo* state = team ? team->getResstatedto() : nullptr;
        return state && state->getCdflag() == 1;
    });
}
