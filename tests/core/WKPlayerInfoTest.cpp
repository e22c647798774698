/*
 * Drives a player record the way the game does: XML replies are parsed into dictionaries, setDict
 * spreads their keys over the fields, and the getters are read back. Several setters do more than
 * store: a level or prestige change can start a tutorial guide, an order count schedules a
 * notification, and cooldown setters start clocks that count down. Those effects are observed
 * through guideStep(), topicMask(), notifications() and the harness clock, so a test sets the
 * clock and any cap before the setter that depends on them. Variants of one rule sit in case
 * tables run as parameterized tests.
 */
#include "core/WKPlayerInfo.h"

#include "core/WKPlayerDataManager.h"
#include "core/XmlParser.h"
#include "core/gzip_decoder.h"
#include "core/playerInfoTestSupport.h"
#include "support/Harness.h"
#include "support/ReplyBuilder.h"
#include "support/shellHooks.h"
#include "tutorial/WKGuideManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/platform/JniRecorder.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/UserDefault.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace playerinfotest;

// PlayerInfoFixture is a base rather than a member, so it is fully constructed before record_ is
// created and is destroyed after it. It supplies harness_, whose clock the time tests set and
// advance.
class WKPlayerInfoTest : public testing::Test, public PlayerInfoFixture {
protected:
    // Googletest builds a new fixture object per test, so no field value leaks from one test to
    // the next. The tests that read the topic mask use the record of WKPlayerDataManager instead
    // of this one.
    WKPlayerInfo* record_ = WKPlayerInfo::create();
};

// These texts are compared character for character with what the record schedules, so a change of
// wording in the record has to be made here too.
const char kOrdersFull[] = "主公，军令已满，可以征战了！";
const char kQueueFree[] = "主公，有建筑列队空闲中，来升级建筑吧！";

// --- Fields -----------------------------------------------------------------------------------

TEST_F(WKPlayerInfoTest, NewRecordHoldsTheDefaults)
{
    EXPECT_EQ(record_->getPlayerid(), 0);
    EXPECT_EQ(record_->getPlayerlevel(), 0);
    EXPECT_EQ(record_->getCopper(), 0);
    EXPECT_EQ(record_->getOnlineGenerlCount(), 0);
    // Three fields start at a value other than zero. The -1 of the prestige marks "nothing
    // received yet": if it were 0, the first prestige of a login would look like leaving zero and
    // would run a tutorial script.
    EXPECT_EQ(record_->getRightNum(), 10);
    EXPECT_EQ(record_->getOfficerPos(), 5);
    EXPECT_EQ(record_->getPrestige(), -1);
    EXPECT_FALSE(record_->getHasNewMail());
    EXPECT_FALSE(record_->getIsOldPlayerGuide());
    EXPECT_FALSE(record_->getShowAddConstructButton());
    // Unset texts and arrays are null, not empty objects, so a caller has to check before using
    // one.
    EXPECT_EQ(record_->getPlayername(), nullptr);
    EXPECT_EQ(record_->getSecretaryLog(), nullptr);
    EXPECT_EQ(record_->getConstructArray(), nullptr);
    EXPECT_EQ(record_->getGiftCopperArray(), nullptr);
    // A clock that was never started reads 0, the same as one that has run out.
    EXPECT_EQ(record_->getWarCD(), 0);
    EXPECT_EQ(record_->getTransferCD(), 0);
    EXPECT_EQ(record_->getRightCD(), 0);
    EXPECT_EQ(record_->tokenTargetCount, 0);
    // Before the first fill there is no raw dictionary, so a lookup gives null. After a fill a
    // missing plain key reads as an empty text instead.
    EXPECT_EQ(record_->valueForKey("playername"), nullptr);
    EXPECT_EQ(record_->valueForKey("limitvalue.maxcoin"), nullptr);
}

// Every integer field but the three with their own defaults, and every text and array field.

const std::pair<const char*, int (WKPlayerInfo::*)() const> kIntegerFields[] = {
    INTEGER_FIELD(getGiftCopperStep1), INTEGER_FIELD(getGiftCopperStep2), INTEGER_FIELD(getOfficerup),
    INTEGER_FIELD(getOnlineGenerlCount), INTEGER_FIELD(getPlayerid), INTEGER_FIELD(getNation),
    INTEGER_FIELD(getIsgm), INTEGER_FIELD(getSkin), INTEGER_FIELD(getCityskin), INTEGER_FIELD(getPlayerlevel),
    INTEGER_FIELD(getVip), INTEGER_FIELD(getJyungong), INTEGER_FIELD(getArealevel), INTEGER_FIELD(getLeague),
    INTEGER_FIELD(getCopper), INTEGER_FIELD(getMaxCopper), INTEGER_FIELD(getFood), INTEGER_FIELD(getMaxFood),
    INTEGER_FIELD(getForces), INTEGER_FIELD(getMaxForces), INTEGER_FIELD(getSys_gold), INTEGER_FIELD(getUser_gold),
    INTEGER_FIELD(getBowlder), INTEGER_FIELD(getMaxbowlder), INTEGER_FIELD(getWine), INTEGER_FIELD(getMaxtrainnum),
    INTEGER_FIELD(getBasegold), INTEGER_FIELD(getBasetoken), INTEGER_FIELD(getToken), INTEGER_FIELD(getMaxtoken),
    INTEGER_FIELD(getAtttoken), INTEGER_FIELD(getMaxAtttoken), INTEGER_FIELD(getTokencd),
    INTEGER_FIELD(getTokencdflag), INTEGER_FIELD(getTechcdflag), INTEGER_FIELD(getGuidecd),
    INTEGER_FIELD(getGuidecdflag), INTEGER_FIELD(getImposecd), INTEGER_FIELD(getImposecdflag),
    INTEGER_FIELD(getProtectcd), INTEGER_FIELD(getRefreshhour), INTEGER_FIELD(getInspireeffect),
    INTEGER_FIELD(getInspirecd), INTEGER_FIELD(getRefinergroup), INTEGER_FIELD(getTransfercd),
    INTEGER_FIELD(getTranferlevel), INTEGER_FIELD(getTranfereffect), INTEGER_FIELD(getNexttranfereffect),
    INTEGER_FIELD(getTranfercdcost), INTEGER_FIELD(getCityhp), INTEGER_FIELD(getMaxCityhp),
    INTEGER_FIELD(getNextMaxcityhp), INTEGER_FIELD(getMaxCityhplevel), INTEGER_FIELD(getMaxcityhpcost),
    INTEGER_FIELD(getAreaid), INTEGER_FIELD(getInnewarea), INTEGER_FIELD(getYear), INTEGER_FIELD(getSeason),
    INTEGER_FIELD(getAttnum), INTEGER_FIELD(getAttednum), INTEGER_FIELD(getEsb),
    INTEGER_FIELD(getNationbowlderresbattleinfo), INTEGER_FIELD(getBowlderresteam), INTEGER_FIELD(getLegionteam),
    INTEGER_FIELD(getAreateam), INTEGER_FIELD(getArmiesid), INTEGER_FIELD(getCampaignid),
    INTEGER_FIELD(getCampaignstate), INTEGER_FIELD(getExtrazhengzhan), INTEGER_FIELD(getExtranongtian),
    INTEGER_FIELD(getExtragongji), INTEGER_FIELD(getExtrayinkuang), INTEGER_FIELD(getAutoattarmyflag),
    INTEGER_FIELD(getAutoattlefttime), INTEGER_FIELD(getNewareatokennum), INTEGER_FIELD(getCanusenewareatokennum),
    INTEGER_FIELD(getEventid), INTEGER_FIELD(getEventtime), INTEGER_FIELD(getHdeventid),
    INTEGER_FIELD(getInplayeranswer), INTEGER_FIELD(getRightmark1), INTEGER_FIELD(getGoldgifteventtime),
    INTEGER_FIELD(getGoldgifttype), INTEGER_FIELD(getBxnum), INTEGER_FIELD(getBx2gold), INTEGER_FIELD(getBx3gold),
    INTEGER_FIELD(getBeatjx), INTEGER_FIELD(getKfeventreward), INTEGER_FIELD(getKfwdeventreward),
    INTEGER_FIELD(getSupermarketmark), INTEGER_FIELD(getCampaignnewreward), INTEGER_FIELD(getPerdayreward),
    INTEGER_FIELD(getPerdayrewardxs), INTEGER_FIELD(getGiftEvent), INTEGER_FIELD(getGiftEventCopper),
    INTEGER_FIELD(getGifteventbaoshi4), INTEGER_FIELD(getWorldGoodsEvent), INTEGER_FIELD(getBingQiHuoDong),
    INTEGER_FIELD(getWuJiangHuoDong), INTEGER_FIELD(getKaoGuHuoDong), INTEGER_FIELD(getHasprestigereward),
    INTEGER_FIELD(getNationtaskreward), INTEGER_FIELD(getFeteevent), INTEGER_FIELD(getDumpevent),
    INTEGER_FIELD(getMiracleevent), INTEGER_FIELD(getXinshou), INTEGER_FIELD(getXinshouenter),
    INTEGER_FIELD(getGuidestep), INTEGER_FIELD(getBgguidestep), INTEGER_FIELD(getGuidestepskip),
    INTEGER_FIELD(getGoldconfirmshow),
};

