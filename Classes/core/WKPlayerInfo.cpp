/*
 * Holds one player record: plain values, the raw player dictionary of the last reply, and clocks
 * kept as end times. setDict fills it by walking a table from reply keys to setters, and the order
 * of rows counts because some setters also act: level and prestige can start guides, and orders
 * schedule a notification. The war, transfer and right clocks turn a remaining time into an end
 * time when set and back into a remainder when read, so nothing has to tick. The build queue does
 * the same inside its own entries, once setConstructCD has run on a new list.
 */
#include "core/WKPlayerInfo.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/Clock.h"
#include "core/WKPlayerDataManager.h"
#include "core/keyPaths.h"
#include "core/numbers.h"
#include "core/serviceHooks.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace {

// --- Helpers ----------------------------------------------------------------------------------

int64_t nowSeconds()
{
    return engine::Clock::current()->now().seconds;
}

double nowMilliseconds()
{
    // The clock is read once so that the seconds and microseconds belong to the same instant; two
    // reads could straddle a second and be off by almost a whole one. A double holds millisecond
    // counts of this size exactly.
    engine::WallTime now = engine::Clock::current()->now();
    return static_cast<double>(now.seconds) * 1000 + static_cast<double>(now.microseconds / 1000);
}

// Milliseconds left until an end time in whole seconds; 0 once it has passed.
int millisecondsUntil(int64_t endSeconds)
{
    // With an end time of 1090 and a clock at 1000 this gives 90 seconds, so 90000 comes back. The
    // product is formed in 64 bits and then clamped, because an int of milliseconds runs out after
    // about 24 days.
    int64_t left = endSeconds - nowSeconds();
    return left < 0 ? 0 : clampToInt(left * 1000);
}

void pushNotification(const char* id, int64_t delayMs, const char* text)
{
    // Delays are worked out in 64 bits by the callers and narrowed only here, where the
    // notification call takes an int.
    pushLocalNotification(id, clampToInt(delayMs), text);
}

// The string under a key; null when missing or of another kind.
engine::String* stringForKey(engine::Dictionary* dictionary, const std::string& key)
{
    return engine::objectAs<engine::String>(dictionary->objectForKey(key));
}

engine::Color3B colorOfGrade(int grade)
{
    // Grade 0 stands for a general that is not found and takes the default colour, as does any
    // grade above 6.
    switch (grade) {
    case 1: return {255, 255, 255};
    case 2: return {80, 169, 226};
    case 3: return {97, 211, 135};
    case 4: return {241, 160, 15};
    case 5: return {221, 77, 91};
    case 6: return {232, 77, 172};
    default: return {234, 218, 172};
    }
}

// --- Login fill table -------------------------------------------------------------------------

struct LoginRow {
    std::string key;  // held as a string so the lookups build none
    // Each row fills exactly one of the two setters. setDict tests setText and otherwise calls
    // setInteger without a check, so a row with neither would call through a null pointer, and in
    // a row with both the integer setter would never run.
    void (WKPlayerInfo::*setInteger)(int);
    void (WKPlayerInfo::*setText)(engine::String*);
};

