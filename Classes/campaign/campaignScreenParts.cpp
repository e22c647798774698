/*
 * Registers a check that looks up the battle record each time it is asked, not at start-up, and
 * answers false while that record or its self info is missing.
 */
#include "campaign/campaignScreenParts.h"

#include "campaign/WKCampaignBattleSelfInfo.h"
#include "campaign/WKCampaignBattleXmlInfo.h"
#include "core/WKPlayerDataManager.h"
#include "widgets/widgetRecords.h"

void registerCampaignScreenParts()
{
    widgetRecordChecks().add(widgetRecords::kCampaignUnitMayMove, [] {
        WKCampaignBattleXmlInfo* battle = WKPlayerDataManager::sharedInstance()->getCampaignBattleXmlInfo();
        WKCampaignBattleSelfInfo* self = battle ? battle->getSelfInfo() : nullptr;
        return self && self->getCanmove() == 1;
    });
}
