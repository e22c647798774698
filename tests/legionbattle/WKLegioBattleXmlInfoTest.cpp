/*
 * Feeds battle-report XML to WKLegioBattleXmlInfo and checks the object tree that comes out:
 * players, troops split by side, lanes with their actions and detail texts, gains and the player's
 * own values. Two ways in are covered: fetchDataFromXmlDict, whose result is read back from
 * WKPlayerDataManager, and create, which hands the report over directly. player() and troop()
 * flatten an object into one string, so a single comparison covers many fields. Case tables hold
 * the "|" separated line formats, in which a name may itself contain the separator.
 */
#include "legionbattle/WKLegioBattleXmlInfo.h"

#include "core/WKPlayerBattleInfo.h"
#include "core/WKPlayerDataManager.h"
#include "legionbattle/WKLegioBattleAction.h"
#include "legionbattle/WKLegioBattleArmyInfo.h"
#include "legionbattle/WKLegioBattleFieldReport.h"
#include "legionbattle/WKLegioBattlePlayerInfo.h"
#include "legionbattle/WKLegioBattleTroopInfo.h"
#include "legionbattle/legionTestSupport.h"
#include "support/Harness.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// A null string gets a marker text of its own, so an unset field can be told from an empty one and
// a mismatch prints instead of crashing.
std::string str(engine::String* text)
{
    return text ? text->getString() : std::string("<null>");
}

// The order of the parts is the order of the expected column in kPlayerCases, so both have to
// change together. The brackets make an empty name, or one with a separator in it, visible.
std::string player(WKLegioBattlePlayerInfo* p)
{
    return str(p->getType()) + " " + std::to_string(p->getIndex()) + " [" + str(p->getName()) + "] " +
           std::to_string(p->getId()) + " " + str(p->getOffice()) + " " + std::to_string(p->getNational()) + " " +
           std::to_string(p->getWinStreak()) + " " + std::to_string(p->getAwardType()) + " " +
           std::to_string(p->getAwardNum()) + " " + std::to_string(p->getAwardNum2());
}

// Side, number, name, flag, picture, then the armies as "index:type/cur/max" where not empty.
std::string troop(WKLegioBattleTroopInfo* t)
{
    // The count covers empty army slots too, which is why the expected texts say 9 even for a
    // troop with a single army.
    std::string text = str(t->getType()) + " " + std::to_string(t->getIndex()) + " [" + str(t->getArmyName()) + "] " +
                       str(t->getFlagName()) + " " + str(t->getPic()) + " " + std::to_string(t->getSoldiers()->count());
    for (engine::Object* item : *t->getSoldiers()) {
        auto* army = static_cast<WKLegioBattleArmyInfo*>(item);
        // Kind 0 marks an empty slot. It is left out of the text but has already been counted
        // above.
        if (army->getType() == 0) continue;
        text += " " + std::to_string(army->getIndex()) + ":" + std::to_string(army->getType()) + "/" +
                std::to_string(army->getCurHp()) + "/" + std::to_string(army->getMaxHp());
    }
    return text;
}

// A troop line of that side and name (which may hold "|"), its first army of kind 2 with 300 of 400 hp.
std::string troopLine(const char* side, const std::string& name)
{
    // Seven fields come before the armies: side, number, name, flag, picture and two more values.
    // The first army adds three and the eight empty ones add 24, so a plain name gives 34 fields.
    // Each "|" in the name adds one more.
    std::string line = std::string(side) + "|3|" + name + "|旗|pic|5|6|2|300|400";
    for (int a = 1; a < 9; ++a) line += "|0|0|0";
    return line + ";";
}

// The argument is pasted in as XML, so angle brackets meant as text must arrive escaped. The
// report comes straight from create, so tests using this helper need no stored().
WKLegioBattleXmlInfo* reportOf(const std::string& battleReport)
{
    // A second child keeps a one-element report from being folded into its parent.
    engine::Dictionary* sceneEvent =
        legiontest::reply("<battlereport><attbascitype>0</attbascitype>" + battleReport + "</battlereport>");
    return WKLegioBattleXmlInfo::create(sceneEvent);
}

class WKLegioBattleXmlInfoTest : public testing::Test {
protected:
    // Reads the manager anew on each call, so a test can tell whether the stored report was
    // replaced or kept.
    WKLegioBattleXmlInfo* stored() const { return WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo(); }

    // GoogleTest builds a fresh fixture for each test, so each one has its own harness. The
    // short-line test reads its log lines.
    support::Harness harness_;
};

