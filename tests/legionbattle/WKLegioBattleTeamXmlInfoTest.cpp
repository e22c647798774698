/*
 * Checks how the team record of a waiting legion battle is filled by its first reply and changed
 * by later polls. A reply takes one of three paths: with a state it fills the record, with a
 * fought battle's report it stores that report in the player data singleton, and with neither it
 * stores an empty report. create and updateInfo share these paths but differ in details such as
 * the leader flag and a state that is plain text. The small XML builders and the members text keep
 * each expected team readable as one string.
 */
#include "legionbattle/WKLegioBattleTeamXmlInfo.h"

#include "core/WKPlayerDataManager.h"
#include "legionbattle/WKLegioBattleResstatedtoInfo.h"
#include "legionbattle/WKLegioBattleWaitTeamInfo.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"
#include "legionbattle/legionTestSupport.h"
#include "support/Harness.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "id:attlv/deflv" of each member, in order.
std::string members(engine::Array* team)
{
    // The format keeps order and repeats, so one string comparison shows appending, removal and
    // level changes together. An empty team gives an empty string.
    std::string text;
    for (engine::Object* item : *team) {
        auto* m = static_cast<WKLegioBattleWaitTeamInfo*>(item);
        if (!text.empty()) text += " ";
        text += std::to_string(m->getPlayerid()) + ":" + std::to_string(m->getAttlv()) + "/" + std::to_string(m->getDeflv());
    }
    return text;
}

// Carries no levels, which is why a member added this way reads as 0/0 in the expected texts.
std::string member(int id, int makemode = 0)
{
    return "<member><playerid>" + std::to_string(id) + "</playerid><playername>p" + std::to_string(id) +
           "</playername><makemode>" + std::to_string(makemode) + "</makemode></member>";
}

// Code 2 sets the two levels of the member with this id and code 3 removes that member; another
// code, such as the 7 used below, changes nothing. The levels matter for code 2 and stay 0
// otherwise.
std::string op(int code, int id, int attlv = 0, int deflv = 0)
{
    return "<memberop><op>" + std::to_string(code) + "</op><playerid>" + std::to_string(id) + "</playerid><attlv>" +
           std::to_string(attlv) + "</attlv><deflv>" + std::to_string(deflv) + "</deflv></memberop>";
}

// The teamtype decides on a poll whether a defender list in the reply replaces the old defenders
// (1 and 2) or is added to them (3).
std::string state(int teamtype)
{
    return "<resstatedto><teamtype>" + std::to_string(teamtype) + "</teamtype><time>1000</time></resstatedto>";
}

class WKLegioBattleTeamXmlInfoTest : public testing::Test {
protected:
    WKLegioBattleXmlInfo* storedReport() const { return WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo(); }

    // googletest builds a new fixture for each test. Tests that expect no stored report depend on
    // the singleton holding none when they begin.
    support::Harness harness_;
};