// The getters here return different pointer types, such as Array and String, so one member-pointer
// type cannot cover them as it does for the integers. Each entry is a plain function that returns
// the value as the common base Object.
const std::pair<const char*, engine::Object* (*)(const WKPlayerInfo*)> kObjectFields[] = {
    OBJECT_FIELD(getConstructArray), OBJECT_FIELD(getOfficerName), OBJECT_FIELD(getGiftCopperArray),
    OBJECT_FIELD(getSecretaryLog), OBJECT_FIELD(getGeneraleventstarttime), OBJECT_FIELD(getGeneraleventendtime),
    OBJECT_FIELD(getPlayername), OBJECT_FIELD(getFlag), OBJECT_FIELD(getGeneralname), OBJECT_FIELD(getGeneralpic),
    OBJECT_FIELD(getEventname), OBJECT_FIELD(getAreaname), OBJECT_FIELD(getDeffData), OBJECT_FIELD(getResState),
    OBJECT_FIELD(getAreaBattle), OBJECT_FIELD(getAutoattarmyname), OBJECT_FIELD(getAutoattpowername),
};

TEST_F(WKPlayerInfoTest, NewRecordReadsZeroOrNoneInEveryOtherField)
{
    for (const auto& field : kIntegerFields) {
        // The trace adds the entry's name to a failure message; without it a failing pass of the
        // loop would not tell which field it read.
        SCOPED_TRACE(field.first);
        EXPECT_EQ((record_->*field.second)(), 0);
    }
    for (const auto& field : kObjectFields) {
        SCOPED_TRACE(field.first);
        EXPECT_EQ(field.second(record_), nullptr);
    }
}

TEST_F(WKPlayerInfoTest, TextFieldHoldsTheVeryObjectItIsGiven)
{
    engine::String* name = engine::String::create("孙仲谋");
    // Counts are compared with a starting value, so the test does not depend on how many
    // references create() leaves on a new object.
    const unsigned before = name->retainCount();
    record_->setPlayername(name);
    // Setting the same object twice must leave one reference from the record, not two. It also
    // covers the case where old and new value are the same object: a setter that released the old
    // one first could destroy the one it is about to keep.
    record_->setPlayername(name);
    EXPECT_EQ(record_->getPlayername(), name);
    EXPECT_EQ(name->retainCount(), before + 1);
}

TEST_F(WKPlayerInfoTest, ReplacingAnArrayWithNullGivesTheOldOneUp)
{
    engine::Array* queues = engine::Array::create();
    const unsigned before = queues->retainCount();
    record_->setConstructArray(queues);
    EXPECT_EQ(queues->retainCount(), before + 1);
    // Null is a legal argument: it gives back the record's reference and leaves the field empty.
    // If the release were missing, the count would stay at before + 1.
    record_->setConstructArray(nullptr);
    EXPECT_EQ(queues->retainCount(), before);
    EXPECT_EQ(record_->getConstructArray(), nullptr);
}

TEST_F(WKPlayerInfoTest, SetValueForKeyStoresNothingBeforeTheFirstFill)
{
    // The value comes first and the key second. With no dictionary to store into, the call drops
    // the value quietly and does not create one.
    record_->setValueForKey("12", "self_legionid");
    EXPECT_EQ(record_->valueForKey("self_legionid"), nullptr);
}

TEST_F(WKPlayerInfoTest, SetValueForKeyStoresATextInTheRawDictionary)
{
    // Any fill with a player element is enough to give the record its dictionary. The key written
    // next is absent from this reply, so the write has to add an entry rather than replace one.
    record_->setDict(replyOf("<results><state>1</state><player><playerid>7</playerid><nation>2</nation></player></results>"));
    record_->setValueForKey("12", "self_legionid");
    EXPECT_EQ(textOf(record_->valueForKey("self_legionid")), "12");
}

// --- Login fill -------------------------------------------------------------------------------

struct LoginRowCase {
    // Becomes part of the test's name, so it must be unique in the table and made of characters
    // that googletest accepts there.
    const char* name;
    // Looked up in the reply by text rows, to compare the stored object with the original one.
    const char* key;
    // Exactly one of the two readers is set per row, and a null readText selects the integer
    // check. Lambdas without captures convert to these plain function pointers.
    int (*readInteger)(WKPlayerInfo*);
    engine::String* (*readText)(WKPlayerInfo*);
    // Compared in integer rows; text rows carry 0 here as a filler and integer rows carry a null
    // expectedText.
    int expected;
    const char* expectedText;
};