TEST_F(WKLegioBattleXmlInfoTest, SceneEventOfAReplyBecomesTheStoredReport)
{
    WKLegioBattleXmlInfo::fetchDataFromXmlDict(legiontest::fixtureReply("report.xml"));
    WKLegioBattleXmlInfo* report = stored();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->getAttBasciType(), 1);
    EXPECT_EQ(str(report->getAttName()), "魏国军团");
    EXPECT_EQ(str(report->getDefName()), "黄巾军");
    EXPECT_EQ(report->getAttNum(), 2);
    EXPECT_EQ(report->getDefNum(), 1);
    EXPECT_EQ(str(report->getDescribe()), "攻方胜利");
    EXPECT_EQ(str(report->getGainNormal()), "银币+100 军功+20");
    EXPECT_EQ(str(report->getGainItemName()), "虎符");
    EXPECT_EQ(report->getGainItemColor(), engine::Color3B(221, 77, 91));

    // The list sizes are asserted rather than expected, because the next lines index into the
    // lists and read what they find.
    ASSERT_EQ(report->getPlayerInfos()->count(), 3u);
    EXPECT_EQ(player(static_cast<WKLegioBattlePlayerInfo*>(report->getPlayerInfos()->objectAtIndex(1))),
              "攻方 2 [夏侯惇] 1002 0 1 0 1 80 15");
    ASSERT_EQ(report->getAttArmyInfos()->count(), 2u);
    ASSERT_EQ(report->getDefArmyInfos()->count(), 1u);
    EXPECT_EQ(troop(static_cast<WKLegioBattleTroopInfo*>(report->getAttArmyInfos()->objectAtIndex(0))),
              "攻方 1 [曹操] 旗 caocao 9 11:1/900/1000 12:2/800/800");
    // Army numbers carry the side: an attacker's slots count from 11 and a defender's from 21, so
    // the first slots here are 21, 22 and 23.
    EXPECT_EQ(troop(static_cast<WKLegioBattleTroopInfo*>(report->getDefArmyInfos()->objectAtIndex(0))),
              "守方 1 [张角] 旗 zhangjiao 9 21:3/500/600 22:4/700/700 23:5/100/400");

    ASSERT_EQ(report->getFieldReports()->count(), 2u);
    auto* first = static_cast<WKLegioBattleFieldReport*>(report->getFieldReports()->objectAtIndex(0));
    auto* second = static_cast<WKLegioBattleFieldReport*>(report->getFieldReports()->objectAtIndex(1));
    EXPECT_EQ(first->getActions()->count(), 5u);
    EXPECT_EQ(static_cast<WKLegioBattleAction*>(first->getActions()->objectAtIndex(2))->getType(),
              WKLegioBattleAction::Type::Attack);
    ASSERT_EQ(first->getDetailReports()->count(), 1u);
    EXPECT_EQ(str(static_cast<engine::String*>(first->getDetailReports()->objectAtIndex(0))), "曹操击败了张角");
    EXPECT_EQ(second->getActions()->count(), 3u);
    ASSERT_EQ(second->getDetailReports()->count(), 2u);
    EXPECT_EQ(str(static_cast<engine::String*>(second->getDetailReports()->objectAtIndex(1))), "夏侯惇连胜");

    ASSERT_NE(report->getPlayerBattleInfo(), nullptr);
    EXPECT_EQ(report->getPlayerBattleInfo()->getCopper(), 3000);
    EXPECT_EQ(report->getPlayerBattleInfo()->getSysGold(), 10);
}

TEST_F(WKLegioBattleXmlInfoTest, SecondSceneEventReplacesTheFirst)
{
    WKLegioBattleXmlInfo::fetchDataFromXmlDict(legiontest::fixtureReply("report.xml"));
    // The second report has a different attacker name, so reading 二 rather than the fixture's 魏国军团
    // proves the replacement. attnum gives the report a second child, as attbascitype does in
    // reportOf.
    WKLegioBattleXmlInfo::fetchDataFromXmlDict(
        legiontest::reply("<sceneevent><battlereport><attname>二</attname><attnum>4</attnum></battlereport></sceneevent>"));
    ASSERT_NE(stored(), nullptr);
    EXPECT_EQ(str(stored()->getAttName()), "二");
}

TEST_F(WKLegioBattleXmlInfoTest, ReplyWithoutASceneEventElementKeepsThePreviousReport)
{
    WKLegioBattleXmlInfo::fetchDataFromXmlDict(legiontest::fixtureReply("report.xml"));
    WKLegioBattleXmlInfo* before = stored();
    // Three inputs carry no usable element: a sceneevent holding only text, a reply without one,
    // and null.
    WKLegioBattleXmlInfo::fetchDataFromXmlDict(legiontest::reply("<sceneevent>text</sceneevent>"));
    WKLegioBattleXmlInfo::fetchDataFromXmlDict(legiontest::reply("<other>1</other>"));
    WKLegioBattleXmlInfo::fetchDataFromXmlDict(nullptr);
    // Compares pointers, so a rebuilt report with equal contents would fail as well.
    EXPECT_EQ(stored(), before);
}

