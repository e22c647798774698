/*
 * Turns the "sceneevent" part of a war reply into an object tree: players, the troops of both
 * sides, and lanes with their actions. fetchDataFromXmlDict builds a new report and hands it to
 * the shared player data manager; init sends "battlereport" to readBattleReport, which ends in
 * readResult for the outcome. The file-local readers each parse one line or lane. The player and
 * troop readers return null for a line that is too short, and the caller drops it, so one bad line
 * doesn't lose the rest.
 */
#include "legionbattle/WKLegioBattleXmlInfo.h"

#include "core/WKPlayerBattleInfo.h"
#include "core/WKPlayerDataManager.h"
#include "core/itemColors.h"
#include "core/mapValues.h"
#include "legionbattle/WKLegioBattleAction.h"
#include "legionbattle/WKLegioBattleArmyInfo.h"
#include "legionbattle/WKLegioBattleFieldReport.h"
#include "legionbattle/WKLegioBattlePlayerInfo.h"
#include "legionbattle/WKLegioBattleTroopInfo.h"
#include "legionbattle/legionBattleText.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

#include <string>
#include <vector>

namespace {

// The shortest player line: a name without "|" and no second award.
constexpr size_t kPlayerFields = 9;
// Seven leading fields, then three for each of the nine armies: 7 + 9 * 3 = 34. Changing kArmies
// or the fields per army means changing this too.
constexpr size_t kTroopFields = 34;
constexpr int kArmies = 9;

// Compared byte for byte with the first field of a troop line, so these must match the reply's
// text and encoding exactly.
const char kAttacker[] = "攻方";
const char kDefender[] = "守方";

engine::String* text(const std::string& value)
{
    return engine::String::create(value);
}

// The name may hold "|" itself, so the fields are placed from the line's end.
WKLegioBattlePlayerInfo* readPlayer(const std::string& line)
{
    const std::vector<std::string> f = legionFields(line);
    const size_t n = f.size();
    if (n < kPlayerFields) {
        engine::log("legion battle: player line with %zu fields skipped (%.80s)", n, line.c_str());
        return nullptr;
    }
    WKLegioBattlePlayerInfo* player = WKLegioBattlePlayerInfo::create();
    player->setType(text(f[0]));
    player->setIndex(legionInt(f[1]));
    size_t last = n - 1;
    // With a second award, n - 5 is the national; without one, it is the office. A positive number
    // there therefore marks the longer form, whose final field is taken off before the rest is
    // placed. This relies on office texts not reading as positive numbers.
    if (legionInt(f[n - 5]) > 0) {
        player->setAwardNum2(legionInt(f[n - 1]));
        last = n - 2;
    }
    // With 10 fields and a second award, last is 8: the name is field 2, the id field 3. With 11,
    // last is 9 and the name is fields 2 to 3 joined again. The check covers a 9-field line taken
    // as the longer form: last is 7, no field is left for the name, and last - 6 would fall before
    // the start of the range.
    player->setName(text(last >= 8 ? legionJoin(f, 2, last - 6) : std::string()));
    player->setId(legionInt(f[last - 5]));
    player->setOffice(text(f[last - 4]));
    player->setNational(legionInt(f[last - 3]));
    player->setWinStreak(legionInt(f[last - 2]));
    player->setAwardType(legionInt(f[last - 1]));
    player->setAwardNum(legionInt(f[last]));
    return player;
}

WKLegioBattleTroopInfo* readTroop(const std::string& line)
{
    const std::vector<std::string> f = legionFields(line);
    if (f.size() < kTroopFields) {
        engine::log("legion battle: troop line with %zu fields skipped (%.80s)", f.size(), line.c_str());
        return nullptr;
    }
    // Extra fields can only come from "|" inside the army name, so every field after the name
    // shifts by e. A line of 36 fields gives e = 2: the name spans fields 2 to 4 and the flag is
    // field 5.
    const size_t e = f.size() - kTroopFields;
    WKLegioBattleTroopInfo* troop = WKLegioBattleTroopInfo::create();
    troop->setType(text(f[0]));
    troop->setIndex(legionInt(f[1]));
    troop->setArmyName(text(legionJoin(f, 2, 2 + e)));
    troop->setFlagName(text(f[3 + e]));
    troop->setPic(text(f[4 + e]));
    int firstArmy = 0;
    if (f[0] == kAttacker) firstArmy = 11;
    else if (f[0] == kDefender) firstArmy = 21;
    for (int a = 0; a < kArmies; ++a) {
        WKLegioBattleArmyInfo* army = WKLegioBattleArmyInfo::create();
        // Attacker armies are numbered 11 to 19 and defender armies 21 to 29. A troop of another
        // type leaves its armies' index unset.
        if (firstArmy) army->setIndex(firstArmy + a);
        // The last army, a = 8, ends at 9 + e + 24 = 33 + e, which is the line's final field, so
        // the size check above covers the whole loop.
        army->setType(legionInt(f[7 + e + 3 * a]));
        army->setCurHp(legionInt(f[8 + e + 3 * a]));
        army->setMaxHp(legionInt(f[9 + e + 3 * a]));
        troop->getSoldiers()->addObject(army);
    }
    return troop;
}

WKLegioBattleFieldReport* readFieldReport(engine::Dictionary* lane)
{
    WKLegioBattleFieldReport* field = WKLegioBattleFieldReport::create();
    // Lines that yield no action are left out, so an action's position in the list need not equal
    // its line number.
    for (const std::string& line : legionLines(mapText(lane, "abstractreport"))) {
        if (WKLegioBattleAction* action = WKLegioBattleAction::create(line.c_str())) field->getActions()->addObject(action);
    }
    engine::Object* details = lane->objectForKey("detailreport");
    if (auto* list = dynamic_cast<engine::Array*>(details)) {
        for (engine::Object* item : *list) {
            if (auto* detail = dynamic_cast<engine::String*>(item)) field->getDetailReports()->addObject(text(detail->getString()));
        }
    } else {
        // Anything but a list, a missing entry included, still adds exactly one text.
        field->getDetailReports()->addObject(text(mapText(lane, "detailreport")));
    }
    return field;
}

}  // namespace