// Keys of the reply's "player" dictionary in the order they are applied; "vip" comes after
// "showconsumelevel" and wins when both are present.
const LoginRow kLoginRows[] = {
    {"eventname", nullptr, &WKPlayerInfo::setEventname},
    {"playername", nullptr, &WKPlayerInfo::setPlayername},
    {"flag", nullptr, &WKPlayerInfo::setFlag},
    {"generalname", nullptr, &WKPlayerInfo::setGeneralname},
    {"generalpic", nullptr, &WKPlayerInfo::setGeneralpic},
    {"areaname", nullptr, &WKPlayerInfo::setAreaname},
    {"resstate", nullptr, &WKPlayerInfo::setResState},
    {"areabattle", nullptr, &WKPlayerInfo::setAreaBattle},
    {"deffdata", nullptr, &WKPlayerInfo::setDeffData},
    {"autoattarmyname", nullptr, &WKPlayerInfo::setAutoattarmyname},
    {"autoattpowername", nullptr, &WKPlayerInfo::setAutoattpowername},
    {"newareatokennum", &WKPlayerInfo::setNewareatokennum, nullptr},
    {"kfeventreward", &WKPlayerInfo::setKfeventreward, nullptr},
    {"kfwdeventreward", &WKPlayerInfo::setKfwdeventreward, nullptr},
    {"supermarketmark", &WKPlayerInfo::setSupermarketmark, nullptr},
    {"campaignnewreward", &WKPlayerInfo::setCampaignnewreward, nullptr},
    {"basegold", &WKPlayerInfo::setBasegold, nullptr},
    {"basetoken", &WKPlayerInfo::setBasetoken, nullptr},
    {"perdayrewardxs", &WKPlayerInfo::setPerdayrewardxs, nullptr},
    {"perdayreward", &WKPlayerInfo::setPerdayreward, nullptr},
    {"wine", &WKPlayerInfo::setWine, nullptr},
    {"eventid", &WKPlayerInfo::setEventid, nullptr},
    {"playerid", &WKPlayerInfo::setPlayerid, nullptr},
    {"playerlevel", &WKPlayerInfo::setPlayerlevel, nullptr},
    {"copper", &WKPlayerInfo::setCopper, nullptr},
    {"food", &WKPlayerInfo::setFood, nullptr},
    {"forces", &WKPlayerInfo::setForces, nullptr},
    {"sys_gold", &WKPlayerInfo::setSys_gold, nullptr},
    {"user_gold", &WKPlayerInfo::setUser_gold, nullptr},
    {"jyungong", &WKPlayerInfo::setJyungong, nullptr},
    {"prestige", &WKPlayerInfo::setPrestige, nullptr},
    {"skin", &WKPlayerInfo::setSkin, nullptr},
    {"cityskin", &WKPlayerInfo::setCityskin, nullptr},
    {"showconsumelevel", &WKPlayerInfo::setVip, nullptr},
    {"vip", &WKPlayerInfo::setVip, nullptr},
    {"attnum", &WKPlayerInfo::setAttnum, nullptr},
    {"attednum", &WKPlayerInfo::setAttednum, nullptr},
    {"bowlder", &WKPlayerInfo::setBowlder, nullptr},
    {"maxbowlder", &WKPlayerInfo::setMaxbowlder, nullptr},
    {"xinshouenter", &WKPlayerInfo::setXinshouenter, nullptr},
    {"isgm", &WKPlayerInfo::setIsgm, nullptr},
    {"nation", &WKPlayerInfo::setNation, nullptr},
    {"maxtrainnum", &WKPlayerInfo::setMaxtrainnum, nullptr},
    {"arealevel", &WKPlayerInfo::setArealevel, nullptr},
    {"year", &WKPlayerInfo::setYear, nullptr},
    {"season", &WKPlayerInfo::setSeason, nullptr},
    {"guidestep", &WKPlayerInfo::setGuidestep, nullptr},
    {"bgguidestep", &WKPlayerInfo::setBgguidestep, nullptr},
    {"guidestepskip", &WKPlayerInfo::setGuidestepskip, nullptr},
    {"goldconfirmshow", &WKPlayerInfo::setGoldconfirmshow, nullptr},
    {"innewarea", &WKPlayerInfo::setInnewarea, nullptr},
    // The cap comes first: the orders' notice is timed against it.
    {"maxtoken", &WKPlayerInfo::setMaxtoken, nullptr},
    {"token", &WKPlayerInfo::setToken, nullptr},
    {"atttoken", &WKPlayerInfo::setAtttoken, nullptr},
    {"maxatttoken", &WKPlayerInfo::setMaxAtttoken, nullptr},
    {"cityhp", &WKPlayerInfo::setCityhp, nullptr},
    {"maxcityhp", &WKPlayerInfo::setMaxCityhp, nullptr},
    {"nextmaxcityhp", &WKPlayerInfo::setNextMaxcityhp, nullptr},
    {"maxcityhplevel", &WKPlayerInfo::setMaxCityhplevel, nullptr},
    {"maxcityhpcost", &WKPlayerInfo::setMaxcityhpcost, nullptr},
    {"extrazhengzhan", &WKPlayerInfo::setExtrazhengzhan, nullptr},
    {"extranongtian", &WKPlayerInfo::setExtranongtian, nullptr},
    {"extragongji", &WKPlayerInfo::setExtragongji, nullptr},
    {"extrayinkuang", &WKPlayerInfo::setExtrayinkuang, nullptr},
    {"areaid", &WKPlayerInfo::setAreaid, nullptr},
    {"beatjx", &WKPlayerInfo::setBeatjx, nullptr},
    {"eventtime", &WKPlayerInfo::setEventtime, nullptr},
    {"hdeventid", &WKPlayerInfo::setHdeventid, nullptr},
    {"inplayeranswer", &WKPlayerInfo::setInplayeranswer, nullptr},
    {"rightmark1", &WKPlayerInfo::setRightmark1, nullptr},
    {"goldgifteventtime", &WKPlayerInfo::setGoldgifteventtime, nullptr},
    {"goldgifttype", &WKPlayerInfo::setGoldgifttype, nullptr},
    {"bxnum", &WKPlayerInfo::setBxnum, nullptr},
    {"bx2gold", &WKPlayerInfo::setBx2gold, nullptr},
    {"bx3gold", &WKPlayerInfo::setBx3gold, nullptr},
    {"transfercd", &WKPlayerInfo::setTransfercd, nullptr},
    {"esb", &WKPlayerInfo::setEsb, nullptr},
    {"campaignid", &WKPlayerInfo::setCampaignid, nullptr},
    {"campaignstate", &WKPlayerInfo::setCampaignstate, nullptr},
    {"armiesid", &WKPlayerInfo::setArmiesid, nullptr},
    {"tranferlevel", &WKPlayerInfo::setTranferlevel, nullptr},
    {"tranfereffect", &WKPlayerInfo::setTranfereffect, nullptr},
    {"nexttranfereffect", &WKPlayerInfo::setNexttranfereffect, nullptr},
    {"tranfercdcost", &WKPlayerInfo::setTranfercdcost, nullptr},
    {"league", &WKPlayerInfo::setLeague, nullptr},
    {"refreshhour", &WKPlayerInfo::setRefreshhour, nullptr},
    {"tokencd", &WKPlayerInfo::setTokencd, nullptr},
    {"tokencdflag", &WKPlayerInfo::setTokencdflag, nullptr},
    {"techcdflag", &WKPlayerInfo::setTechcdflag, nullptr},
    {"guidecd", &WKPlayerInfo::setGuidecd, nullptr},
    {"guidecdflag", &WKPlayerInfo::setGuidecdflag, nullptr},
    {"imposecd", &WKPlayerInfo::setImposecd, nullptr},
    {"imposecdflag", &WKPlayerInfo::setImposecdflag, nullptr},
    {"protectcd", &WKPlayerInfo::setProtectcd, nullptr},
    {"xinshou", &WKPlayerInfo::setXinshou, nullptr},
    {"gifteventcopper", &WKPlayerInfo::setGifteventcopper, nullptr},
    {"giftevent", &WKPlayerInfo::setGiftevent, nullptr},
    {"worldgoodseventtime", &WKPlayerInfo::setWorldGoodsEvent, nullptr},
    {"hasprestigereward", &WKPlayerInfo::setHasprestigereward, nullptr},
    {"nationtaskreward", &WKPlayerInfo::setNationtaskreward, nullptr},
    {"nationbowlderresbattleinfo", &WKPlayerInfo::setNationbowlderresbattleinfo, nullptr},
    {"feteevent", &WKPlayerInfo::setFeteevent, nullptr},
    {"legionid", &WKPlayerInfo::setLegionid, nullptr},
    {"dumpevent", &WKPlayerInfo::setDumpevent, nullptr},
    {"isgeneraleventtime", &WKPlayerInfo::setWuJiang, nullptr},
    {"gifteventbaoshi4", &WKPlayerInfo::setGifteventbaoshi4, nullptr},
    {"slv", &WKPlayerInfo::setSlv, nullptr},
    {"miracleevent", &WKPlayerInfo::setMiracleevent, nullptr},
    {"autoattarmyflag", &WKPlayerInfo::setAutoattarmyflag, nullptr},
    {"autoattarmyid", &WKPlayerInfo::setAutoattarmyid, nullptr},
    {"autoattlefttime", &WKPlayerInfo::setAutoattlefttime, nullptr},
    {"bowlderresteam", &WKPlayerInfo::setBowlderresteam, nullptr},
    {"legionteam", &WKPlayerInfo::setLegionteam, nullptr},
    {"areateam", &WKPlayerInfo::setAreateam, nullptr},
    {"generaleventstarttime", nullptr, &WKPlayerInfo::setGeneraleventstarttime},
    {"generaleventendtime", nullptr, &WKPlayerInfo::setGeneraleventendtime},
    {"inspirestate", &WKPlayerInfo::setInspirestate, nullptr},
    {"inspireeffect", &WKPlayerInfo::setInspireeffect, nullptr},
    {"inspirecd", &WKPlayerInfo::setInspirecd, nullptr},
    {"refinercd", &WKPlayerInfo::setRefinercd, nullptr},
    {"refinergroup", &WKPlayerInfo::setRefinergroup, nullptr},
};