// The values of tests/fixtures/player/login.xml, one distinct value per key. The five keys whose
// fields have no getter (legionid, slv, autoattarmyid, inspirestate, refinercd) are left out.
const LoginRowCase kLoginRows[] = {
    {"Eventname", "eventname", nullptr, [](WKPlayerInfo* p) { return p->getEventname(); }, 0, "春节活动"},
    {"Playername", "playername", nullptr, [](WKPlayerInfo* p) { return p->getPlayername(); }, 0, "曹孟德"},
    {"Flag", "flag", nullptr, [](WKPlayerInfo* p) { return p->getFlag(); }, 0, "魏"},
    {"Generalname", "generalname", nullptr, [](WKPlayerInfo* p) { return p->getGeneralname(); }, 0, "夏侯惇"},
    {"Generalpic", "generalpic", nullptr, [](WKPlayerInfo* p) { return p->getGeneralpic(); }, 0, "xiahoudun"},
    {"Areaname", "areaname", nullptr, [](WKPlayerInfo* p) { return p->getAreaname(); }, 0, "许昌"},
    {"Resstate", "resstate", nullptr, [](WKPlayerInfo* p) { return p->getResState(); }, 0, "1"},
    {"Areabattle", "areabattle", nullptr, [](WKPlayerInfo* p) { return p->getAreaBattle(); }, 0, "0"},
    {"Deffdata", "deffdata", nullptr, [](WKPlayerInfo* p) { return p->getDeffData(); }, 0, "3|5|7"},
    {"Autoattarmyname", "autoattarmyname", nullptr, [](WKPlayerInfo* p) { return p->getAutoattarmyname(); }, 0, "虎豹骑"},
    {"Autoattpowername", "autoattpowername", nullptr, [](WKPlayerInfo* p) { return p->getAutoattpowername(); }, 0, "袁绍"},
    {"Newareatokennum", "newareatokennum", [](WKPlayerInfo* p) { return p->getNewareatokennum(); }, nullptr, 1012, nullptr},
    {"Kfeventreward", "kfeventreward", [](WKPlayerInfo* p) { return p->getKfeventreward(); }, nullptr, 1013, nullptr},
    {"Kfwdeventreward", "kfwdeventreward", [](WKPlayerInfo* p) { return p->getKfwdeventreward(); }, nullptr, 1014, nullptr},
    {"Supermarketmark", "supermarketmark", [](WKPlayerInfo* p) { return p->getSupermarketmark(); }, nullptr, 1015, nullptr},
    {"Campaignnewreward", "campaignnewreward", [](WKPlayerInfo* p) { return p->getCampaignnewreward(); }, nullptr, 1016, nullptr},
    {"Basegold", "basegold", [](WKPlayerInfo* p) { return p->getBasegold(); }, nullptr, 1017, nullptr},
    {"Basetoken", "basetoken", [](WKPlayerInfo* p) { return p->getBasetoken(); }, nullptr, 1018, nullptr},
    {"Perdayrewardxs", "perdayrewardxs", [](WKPlayerInfo* p) { return p->getPerdayrewardxs(); }, nullptr, 1019, nullptr},
    {"Perdayreward", "perdayreward", [](WKPlayerInfo* p) { return p->getPerdayreward(); }, nullptr, 1020, nullptr},
    {"Wine", "wine", [](WKPlayerInfo* p) { return p->getWine(); }, nullptr, 1021, nullptr},
    {"Eventid", "eventid", [](WKPlayerInfo* p) { return p->getEventid(); }, nullptr, 1022, nullptr},
    {"Playerid", "playerid", [](WKPlayerInfo* p) { return p->getPlayerid(); }, nullptr, 10086, nullptr},
    {"Playerlevel", "playerlevel", [](WKPlayerInfo* p) { return p->getPlayerlevel(); }, nullptr, 25, nullptr},
    {"Copper", "copper", [](WKPlayerInfo* p) { return p->getCopper(); }, nullptr, 1025, nullptr},
    {"Food", "food", [](WKPlayerInfo* p) { return p->getFood(); }, nullptr, 1026, nullptr},
    {"Forces", "forces", [](WKPlayerInfo* p) { return p->getForces(); }, nullptr, 1027, nullptr},
    {"SysGold", "sys_gold", [](WKPlayerInfo* p) { return p->getSys_gold(); }, nullptr, 1028, nullptr},
    {"UserGold", "user_gold", [](WKPlayerInfo* p) { return p->getUser_gold(); }, nullptr, 1029, nullptr},
    {"Jyungong", "jyungong", [](WKPlayerInfo* p) { return p->getJyungong(); }, nullptr, 1030, nullptr},
    {"Prestige", "prestige", [](WKPlayerInfo* p) { return p->getPrestige(); }, nullptr, 10, nullptr},
    {"Skin", "skin", [](WKPlayerInfo* p) { return p->getSkin(); }, nullptr, 1032, nullptr},
    {"Cityskin", "cityskin", [](WKPlayerInfo* p) { return p->getCityskin(); }, nullptr, 1033, nullptr},
    // "vip" comes later in the same reply and wins.
    {"Showconsumelevel", "showconsumelevel", [](WKPlayerInfo* p) { return p->getVip(); }, nullptr, 3, nullptr},
    {"Vip", "vip", [](WKPlayerInfo* p) { return p->getVip(); }, nullptr, 3, nullptr},
    {"Attnum", "attnum", [](WKPlayerInfo* p) { return p->getAttnum(); }, nullptr, 1036, nullptr},
    {"Attednum", "attednum", [](WKPlayerInfo* p) { return p->getAttednum(); }, nullptr, 1037, nullptr},
    {"Bowlder", "bowlder", [](WKPlayerInfo* p) { return p->getBowlder(); }, nullptr, 1038, nullptr},
    {"Maxbowlder", "maxbowlder", [](WKPlayerInfo* p) { return p->getMaxbowlder(); }, nullptr, 1039, nullptr},
    {"Xinshouenter", "xinshouenter", [](WKPlayerInfo* p) { return p->getXinshouenter(); }, nullptr, 1040, nullptr},
    {"Isgm", "isgm", [](WKPlayerInfo* p) { return p->getIsgm(); }, nullptr, 1041, nullptr},
    {"Nation", "nation", [](WKPlayerInfo* p) { return p->getNation(); }, nullptr, 1042, nullptr},
    {"Maxtrainnum", "maxtrainnum", [](WKPlayerInfo* p) { return p->getMaxtrainnum(); }, nullptr, 1043, nullptr},
    {"Arealevel", "arealevel", [](WKPlayerInfo* p) { return p->getArealevel(); }, nullptr, 18, nullptr},
    {"Year", "year", [](WKPlayerInfo* p) { return p->getYear(); }, nullptr, 1045, nullptr},
    {"Season", "season", [](WKPlayerInfo* p) { return p->getSeason(); }, nullptr, 1046, nullptr},
    {"Guidestep", "guidestep", [](WKPlayerInfo* p) { return p->getGuidestep(); }, nullptr, 1047, nullptr},
    {"Bgguidestep", "bgguidestep", [](WKPlayerInfo* p) { return p->getBgguidestep(); }, nullptr, 1048, nullptr},
    {"Guidestepskip", "guidestepskip", [](WKPlayerInfo* p) { return p->getGuidestepskip(); }, nullptr, 1049, nullptr},
    {"Goldconfirmshow", "goldconfirmshow", [](WKPlayerInfo* p) { return p->getGoldconfirmshow(); }, nullptr, 1050, nullptr},
    {"Innewarea", "innewarea", [](WKPlayerInfo* p) { return p->getInnewarea(); }, nullptr, 1051, nullptr},
    {"Token", "token", [](WKPlayerInfo* p) { return p->getToken(); }, nullptr, 30, nullptr},
    {"Maxtoken", "maxtoken", [](WKPlayerInfo* p) { return p->getMaxtoken(); }, nullptr, 1053, nullptr},
    {"Atttoken", "atttoken", [](WKPlayerInfo* p) { return p->getAtttoken(); }, nullptr, 1054, nullptr},
    {"Maxatttoken", "maxatttoken", [](WKPlayerInfo* p) { return p->getMaxAtttoken(); }, nullptr, 1055, nullptr},
    {"Cityhp", "cityhp", [](WKPlayerInfo* p) { return p->getCityhp(); }, nullptr, 1056, nullptr},
    {"Maxcityhp", "maxcityhp", [](WKPlayerInfo* p) { return p->getMaxCityhp(); }, nullptr, 1057, nullptr},
    {"Nextmaxcityhp", "nextmaxcityhp", [](WKPlayerInfo* p) { return p->getNextMaxcityhp(); }, nullptr, 1058, nullptr},
    {"Maxcityhplevel", "maxcityhplevel", [](WKPlayerInfo* p) { return p->getMaxCityhplevel(); }, nullptr, 1059, nullptr},
    {"Maxcityhpcost", "maxcityhpcost", [](WKPlayerInfo* p) { return p->getMaxcityhpcost(); }, nullptr, 1060, nullptr},
    {"Extrazhengzhan", "extrazhengzhan", [](WKPlayerInfo* p) { return p->getExtrazhengzhan(); }, nullptr, 1061, nullptr},
    {"Extranongtian", "extranongtian", [](WKPlayerInfo* p) { return p->getExtranongtian(); }, nullptr, 1062, nullptr},
    {"Extragongji", "extragongji", [](WKPlayerInfo* p) { return p->getExtragongji(); }, nullptr, 1063, nullptr},
    {"Extrayinkuang", "extrayinkuang", [](WKPlayerInfo* p) { return p->getExtrayinkuang(); }, nullptr, 1064, nullptr},
    {"Areaid", "areaid", [](WKPlayerInfo* p) { return p->getAreaid(); }, nullptr, 1065, nullptr},
    {"Beatjx", "beatjx", [](WKPlayerInfo* p) { return p->getBeatjx(); }, nullptr, 1066, nullptr},
    {"Eventtime", "eventtime", [](WKPlayerInfo* p) { return p->getEventtime(); }, nullptr, 1067, nullptr},
    {"Hdeventid", "hdeventid", [](WKPlayerInfo* p) { return p->getHdeventid(); }, nullptr, 1068, nullptr},
    {"Inplayeranswer", "inplayeranswer", [](WKPlayerInfo* p) { return p->getInplayeranswer(); }, nullptr, 1069, nullptr},
    {"Rightmark1", "rightmark1", [](WKPlayerInfo* p) { return p->getRightmark1(); }, nullptr, 1070, nullptr},
    {"Goldgifteventtime", "goldgifteventtime", [](WKPlayerInfo* p) { return p->getGoldgifteventtime(); }, nullptr, 1071, nullptr},
    {"Goldgifttype", "goldgifttype", [](WKPlayerInfo* p) { return p->getGoldgifttype(); }, nullptr, 1072, nullptr},
    {"Bxnum", "bxnum", [](WKPlayerInfo* p) { return p->getBxnum(); }, nullptr, 1073, nullptr},
    {"Bx2gold", "bx2gold", [](WKPlayerInfo* p) { return p->getBx2gold(); }, nullptr, 1074, nullptr},
    {"Bx3gold", "bx3gold", [](WKPlayerInfo* p) { return p->getBx3gold(); }, nullptr, 1075, nullptr},
    {"Transfercd", "transfercd", [](WKPlayerInfo* p) { return p->getTransfercd(); }, nullptr, 12000, nullptr},
    {"Esb", "esb", [](WKPlayerInfo* p) { return p->getEsb(); }, nullptr, 1077, nullptr},
    {"Campaignid", "campaignid", [](WKPlayerInfo* p) { return p->getCampaignid(); }, nullptr, 1078, nullptr},
    {"Campaignstate", "campaignstate", [](WKPlayerInfo* p) { return p->getCampaignstate(); }, nullptr, 1079, nullptr},
    {"Armiesid", "armiesid", [](WKPlayerInfo* p) { return p->getArmiesid(); }, nullptr, 1080, nullptr},
    {"Tranferlevel", "tranferlevel", [](WKPlayerInfo* p) { return p->getTranferlevel(); }, nullptr, 1081, nullptr},
    {"Tranfereffect", "tranfereffect", [](WKPlayerInfo* p) { return p->getTranfereffect(); }, nullptr, 1082, nullptr},
    {"Nexttranfereffect", "nexttranfereffect", [](WKPlayerInfo* p) { return p->getNexttranfereffect(); }, nullptr, 1083, nullptr},
    {"Tranfercdcost", "tranfercdcost", [](WKPlayerInfo* p) { return p->getTranfercdcost(); }, nullptr, 1084, nullptr},
    {"League", "league", [](WKPlayerInfo* p) { return p->getLeague(); }, nullptr, 1085, nullptr},
    {"Refreshhour", "refreshhour", [](WKPlayerInfo* p) { return p->getRefreshhour(); }, nullptr, 1086, nullptr},
    {"Tokencd", "tokencd", [](WKPlayerInfo* p) { return p->getTokencd(); }, nullptr, 5500, nullptr},
    {"Tokencdflag", "tokencdflag", [](WKPlayerInfo* p) { return p->getTokencdflag(); }, nullptr, 1088, nullptr},
    {"Techcdflag", "techcdflag", [](WKPlayerInfo* p) { return p->getTechcdflag(); }, nullptr, 1089, nullptr},
    {"Guidecd", "guidecd", [](WKPlayerInfo* p) { return p->getGuidecd(); }, nullptr, 1090, nullptr},
    {"Guidecdflag", "guidecdflag", [](WKPlayerInfo* p) { return p->getGuidecdflag(); }, nullptr, 1091, nullptr},
    {"Imposecd", "imposecd", [](WKPlayerInfo* p) { return p->getImposecd(); }, nullptr, 1092, nullptr},
    {"Imposecdflag", "imposecdflag", [](WKPlayerInfo* p) { return p->getImposecdflag(); }, nullptr, 1093, nullptr},
    {"Protectcd", "protectcd", [](WKPlayerInfo* p) { return p->getProtectcd(); }, nullptr, 1094, nullptr},
    {"Xinshou", "xinshou", [](WKPlayerInfo* p) { return p->getXinshou(); }, nullptr, 1095, nullptr},
    {"Gifteventcopper", "gifteventcopper", [](WKPlayerInfo* p) { return p->getGiftEventCopper(); }, nullptr, 1096, nullptr},
    {"Giftevent", "giftevent", [](WKPlayerInfo* p) { return p->getGiftEvent(); }, nullptr, 1097, nullptr},
    {"Worldgoodseventtime", "worldgoodseventtime", [](WKPlayerInfo* p) { return p->getWorldGoodsEvent(); }, nullptr, 1098, nullptr},
    {"Hasprestigereward", "hasprestigereward", [](WKPlayerInfo* p) { return p->getHasprestigereward(); }, nullptr, 1099, nullptr},
    {"Nationtaskreward", "nationtaskreward", [](WKPlayerInfo* p) { return p->getNationtaskreward(); }, nullptr, 1100, nullptr},
    {"Nationbowlderresbattleinfo", "nationbowlderresbattleinfo", [](WKPlayerInfo* p) { return p->getNationbowlderresbattleinfo(); }, nullptr, 1101, nullptr},
    {"Feteevent", "feteevent", [](WKPlayerInfo* p) { return p->getFeteevent(); }, nullptr, 1102, nullptr},
    {"Dumpevent", "dumpevent", [](WKPlayerInfo* p) { return p->getDumpevent(); }, nullptr, 1104, nullptr},
    {"Isgeneraleventtime", "isgeneraleventtime", [](WKPlayerInfo* p) { return p->getWuJiangHuoDong(); }, nullptr, 1105, nullptr},
    {"Gifteventbaoshi4", "gifteventbaoshi4", [](WKPlayerInfo* p) { return p->getGifteventbaoshi4(); }, nullptr, 1106, nullptr},
    {"Miracleevent", "miracleevent", [](WKPlayerInfo* p) { return p->getMiracleevent(); }, nullptr, 1108, nullptr},
    {"Autoattarmyflag", "autoattarmyflag", [](WKPlayerInfo* p) { return p->getAutoattarmyflag(); }, nullptr, 1109, nullptr},
    {"Autoattlefttime", "autoattlefttime", [](WKPlayerInfo* p) { return p->getAutoattlefttime(); }, nullptr, 1111, nullptr},
    {"Bowlderresteam", "bowlderresteam", [](WKPlayerInfo* p) { return p->getBowlderresteam(); }, nullptr, 1112, nullptr},
    {"Legionteam", "legionteam", [](WKPlayerInfo* p) { return p->getLegionteam(); }, nullptr, 1113, nullptr},
    {"Areateam", "areateam", [](WKPlayerInfo* p) { return p->getAreateam(); }, nullptr, 1114, nullptr},
    {"Generaleventstarttime", "generaleventstarttime", nullptr, [](WKPlayerInfo* p) { return p->getGeneraleventstarttime(); }, 0, "2014-05-01 10:00"},
    {"Generaleventendtime", "generaleventendtime", nullptr, [](WKPlayerInfo* p) { return p->getGeneraleventendtime(); }, 0, "2014-05-08 10:00"},
    {"Inspireeffect", "inspireeffect", [](WKPlayerInfo* p) { return p->getInspireeffect(); }, nullptr, 1118, nullptr},
    {"Inspirecd", "inspirecd", [](WKPlayerInfo* p) { return p->getInspirecd(); }, nullptr, 1119, nullptr},
    {"Refinergroup", "refinergroup", [](WKPlayerInfo* p) { return p->getRefinergroup(); }, nullptr, 1121, nullptr},
};

