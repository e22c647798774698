/*
 * Checks how a battle snapshot takes its numbers from a reply dictionary and, for a key that is
 * absent, from the player record in the shared data manager. The fixture fills that record with
 * the values 1 to 15, and the kFields table ties each reply key to its getter and its expected
 * fallback. Later tests follow the snapshot through whole replies, where it hangs on a single
 * battle or on the legion report that the data manager keeps.
 */
#include "core/WKPlayerBattleInfo.h"

#include "battle/WKSingleBattleXmlInfo.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"
#include "support/Harness.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Gives null when the text does not parse, so a typing slip in a test's XML shows up as a missing
// dictionary.
engine::Dictionary* replyOf(const std::string& xml)
{
    XmlParser parser;
    return parser.parse(xml) ? parser.getDictionary() : nullptr;
}

// Builds a flat dictionary of texts, written as key and value pairs, without going through the
// parser.
engine::Dictionary* valuesOf(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    engine::Dictionary* values = engine::Dictionary::create();
    for (const auto& entry : entries) values->setObject(engine::String::create(entry.second), entry.first);
    return values;
}

// The player record holds one distinct value in every field a snapshot falls back on.
class WKPlayerBattleInfoTest : public testing::Test {
protected:
    // The values differ from each other, so a snapshot field that reads the wrong record field
    // gives a visibly wrong number. They must stay in step with the fromRecord column of kFields.
    WKPlayerBattleInfoTest()
    {
        WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
        player->setSys_gold(1);
        player->setUser_gold(2);
        player->setCopper(3);
        player->setPrestige(4);
        player->setForces(5);
        player->setJyungong(6);
        player->setTokencd(7);
        player->setToken(8);
        player->setTokencdflag(9);
        player->setExtrazhengzhan(10);
        player->setExtranongtian(11);
        player->setExtragongji(12);
        player->setExtrayinkuang(13);
        player->setCityhp(14);
        player->setAtttoken(15);
    }

    support::Harness harness_;
};

struct FieldCase {
    const char* key;
    // A pointer to the getter, so that one loop can read every row's field from a snapshot.
    int (WKPlayerBattleInfo::*read)() const;
    int fromRecord;  // the record's value, taken when the key is absent
};

// The last row expects 0 because the zone state has no counterpart in the record. A new snapshot
// field needs a row here and, if it falls back, a distinct value in the fixture.
const FieldCase kFields[] = {
    {"sys_gold", &WKPlayerBattleInfo::getSysGold, 1},
    {"user_gold", &WKPlayerBattleInfo::getUserGold, 2},
    {"copper", &WKPlayerBattleInfo::getCopper, 3},
    {"prestige", &WKPlayerBattleInfo::getPrestige, 4},
    {"forces", &WKPlayerBattleInfo::getForces, 5},
    {"jyungong", &WKPlayerBattleInfo::getJyungong, 6},
    {"tokencd", &WKPlayerBattleInfo::getTokencd, 7},
    {"token", &WKPlayerBattleInfo::getToken, 8},
    {"tokencdflag", &WKPlayerBattleInfo::getTokencdflag, 9},
    {"extrazhengzhan", &WKPlayerBattleInfo::getExtrazhengzhan, 10},
    {"extranongtian", &WKPlayerBattleInfo::getExtranongtian, 11},
    {"extragongji", &WKPlayerBattleInfo::getExtragongji, 12},
    {"extrayinkuang", &WKPlayerBattleInfo::getExtrayinkuang, 13},
    {"cityhp", &WKPlayerBattleInfo::getCityHp, 14},
    {"attacktoken", &WKPlayerBattleInfo::getAttackToken, 15},
    {"kfzonestate", &WKPlayerBattleInfo::getKfzonestate, 0},
};

TEST_F(WKPlayerBattleInfoTest, EmptyDictionaryTakesThePlayersCurrentValues)
{
    WKPlayerBattleInfo* snapshot = WKPlayerBattleInfo::create(engine::Dictionary::create());
    ASSERT_NE(snapshot, nullptr);
    for (const FieldCase& field : kFields) {
        SCOPED_TRACE(field.key);
        EXPECT_EQ((snapshot->*field.read)(), field.fromRecord);
    }
}