// What a level-up starts, in the order the rows are tried.
enum class LevelAction { Script, HelpTopic, GuideFile };
// Membership is judged by legionid_, where 0 means no legion.
enum class LegionCondition { Any, InLegion, NoLegion };

// The action decides which of the last two members is read: Script and GuideFile use the name,
// HelpTopic uses the topic. The other one is a filler, null or 0.
struct LevelRow {
    int level;
    LegionCondition condition;
    LevelAction action;
    const char* script;  // script or guide file name
    int topic;
};

// A level may have several rows, and all that match run in table order: reaching 101 runs guide
// file "2003" and then script "level_101". The rows need not be sorted by level, since
// setPlayerlevel goes through the whole table each time.
const LevelRow kLevelRows[] = {
    {20, LegionCondition::InLegion, LevelAction::HelpTopic, nullptr, 9},
    {21, LegionCondition::Any, LevelAction::Script, "level_21", 0},
    {22, LegionCondition::Any, LevelAction::Script, "level_22", 0},
    {24, LegionCondition::Any, LevelAction::Script, "level_24", 0},
    {25, LegionCondition::NoLegion, LevelAction::HelpTopic, nullptr, 14},
    {30, LegionCondition::Any, LevelAction::Script, "level_30", 0},
    {31, LegionCondition::Any, LevelAction::Script, "level_31", 0},
    {35, LegionCondition::Any, LevelAction::Script, "level_35", 0},
    {41, LegionCondition::Any, LevelAction::HelpTopic, nullptr, 5},
    {40, LegionCondition::Any, LevelAction::HelpTopic, nullptr, 6},
    {45, LegionCondition::Any, LevelAction::GuideFile, "2000", 0},
    {48, LegionCondition::Any, LevelAction::Script, "level_48", 0},
    {82, LegionCondition::Any, LevelAction::GuideFile, "2001", 0},
    {101, LegionCondition::Any, LevelAction::GuideFile, "2003", 0},
    {101, LegionCondition::Any, LevelAction::Script, "level_101", 0},
    {160, LegionCondition::Any, LevelAction::HelpTopic, nullptr, 11},
};