class WKPlayerInfoLoginFillTest : public testing::TestWithParam<LoginRowCase>, public PlayerInfoFixture {
protected:
    // The filling runs in the constructor body, after the bases and both members are initialized,
    // so record_ already exists when the reply is applied. Each row repeats the whole fill on a
    // new record.
    WKPlayerInfoLoginFillTest()
    {
        reply_ = replyOfFixture("login.xml");
        record_->setDict(reply_);
    }

    engine::Dictionary* reply_ = nullptr;
    WKPlayerInfo* record_ = WKPlayerInfo::create();
};

TEST_P(WKPlayerInfoLoginFillTest, FillSetsTheFieldOfTheKey)
{
    const LoginRowCase& row = GetParam();
    // Fatal assertions need a function returning void and cannot stand in a constructor, so a
    // reply that failed to load is caught here, before the lookup below dereferences it.
    ASSERT_NE(reply_, nullptr);
    if (row.readText) {
        auto* player = static_cast<engine::Dictionary*>(reply_->objectForKey("player"));
        // Both sides are pointers, so this compares identity: a record that stored a copy with the
        // same characters would fail. The next check then compares the characters themselves.
        EXPECT_EQ(row.readText(record_), player->objectForKey(row.key)) << "the record holds the reply's own text";
        EXPECT_EQ(textOf(row.readText(record_)), row.expectedText);
    } else {
        EXPECT_EQ(row.readInteger(record_), row.expected);
    }
}