TEST_F(WKLegioBattleXmlInfoTest, WithoutBattleReportOnlyThePlayerValuesAreRead)
{
    // Here battlereport is plain text instead of an element with children. The lists are then
    // null, not empty, while playerbattleinfo is still read.
    WKLegioBattleXmlInfo* report = WKLegioBattleXmlInfo::create(
        legiontest::reply("<battlereport>text</battlereport><playerbattleinfo><copper>7</copper><forces>8</forces></playerbattleinfo>"));
    EXPECT_EQ(report->getPlayerInfos(), nullptr);
    EXPECT_EQ(report->getAttArmyInfos(), nullptr);
    EXPECT_EQ(report->getFieldReports(), nullptr);
    EXPECT_EQ(report->getAttName(), nullptr);
    ASSERT_NE(report->getPlayerBattleInfo(), nullptr);
    EXPECT_EQ(report->getPlayerBattleInfo()->getCopper(), 7);
    // Null input still yields an object, so a caller can't use the result of create to tell
    // whether there was any data.
    EXPECT_NE(WKLegioBattleXmlInfo::create(nullptr), nullptr);
}

TEST_F(WKLegioBattleXmlInfoTest, WithoutResultTheLanesAreEmptyAndTheResultUnset)
{
    WKLegioBattleXmlInfo* report = reportOf("<attname>甲</attname><defname>乙</defname>");
    // Unlike the text-only battlereport above, a real one without a report child gives an empty
    // lane list, while the result texts stay null.
    ASSERT_NE(report->getFieldReports(), nullptr);
    EXPECT_EQ(report->getFieldReports()->count(), 0u);
    EXPECT_EQ(report->getDescribe(), nullptr);
    EXPECT_EQ(report->getGainNormal(), nullptr);
}

struct LinesCase {
    const char* text;
    // One expected count serves players, attacking troops and the first lane's actions alike.
    unsigned lines;
};

TEST_F(WKLegioBattleXmlInfoTest, EveryListCountsOnlyLinesEndedBySemicolon)
{
    const std::string one = "攻方|1|甲|1|0|1|0|1|5";
    const std::string troopOne = troopLine("攻方", "甲");
    // The entries of cases, pinfo, init and lane belong together by index.
    const LinesCase cases[] = {{"two lines ended", 2}, {"last not ended", 1}, {"empty", 0}};
    const std::string pinfo[] = {one + ";" + one + ";", one + ";" + one, ""};
    // substr cuts only the final semicolon, so the second troop has all its 34 fields and is still
    // not counted.
    const std::string init[] = {troopOne + troopOne, troopOne + troopOne.substr(0, troopOne.size() - 1), ""};
    const std::string lane[] = {"胜利|攻方|1;胜利|守方|2;", "胜利|攻方|1;胜利|守方|2", ""};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].text);
        // The second fieldreport keeps the lane count at 2 in all three cases, so lane 0 can be
        // read even when its own text is empty.
        WKLegioBattleXmlInfo* report = reportOf(
            "<pinfo>" + pinfo[i] + "</pinfo><init>" + init[i] + "</init><report><fieldreport><abstractreport>" + lane[i] +
            "</abstractreport><detailreport>d</detailreport></fieldreport><fieldreport><abstractreport/>"
            "<detailreport>e</detailreport></fieldreport></report>");
        EXPECT_EQ(report->getPlayerInfos()->count(), cases[i].lines);
        EXPECT_EQ(report->getAttArmyInfos()->count(), cases[i].lines);
        ASSERT_EQ(report->getFieldReports()->count(), 2u);
        EXPECT_EQ(static_cast<WKLegioBattleFieldReport*>(report->getFieldReports()->objectAtIndex(0))->getActions()->count(),
                  cases[i].lines);
    }
}

struct PlayerCase {
    const char* name;
    // Written without the closing semicolon, which the test adds. A line without it would not be
    // counted.
    const char* line;
    const char* expected;  // side index [name] id office nation streak awardType award award2
};