void runLevelAction(const LevelRow& row)
{
    // A new kind of action needs a case here, as there is no default to catch it.
    switch (row.action) {
    case LevelAction::Script: runGuideScript(row.script); break;
    // Offered once: marked answered right away, whatever the player says.
    case LevelAction::HelpTopic: offerHelpTopic(row.topic); break;
    case LevelAction::GuideFile: runGuideFile(row.script); break;
    }
}

const char kOrdersFullText[] = "主公，军令已满，可以征战了！";
const char kQueueFreeText[] = "主公，有建筑列队空闲中，来升级建筑吧！";

}  // namespace

// --- Making ---------------------------------------------------------------------------------

WKPlayerInfo* WKPlayerInfo::create()
{
    return engine::createAutoreleased<WKPlayerInfo>();
}

// Makes a snapshot that holds the fields listed below; the others, among them the raw player
// dictionary, stay as a new record has them. Texts are handed over as pointers, so both records
// refer to the same String objects. A null source gives a plain new record. A field added to the
// class is not carried over until it gets a line here.
WKPlayerInfo* WKPlayerInfo::create(WKPlayerInfo* source)
{
    WKPlayerInfo* copy = create();
    if (!copy || !source) return copy;
    copy->setFlag(source->getFlag());
    copy->setPlayername(source->getPlayername());
    copy->setEventname(source->getEventname());
    copy->setGeneralname(source->getGeneralname());
    copy->setGeneralpic(source->getGeneralpic());
    copy->setAreaname(source->getAreaname());
    copy->setMaxCopper(source->getMaxCopper());
    copy->setMaxFood(source->getMaxFood());
    copy->setMaxForces(source->getMaxForces());
    copy->setMaxbowlder(source->getMaxbowlder());
    copy->setCanusenewareatokennum(source->getCanusenewareatokennum());
    copy->setNewareatokennum(source->getNewareatokennum());
    copy->setKfeventreward(source->getKfeventreward());
    copy->setKfwdeventreward(source->getKfwdeventreward());
    copy->setSupermarketmark(source->getSupermarketmark());
    copy->setCampaignnewreward(source->getCampaignnewreward());
    copy->setBasegold(source->getBasegold());
    copy->setBasetoken(source->getBasetoken());
    copy->setPerdayrewardxs(source->getPerdayrewardxs());
    copy->setPerdayreward(source->getPerdayreward());
    copy->setWine(source->getWine());
    copy->setEventid(source->getEventid());
    copy->setPlayerid(source->getPlayerid());
    // This goes through the setter with effects, which only stores the level as long as the new
    // record still holds level 0. A new record that started at another level would report the
    // copied one and could start guides.
    copy->setPlayerlevel(source->getPlayerlevel());
    copy->setCopper(source->getCopper());
    copy->setFood(source->getFood());
    copy->setForces(source->getForces());
    copy->setSys_gold(source->getSys_gold());
    copy->setUser_gold(source->getUser_gold());
    copy->setJyungong(source->getJyungong());
    // A copied prestige runs no script as long as the new record does not start at exactly 0.
    copy->setPrestige(source->getPrestige());
    copy->setSkin(source->getSkin());
    copy->setCityskin(source->getCityskin());
    copy->setVip(source->getVip());
    copy->setAttnum(source->getAttnum());
    copy->setAttednum(source->getAttednum());
    copy->setBowlder(source->getBowlder());
    copy->setXinshouenter(source->getXinshouenter());
    copy->setIsgm(source->getIsgm());
    copy->setNation(source->getNation());
    copy->setMaxtrainnum(source->getMaxtrainnum());
    copy->setArealevel(source->getArealevel());
    copy->setYear(source->getYear());
    copy->setSeason(source->getSeason());
    copy->setGuidestep(source->getGuidestep());
    copy->setBgguidestep(source->getBgguidestep());
    copy->setGuidestepskip(source->getGuidestepskip());
    copy->setGoldconfirmshow(source->getGoldconfirmshow());
    copy->setInnewarea(source->getInnewarea());
    // The orders are copied without `setToken`: a snapshot must not schedule notifications.
    copy->token_ = source->getToken();
    copy->setMaxtoken(source->getMaxtoken());
    copy->setExtrazhengzhan(source->getExtrazhengzhan());
    copy->setExtranongtian(source->getExtranongtian());
    copy->setExtragongji(source->getExtragongji());
    copy->setExtrayinkuang(source->getExtrayinkuang());
    copy->setAreaid(source->getAreaid());
    copy->setBeatjx(source->getBeatjx());
    copy->setEventtime(source->getEventtime());
    copy->setHdeventid(source->getHdeventid());
    copy->setInplayeranswer(source->getInplayeranswer());
    copy->setRightmark1(source->getRightmark1());
    copy->setGoldgifteventtime(source->getGoldgifteventtime());
    copy->setGoldgifttype(source->getGoldgifttype());
    copy->setBxnum(source->getBxnum());
    copy->setBx2gold(source->getBx2gold());
    copy->setBx3gold(source->getBx3gold());
    copy->setTransfercd(source->getTransfercd());
    copy->setArmiesid(source->getArmiesid());
    copy->setLeague(source->getLeague());
    copy->setRefreshhour(source->getRefreshhour());
    copy->setTokencd(source->getTokencd());
    copy->setTokencdflag(source->getTokencdflag());
    copy->setTechcdflag(source->getTechcdflag());
    copy->setGuidecd(source->getGuidecd());
    copy->setGuidecdflag(source->getGuidecdflag());
    copy->setImposecd(source->getImposecd());
    copy->setImposecdflag(source->getImposecdflag());
    copy->setProtectcd(source->getProtectcd());
    return copy;
}