void WKLegioBattleXmlInfo::fetchDataFromXmlDict(engine::Dictionary* reply)
{
    // A null reply or one without "sceneevent" leaves the previously stored report in place.
    if (!reply) return;
    auto* sceneEvent = dynamic_cast<engine::Dictionary*>(reply->objectForKey("sceneevent"));
    if (!sceneEvent) return;
    WKPlayerDataManager::sharedInstance()->setLegioBattleXmlInfo(create(sceneEvent));
}

WKLegioBattleXmlInfo* WKLegioBattleXmlInfo::create(engine::Dictionary* report)
{
    return engine::createAutoreleased<WKLegioBattleXmlInfo>(report);
}

WKLegioBattleXmlInfo::WKLegioBattleXmlInfo() = default;

WKLegioBattleXmlInfo::~WKLegioBattleXmlInfo() = default;

bool WKLegioBattleXmlInfo::init(engine::Dictionary* report)
{
    // A null report still succeeds and gives an object with nothing read into it.
    if (!report) return true;
    if (auto* battle = dynamic_cast<engine::Dictionary*>(report->objectForKey("battlereport"))) readBattleReport(battle);
    if (auto* values = dynamic_cast<engine::Dictionary*>(report->objectForKey("playerbattleinfo"))) {
        setPlayerBattleInfo(WKPlayerBattleInfo::create(values));
        playerBattleValues_ = values;
    }
    return true;
}

engine::String* WKLegioBattleXmlInfo::getAttName() const
{
    return attName_;
}

void WKLegioBattleXmlInfo::setAttName(engine::String* value)
{
    attName_ = value;
}

engine::String* WKLegioBattleXmlInfo::getDefName() const
{
    return defName_;
}

void WKLegioBattleXmlInfo::setDefName(engine::String* value)
{
    defName_ = value;
}

engine::String* WKLegioBattleXmlInfo::getDescribe() const
{
    return describe_;
}

void WKLegioBattleXmlInfo::setDescribe(engine::String* value)
{
    describe_ = value;
}

engine::String* WKLegioBattleXmlInfo::getGainNormal() const
{
    return gainNormal_;
}

void WKLegioBattleXmlInfo::setGainNormal(engine::String* value)
{
    gainNormal_ = value;
}

engine::String* WKLegioBattleXmlInfo::getGainItemName() const
{
    return gainItemName_;
}

