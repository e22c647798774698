#include "legionbattle/legionBattleScreenParts.h"

#include "core/WKPlayerDataManager.h"
#include "legionbattle/WKLegioBattleResstatedtoInfo.h"
#include "legionbattle/WKLegioBattleTeamXmlInfo.h"
#include "widgets/widgetRecords.h"

void registerLegionBattleScreenParts()
{
    widgetRecordChecks().add(widgetRecords::kLegionInspireCooling, [] {
        WKLegioBattleTeamXmlInfo* team = WKPlayerDataManager::sharedInstance()->getLegioBattleTeamXmlInfo();
        WKLegioBattleResstatedtoInfo* state = team ? team->getResstatedto() : nullptr;
        return state && state->getCdflag() == 1;
    });
}