WKPlayerInfo::WKPlayerInfo() = default;

WKPlayerInfo::~WKPlayerInfo() = default;

bool WKPlayerInfo::init()
{
    return true;
}

// --- Login fill -------------------------------------------------------------------------------

void WKPlayerInfo::setDict(engine::Dictionary* reply)
{
    // A reply without a "player" dictionary leaves the record untouched, including its raw
    // dictionary and its caps.
    if (!reply) return;
    auto* player = dynamic_cast<engine::Dictionary*>(reply->objectForKey("player"));
    if (!player) return;
    // Set before the rows are applied, so a setter that leads back to valueForKey already sees the
    // new reply.
    playerDict_ = player;

    // The reply lists its keys in the order of the table: each row first reads the entries
    // after the last one it matched (one key the table does not read may lie between), and looks
    // its key up only when neither holds it.
    auto next = player->begin();
    // Both iterators stay in use through the whole loop below, so nothing that a setter calls may
    // add keys to this dictionary or remove them.
    const auto end = player->end();
    // Returns true when the key was found at one of the next two entries, even if its value is not
    // a text; value is then null and the row is skipped without a second lookup. With entries a,
    // b, c left and the key b, the first pass rejects a, the second takes b, and the next row
    // starts at c. With the key d both passes fail and the position stays at a.
    const auto takeNext = [&](const std::string& key, engine::String*& value) {
        for (int skipped = 0; skipped < 2 && next != end; ++skipped) {
            auto at = next;
            // The second pass steps past one entry and must stop at the end before reading a key
            // there.
            if (skipped == 1 && ++at == end) return false;
            if (at->getStrKey() != key) continue;
            value = engine::objectAs<engine::String>(at->getObject());
            next = ++at;
            return true;
        }
        return false;
    };
    for (const LoginRow& row : kLoginRows) {
        engine::String* value = nullptr;
        // The fallback keeps the result independent of the reply's order: a reply in another order
        // costs more lookups but fills the same fields. It also leaves the position alone, so one
        // stray key does not spoil the matching of later rows.
        if (!takeNext(row.key, value)) value = stringForKey(player, row.key);
        // The values lie apart in memory: the next one is asked for while this one is applied.
        if (next != end) __builtin_prefetch(next->getObject());
        // A missing or empty value leaves the field as it was, so a reply with few keys updates
        // only those. A text of "0" is not empty and does set 0.
        if (!value || value->length() == 0) continue;
        if (row.setText) {
            (this->*row.setText)(value);
        } else {
            (this->*row.setInteger)(value->intValue());
        }
    }

    auto* limits = dynamic_cast<engine::Dictionary*>(reply->objectForKey("limitvalue"));
    // Without limits the old caps stay; only a reply that carries "limitvalue" replaces them.
    if (!limits) return;
    // Added only after the loop is done, since inserting a key could upset the iterators used
    // there. From here on the caps can also be found through the raw player dictionary that
    // valueForKey reads.
    player->setObject(limits, "limitvalue");
    // The caps are always set: a missing one becomes 0.
    setMaxCopper(integerForKey(limits, "maxcoin"));
    setMaxFood(integerForKey(limits, "maxfood"));
    setMaxForces(integerForKey(limits, "maxforce"));
}