TEST_F(WKLegioBattleTeamXmlInfoTest, FirstReplyFillsTheStateTheTeamsAndTheLeaderFlag)
{
    WKLegioBattleTeamXmlInfo* team = WKLegioBattleTeamXmlInfo::create(legiontest::fixtureReply("teamStatus.xml"));
    WKLegioBattleResstatedtoInfo* s = team->getResstatedto();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getResname()->getString(), "铁矿");
    EXPECT_EQ(s->getTime(), 65000);
    EXPECT_EQ(s->getAttnum(), 2);
    EXPECT_EQ(s->getAttmaxnum(), 5);
    EXPECT_EQ(s->getAttacker()->getString(), "魏国军团");
    EXPECT_EQ(s->getDefnum(), 1);
    EXPECT_EQ(s->getDefmaxnum(), 5);
    EXPECT_EQ(s->getDefender()->getString(), "黄巾军");
    EXPECT_EQ(s->getForces(), 1200);
    // The timestamp needs more than 32 bits and has a fraction, so it comes out wrong if it passes
    // through an int or a float on the way.
    EXPECT_DOUBLE_EQ(s->getTimestamp(), 1703725200123.25);
    EXPECT_FLOAT_EQ(s->getInspirecd(), 30000.5f);
    EXPECT_EQ(s->getCdflag(), 0);
    EXPECT_EQ(s->getDisgoldinspire()->getString(), "0");
    EXPECT_EQ(s->getDeflv(), 1);
    EXPECT_EQ(s->getAttlv(), 2);
    EXPECT_EQ(s->getAbility()->getString(), "1,3");
    EXPECT_EQ(s->getGold(), 20);
    EXPECT_EQ(s->getJungong(), 50);
    EXPECT_EQ(s->getTeamtype(), 3);
    EXPECT_EQ(members(team->getAttackTeam()), "1001:2/1 1002:0/0");
    EXPECT_EQ(members(team->getDefendTeam()), "2001:0/0");
    auto* leader = team->findAttackTeamInfo(1001);
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(leader->getPlayername()->getString(), "曹操");
    EXPECT_EQ(leader->getPlayerlevel(), 45);
    EXPECT_EQ(leader->getFlag()->getString(), "曹");
    EXPECT_EQ(leader->getRole()->getString(), "团长");
    // The two searches keep to their own team: an attacker's id is not found among the defenders.
    EXPECT_EQ(team->findDefendTeamInfo(1001), nullptr);
    EXPECT_EQ(team->getIsLeader(), 1);
    // A reply that carries a state must leave the stored report alone, here still null.
    EXPECT_EQ(storedReport(), nullptr);
}

TEST_F(WKLegioBattleTeamXmlInfoTest, ReplyWithTheFoughtBattleStoresItsReportAndStaysEmpty)
{
    // The reply also sets isjtz to 1, yet the flag stays 0 below: once a report is found, the rest
    // of the first reply is not taken into the record.
    WKLegioBattleTeamXmlInfo* team = WKLegioBattleTeamXmlInfo::create(legiontest::reply(
        "<battlereport><attname>甲</attname><defname>乙</defname></battlereport><isjtz>1</isjtz>"));
    ASSERT_NE(storedReport(), nullptr);
    EXPECT_EQ(storedReport()->getAttName()->getString(), "甲");
    EXPECT_EQ(team->getResstatedto(), nullptr);
    EXPECT_EQ(team->getAttackTeam()->count(), 0u);
    EXPECT_EQ(team->getDefendTeam()->count(), 0u);
    EXPECT_EQ(team->getIsLeader(), 0);
}

// An earlier war's report never outlives a reply that carries neither: an empty one, with no
// battle to play, takes its place, on the first reply as on a poll.
TEST_F(WKLegioBattleTeamXmlInfoTest, ReplyWithNeitherStateNorReportStoresAnEmptyReport)
{
    // A report with a battle is stored first, so that the test can tell an emptied report from one
    // that was never set.
    WKLegioBattleXmlInfo::fetchDataFromXmlDict(legiontest::fixtureReply("report.xml"));
    ASSERT_TRUE(storedReport()->hasBattle());
    WKLegioBattleTeamXmlInfo* team = WKLegioBattleTeamXmlInfo::create(legiontest::reply("<other>1</other>"));
    ASSERT_NE(storedReport(), nullptr);
    EXPECT_FALSE(storedReport()->hasBattle());
    EXPECT_EQ(storedReport()->getPlayerBattleInfo(), nullptr);
    EXPECT_EQ(team->getResstatedto(), nullptr);

    // The old report is put back before the poll; otherwise the empty one left by create would
    // already satisfy the last check.
    WKLegioBattleXmlInfo::fetchDataFromXmlDict(legiontest::fixtureReply("report.xml"));
    team->updateInfo(legiontest::reply("<other>2</other>"));
    ASSERT_NE(storedReport(), nullptr);
    EXPECT_FALSE(storedReport()->hasBattle());
}

