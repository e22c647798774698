// What the widgets read and change of the records of subsystems above them (the team battles'
// cooldowns, the campaign unit's move, the single battle's report): each record's folder adds its
// entries when the shell starts. A name no folder added logs one line and answers false (or
// changes nothing).
#pragma once

#include "core/namedCalls.h"

namespace engine {
class Dictionary;
}  // namespace engine

using WidgetRecordChecks = NamedCalls<bool()>;
// A change of a record, with the reply it comes from (null when none).
using WidgetRecordUpdates = NamedCalls<void(engine::Dictionary* reply)>;

WidgetRecordChecks& widgetRecordChecks();
WidgetRecordUpdates& widgetRecordUpdates();

bool checkWidgetRecord(const char* check);
bool updateWidgetRecord(const char* update, engine::Dictionary* reply = nullptr);

namespace widgetRecords {

// The legion battle's and the silver-mine battle's inspiration cooling down (legionbattle/,
// resources/).
constexpr const char kLegionInspireCooling[] = "legionBattle.inspireCooling";
constexpr const char kSilverInspireCooling[] = "silverBattle.inspireCooling";
// The campaign battle's own unit may move now (campaign/).
constexpr const char kCampaignUnitMayMove[] = "campaignBattle.unitMayMove";
// The silver-mine battle's action and mining cooldowns are over (resources/).
constexpr const char kSilverActionReady[] = "silverBattle.actionReady";
constexpr const char kSilverMiningReady[] = "silverBattle.miningReady";
// A single battle's report reply, kept as the battle to replay (battle/).
constexpr const char kSingleBattleReport[] = "singleBattle.report";
// A legion battle's report reply, kept with its team record and replayed (legionbattle/).
constexpr const char kLegionBattleReport[] = "legionBattle.report";

}  // namespace widgetRecords