// --- Object fields ----------------------------------------------------------------------------

engine::String* WKPlayerInfo::getPlayername() const
{
    return playername_;
}

void WKPlayerInfo::setPlayername(engine::String* value)
{
    // The text setters keep the pointer they are given. During a login that is the String the
    // player dictionary holds, so field and dictionary share one object until either is replaced.
    playername_ = value;
}

engine::String* WKPlayerInfo::getFlag() const
{
    return flag_;
}

void WKPlayerInfo::setFlag(engine::String* value)
{
    flag_ = value;
}

engine::String* WKPlayerInfo::getGeneralname() const
{
    return generalname_;
}

void WKPlayerInfo::setGeneralname(engine::String* value)
{
    generalname_ = value;
}

engine::String* WKPlayerInfo::getGeneralpic() const
{
    return generalpic_;
}

void WKPlayerInfo::setGeneralpic(engine::String* value)
{
    generalpic_ = value;
}

engine::String* WKPlayerInfo::getEventname() const
{
    return eventname_;
}

void WKPlayerInfo::setEventname(engine::String* value)
{
    eventname_ = value;
}

engine::String* WKPlayerInfo::getAreaname() const
{
    return areaname_;
}

void WKPlayerInfo::setAreaname(engine::String* value)
{
    areaname_ = value;
}

engine::String* WKPlayerInfo::getOfficerName() const
{
    return officerName_;
}

void WKPlayerInfo::setOfficerName(engine::String* value)
{
    officerName_ = value;
}

engine::String* WKPlayerInfo::getDeffData() const
{
    return deffData_;
}

void WKPlayerInfo::setDeffData(engine::String* value)
{
    deffData_ = value;
}

engine::Array* WKPlayerInfo::getConstructArray() const
{
    return constructArray_;
}

void WKPlayerInfo::setConstructArray(engine::Array* value)
{
    // Only stores the list. The entries get their end times from setConstructCD, which has to be
    // called after this for the countdowns and the notice to match the new list.
    constructArray_ = value;
}

engine::String* WKPlayerInfo::getResState() const
{
    return resState_;
}

void WKPlayerInfo::setResState(engine::String* value)
{
    // Kept just as received, even when it is the text "null"; the store's hasResWar decides what
    // counts as a war.
    resState_ = value;
}

engine::String* WKPlayerInfo::getAreaBattle() const
{
    return areaBattle_;
}

void WKPlayerInfo::setAreaBattle(engine::String* value)
{
    // The store's hasAreaWar reads this text by the same rule as the resource state.
    areaBattle_ = value;
}

engine::String* WKPlayerInfo::getAutoattarmyname() const
{
    return autoattarmyname_;
}

void WKPlayerInfo::setAutoattarmyname(engine::String* value)
{
    autoattarmyname_ = value;
}

engine::String* WKPlayerInfo::getAutoattpowername() const
{
    return autoattpowername_;
}

void WKPlayerInfo::setAutoattpowername(engine::String* value)
{
    autoattpowername_ = value;
}

engine::String* WKPlayerInfo::getGeneraleventstarttime() const
{
    return generaleventstarttime_;
}

void WKPlayerInfo::setGeneraleventstarttime(engine::String* value)
{
    generaleventstarttime_ = value;
}

engine::String* WKPlayerInfo::getGeneraleventendtime() const
{
    return generaleventendtime_;
}

void WKPlayerInfo::setGeneraleventendtime(engine::String* value)
{
    generaleventendtime_ = value;
}

engine::Array* WKPlayerInfo::getGiftCopperArray() const
{
    return giftCopperArray_;
}

void WKPlayerInfo::setGiftCopperArray(engine::Array* value)
{
    giftCopperArray_ = value;
}

engine::String* WKPlayerInfo::getSecretaryLog() const
{
    return secretaryLog_;
}

void WKPlayerInfo::setSecretaryLog(engine::String* value)
{
    secretaryLog_ = value;
}

// --- Setters with effects ---------------------------------------------------------------------

