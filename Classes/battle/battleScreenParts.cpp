/*
 * Registers a handler that turns a single-battle report reply into a record and stores it in the
 * shared player data.
 */
#include "battle/battleScreenParts.h"

#include "battle/WKSingleBattleXmlInfo.h"
#include "core/WKPlayerDataManager.h"
#include "widgets/widgetRecords.h"

void registerBattleScreenParts()
{
    widgetRecordUpdates().add(widgetRecords::kSingleBattleReport, [](engine::Dictionary* reply) {
        WKPlayerDataManager::sharedInstance()->setSingleBattleXmlInfo(WKSingleBattleXmlInfo::create(reply));
    });
}