TEST_F(WKLegioBattleTeamXmlInfoTest, StateThatIsATextLeavesTheRecordEmpty)
{
    // An element without children parses as text, not as a dictionary. On the first reply this
    // stops the reading, so the two attackers and the leader flag are ignored. The key is still
    // present, so no empty report is stored either.
    WKLegioBattleTeamXmlInfo* team = WKLegioBattleTeamXmlInfo::create(
        legiontest::reply("<resstatedto></resstatedto><attteam>" + member(1) + member(2) + "</attteam><isjtz>1</isjtz>"));
    EXPECT_EQ(team->getResstatedto(), nullptr);
    EXPECT_EQ(team->getAttackTeam()->count(), 0u);
    EXPECT_EQ(team->getIsLeader(), 0);
    EXPECT_EQ(storedReport(), nullptr);
}

TEST_F(WKLegioBattleTeamXmlInfoTest, TeamOfOneMemberAndTeamOfThree)
{
    // One member and several members under the same tag must both become a list, since a lone
    // element has no siblings to be grouped with.
    WKLegioBattleTeamXmlInfo* team = WKLegioBattleTeamXmlInfo::create(legiontest::reply(
        state(3) + "<attteam>" + member(1) + "</attteam><defteam>" + member(5) + member(6) + member(7) +
        "</defteam>"));
    EXPECT_EQ(members(team->getAttackTeam()), "1:0/0");
    EXPECT_EQ(members(team->getDefendTeam()), "5:0/0 6:0/0 7:0/0");
}

class WKLegioBattleTeamXmlInfoUpdateTest : public WKLegioBattleTeamXmlInfoTest {
protected:
    // Attack team 1, 2, 1 (a repeated id); defend team 5.
    WKLegioBattleTeamXmlInfo* first(int teamtype)
    {
        // The repeated 1 shows which occurrence a removal takes, and defenders 5 and 9 make a
        // rebuilt list differ from an extended one. The leader flag is set so that a later reply
        // can try to clear it.
        return WKLegioBattleTeamXmlInfo::create(legiontest::reply(state(teamtype) + "<attteam>" + member(1) + member(2) +
                                                                  member(1) + "</attteam><defteam>" + member(5) +
                                                                  member(9) + "</defteam><isjtz>1</isjtz>"));
    }
};