void WKPlayerInfo::setPlayerlevel(int level)
{
    // The first level received is only stored: a fresh login starts no guide.
    if (playerlevel_ == 0) {
        // A level of 0 therefore means that none has been received, and receiving 0 keeps the
        // record in that state.
        playerlevel_ = level;
        return;
    }
    // Any change is reported, a drop as well as a rise, and before the guides start. The same
    // level received again is not.
    if (level != playerlevel_) reportPlayerLevel(level);
    for (const LevelRow& row : kLevelRows) {
        // A row runs only when its level is reached exactly: going from 20 to 23 starts nothing
        // for 21 or 22. The first test keeps a level that is received again from starting its
        // guide a second time.
        if (playerlevel_ == row.level || level != row.level) continue;
        // In the login table "playerlevel" comes before "legionid", so during a login this tests
        // the legion known before that reply.
        if (row.condition == LegionCondition::InLegion && legionid_ == 0) continue;
        if (row.condition == LegionCondition::NoLegion && legionid_ != 0) continue;
        runLevelAction(row);
    }
    // Stored last because the loop compares the old level with the new one; stored earlier, both
    // would be equal and no row would run. Code started by a row still finds the old level in the
    // record.
    playerlevel_ = level;
}

void WKPlayerInfo::setToken(int count)
{
    token_ = count;
    // Orders refill one an hour on the hour up to the cap; the notice is due when the last one
    // arrives: the rest of this hour, then an hour for each further order. A record that has no
    // cap yet counts against 50.
    const int64_t cap = getMaxtoken() > 0 ? getMaxtoken() : 50;
    // Stays 0 when the orders are at or above the cap, so the notice is then due at once.
    int64_t delaySeconds = 0;
    // With a cap of 50, 47 orders and the clock 20 minutes past the hour, the rest of the hour is
    // 3600 - 1200 = 2400 seconds. The two further orders add (50 - 1 - 47) * 3600 = 7200, which
    // makes 9600 seconds, or 2 hours 40 minutes. Exactly on the hour the first part is a full
    // 3600, since the next order is an hour away.
    if (count < cap) delaySeconds = (3600 - nowSeconds() % 3600) + (cap - 1 - int64_t(count)) * 3600;
    // Each change of the count sends the notice again under the same id with a newly worked out
    // delay.
    pushNotification("jun_ling", delaySeconds * 1000, kOrdersFullText);
}

void WKPlayerInfo::setPrestige(int value)
{
    // -1 means nothing was received yet; only a change away from exactly 0 runs a script.
    if (prestige_ == 0 && value != 0) {
        // From 0, a value of 99 runs "prestige_less_100" and 100 runs "prestige_more_100". A step
        // from 5 to 200 runs nothing, because the old value is not 0.
        runGuideScript(value > 99 ? "prestige_more_100" : "prestige_less_100");
    }
    prestige_ = value;
}

// --- Clocks -----------------------------------------------------------------------------------

void WKPlayerInfo::setTokencd(int ms)
{
    tokencd_ = ms;
    // The received number stays in tokencd_ unchanged, while this starts the clock that getWarCD
    // counts down.
    setWarCD(ms);
}

void WKPlayerInfo::setWarCD(long ms)
{
    warCD_ = clampToInt(ms);
    // The end time is kept in whole seconds, and the division drops the rest: 90500 ms set at
    // second 1000 ends at 1090, so getWarCD starts at 90000 at most and falls in steps of 1000.
    warEndTime_ = clampToInt(nowSeconds() + ms / 1000);
}

int WKPlayerInfo::getWarCD() const
{
    // Read from the end time and not from warCD_, which keeps the value as it was set.
    return millisecondsUntil(warEndTime_);
}

void WKPlayerInfo::setTransfercd(int ms)
{
    transfercd_ = ms;
    // Works as the war clock does, with its own end time, so setting one does not disturb the
    // other.
    setTransferCD(ms);
}

void WKPlayerInfo::setTransferCD(long ms)
{
    transferCD_ = clampToInt(ms);
    transferEndTime_ = clampToInt(nowSeconds() + ms / 1000);
}

int WKPlayerInfo::getTransferCD() const
{
    return millisecondsUntil(transferEndTime_);
}

void WKPlayerInfo::setRightCD(double ms)
{
    rightCD_ = ms;
    // This clock keeps its end in milliseconds as a double, so parts of a second survive, unlike
    // those of the war and transfer clocks.
    rightEndTime_ = nowMilliseconds() + ms;
}

int WKPlayerInfo::getRightCD() const
{
    double left = rightEndTime_ - nowMilliseconds();
    // Written as a negated test so that a NaN, which fails every comparison, also gives 0 and
    // never reaches the cast below.
    if (!(left > 0)) return 0;
    // Converting a double beyond the int range is undefined in C++, so large remainders are capped
    // before the cast.
    return left >= INT_MAX ? INT_MAX : static_cast<int>(left);
}

