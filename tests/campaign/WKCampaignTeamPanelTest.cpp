/*
 * Checks the campaign team room in two layers. The parameterised tests call the static
 * deriveTeamKeys() on a parsed reply and look at the keys it adds to that same dictionary, with no
 * room involved. The others open a real room against queued server replies, then follow its
 * polling, its ways out and its hand-over to the battle view. A reply has to be queued before the
 * step that triggers its request, and a room may close itself while a reply is delivered, so tests
 * watch it through roomRef_.
 */
#include "campaign/WKCampaignTeamPanel.h"

#include "campaign/WKCampaignBattleView.h"
#include "campaign/WKCampaignBattleXmlInfo.h"
#include "campaign/campaignFixture.h"
#include "core/keyPaths.h"
#include "framework/WKInfoPanelPage.h"
#include "support/failureForms.h"

#include "engine/base/Dictionary.h"
#include "engine/ui/Control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps three outcomes apart for the expectations: a string value as it is, "(object)" for a value
// of another type, and "(none)" for a path that leads nowhere.
std::string keyOf(engine::Dictionary* d, const char* path)
{
    engine::Object* value = valueForKeyPathA(d, path);
    auto* text = dynamic_cast<engine::String*>(value);
    return text ? text->getString() : (value ? "(object)" : "(none)");
}

class WKCampaignTeamPanelTest : public campaigntest::CampaignFixture {
protected:
    // The layout file has to be in place before a test creates a room from it. Id 1001 is the one
    // that selfid is later expected to show.
    WKCampaignTeamPanelTest()
    {
        EXPECT_TRUE(layouts_.write("ui/zougezikaifang", campaigntest::fixtureText("ui/zougezikaifang.json")));
        campaigntest::namedPlayer(0)->setPlayerid(1001);
    }

    // Queues the reply, shows the room and delivers its first query. The weak reference is taken
    // before the delivery because the reply itself can close the room, as a war already under way
    // does; the result is then null if the room is gone. The number given to deliver() goes up
    // with the requests: 1 here, 2 after the next one.
    WKCampaignTeamPanel* openRoom(const std::string& reply, int campaignId = 1)
    {
        answerWithFixture("campaign!getTeamInfo", reply);
        WKCampaignTeamPanel* room = WKCampaignTeamPanel::create(campaignId);
        EXPECT_NE(room, nullptr);
        if (!room) return nullptr;
        room->show();
        roomRef_ = room;
        deliver(1);
        return roomRef_.get() ? room : nullptr;
    }

    // Sends the touch event straight to the named control. A failed ASSERT leaves only this
    // helper, and the calling test carries on.
    void tapControl(WKCampaignTeamPanel* room, const char* name)
    {
        auto* control = dynamic_cast<engine::Control*>(room->getContentView()->controlByName(name, -1));
        ASSERT_NE(control, nullptr) << name;
        control->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    }

    engine::WeakRef<engine::Node> roomRef_;
    // Read through a weak reference: a closed room may be gone.
    static bool roomOpen(const engine::WeakRef<engine::Node>& room) { return room.get() && room->getParent(); }
};

// --- Derived keys -----------------------------------------------------------------------------

struct IntervalCase {
    const char* name;
    const char* interval;
    const char* shown;
};

class WKCampaignTeamPanelIntervalTest : public testing::TestWithParam<IntervalCase> {
protected:
    support::Harness harness_;
};

// The interval arrives in milliseconds: 65000 is 65 seconds, shown as 01:05 with both parts padded
// to two digits. The filter value 9 ends up as the last part of rule, while rule2 ends in 2 here.
TEST_P(WKCampaignTeamPanelIntervalTest, IntervalAsMinutesAndSeconds)
{
    engine::Dictionary* reply = campaigntest::reply(std::string("<campaigndto><interval>") + GetParam().interval +
                                                    "</interval><filter>9</filter></campaigndto>");
    WKCampaignTeamPanel::deriveTeamKeys(reply);
    EXPECT_EQ(keyOf(reply, "campaigndto.interval_s"), GetParam().shown);
    EXPECT_EQ(keyOf(reply, "rule"), "4:0;9");
    EXPECT_EQ(keyOf(reply, "rule2"), "4:0;2");
    EXPECT_EQ(keyOf(reply, "campaigndto.start_campaignId"), "0");
}