void WKLegioBattleXmlInfo::setGainItemName(engine::String* value)
{
    gainItemName_ = value;
}

// This and the other list getters hand out the list itself, not a copy: adding to it changes the
// report.
engine::Array* WKLegioBattleXmlInfo::getPlayerInfos() const
{
    return playerInfos_;
}

void WKLegioBattleXmlInfo::setPlayerInfos(engine::Array* value)
{
    playerInfos_ = value;
}

engine::Array* WKLegioBattleXmlInfo::getAttArmyInfos() const
{
    return attArmyInfos_;
}

void WKLegioBattleXmlInfo::setAttArmyInfos(engine::Array* value)
{
    attArmyInfos_ = value;
}

engine::Array* WKLegioBattleXmlInfo::getDefArmyInfos() const
{
    return defArmyInfos_;
}

void WKLegioBattleXmlInfo::setDefArmyInfos(engine::Array* value)
{
    defArmyInfos_ = value;
}

engine::Array* WKLegioBattleXmlInfo::getFieldReports() const
{
    return fieldReports_;
}

void WKLegioBattleXmlInfo::setFieldReports(engine::Array* value)
{
    fieldReports_ = value;
}

WKPlayerBattleInfo* WKLegioBattleXmlInfo::getPlayerBattleInfo() const
{
    return playerBattleInfo_;
}

void WKLegioBattleXmlInfo::setPlayerBattleInfo(WKPlayerBattleInfo* value)
{
    playerBattleInfo_ = value;
}

void WKLegioBattleXmlInfo::readBattleReport(engine::Dictionary* battle)
{
    setAttBasciType(mapInt(battle, "attbascitype"));
    setAttNum(mapInt(battle, "attnum"));
    setDefNum(mapInt(battle, "defnum"));
    setAttName(text(mapText(battle, "attname")));
    setDefName(text(mapText(battle, "defname")));

    // Each list is created before its loop because the loops add straight to the members; a second
    // read replaces the lists instead of appending.
    setPlayerInfos(engine::Array::create());
    for (const std::string& line : legionLines(mapText(battle, "pinfo"))) {
        if (WKLegioBattlePlayerInfo* player = readPlayer(line)) playerInfos_->addObject(player);
    }
    setAttArmyInfos(engine::Array::create());
    setDefArmyInfos(engine::Array::create());
    for (const std::string& line : legionLines(mapText(battle, "init"))) {
        WKLegioBattleTroopInfo* troop = readTroop(line);
        // Any type other than the attacker's, even an unknown one, lands in the defender list.
        if (!troop) continue;
        (troop->getType()->getString() == kAttacker ? attArmyInfos_ : defArmyInfos_)->addObject(troop);
    }

    // Must come before readResult, which adds lanes to this list without creating it.
    setFieldReports(engine::Array::create());
    if (auto* result = dynamic_cast<engine::Dictionary*>(battle->objectForKey("report"))) readResult(result);
}

void WKLegioBattleXmlInfo::readResult(engine::Dictionary* result)
{
    setDescribe(text(mapText(result, "describe")));
    if (result->objectForKey("gains")) {
        const std::string gains = mapText(result, "gains");
        const size_t item = gains.find('<');
        // The text splits at the first "<": "ab<cd" gives "ab" as the normal gain and passes "<cd"
        // on for the item's name and colour. Without a "<", neither gain is set here.
        if (item != std::string::npos) {
            setGainNormal(text(gains.substr(0, item)));
            std::string name;
            std::string rest;
            engine::Color3B colour;
            warMapFormatItem(gains.c_str() + item, name, rest, colour);
            setGainItemName(text(name));
            setGainItemColor(colour);
        }
    }
    // A lone lane arrives as a dictionary rather than a list of one.
    engine::Object* lanes = result->objectForKey("fieldreport");
    if (auto* one = dynamic_cast<engine::Dictionary*>(lanes)) {
        fieldReports_->addObject(readFieldReport(one));
    } else if (auto* list = dynamic_cast<engine::Array*>(lanes)) {
        for (engine::Object* item : *list) {
            if (auto* lane = dynamic_cast<engine::Dictionary*>(item)) fieldReports_->addObject(readFieldReport(lane));
        }
    }
}