// --- Build queue ------------------------------------------------------------------------------

void WKPlayerInfo::setConstructCD()
{
    // Without a list there is nothing to time, and no notice is sent.
    if (!constructArray_) return;
    const int64_t now = nowSeconds();
    for (engine::Object* object : *constructArray_) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        if (!entry) continue;
        // "ctime" is the time left in milliseconds when the list arrived. An entry with 125000
        // handled at second 1000 ends at 1125. Since "ctime" itself is not reduced, a later call
        // on the same list would count the full time again from that moment.
        int64_t end = now + integerForKey(entry, "ctime") / 1000;
        // The end is written back into the entry as text, where getConstructCD reads it. Only the
        // entry changes and not the array, so the loop over the array is not disturbed.
        entry->setObject(engine::String::create(std::to_string(end)), "endtm");
    }
    // Due when the last busy queue ends; at once when every queue is free.
    int latest = 0;
    // Runs after the first loop because it reads the end times written there. Queues with 60000
    // and 125000 ms left give 125000.
    for (unsigned i = 0; i < constructArray_->count(); ++i) latest = std::max(latest, getConstructCD(static_cast<int>(i)));
    pushNotification("jian_zhu", latest, kQueueFreeText);
}

int WKPlayerInfo::getConstructCD(int n) const
{
    // An index outside the list counts as a free queue, so callers may ask about a slot the player
    // does not have.
    if (!constructArray_ || n < 0 || static_cast<unsigned>(n) >= constructArray_->count()) return 0;
    auto* entry = dynamic_cast<engine::Dictionary*>(constructArray_->objectAtIndex(static_cast<unsigned>(n)));
    if (!entry) return 0;
    // An entry that has not been through setConstructCD and has no "endtm" reads as end time 0,
    // which is long past, and so gives 0.
    return millisecondsUntil(integerForKey(entry, "endtm"));
}

// --- Derived queries --------------------------------------------------------------------------

bool WKPlayerInfo::isInNewPlayerGuide() const
{
    // Goes by the area's level and not the player's: 19 is still inside the guide, 20 is out of
    // it.
    return arealevel_ <= 19;
}

engine::String* WKPlayerInfo::chgInitializeGeneralPic(const char* name)
{
    // The name is wrapped unchanged, and null becomes an empty text, so callers get a String in
    // either case.
    return engine::String::create(name ? name : "");
}

engine::String* WKPlayerInfo::chgInitializeGeneralName(const char* name)
{
    return engine::String::create(name ? name : "");
}

engine::Color3B WKPlayerInfo::getGeneralNameColor(int id) const
{
    engine::Dictionary* generals = WKPlayerDataManager::sharedInstance()->getGeneralInfo();
    if (!generals) return colorOfGrade(0);
    // The table is keyed by the word and the number joined, so id 7 is looked up as "general7". An
    // id without an entry takes the colour of grade 0.
    engine::Dictionary* general = dictForKey(generals, ("general" + std::to_string(id)).c_str());
    return colorOfGrade(general ? integerForKey(general, "yanse") : 0);
}

engine::Color3B WKPlayerInfo::getGeneralNameColorByName(const char* name) const
{
    engine::Color3B color = colorOfGrade(0);
    engine::Dictionary* generals = WKPlayerDataManager::sharedInstance()->getGeneralInfo();
    if (!generals || !name) return color;
    // The table is keyed by id, so finding a name means going through all of it; with the id at
    // hand, getGeneralNameColor needs a single lookup.
    for (const engine::DictElement& element : *generals) {
        auto* general = dynamic_cast<engine::Dictionary*>(element.getObject());
        if (!general) continue;
        engine::String* generalName = stringForKey(general, "wujiangming");
        // The loop goes on after a match, so if two generals share a name, the one that comes
        // later in the dictionary decides the colour.
        if (generalName && generalName->getString() == name) color = colorOfGrade(integerForKey(general, "yanse"));
    }
    return color;
}

// --- Raw player dictionary --------------------------------------------------------------------

engine::String* WKPlayerInfo::valueForKey(const char* path) const
{
    // Before the first login fill there is no raw dictionary, and null is returned. This reads the
    // reply's own texts, so it also reaches keys that have no field in the record.
    if (!playerDict_) return nullptr;
    return valueForKeyPath(playerDict_, path);
}

void WKPlayerInfo::setValueForKey(const char* value, const char* key)
{
    if (!playerDict_ || !key) return;
    // Changes the raw dictionary only: a new "copper" here is seen by valueForKey, while the
    // copper field keeps its number until its setter is called. A null value is stored as an empty
    // text and does not remove the key.
    playerDict_->setObject(engine::String::create(value ? value : ""), key);
}