TEST_F(WKPlayerBattleInfoTest, EveryFieldTakesItsOwnKey)
{
    engine::Dictionary* values = engine::Dictionary::create();
    int value = 100;
    // Rows get 100, 101 and so on up to 115 in table order. None of these equals a fallback value,
    // so a field that missed its key or took a neighbour's would fail.
    for (const FieldCase& field : kFields) values->setObject(engine::String::create(std::to_string(value++)), field.key);
    WKPlayerBattleInfo* snapshot = WKPlayerBattleInfo::create(values);
    int expected = 100;
    for (const FieldCase& field : kFields) {
        SCOPED_TRACE(field.key);
        EXPECT_EQ((snapshot->*field.read)(), expected++);
    }
}

TEST_F(WKPlayerBattleInfoTest, AbsentKeyFallsBackForItsOwnFieldOnly)
{
    WKPlayerBattleInfo* snapshot = WKPlayerBattleInfo::create(valuesOf({{"tokencd", "60000"}}));
    EXPECT_EQ(snapshot->getTokencd(), 60000);
    EXPECT_EQ(snapshot->getTokencdflag(), 9);
}

TEST_F(WKPlayerBattleInfoTest, NumbersAreReadByTheirLeadingDigits)
{
    // A key that is present never falls back, even when its text holds no number: "abc" gives 0,
    // not the record's 5.
    WKPlayerBattleInfo* snapshot = WKPlayerBattleInfo::create(valuesOf({{"copper", "12abc"}, {"forces", "abc"}}));
    EXPECT_EQ(snapshot->getCopper(), 12);
    EXPECT_EQ(snapshot->getForces(), 0);
}

TEST_F(WKPlayerBattleInfoTest, ZoneStateComesOnlyFromTheReply)
{
    EXPECT_EQ(WKPlayerBattleInfo::create(valuesOf({{"kfzonestate", "2"}}))->getKfzonestate(), 2);
    EXPECT_EQ(WKPlayerBattleInfo::create(valuesOf({{"copper", "2"}}))->getKfzonestate(), 0);
}

TEST_F(WKPlayerBattleInfoTest, NestedElementCountsAsAbsent)
{
    engine::Dictionary* values = valuesOf({{"forces", "50"}});
    // The copper entry is a dictionary, not a text, so it is passed over and the record's 3 is
    // used; its inner 99 is not looked into.
    values->setObject(valuesOf({{"value", "99"}}), "copper");
    WKPlayerBattleInfo* snapshot = WKPlayerBattleInfo::create(values);
    EXPECT_EQ(snapshot->getCopper(), 3);
    EXPECT_EQ(snapshot->getForces(), 50);
}

TEST_F(WKPlayerBattleInfoTest, SingleBattleReplyWithPlayerValuesKeepsASnapshot)
{
    WKSingleBattleXmlInfo* battle = WKSingleBattleXmlInfo::create(
        replyOf("<results><state>1</state><battlereport>r</battlereport>"
                "<playerbattleinfo><copper>900</copper><prestige>40</prestige></playerbattleinfo></results>"));
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->getPlayerBattleInfo(), nullptr);
    EXPECT_EQ(battle->getPlayerBattleInfo()->getCopper(), 900);
    // The reply's player element names no forces, so this number comes from the record.
    EXPECT_EQ(battle->getPlayerBattleInfo()->getForces(), 5);
}

TEST_F(WKPlayerBattleInfoTest, SingleBattleReplyWithoutPlayerValuesHasNoSnapshot)
{
    WKSingleBattleXmlInfo* battle = WKSingleBattleXmlInfo::create(
        replyOf("<results><state>1</state><battlereport>r</battlereport></results>"));
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getPlayerBattleInfo(), nullptr);
}

TEST_F(WKPlayerBattleInfoTest, LegionReportBecomesTheCurrentOneWithItsSnapshot)
{
    // The call's result is not used here: the report is picked up from the data manager, where it
    // has become the current one.
    WKLegioBattleXmlInfo::fetchDataFromXmlDict(
        replyOf("<results><state>1</state><sceneevent><round>1</round>"
                "<playerbattleinfo><forces>77</forces><jyungong>8</jyungong></playerbattleinfo></sceneevent></results>"));
    WKLegioBattleXmlInfo* report = WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo();
    ASSERT_NE(report, nullptr);
    ASSERT_NE(report->getPlayerBattleInfo(), nullptr);
    EXPECT_EQ(report->getPlayerBattleInfo()->getForces(), 77);

    // This reply has no sceneevent, so the held report must survive; comparing pointers shows that
    // it was not rebuilt either.
    WKLegioBattleXmlInfo::fetchDataFromXmlDict(replyOf("<results><state>1</state><flag>1</flag></results>"));
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo(), report) << "a reply without one keeps it";
}

}  // namespace