// Rows print as their names in test output.
void PrintTo(const LoginRowCase& row, std::ostream* out)
{
    *out << row.name;
}

// The last argument names each test after its row, as in Keys/...FillSetsTheFieldOfTheKey/Copper.
// Without it googletest would number the rows, and inserting one would shift the names of those
// after it.
INSTANTIATE_TEST_SUITE_P(Keys, WKPlayerInfoLoginFillTest, testing::ValuesIn(kLoginRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The fill reads the reply's keys in the order it expects them, but any order fills the same.
TEST_F(WKPlayerInfoTest, FillIsTheSameWhateverTheOrderOfTheKeysAndWithKeysItDoesNotRead)
{
    engine::Dictionary* reply = replyOfFixture("login.xml");
    ASSERT_NE(reply, nullptr);
    auto* player = static_cast<engine::Dictionary*>(reply->objectForKey("player"));
    ASSERT_NE(player, nullptr);
    std::vector<const engine::DictElement*> entries;
    // The entries stay owned by the player dictionary. The shapes below are built as new
    // dictionaries, so the pointers remain valid while the list is walked several times.
    for (const engine::DictElement& element : *player) entries.push_back(&element);

    // Reversed; and in order with one unread key after each, then two after each.
    auto* reversed = engine::Dictionary::create();
    // Keys and value objects are the same as in the reply; the order of insertion is what changes.
    // This puts "vip" ahead of "showconsumelevel", and the record must still end with the value of
    // "vip", so the order of applying keys cannot simply follow the reply.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) reversed->setObject((*it)->getObject(), (*it)->getStrKey());
    std::vector<engine::Dictionary*> shapes{reversed};
    // One unread key after each entry, then two, so a reader that expects the next key has to skip
    // gaps of different lengths. With two, "copper" is followed by "unread0copper" and
    // "unread1copper".
    for (int extra = 1; extra <= 2; ++extra) {
        auto* padded = engine::Dictionary::create();
        for (const engine::DictElement* element : entries) {
            padded->setObject(element->getObject(), element->getStrKey());
            for (int k = 0; k < extra; ++k) {
                // Appending the original key keeps each filler key distinct. Equal keys would
                // replace one another in the dictionary and close the gaps.
                padded->setObject(engine::String::create("9"), "unread" + std::to_string(k) + element->getStrKey());
            }
        }
        shapes.push_back(padded);
    }

    WKPlayerInfo* expected = WKPlayerInfo::create();
    expected->setDict(reply);
    for (engine::Dictionary* shape : shapes) {
        // The shape replaces just the player part, so a new root is built around it. The caps must
        // be passed along as well, because they are read from "limitvalue" beside the player and
        // not from inside it.
        auto* shaped = engine::Dictionary::create();
        shaped->setObject(shape, "player");
        shaped->setObject(reply->objectForKey("limitvalue"), "limitvalue");
        // A new record per shape: a key the fill failed to find leaves a default that differs from
        // the expected value, where a reused record could still hold the value from the previous
        // shape.
        WKPlayerInfo* record = WKPlayerInfo::create();
        record->setDict(shaped);
        for (const LoginRowCase& row : kLoginRows) {
            if (row.readText) {
                // The pointers can be compared directly because the shapes share their value
                // objects with the original reply.
                EXPECT_EQ(row.readText(record), row.readText(expected)) << row.name;
            } else {
                EXPECT_EQ(row.readInteger(record), row.readInteger(expected)) << row.name;
            }
        }
        EXPECT_EQ(record->getMaxCopper(), expected->getMaxCopper());
    }
}

TEST_F(WKPlayerInfoTest, FillSetsTheCapsFromLimitValue)
{
    // The names differ between reply and record: "maxcoin" becomes the copper cap and "maxforce"
    // the forces cap. These values have no rows in the login table.
    record_->setDict(replyOfFixture("login.xml"));
    EXPECT_EQ(record_->getMaxCopper(), 900000);
    EXPECT_EQ(record_->getMaxFood(), 800000);
    EXPECT_EQ(record_->getMaxForces(), 70000);
}

TEST_F(WKPlayerInfoTest, FillKeepsThePlayerDictionaryForKeyPaths)
{
    record_->setDict(replyOfFixture("login.xml"));
    // In the reply "limitvalue" stands beside the player, yet it is reached through the same
    // lookup as the player's own keys. The dotted path steps from the outer dictionary into the
    // inner one.
    EXPECT_EQ(textOf(record_->valueForKey("limitvalue.maxforce")), "70000");
    // No field is filled from this key, so the raw dictionary is the one place where its value can
    // be read.
    EXPECT_EQ(textOf(record_->valueForKey("unlistedkey")), "只在原始字典里");
    // A missing last key reads as an empty text, but a path that has to go through a missing key
    // gives null. Callers using dotted paths must expect both results.
    EXPECT_EQ(textOf(record_->valueForKey("missing")), "");
    EXPECT_EQ(record_->valueForKey("missing.deeper"), nullptr);
}

TEST_F(WKPlayerInfoTest, ReplyWithoutPlayerChangesNothingNotEvenTheCaps)
{
    // The caps here are well formed, so what stops the fill is the absence of a player element.
    // Such a reply is ignored as a whole: neither the cap fields nor the raw dictionary change.
    record_->setDict(replyOf("<results><state>1</state><limitvalue><maxcoin>9000</maxcoin>"
                             "<maxfood>10</maxfood></limitvalue></results>"));
    EXPECT_EQ(record_->getMaxCopper(), 0);
    EXPECT_EQ(record_->valueForKey("limitvalue.maxcoin"), nullptr);
}

TEST_F(WKPlayerInfoTest, PlayerThatIsATextChangesNothing)
{
    // The player element exists but holds a text where a dictionary is expected. The fill has to
    // check the type before using it and then treat the reply as if the player were absent.
    record_->setDict(replyOf("<results><state>1</state><player>none</player></results>"));
    EXPECT_EQ(record_->valueForKey("player"), nullptr);
    EXPECT_EQ(record_->getPrestige(), -1);
}

TEST_F(WKPlayerInfoTest, LimitValueWithOnlyTheCopperCapZeroesTheOthers)
{
    // Values other than zero are stored first. On a new record the caps would read 0 anyway, and
    // the test could not tell a cap that was reset from one that was never touched.
    record_->setMaxFood(500);
    record_->setMaxForces(600);
    // Once "limitvalue" is present, all three caps are written, and one it lacks becomes 0. This
    // differs from an empty value inside the player, which leaves its field alone.
    record_->setDict(replyOf("<results><state>1</state><player><nation>1</nation><year>3</year></player>"
                             "<limitvalue><maxcoin>9000</maxcoin><x></x></limitvalue></results>"));
    EXPECT_EQ(record_->getMaxCopper(), 9000);
    EXPECT_EQ(record_->getMaxFood(), 0);
    EXPECT_EQ(record_->getMaxForces(), 0);
}

TEST_F(WKPlayerInfoTest, EmptyValueKeepsWhatTheFieldHeld)
{
    record_->setDict(replyOf("<results><state>1</state><player><playername>刘玄德</playername><copper>5</copper></player></results>"));
    // An empty element means "no news" rather than "clear the name". The copper goes from 5 to 6
    // to show that the second reply was applied and not rejected because of the empty name.
    record_->setDict(replyOf("<results><state>1</state><player><playername></playername><copper>6</copper></player></results>"));
    EXPECT_EQ(textOf(record_->getPlayername()), "刘玄德");
    EXPECT_EQ(record_->getCopper(), 6);
}

TEST_F(WKPlayerInfoTest, ValueThatIsNotATextKeepsWhatTheFieldHeld)
{
    record_->setDict(replyOf("<results><state>1</state><player><playername>刘玄德</playername><copper>5</copper></player></results>"));
    // Nested elements parse into dictionaries, which can be read neither as a name nor as a
    // number. The fill passes over those two keys and goes on: "food" still arrives as 6.
    record_->setDict(replyOf("<results><state>1</state><player><playername><a>x</a><b>y</b></playername>"
                             "<copper><a>1</a><b>2</b></copper><food>6</food></player></results>"));
    EXPECT_EQ(textOf(record_->getPlayername()), "刘玄德");
    EXPECT_EQ(record_->getCopper(), 5);
    EXPECT_EQ(record_->getFood(), 6);
}

// The level comes before the legion id in the fill, so a level-up in the same reply still sees
// the legion id the record held before.
TEST_F(WKPlayerInfoTest, FillAppliesTheLegionIdAfterTheLevel)
{
    WKPlayerInfo* record = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    record->setPlayerid(7);
    // This first level moves the record off "no level yet". Without it the 20 in the reply would
    // count as the first level, which runs nothing, and the empty mask below would prove nothing
    // about the order.
    record->setPlayerlevel(19);
    record->setDict(replyOf("<results><state>1</state><player><playerlevel>20</playerlevel>"
                            "<legionid>5</legionid></player></results>"));
    EXPECT_EQ(record->getPlayerlevel(), 20);
    EXPECT_EQ(topicMask(7), "") << "no legion yet when the level arrived";

    // Setting 20 again would have no effect, since an unchanged level runs nothing. Stepping back
    // to 19 makes the next call a real level-up, now with the legion id 5 in place. The id has no
    // getter, so this effect is how the test sees that it was stored.
    record->setPlayerlevel(19);
    record->setPlayerlevel(20);
    EXPECT_EQ(topicMask(7), "256") << "topic 9 is offered now that the legion id is stored";
}

TEST_F(WKPlayerInfoTest, NumberWithTrailingLettersKeepsItsLeadingDigits)
{
    // Parsing stops at the first character that is not a digit, so "12abc" gives 12; a text that
    // starts with a letter gives 0 and is not reported as an error.
    record_->setDict(replyOf("<results><state>1</state><player><playerlevel>12abc</playerlevel><food>abc</food></player></results>"));
    EXPECT_EQ(record_->getPlayerlevel(), 12);
    EXPECT_EQ(record_->getFood(), 0);
}

struct VipCase {
    const char* name;
    // The XML placed between the player tags, in the order the reply carries it.
    const char* player;
    int expected;
};

const VipCase kVipCases[] = {
    {"VipAppliedAfterShowConsumeLevel", "<showconsumelevel>5</showconsumelevel><vip>3</vip>", 3},
    {"ShowConsumeLevelAlone", "<showconsumelevel>5</showconsumelevel><nation>1</nation>", 5},
    {"VipAlone", "<vip>4</vip><nation>1</nation>", 4},
};

// This fixture creates the harness and the shell hooks itself instead of deriving from
// PlayerInfoFixture. Members are built in the order of declaration and destroyed in reverse, so
// the harness outlives the hooks.
class WKPlayerInfoVipTest : public testing::TestWithParam<VipCase> {
protected:
    support::Harness harness_;
    support::ShellHooks shellHooks_;
};

TEST_P(WKPlayerInfoVipTest, BothKeysFeedTheVipLevel)
{
    WKPlayerInfo* record = WKPlayerInfo::create();
    record->setDict(replyOf(std::string("<results><state>1</state><player>") + GetParam().player + "</player></results>"));
    EXPECT_EQ(record->getVip(), GetParam().expected);
}

// Rows print as their names in test output.
void PrintTo(const VipCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Keys, WKPlayerInfoVipTest, testing::ValuesIn(kVipCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKPlayerInfoTest, FirstFillStartsNoGuideAndALaterLevelRunsItsScript)
{
    // Login brings a level and a prestige at once, and both are first values. A returning player
    // at level 25 must not be shown the tutorials of earlier progress, so no guide may start here.
    record_->setDict(replyOf("<results><state>1</state><player><playerlevel>25</playerlevel><prestige>10</prestige></player></results>"));
    EXPECT_EQ(guideStep(), "");
    EXPECT_EQ(record_->getPrestige(), 10);
    // The record now has a level to compare with, so going from 25 to 30 counts as a level-up and
    // runs the script of level 30.
    record_->setDict(replyOf("<results><state>1</state><player><playerlevel>30</playerlevel><nation>1</nation></player></results>"));
    EXPECT_EQ(guideStep(), "level30Step");
}

TEST_F(WKPlayerInfoTest, FillSchedulesTheOrdersNotificationAndStartsTheClocks)
{
    // The clock must be set before the fill, because the delay is computed at the moment the order
    // count is applied.
    harness_.clock().set(1399996800 + 600);  // 600 s past the hour
    record_->setDict(replyOfFixture("login.xml"));
    // 30 of the cap 1053: 3000 s + 1022 h, beyond the platform's 32-bit delay, so held there.
    EXPECT_EQ(notifications(), (std::vector<Notification>{{"jun_ling", "2147483647", kOrdersFull}}));
    // The reply's token cooldown is 5500 ms, and the running clock keeps whole seconds, so 5000
    // remain. The 12000 ms of the next check have no fraction to lose.
    EXPECT_EQ(record_->getWarCD(), 5000);
    EXPECT_EQ(record_->getTransferCD(), 12000);
}

// --- Level effects ----------------------------------------------------------------------------

struct LevelCase {
    const char* name;
    int from;  // 0: the record holds no level yet
    int to;
    // 0 means no legion. Among these rows it matters at level 20, where a topic needs a legion,
    // and at level 25, where the topic is for players without one.
    int legionId;
    const char* step;  // the tutorial command now current, "" for none
    // The answered-topic mask of player 7: "" when none was stored; a guide file records the
    // current topic, none here, so it stores the empty mask "0".
    const char* mask;
};

// Topic n is bit n - 1 of the mask: topic 9 gives 256, topic 14 gives 8192. A row with both a step
// and "0" came through a guide file, while a level script leaves no mask at all. At level 101 both
// happen, and the script's step is the one that remains current. The jump from 29 to 31 shows that
// skipped levels are not caught up.
const LevelCase kLevelCases[] = {
    {"Level20InALegionOffersTopic9", 19, 20, 5, "", "256"},
    {"Level20WithoutALegionOffersNothing", 19, 20, 0, "", ""},
    {"Level25WithoutALegionOffersTopic14", 24, 25, 0, "", "8192"},
    {"Level25InALegionOffersNothing", 24, 25, 5, "", ""},
    {"Level40OffersTopic6", 39, 40, 0, "", "32"},
    {"Level41OffersTopic5", 40, 41, 0, "", "16"},
    {"Level160OffersTopic11", 159, 160, 0, "", "1024"},
    {"Level30RunsItsScript", 29, 30, 0, "level30Step", ""},
    {"JumpRunsTheScriptOfTheNewLevel", 29, 31, 0, "level31Step", ""},
    {"Level45LoadsGuideFile2000", 44, 45, 0, "guide2000Step", "0"},
    {"Level82LoadsGuideFile2001", 81, 82, 0, "guide2001Step", "0"},
    {"Level101EndsOnItsScriptAfterGuideFile2003", 100, 101, 0, "level101Step", "0"},
    {"SameLevelAgainRunsNothing", 101, 101, 0, "", ""},
    {"FirstLevelRunsNothing", 0, 45, 0, "", ""},
    {"MissingScriptRunsNothing", 21, 22, 0, "", ""},
    {"LevelWithoutARowRunsNothing", 50, 51, 0, "", ""},
};

class WKPlayerInfoLevelTest : public testing::TestWithParam<LevelCase>, public PlayerInfoFixture {
};

TEST_P(WKPlayerInfoLevelTest, LevelUpStartsItsGuide)
{
    const LevelCase& row = GetParam();
    WKPlayerInfo* record = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // The mask is stored per player, so the id has to be in place before a level can offer a
    // topic.
    record->setPlayerid(7);
    record->setLegionid(row.legionId);
    // For 0 the setter is not called at all, which leaves the record in its "no level yet" state;
    // the next call then counts as the first level.
    if (row.from != 0) record->setPlayerlevel(row.from);
    // Clears what the preparation may have started, so the step read at the end belongs to the
    // change under test.
    WKGuideManager::sharedInstance()->clearGuide();

    record->setPlayerlevel(row.to);

    EXPECT_EQ(record->getPlayerlevel(), row.to);
    // The step and the mask are checked in every row, including the empty ones, so a level that
    // starts something it should not fails as well.
    EXPECT_EQ(guideStep(), row.step);
    EXPECT_EQ(topicMask(7), row.mask);
}

// Rows print as their names in test output.
void PrintTo(const LevelCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Levels, WKPlayerInfoLevelTest, testing::ValuesIn(kLevelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKPlayerInfoTest, AnsweredTopicIsNotOfferedAgain)
{
    WKPlayerInfo* record = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    record->setPlayerid(7);
    record->setLegionid(5);
    // Stored directly under the key "guide_" plus the player id, as if left by an earlier session.
    // Bit 0 stands for topic 1.
    engine::UserDefault::sharedUserDefault()->setStringForKey("guide_7", "1");  // topic 1 answered
    record->setPlayerlevel(19);
    record->setPlayerlevel(20);
    // The new topic joins the stored one: 1 for topic 1 plus 256 for topic 9. A mask written
    // afresh would read 256 and lose the earlier answer.
    EXPECT_EQ(topicMask(7), "257");
    // The second pass is a true level-up again and meets the same conditions, but bit 8 is already
    // set. The mask must stay at 257; adding the topic's value once more would give 513.
    record->setPlayerlevel(19);
    record->setPlayerlevel(20);
    EXPECT_EQ(topicMask(7), "257");
}

// --- Prestige ---------------------------------------------------------------------------------

struct PrestigeCase {
    const char* name;
    int from;  // -1: nothing received yet
    int to;
    const char* step;
};

// A script runs when the old value is exactly 0 and the new one is not. The boundary lies between
// 99 and 100, and a negative value falls on the lower side. The first row covers the default of
// -1, which is not zero and therefore runs nothing.
const PrestigeCase kPrestigeCases[] = {
    {"FirstValueRunsNothing", -1, 30, ""},
    {"FromZeroBelow100", 0, 30, "prestigeLess100Step"},
    {"FromZeroTo99", 0, 99, "prestigeLess100Step"},
    {"FromZeroTo100", 0, 100, "prestigeMore100Step"},
    {"FromZeroToNegative", 0, -5, "prestigeLess100Step"},
    {"ToZeroRunsNothing", 5, 0, ""},
    {"ZeroAgainRunsNothing", 0, 0, ""},
    {"FromNonZeroRunsNothing", 5, 300, ""},
};

class WKPlayerInfoPrestigeTest : public testing::TestWithParam<PrestigeCase>, public PlayerInfoFixture {
};

TEST_P(WKPlayerInfoPrestigeTest, LeavingZeroRunsAPrestigeScript)
{
    WKPlayerInfo* record = WKPlayerInfo::create();
    // With -1 the setter is skipped, so the record keeps its own default rather than one written
    // by the test.
    if (GetParam().from != -1) record->setPrestige(GetParam().from);
    WKGuideManager::sharedInstance()->clearGuide();
    record->setPrestige(GetParam().to);
    EXPECT_EQ(record->getPrestige(), GetParam().to);
    EXPECT_EQ(guideStep(), GetParam().step);
}

// Rows print as their names in test output.
void PrintTo(const PrestigeCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Values, WKPlayerInfoPrestigeTest, testing::ValuesIn(kPrestigeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Military orders --------------------------------------------------------------------------

struct TokenCase {
    const char* name;
    int cap;  // the order cap; 0: none received
    int count;
    const char* delay;  // milliseconds, with the clock 600 s past the hour
};

// With 47 of 50, three orders are missing: 3000 s + 2 × 3600 s = 10200 s, or 10200000 ms. A count
// at or above the cap gives 0, never a negative delay, and a cap of 0 counts as 50. The last row
// uses the smallest int: cap minus count no longer fits 32 bits there, so the arithmetic has to be
// wider for the result to end at the limit.
const TokenCase kTokenCases[] = {  // 3000 s to the next hour, then an hour per further order
    {"FortySevenOfFifty", 50, 47, "10200000"},
    {"FortyNineOfFifty", 50, 49, "3000000"},
    {"FiftyOfFifty", 50, 50, "0"},
    {"MoreThanTheCap", 50, 120, "0"},
    {"NoOrders", 50, 0, "179400000"},
    {"NegativeCount", 50, -1, "183000000"},
    {"TwentyOfThirty", 30, 20, "35400000"},
    {"ThirtyOfThirty", 30, 30, "0"},
    {"FortyNineWithoutACapCountsAgainstFifty", 0, 49, "3000000"},
    {"HugeDelayIsHeldAtTheLimit", 50, -2147483647 - 1, "2147483647"},
};

class WKPlayerInfoTokenTest : public testing::TestWithParam<TokenCase>, public PlayerInfoFixture {
};

TEST_P(WKPlayerInfoTokenTest, OrdersNotificationIsDueWhenTheOrderReachingTheCapArrives)
{
    // 1399996800 is a whole multiple of 3600, so the added 600 s place the clock ten minutes into
    // an hour and 3000 s before the next one.
    harness_.clock().set(1399996800 + 600);
    WKPlayerInfo* record = WKPlayerInfo::create();
    // The cap goes first because the count's setter computes the delay with the cap held at that
    // moment. In the reverse order, 20 of 30 would be measured against 50 and give 107400000
    // instead of 35400000.
    record->setMaxtoken(GetParam().cap);
    record->setToken(GetParam().count);
    EXPECT_EQ(record->getToken(), GetParam().count);
    // The list has one entry, which also shows that setting the cap schedules nothing by itself.
    EXPECT_EQ(notifications(), (std::vector<Notification>{{"jun_ling", GetParam().delay, kOrdersFull}}));
}

// Rows print as their names in test output.
void PrintTo(const TokenCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Counts, WKPlayerInfoTokenTest, testing::ValuesIn(kTokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKPlayerInfoTest, EveryOrderCountReschedulesTheNotification)
{
    harness_.clock().set(1399996800 + 600);
    record_->setToken(49);
    // The count is the same as before, yet it schedules again. Unlike the level setter, this one
    // does not skip an unchanged value.
    record_->setToken(49);
    EXPECT_EQ(notifications().size(), 2u);
}

// --- Clocks -----------------------------------------------------------------------------------

TEST_F(WKPlayerInfoTest, WarClockCountsWholeSeconds)
{
    // The field keeps the raw 5500 ms, while the clock started by the same call drops the half
    // second and counts from 5000.
    record_->setTokencd(5500);
    EXPECT_EQ(record_->getTokencd(), 5500);
    EXPECT_EQ(record_->getWarCD(), 5000);
    harness_.clock().advance(2);
    EXPECT_EQ(record_->getWarCD(), 3000);
    // Six seconds have now passed on a five-second clock. The result stops at 0 and does not go
    // negative.
    harness_.clock().advance(4);
    EXPECT_EQ(record_->getWarCD(), 0);
}

TEST_F(WKPlayerInfoTest, MigrationClockCountsWholeSeconds)
{
    // Just under 62 s: the 999 ms are cut off and not rounded up, so the clock runs for 61 s and
    // reads 0 exactly when those have passed.
    record_->setTransfercd(61999);
    EXPECT_EQ(record_->getTransfercd(), 61999);
    EXPECT_EQ(record_->getTransferCD(), 61000);
    harness_.clock().advance(61);
    EXPECT_EQ(record_->getTransferCD(), 0);
}

TEST_F(WKPlayerInfoTest, RightClockCountsMilliseconds)
{
    // The second argument is the part of a second in microseconds, so the clock starts at 250 ms.
    // A countdown of 1500 ms from there ends at 1750 ms.
    harness_.clock().set(1400000000, 250000);
    record_->setRightCD(1500.5);
    EXPECT_EQ(record_->getRightCD(), 1500);
    // Now 1050 ms on the same scale: 1750 - 1050 leaves 700. A clock of whole seconds, like the
    // other two, could not give this value.
    harness_.clock().set(1400000001, 50000);
    EXPECT_EQ(record_->getRightCD(), 700);
    harness_.clock().set(1400000002);
    EXPECT_EQ(record_->getRightCD(), 0);
}

TEST_F(WKPlayerInfoTest, LaterSetterRestartsTheClock)
{
    record_->setTokencd(10000);
    harness_.clock().advance(8);
    // At this point 2000 ms are left. The new value replaces the rest: the clock reads 10000
    // afterwards, not 12000.
    record_->setTokencd(10000);
    EXPECT_EQ(record_->getWarCD(), 10000);
}

// --- Build queue ------------------------------------------------------------------------------

engine::Dictionary* queueEntry(const char* ctime)
{
    engine::Dictionary* entry = engine::Dictionary::create();
    // A null argument leaves the key out, which tests a different path from a key holding "0".
    if (ctime) entry->setObject(engine::String::create(ctime), "ctime");
    return entry;
}

std::string endTimeOf(engine::Array* queues, unsigned index)
{
    // The cast is unchecked, so the index must point at a dictionary entry. Asking for the plain
    // text that one test puts at index 2 would be invalid.
    auto* entry = static_cast<engine::Dictionary*>(queues->objectAtIndex(index));
    return entry->valueForKey("endtm")->getString();
}

TEST_F(WKPlayerInfoTest, ConstructCDStampsEndTimesAndSchedulesForTheLastQueue)
{
    // The order of the entries matters. The longest wait sits at index 1 rather than at the end,
    // so the schedule must follow the largest time and not the last position, and the text at
    // index 2 must not shift the indexes after it.
    engine::Array* queues = engine::Array::create();
    queues->addObject(queueEntry("0"));
    queues->addObject(queueEntry("60000"));
    queues->addObject(engine::String::create("not an entry"));
    queues->addObject(queueEntry("30500"));
    queues->addObject(queueEntry(nullptr));
    record_->setConstructArray(queues);

    // Works on the array the record already holds and writes "endtm" into its entries, so the
    // array has to be set first. The test sees the stamps because the record keeps the very same
    // dictionaries.
    record_->setConstructCD();

    // The harness clock stands at 1400000000, so a wait of 0 ends now. An end time is in whole
    // seconds: 60000 ms add 60, 30500 ms add 30, and an entry without "ctime" counts as 0.
    EXPECT_EQ(endTimeOf(queues, 0), "1400000000");
    EXPECT_EQ(endTimeOf(queues, 1), "1400000060");
    EXPECT_EQ(endTimeOf(queues, 3), "1400000030");
    EXPECT_EQ(endTimeOf(queues, 4), "1400000000");
    // One notification covers the whole queue, and its delay of 60000 ms is the longest wait.
    EXPECT_EQ(notifications(), (std::vector<Notification>{{"jian_zhu", "60000", kQueueFree}}));
    harness_.clock().advance(20);
    // The stamped end is compared with the current clock: 1400000060 - 1400000020 leaves 40 s,
    // given as 40000 ms. The text entry at index 2 has no end time and reads 0, as does the wait
    // that is already over.
    EXPECT_EQ(record_->getConstructCD(1), 40000);
    EXPECT_EQ(record_->getConstructCD(2), 0);
    EXPECT_EQ(record_->getConstructCD(3), 10000);
    EXPECT_EQ(record_->getConstructCD(0), 0);
}

TEST_F(WKPlayerInfoTest, EmptyQueueSchedulesAtOnceAndNoQueueSchedulesNothing)
{
    // No array has been set yet, so there is no queue to report on and nothing may be scheduled.
    record_->setConstructCD();
    EXPECT_TRUE(notifications().empty());
    // An empty array is different from none: no wait is found, so the longest is 0 and the
    // notification is due at once.
    record_->setConstructArray(engine::Array::create());
    record_->setConstructCD();
    EXPECT_EQ(notifications(), (std::vector<Notification>{{"jian_zhu", "0", kQueueFree}}));
}

TEST_F(WKPlayerInfoTest, ConstructCDOutsideTheQueueIsZero)
{
    // Asked before any array exists, the record must answer 0 and not dereference null.
    EXPECT_EQ(record_->getConstructCD(0), 0);
    engine::Array* queues = engine::Array::create();
    queues->addObject(queueEntry("60000"));
    record_->setConstructArray(queues);
    record_->setConstructCD();
    // With one entry, -1 and 1 lie just outside on either side. Both are checked before use and
    // give 0, and the valid index 0 below shows that the queue itself is running.
    EXPECT_EQ(record_->getConstructCD(-1), 0);
    EXPECT_EQ(record_->getConstructCD(1), 0);
    EXPECT_EQ(record_->getConstructCD(0), 60000);
}

// --- Derived queries --------------------------------------------------------------------------

TEST_F(WKPlayerInfoTest, NewPlayerUpToRegionLevel19)
{
    // The region level decides this, not the player level, which stays 0 throughout the test.
    // Level 19 is the last one that counts as new, and 20 ends it.
    record_->setArealevel(19);
    EXPECT_TRUE(record_->isInNewPlayerGuide());
    record_->setArealevel(20);
    EXPECT_FALSE(record_->isInNewPlayerGuide());
}

TEST_F(WKPlayerInfoTest, GeneralHelpersGiveANewTextWithTheSameCharacters)
{
    const char* name = "zhaoyun";
    engine::String* picture = WKPlayerInfo::chgInitializeGeneralPic(name);
    engine::String* again = WKPlayerInfo::chgInitializeGeneralName(name);
    EXPECT_EQ(textOf(picture), "zhaoyun");
    EXPECT_EQ(textOf(again), "zhaoyun");
    // The two pointers must differ: each call gives its own object, even for equal characters, so
    // a holder of one text does not share it with a holder of the other.
    EXPECT_NE(picture, again);
}

}  // namespace