TEST_F(WKLegioBattleTeamXmlInfoUpdateTest, EachPollChangesTheTeamsAsItsRulesSay)
{
    struct Row {
        const char* name;
        int teamtype;
        std::string update;
        const char* attack;
        const char* defend;
    };
    // Each row gives one poll and both teams after it. In OperationsInOrder the attackers are 1,
    // 2, 1: code 2 gives member 2 the levels 1/1, code 3 then removes it, code 7 does nothing and
    // id 77 is not found, which leaves 1, 1. AttackersAreNeverRebuilt also shows that teamtype 2
    // keeps the defenders when the reply has no defender list.
    const Row rows[] = {
        {"RepeatedMemberIsAppendedAgain", 3, "<attteam>" + member(2) + "</attteam>", "1:0/0 2:0/0 1:0/0 2:0/0",
         "5:0/0 9:0/0"},
        {"MemberOfAnotherMakemodeIsDropped", 3, "<attteam>" + member(4, 1) + "</attteam>", "1:0/0 2:0/0 1:0/0",
         "5:0/0 9:0/0"},
        {"TeamtypeTwoRebuildsTheDefenders", 2, "<defteam>" + member(6) + member(7) + "</defteam>", "1:0/0 2:0/0 1:0/0",
         "6:0/0 7:0/0"},
        {"TeamtypeOneRebuildsTheDefenders", 1, "<defteam>" + member(6) + "</defteam>", "1:0/0 2:0/0 1:0/0",
         "6:0/0"},
        {"TeamtypeThreeAppendsDefenders", 3, "<defteam>" + member(6) + member(7) + "</defteam>", "1:0/0 2:0/0 1:0/0",
         "5:0/0 9:0/0 6:0/0 7:0/0"},
        {"AttackersAreNeverRebuilt", 2, "<attteam>" + member(6) + "</attteam>", "1:0/0 2:0/0 1:0/0 6:0/0",
         "5:0/0 9:0/0"},
        {"RemovalTakesTheFirstOccurrenceOnly", 3, "<attteam>" + op(3, 1) + "</attteam>", "2:0/0 1:0/0",
         "5:0/0 9:0/0"},
        {"LevelsAreSet", 3, "<defteam>" + op(2, 9, 4, 3) + "</defteam>", "1:0/0 2:0/0 1:0/0", "5:0/0 9:4/3"},
        {"OperationsInOrder", 3, "<attteam>" + op(2, 2, 1, 1) + op(3, 2) + op(7, 1) + op(3, 77) + "</attteam>",
         "1:0/0 1:0/0", "5:0/0 9:0/0"},
        {"MembersAsTextAddNothing", 3, "<attteam><member>x</member><y>1</y></attteam>", "1:0/0 2:0/0 1:0/0",
         "5:0/0 9:0/0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from a new record, so no row sees the changes of another. The poll
        // repeats the same teamtype, and the row's result depends on it.
        WKLegioBattleTeamXmlInfo* team = first(row.teamtype);
        team->updateInfo(legiontest::reply(state(row.teamtype) + row.update));
        EXPECT_EQ(members(team->getAttackTeam()), row.attack);
        EXPECT_EQ(members(team->getDefendTeam()), row.defend);
    }
}

TEST_F(WKLegioBattleTeamXmlInfoUpdateTest, UpdateReplacesTheStateButNotTheLeaderFlag)
{
    WKLegioBattleTeamXmlInfo* team = first(3);
    WKLegioBattleResstatedtoInfo* before = team->getResstatedto();
    team->updateInfo(legiontest::reply("<resstatedto><time>500</time><cdflag>1</cdflag></resstatedto><isjtz>0</isjtz>"));
    // The state is a new object and not the old one refilled, so a pointer to it should not be
    // kept across a poll. The old pointer is compared here but never read through.
    ASSERT_NE(team->getResstatedto(), before);
    EXPECT_EQ(team->getResstatedto()->getTime(), 500);
    EXPECT_EQ(team->getResstatedto()->getCdflag(), 1);
    EXPECT_EQ(team->getIsLeader(), 1);
}

TEST_F(WKLegioBattleTeamXmlInfoUpdateTest, StateAsTextKeepsTheStateAndStillAppliesTheTeams)
{
    WKLegioBattleTeamXmlInfo* team = first(2);
    WKLegioBattleResstatedtoInfo* before = team->getResstatedto();
    // Unlike on the first reply, a text state does not stop the reading. The kept state still has
    // teamtype 2, so the defenders are rebuilt to 8 alone and not extended to 5, 9, 8.
    team->updateInfo(legiontest::reply("<resstatedto>x</resstatedto><defteam>" + member(8) + "</defteam>"));
    EXPECT_EQ(team->getResstatedto(), before);
    EXPECT_EQ(members(team->getDefendTeam()), "8:0/0");
}

TEST_F(WKLegioBattleTeamXmlInfoUpdateTest, UpdateWithTheFoughtBattleStoresTheReportAndLeavesTheRecord)
{
    WKLegioBattleTeamXmlInfo* team = first(3);
    // The end-of-wait reply carries the report at its top level, as a "sceneevent" holds it.
    team->updateInfo(static_cast<engine::Dictionary*>(legiontest::fixtureReply("report.xml")->objectForKey("sceneevent")));
    ASSERT_NE(storedReport(), nullptr);
    EXPECT_EQ(storedReport()->getFieldReports()->count(), 2u);
    // The report path touches neither the teams nor the state, so the record still shows what it
    // held before the battle.
    EXPECT_EQ(members(team->getAttackTeam()), "1:0/0 2:0/0 1:0/0");
    EXPECT_NE(team->getResstatedto(), nullptr);
}

}  // namespace