INSTANTIATE_TEST_SUITE_P(Times, WKCampaignTeamPanelIntervalTest,
                         testing::Values(IntervalCase{"OneMinuteFive", "65000", "01:05"},
                                         IntervalCase{"TenMinutes", "600000", "10:00"},
                                         IntervalCase{"Zero", "0", "00:00"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NationCase {
    const char* name;
    const char* condition;
    const char* nation;
};

class WKCampaignTeamPanelNationTest : public testing::TestWithParam<NationCase> {
protected:
    support::Harness harness_;
};

// A condition that names both Shu and Wu must give 2, so the order in which the nations are looked
// for matters. Text that names none of the three gives 0.
TEST_P(WKCampaignTeamPanelNationTest, NationFromTheCondition)
{
    engine::Dictionary* reply = campaigntest::reply(std::string("<team><condition>") + GetParam().condition +
                                                    "</condition><num>1</num></team>");
    WKCampaignTeamPanel::deriveTeamKeys(reply);
    EXPECT_EQ(keyOf(reply, "team.nation"), GetParam().nation);
}

INSTANTIATE_TEST_SUITE_P(Conditions, WKCampaignTeamPanelNationTest,
                         testing::Values(NationCase{"Wei", "魏国玩家", "1"}, NationCase{"ShuBeforeWu", "蜀国或吴国", "2"},
                                         NationCase{"Wu", "吴国", "3"}, NationCase{"Any", "所有玩家", "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The player keys depend on where the creator stands, not only on the head count: of three
// members, a creator in first place gives player1 and player2, one in third place only player2,
// and a player who is not the creator gets none.
struct MemberCase {
    const char* name;
    int creatorAt;  // -1: the player is not the creator
    int count;
    std::vector<std::string> playerKeys;  // "player%d" present, 1 to 7
    const char* leader;
};

class WKCampaignTeamPanelMemberTest : public testing::TestWithParam<MemberCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKCampaignTeamPanelMemberTest, RightsAndMemberKeys)
{
    campaigntest::namedPlayer()->setPlayerid(1001);
    std::string xml;
    for (int i = 0; i < GetParam().count; ++i) {
        // With creatorAt at -1 no member has id 1001 and the first one becomes the creator. Since
        // inparty is still expected to be "1", it cannot depend on finding the player in the list.
        const bool player = i == GetParam().creatorAt;
        xml += "<member><playerid>" + std::to_string(player ? 1001 : 2000 + i) + "</playerid><role>" +
               (player || (GetParam().creatorAt < 0 && i == 0) ? "CREATER" : "MEMBER") + "</role></member>";
    }
    engine::Dictionary* reply = campaigntest::reply(xml);
    engine::Dictionary* before = reply;
    // Planted before the derivation to prove that leftover keys are removed: no case has player6
    // among its expected keys.
    before->setObject(engine::String::create("stale"), "player6");
    WKCampaignTeamPanel::deriveTeamKeys(reply);
    EXPECT_EQ(keyOf(reply, "leader"), GetParam().leader);
    EXPECT_EQ(keyOf(reply, "inparty"), "1");
    EXPECT_EQ(keyOf(reply, "selfid"), "1001");
    std::vector<std::string> present;
    for (int j = 1; j <= 7; ++j) {
        if (reply->objectForKey("player" + std::to_string(j))) present.push_back("player" + std::to_string(j));
    }
    EXPECT_EQ(present, GetParam().playerKeys);
    for (int j = 0; j < 8; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(reply->objectForKey("member" + std::to_string(j)) != nullptr, j < GetParam().count);
    }
    // It must be an array even for the lone creator, where the reply holds a single member
    // element.
    EXPECT_NE(dynamic_cast<engine::Array*>(valueForKeyPathA(reply, "members.members")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Parties, WKCampaignTeamPanelMemberTest,
    testing::Values(MemberCase{"CreatorFirstOfThree", 0, 3, {"player1", "player2"}, "1"},
                    MemberCase{"NotTheCreator", -1, 3, {}, "0"},
                    MemberCase{"CreatorThird", 2, 3, {"player2"}, "1"},
                    MemberCase{"LoneCreator", 0, 1, {}, "1"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The room ---------------------------------------------------------------------------------

TEST_F(WKCampaignTeamPanelTest, ElementsOneAndTwoShowOnlyAboveCampaignTen)
{
    // Ids 10 and 11 sit on either side of the limit, which is exclusive: 10 still hides both
    // elements.
    for (int id : {10, 11}) {
        SCOPED_TRACE(id);
        WKCampaignTeamPanel* room = WKCampaignTeamPanel::create(id);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->getContentView()->getChildByTag(1)->isVisible(), id > 10);
        EXPECT_EQ(room->getContentView()->getChildByTag(2)->isVisible(), id > 10);
    }
}

TEST_F(WKCampaignTeamPanelTest, ShowLoadsTheTeamAndPollsEveryEightSeconds)
{
    // A record left from an earlier battle must be cleared on opening, or the first poll would
    // take it for a new battle and leave the room.
    WKPlayerDataManager::sharedInstance()->setCampaignBattleXmlInfo(WKCampaignBattleXmlInfo::create());
    WKCampaignTeamPanel* room = openRoom("teamRoom-leader.xml");
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getCampaignBattleXmlInfo(), nullptr);
    EXPECT_EQ(queries(), (std::vector<std::string>{"campaign!getTeamInfo.action?campaignId=1&"}));
    EXPECT_EQ(keyOf(room->getContentView()->getRootDict(), "leader"), "1");
    EXPECT_EQ(keyOf(room->getContentView()->getRootDict(), "quality"), "3");
    EXPECT_EQ(keyOf(room->getContentView()->getRootDict(), "campaigndto.itemname"), "青龙刀");
    answerWithFixture("campaign!getTeamInfo", "teamRoom-leader.xml");
    // 7.9 seconds must send nothing; the further 0.2 crosses the eight-second mark and brings the
    // second query.
    harness_.stepFrame(7.9f);
    EXPECT_EQ(pending(), 0u);
    harness_.stepFrame(0.2f);
    deliver(2);
    EXPECT_EQ(queries().size(), 2u);
    // Once the battle view has stored its record, the next poll leaves the room.
    answerWithFixture("multiBattle!dismiss", "done.xml");
    WKPlayerDataManager::sharedInstance()->setCampaignBattleXmlInfo(WKCampaignBattleXmlInfo::create());
    harness_.stepFrame(8.0f);
    ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 3));
    EXPECT_EQ(queries()[2], "multiBattle!dismiss.action?");
    EXPECT_FALSE(roomOpen(roomRef_));
}

// Outside a party the exit sends quit, where a creator's way out sends dismiss. The recorded
// campaign is already cleared by the reply that says so, before exit is tapped.
TEST_F(WKCampaignTeamPanelTest, ExitOutsideAnyPartyQuitsAndClearsTheRecordedCampaign)
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    player->setCampaignid(1);
    player->setCampaignstate(1);
    WKCampaignTeamPanel* room = openRoom("teamRoom-alone.xml");
    EXPECT_EQ(keyOf(room->getContentView()->getRootDict(), "inparty"), "0");
    EXPECT_EQ(player->getCampaignid(), 0);
    EXPECT_EQ(player->getCampaignstate(), 0);
    answerWithFixture("multiBattle!quit", "done.xml");
    tapControl(room, "exit");
    ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 2));
    EXPECT_EQ(queries().back(), "multiBattle!quit.action?");
    EXPECT_FALSE(roomOpen(roomRef_));
}

TEST_F(WKCampaignTeamPanelTest, TheCreatorLeavingByTheCloseButtonDissolvesTheParty)
{
    WKCampaignTeamPanel* room = openRoom("teamRoom-leader.xml");
    answerWithFixture("multiBattle!dismiss", "done.xml");
    room->closeButtonAction();
    ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 2));
    EXPECT_EQ(queries().back(), "multiBattle!dismiss.action?");
}

// Recoveries run once for each form in which the request can fail.
using WKCampaignTeamPanelTestFailureForms = support::EachFailureForm<WKCampaignTeamPanelTest>;

// The room sends startWar even though leader is "0" and leaves the refusal to the server.
// Afterwards the start button must be enabled again, or the player could not retry.
TEST_P(WKCampaignTeamPanelTestFailureForms, AMemberCannotStartTheWarTheServerSaysSo)
{
    WKCampaignTeamPanel* room = openRoom("teamRoom-member.xml");
    EXPECT_EQ(keyOf(room->getContentView()->getRootDict(), "leader"), "0");
    support::queueFailure(harness_.http(), "multiBattle!startWar", form(), "只有队长才能开始战斗");
    tapControl(room, "start");
    deliver(2);
    EXPECT_EQ(queries().back(), "multiBattle!startWar.action?");
    EXPECT_EQ(alertTexts(), (std::vector<std::string>{failureText("只有队长才能开始战斗")}));
    EXPECT_TRUE(roomOpen(roomRef_));
    auto* start = dynamic_cast<engine::Control*>(room->getContentView()->controlByName("start", -1));
    EXPECT_TRUE(start->isEnabled());
}

// Both further replies are queued ahead of openRoom() because the hand-over takes place while it
// delivers the team reply. Its result is ignored, as the room is expected to be closed by then,
// and the battle view is looked up on the top layer instead.
TEST_F(WKCampaignTeamPanelTest, TheWarOnHandsOverToTheBattleView)
{
    answerWithFixture("multiBattle!dismiss", "done.xml");
    answerWithFixture("campaign!ready", "ready-12000.xml");
    openRoom("teamRoom-war.xml");
    EXPECT_FALSE(roomOpen(roomRef_));
    WKCampaignBattleView* view = nullptr;
    for (engine::Node* child : main_->getTopLayer()->getChildren()) {
        if (auto* found = dynamic_cast<WKCampaignBattleView*>(child)) view = found;
    }
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getCampaign(), 1);
    harness_.stepFrame();
}

INSTANTIATE_TEST_SUITE_P(Forms, WKCampaignTeamPanelTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