// Only the name may hold separators, so fields are taken from the end and the name gets what is
// left over. The fifth field from the end tells the forms apart. In NineFields it is 丞相, no
// number, so 120 is the award and the second award is 0. In TenFieldsWithSecondAward it is the
// nation 1, so 50 is the award and 9 the second one.
const PlayerCase kPlayerCases[] = {
    {"NineFields", "攻方|1|曹操|1001|丞相|1|3|2|120", "攻方 1 [曹操] 1001 丞相 1 3 2 120 0"},
    {"TenFieldsWithSecondAward", "守方|2|张角|2001|天公|1|0|1|50|9", "守方 2 [张角] 2001 天公 1 0 1 50 9"},
    {"NameWithOneSeparator", "攻方|2|夏侯|惇|1002|都尉|2|1|1|80", "攻方 2 [夏侯|惇] 1002 都尉 2 1 1 80 0"},
    {"NameWithTwoSeparators", "攻方|2|a|b|c|1002|都尉|2|1|1|80", "攻方 2 [a|b|c] 1002 都尉 2 1 1 80 0"},
    {"NameWithSeparatorAndSecondAward", "攻方|2|夏侯|惇|1002|都尉|3|1|1|80|6", "攻方 2 [夏侯|惇] 1002 都尉 3 1 1 80 6"},
    // The fifth field from the end decides: a ten-field line with nation 0 reads as nine fields.
    {"TenFieldsWithNationZero", "攻方|1|曹操|1001|丞相|0|3|2|120|9", "攻方 1 [曹操|1001] 0 0 3 2 120 9 0"},
    {"NineFieldsWithANumberAsTitle", "攻方|1|曹操|1001|5|1|3|2|120", "攻方 1 [] 0 1001 5 1 3 2 120"},
};

class WKLegioBattleXmlInfoPlayerTest : public testing::TestWithParam<PlayerCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKLegioBattleXmlInfoPlayerTest, LineFillsItsFieldsFromTheEnd)
{
    WKLegioBattleXmlInfo* report = reportOf("<pinfo>" + std::string(GetParam().line) + ";</pinfo>");
    ASSERT_EQ(report->getPlayerInfos()->count(), 1u);
    EXPECT_EQ(player(static_cast<WKLegioBattlePlayerInfo*>(report->getPlayerInfos()->objectAtIndex(0))),
              GetParam().expected);
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// the name column has to follow that. The same holds for the troop cases.
INSTANTIATE_TEST_SUITE_P(Lines, WKLegioBattleXmlInfoPlayerTest, testing::ValuesIn(kPlayerCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TroopCase {
    const char* name;
    const char* side;
    const char* troopName;
    // Picks the list the troop should land in. The test expects the other list to exist and be
    // empty.
    bool attacking;
    const char* expected;
};

// The case names count the fields: 34 for a plain name, 35 for 夏侯|惇 and 36 for a|b|c. What exceeds
// 34 belongs to the name, so the armies are found after it. The first army is number 11 for 攻方, 21
// for 守方 and 0 for any other side, which is listed with the defenders.
const TroopCase kTroopCases[] = {
    {"ThirtyFourFields", "攻方", "曹操", true, "攻方 3 [曹操] 旗 pic 9 11:2/300/400"},
    {"ThirtyFiveFields", "守方", "夏侯|惇", false, "守方 3 [夏侯|惇] 旗 pic 9 21:2/300/400"},
    {"ThirtySixFields", "攻方", "a|b|c", true, "攻方 3 [a|b|c] 旗 pic 9 11:2/300/400"},
    {"UnknownSideDefendsWithArmiesNumberedZero", "友军", "x", false, "友军 3 [x] 旗 pic 9 0:2/300/400"},
};

class WKLegioBattleXmlInfoTroopTest : public testing::TestWithParam<TroopCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKLegioBattleXmlInfoTroopTest, LinePlacesItsArmiesAfterTheName)
{
    WKLegioBattleXmlInfo* report = reportOf("<init>" + troopLine(GetParam().side, GetParam().troopName) + "</init>");
    engine::Array* side = GetParam().attacking ? report->getAttArmyInfos() : report->getDefArmyInfos();
    engine::Array* other = GetParam().attacking ? report->getDefArmyInfos() : report->getAttArmyInfos();
    ASSERT_EQ(side->count(), 1u);
    EXPECT_EQ(other->count(), 0u);
    EXPECT_EQ(troop(static_cast<WKLegioBattleTroopInfo*>(side->objectAtIndex(0))), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Lines, WKLegioBattleXmlInfoTroopTest, testing::ValuesIn(kTroopCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKLegioBattleXmlInfoTest, ShortLinesAreSkippedWithALogLineEach)
{
    std::string shortTroop = troopLine("攻方", "甲");
    // The cut removes the last army's three fields, 34 - 3 = 31, and with them the semicolon. It
    // is put back so that the line is rejected for its length and not for being unfinished.
    shortTroop = shortTroop.substr(0, shortTroop.rfind("|0|0|0")) + ";";  // 31 fields
    // The first player line has 8 fields, one below the shortest form. The valid line after it
    // must still be read.
    WKLegioBattleXmlInfo* report =
        reportOf("<pinfo>攻方|1|甲|1|0|1|0|1;攻方|2|乙|2|0|1|0|1|5;</pinfo><init>" + shortTroop + "</init>");
    ASSERT_EQ(report->getPlayerInfos()->count(), 1u);
    EXPECT_EQ(str(static_cast<WKLegioBattlePlayerInfo*>(report->getPlayerInfos()->objectAtIndex(0))->getName()), "乙");
    EXPECT_EQ(report->getAttArmyInfos()->count(), 0u);
    // ElementsAre allows exactly these two log lines in this order, players before troops, so
    // further logging during parsing would fail here.
    EXPECT_THAT(harness_.logLines(), testing::ElementsAre(testing::HasSubstr("player line with 8 fields"),
                                                          testing::HasSubstr("troop line with 31 fields")));
}

TEST_F(WKLegioBattleXmlInfoTest, GainsWithoutItemLeaveTheGainsUnset)
{
    WKLegioBattleXmlInfo* report = reportOf("<report><describe>守方胜利</describe><gains>银币+100</gains></report>");
    // The plain part is set only together with an item. Without one even 银币+100 is not kept, and
    // the colour stays black.
    EXPECT_EQ(report->getGainNormal(), nullptr);
    EXPECT_EQ(report->getGainItemName(), nullptr);
    EXPECT_EQ(report->getGainItemColor(), engine::Color3B(0, 0, 0));
}

TEST_F(WKLegioBattleXmlInfoTest, GainsStartingWithTheItemGiveAnEmptyPlainText)
{
    // The escaped brackets reach the parser as text inside gains, not as a child element. The x2
    // behind the item is not part of its name.
    WKLegioBattleXmlInfo* report = reportOf(
        "<report><describe>攻方胜利</describe><gains>&lt;font color='#4486AB'&gt;令牌&lt;/font&gt;x2</gains></report>");
    // Empty and not null: an item was found, with nothing in front of it.
    EXPECT_EQ(str(report->getGainNormal()), "");
    EXPECT_EQ(str(report->getGainItemName()), "令牌");
    // Read as plain hex the code would be 68, 134, 171. The expected colour differs, so the code
    // is translated to a display colour, not used as it stands.
    EXPECT_EQ(report->getGainItemColor(), engine::Color3B(80, 169, 226));
}

TEST_F(WKLegioBattleXmlInfoTest, LoneLaneIsOneLane)
{
    WKLegioBattleXmlInfo* report = reportOf(
        "<report><describe>d</describe><fieldreport><abstractreport>胜利|攻方|1;</abstractreport>"
        "<detailreport>x</detailreport></fieldreport></report>");
    // A single fieldreport still has to come out as a list of one, so readers can loop without a
    // special case.
    ASSERT_EQ(report->getFieldReports()->count(), 1u);
    auto* lane = static_cast<WKLegioBattleFieldReport*>(report->getFieldReports()->objectAtIndex(0));
    EXPECT_EQ(lane->getActions()->count(), 1u);
    EXPECT_EQ(lane->getDetailReports()->count(), 1u);
}

TEST_F(WKLegioBattleXmlInfoTest, LaneWithoutDetailHasOneEmptyDetailAndUnknownActionsDropped)
{
    // 撤退 is not a known action and is dropped, while 胜利 behind it is kept, so one action remains.
    // The missing detailreport becomes one empty string, not an empty list.
    WKLegioBattleXmlInfo* report = reportOf(
        "<report><describe>d</describe><fieldreport><abstractreport>撤退|攻方;胜利|攻方|1;</abstractreport></fieldreport>"
        "<fieldreport><abstractreport>x</abstractreport><detailreport>y</detailreport></fieldreport></report>");
    ASSERT_EQ(report->getFieldReports()->count(), 2u);
    auto* lane = static_cast<WKLegioBattleFieldReport*>(report->getFieldReports()->objectAtIndex(0));
    EXPECT_EQ(lane->getActions()->count(), 1u);
    ASSERT_EQ(lane->getDetailReports()->count(), 1u);
    EXPECT_EQ(str(static_cast<engine::String*>(lane->getDetailReports()->objectAtIndex(0))), "");
}

}  // namespace
