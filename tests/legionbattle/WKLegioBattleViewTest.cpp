/*
 * Checks the battle view from its first status request to the replay, with a scripted server and
 * hand-stepped time. A war mode asks for the team status; a reply without a battle opens the
 * waiting room, which polls until the entrance starts, while a reply with one goes to the entrance
 * directly. About two seconds into the entrance a leader sends the start and other members ask for
 * the end, unless the battle is already stored. Replies are scripted before the step that sends
 * their request, and deliver(n) and requestUrls(n) take running totals, so tests that open several
 * views carry an offset along.
 */
#include "legionbattle/WKLegioBattleView.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "legionbattle/WKLegioBattleTeamXmlInfo.h"
#include "legionbattle/WKLegioBattleWaitTroop.h"
#include "legionbattle/WKLegioBattleWaitView.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"
#include "legionbattle/legionTestSupport.h"
#include "support/failureForms.h"
#include "support/mainSceneTestSupport.h"

#include "engine/base/Array.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Enters the main scene once per test; a test that loops over modes opens its views one after
// another on the same top layer and request log.
class WKLegioBattleViewTest : public coretest::MainScenePageTest {
protected:
    WKLegioBattleViewTest() : MainScenePageTest("legionbattle/") { enterMainScene(); }

    WKLegioBattleView* open(LegioBattleType mode)
    {
        // The reference keeps the view alive after it has left the layer, so a test can still
        // question a closed view. Opening another view replaces it.
        view_ = WKLegioBattleView::create(engine::Size(960, 640), engine::Size(1024, 768), mode);
        if (view_) main_->getTopLayer()->addChild(view_);
        return view_.get();
    }

    // A view counts as open only while its parent is the top layer; closing is detected by the
    // lost parent, not by a null pointer.
    bool onTopLayer() const { return view_ && view_->getParent() == main_->getTopLayer(); }

    // "name@x,y" of each marker of the list, levels shown as "+a/d" where not hidden.
    static std::vector<std::string> markers(engine::Array* troops)
    {
        std::vector<std::string> shown;
        for (engine::Object* item : *troops) {
            auto* troop = static_cast<WKLegioBattleWaitTroop*>(item);
            // Positions are cut to whole points, so a marker at 100.5 would read as 100.
            std::string text = troop->getNameLabel()->getString() + "@" +
                               std::to_string(static_cast<int>(troop->getPositionX())) + "," +
                               std::to_string(static_cast<int>(troop->getPositionY()));
            if (troop->getAttLvLabel()->isVisible()) text += " a" + troop->getAttLvLabel()->getString();
            if (troop->getDefLvLabel()->isVisible()) text += " d" + troop->getDefLvLabel()->getString();
            shown.push_back(text);
        }
        return shown;
    }

    // Null when no report is stored, which the tests tell apart from a stored report that holds no
    // battle.
    WKLegioBattleXmlInfo* storedReport() const { return WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo(); }

    void storeReport() { WKLegioBattleXmlInfo::fetchDataFromXmlDict(legiontest::fixtureReply("report.xml")); }

    engine::Ref<WKLegioBattleView> view_;
};

// One war mode with the first request expected from it; the name becomes the suffix of the test
// case.
struct ModeCase {
    const char* name;
    LegioBattleType mode;
    const char* first;
};

// The first query carries time=0 and the _init tag, since no stamp has been received yet. The jade
// mine war uses the resource war's controller with an action of its own.
const ModeCase kWarModes[] = {
    {"ResourceWar", LegioBattleTypeResWar, "resWar!getTeamsInfo?time=0&#getTeamsInfo_init"},
    {"AreaWar", LegioBattleTypeAreaWar, "areaWar!getTeamsInfo?time=0&#getTeamsInfo_init"},
    {"JadeMineWar", LegioBattleTypeBowlderResWar, "resWar!getBowlderResTeamsInfo?time=0&#getTeamsInfo_init"},
};

class WKLegioBattleViewWarModeTest : public WKLegioBattleViewTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(WKLegioBattleViewWarModeTest, AsksForTheTeamStatusOfItsWar)
{
    ASSERT_NE(open(GetParam().mode), nullptr);
    EXPECT_EQ(view_->getLegioType(), GetParam().mode);
    EXPECT_EQ(view_->getChangeFrontIndex(), 1);
    requestUrls(1);
    EXPECT_THAT(sent(), ElementsAre(GetParam().first));
}

INSTANTIATE_TEST_SUITE_P(Modes, WKLegioBattleViewWarModeTest, testing::ValuesIn(kWarModes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKLegioBattleViewTest, ReplayModesPlaceTheReportsTroopsAndSendNothing)
{
    for (LegioBattleType mode : {LegioBattleTypeReplay, LegioBattleTypeReplayAlt}) {
        SCOPED_TRACE(mode);
        // The report goes in before the view opens, because replay modes place the markers from it
        // without asking the server.
        storeReport();
        ASSERT_NE(open(mode), nullptr);
        // One "bottom" position: the second attacking troop gets no marker.
        EXPECT_THAT(markers(view_->getAttWaitTroops()), ElementsAre("曹操@100,548"));
        EXPECT_THAT(markers(view_->getDefWaitTroops()), ElementsAre("张角@100,268"));
        EXPECT_NE(view_->getStartWord(), nullptr);
        view_->close();
    }
    EXPECT_TRUE(noRequestBeyond(0));
}

TEST_F(WKLegioBattleViewTest, FirstStatusWithoutReportShowsTheWaitingRoomAndPollsWithTheStamp)
{
    // A report left from an earlier battle: the first status, which brings none, must clear it, or
    // the view would take the old battle for the new one.
    storeReport();
    answer("getTeamsInfo", "teamStatus.xml");
    open(LegioBattleTypeResWar);
    deliver(1);
    EXPECT_EQ(storedReport(), nullptr);
    ASSERT_NE(view_->getWaitView(), nullptr);
    EXPECT_EQ(view_->getWaitView()->getParent(), view_.get());
    EXPECT_EQ(view_->getWaitView()->getZOrder(), 3);
    EXPECT_THAT(markers(view_->getAttWaitTroops()), ElementsAre("曹操@100,548 a2 d1"));
    EXPECT_THAT(markers(view_->getDefWaitTroops()), ElementsAre("张角@100,268"));
    EXPECT_EQ(view_->getStartWord(), nullptr);

    answer("getTeamsInfo", "teamPoll.xml");
    // Eight seconds of waiting bring the next poll. Its time is the stamp of the last status with
    // the fraction cut off: 1703725200123.25 is sent as 1703725200123.
    harness_.stepFrames(8, 1.0f);
    requestUrls(2);
    EXPECT_EQ(sent().at(1), "resWar!getTeamsInfo?time=1703725200123&#getTeamsInfo");
    deliver(2);
    // The poll updates the marker in place of adding a second one: the list still has one
    // attacker, now at attack level 3.
    EXPECT_THAT(markers(view_->getAttWaitTroops()), ElementsAre("曹操@100,548 a3 d1"));
    EXPECT_EQ(view_->getWaitView()->getAttPercent()->getString(), "2/5部队");
}

TEST_F(WKLegioBattleViewTest, PollSendsTheWholeStampHoweverLong)
{
    std::string status = legiontest::readReplyWithout("teamStatus.xml", "<timestamp>1703725200123.25</timestamp>");
    // The stamp is swapped for one near the top of the double range, to show that the number is
    // written out in full and not shortened or put in exponent form.
    status.replace(status.find("</resstatedto>"), 0, "<timestamp>1e308</timestamp>");
    answerWith("getTeamsInfo", status);
    open(LegioBattleTypeResWar);
    deliver(1);
    // Sends a poll at once, without waiting for the eight-second timer.
    view_->updateWaitTroops();
    requestUrls(2);
    const std::string poll = sent().at(1);
    const size_t time = poll.find("time=") + 5;
    // 1e308 has 309 digits before the point.
    EXPECT_EQ(poll.find('&', time) - time, 309u);
    EXPECT_EQ(poll.substr(time, 4), "1000");
}

TEST_F(WKLegioBattleViewTest, ChangedAttackLevelPlaysOneLevelUpBesideTheMarker)
{
    answer("getTeamsInfo", "teamStatus.xml");
    open(LegioBattleTypeResWar);
    deliver(1);
    // Finds the effect by its place alone: a sprite 30 points to the right of the attacker's
    // marker at (100,548).
    const auto levelUps = [this] {
        int count = 0;
        for (engine::Node* child : view_->getScaledContentView()->getContainer()->getChildren()) {
            if (dynamic_cast<engine::Sprite*>(child) && child->getPosition() == engine::Point(130, 548)) ++count;
        }
        return count;
    };
    EXPECT_EQ(levelUps(), 0);
    answer("getTeamsInfo", "teamPoll.xml");
    view_->updateWaitTroops();
    deliver(2);
    EXPECT_EQ(levelUps(), 1);
    // After 1.1 s the effect must have removed itself.
    harness_.stepFrames(11, 0.1f);
    EXPECT_EQ(levelUps(), 0);
}

TEST_F(WKLegioBattleViewTest, FirstStatusWithTheReportGoesStraightToTheEntranceAndTheLeaderStarts)
{
    // The jade mine war has its own status action, so the reply is scripted under that name.
    answer("getBowlderResTeamsInfo", "teamStatusFought.xml");
    open(LegioBattleTypeBowlderResWar);
    deliver(1);
    ASSERT_NE(storedReport(), nullptr);
    EXPECT_EQ(view_->getWaitView(), nullptr);
    EXPECT_NE(view_->getStartWord(), nullptr);
    // The fought battle's record names no leader: the start goes out only from a leader.
    harness_.stepFrames(25, 0.1f);
    EXPECT_TRUE(noRequestBeyond(1));
}

TEST_F(WKLegioBattleViewTest, LeaderSendsTheStartTwoSecondsAfterTheEntranceBegins)
{
    // The start command expected from a leader in each mode.
    struct Row {
        const char* name;
        LegioBattleType mode;
        const char* start;
    };
    const Row rows[] = {{"ResourceWar", LegioBattleTypeResWar, "resWar!starWar?#starWar"},
                        {"AreaWar", LegioBattleTypeAreaWar, "resWar!starBowlderResWar?#starWar"},
                        {"JadeMineWar", LegioBattleTypeBowlderResWar, "resWar!starBowlderResWar?#starWar"}};
    // Requests sent by the earlier rows. Each row sends two, a status and a start, so the rows
    // begin at 0, 2 and 4.
    size_t before = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fragment shared by getTeamsInfo and getBowlderResTeamsInfo, so one line serves the
        // three modes.
        answer("TeamsInfo", "teamStatus.xml");
        open(row.mode);
        deliver(before + 1);
        view_->startAnimationIn();
        // Nothing may go out after 1.9 s, and the start must be out after 2.1 s.
        harness_.stepFrames(19, 0.1f);
        EXPECT_TRUE(noRequestBeyond(before + 1));
        harness_.stepFrames(2, 0.1f);
        requestUrls(before + 2);
        EXPECT_EQ(sent().at(before + 1), row.start);
        before += 2;
        view_->close();
    }
}

TEST_F(WKLegioBattleViewTest, NonLeaderAsksForTheEndWithSixDecimals)
{
    // Without the isjtz element the player is not a leader, so the entrance ends in a query for
    // the result instead of a start.
    answerWith("getTeamsInfo", legiontest::readReplyWithout("teamStatus.xml", "<isjtz>1</isjtz>"));
    open(LegioBattleTypeResWar);
    deliver(1);
    view_->startAnimationIn();
    harness_.stepFrames(23, 0.1f);
    requestUrls(2);
    // The end query writes the same stamp with six decimals, 1703725200123.250000, where the poll
    // cuts it to whole digits.
    EXPECT_EQ(sent().at(1), "resWar!getTeamsInfo?time=1703725200123.250000&#getTeamsInfo_end");
}

TEST_F(WKLegioBattleViewTest, AreaWarAsksForItsEndAsItPolls)
{
    answerWith("getTeamsInfo", legiontest::readReplyWithout("teamStatus.xml", "<isjtz>1</isjtz>"));
    open(LegioBattleTypeAreaWar);
    deliver(1);
    view_->startAnimationIn();
    harness_.stepFrames(23, 0.1f);
    requestUrls(2);
    // The end query goes to the area war's controller, the same one its polls use.
    EXPECT_EQ(sent().at(1), "areaWar!getTeamsInfo?time=1703725200123.250000&#getTeamsInfo_end");
}

TEST_F(WKLegioBattleViewTest, EndQueryWithoutReportClosesTheView)
{
    answerWith("getTeamsInfo", legiontest::readReplyWithout("teamStatus.xml", "<isjtz>1</isjtz>"));
    open(LegioBattleTypeResWar);
    deliver(1);
    // Scripted after the first status has arrived, so that it answers the end query. It carries no
    // battle, so there is nothing to replay and the view closes.
    answer("getTeamsInfo", "teamPoll.xml");
    view_->startAnimationIn();
    harness_.stepFrames(23, 0.1f);
    deliver(2);
    EXPECT_FALSE(onTopLayer());
}

TEST_F(WKLegioBattleViewTest, StatusRepliesInFlightAreIgnoredOnceTheEntranceStarted)
{
    answer("getTeamsInfo", "teamStatus.xml");
    open(LegioBattleTypeResWar);
    deliver(1);
    WKLegioBattleWaitView* room = view_->getWaitView();
    ASSERT_NE(room, nullptr);
    answer("getTeamsInfo", "teamStatusFought.xml");
    // The order is the point here: the poll is sent first, then the entrance starts, and only then
    // does the reply arrive. Although it brings a fought battle, it must not be stored.
    view_->updateWaitTroops();
    room->fight_cmd();
    deliver(2);
    EXPECT_EQ(storedReport(), nullptr);
    EXPECT_EQ(room->getParent(), nullptr);
    engine::Sprite* word = view_->getStartWord();
    // Starting the entrance a second time must do nothing: the start word is still the same
    // sprite.
    view_->startAnimationIn();
    EXPECT_EQ(view_->getStartWord(), word);
}

// A leader's poll that brings the fought battle: the entrance leads straight to the replay, and
// no start goes out for a battle the server has fought already.
TEST_F(WKLegioBattleViewTest, PollThatBringsTheBattleReplaysItWithoutAStart)
{
    size_t before = 0;
    for (LegioBattleType mode : {LegioBattleTypeResWar, LegioBattleTypeAreaWar}) {
        SCOPED_TRACE(mode);
        answer("getTeamsInfo", "teamStatus.xml");
        open(mode);
        deliver(before + 1);
        answer("getTeamsInfo", "teamStatusFought.xml");
        view_->updateWaitTroops();
        deliver(before + 2);
        // The view goes on holding the room after taking it off the screen, so the pointer can be
        // followed and just the parent is null.
        EXPECT_EQ(view_->getWaitView()->getParent(), nullptr);
        // 2.5 s, well past the moment at which a leader's start would otherwise go out.
        harness_.stepFrames(25, 0.1f);
        EXPECT_TRUE(noRequestBeyond(before + 2));
        EXPECT_EQ(view_->getBattleFronts()->count(), 2u);
        EXPECT_TRUE(onTopLayer());
        before += 2;
        view_->close();
    }
}

// Repeats each test for every form in which a request can fail, as listed in
// support::kFailureForms; form() gives the current one and failureText() the alert expected for
// it.
class WKLegioBattleViewFailureTest : public support::EachFailureForm<WKLegioBattleViewTest> {};

TEST_P(WKLegioBattleViewFailureTest, RefusedFirstStatusClosesTheViewAndKeepsTheAlert)
{
    failWith("getTeamsInfo", form(), "资源战已结束");
    open(LegioBattleTypeResWar);
    deliver(1);
    EXPECT_FALSE(onTopLayer());
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("资源战已结束")));
}

TEST_P(WKLegioBattleViewFailureTest, RefusedStartClosesTheView)
{
    answer("getTeamsInfo", "teamStatus.xml");
    open(LegioBattleTypeResWar);
    deliver(1);
    failWith("starWar", form(), "只有团长可以开战");
    view_->startAnimationIn();
    // 2.1 s, just past the start, which is then refused.
    harness_.stepFrames(21, 0.1f);
    deliver(2);
    EXPECT_FALSE(onTopLayer());
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("只有团长可以开战")));
}

// The battle delivered while the start was on its way ("战斗已经结束"): the refusal shows, and the
// stored battle is played all the same, in both wars.
TEST_P(WKLegioBattleViewFailureTest, RefusedStartReplaysABattleAlreadyStored)
{
    size_t before = 0;
    for (LegioBattleType mode : {LegioBattleTypeResWar, LegioBattleTypeAreaWar}) {
        SCOPED_TRACE(mode);
        answer("getTeamsInfo", "teamStatus.xml");
        open(mode);
        deliver(before + 1);
        // Matches starWar and starBowlderResWar alike, as the two modes in the loop send different
        // starts.
        failWith("star", form(), "战斗已经结束");
        harness_.http().setHolding(true);  // the refusal comes only once the battle is stored
        view_->startAnimationIn();
        harness_.stepFrames(21, 0.1f);
        // Waits until the start is on its way before the report is stored; with the report there
        // earlier, no start would be sent at all.
        requestUrls(before + 2);
        storeReport();
        harness_.http().setHolding(false);
        // Releases the second request of this round. The index runs over the whole log, so it adds
        // the requests made before the test and those of the earlier round.
        ASSERT_TRUE(harness_.http().release(startRequests_ + before + 1));
        deliver(before + 2);
        EXPECT_TRUE(onTopLayer());
        // Other alerts may be present beside this one, so the list is not compared as a whole.
        EXPECT_THAT(alertTexts(), testing::Contains(failureText("战斗已经结束")));
        harness_.stepFrames(3, 0.1f);
        EXPECT_EQ(view_->getBattleFronts()->count(), 2u);
        EXPECT_TRUE(noRequestBeyond(before + 2));
        before += 2;
        view_->close();
    }
}

// A member who is not the leader asks for the end; when that fails the view goes, alert kept.
TEST_P(WKLegioBattleViewFailureTest, RefusedEndQueryClosesTheView)
{
    answerWith("getTeamsInfo", legiontest::readReplyWithout("teamStatus.xml", "<isjtz>1</isjtz>"));
    open(LegioBattleTypeResWar);
    deliver(1);
    failWith("getTeamsInfo", form(), "战斗尚未结束");
    view_->startAnimationIn();
    harness_.stepFrames(23, 0.1f);
    deliver(2);
    EXPECT_FALSE(onTopLayer());
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("战斗尚未结束")));
}

TEST_P(WKLegioBattleViewFailureTest, RefusedPollKeepsTheWaitingRoomPolling)
{
    answer("getTeamsInfo", "teamStatus.xml");
    open(LegioBattleTypeResWar);
    deliver(1);
    failWith("getTeamsInfo", form(), "稍后再试");
    // The refused poll must not stop the timer: eight more seconds have to bring a third request.
    harness_.stepFrames(8, 1.0f);
    deliver(2);
    EXPECT_TRUE(onTopLayer());
    EXPECT_NE(view_->getWaitView()->getParent(), nullptr);
    harness_.stepFrames(8, 1.0f);
    requestUrls(3);
}

INSTANTIATE_TEST_SUITE_P(Forms, WKLegioBattleViewFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

TEST_F(WKLegioBattleViewTest, StatusWithNeitherStateNorReportClosesTheView)
{
    // Neither a resstatedto block nor a battle. A report object is stored all the same, so the
    // view has to go by hasBattle(), not by a null check, to find that it has nothing to show.
    answerWith("getTeamsInfo", "<results><state>1</state><attteam><member><playerid>1</playerid>"
                               "<playername>甲</playername></member></attteam></results>");
    open(LegioBattleTypeResWar);
    deliver(1);
    ASSERT_NE(storedReport(), nullptr);
    EXPECT_FALSE(storedReport()->hasBattle());
    EXPECT_FALSE(onTopLayer());
}

}  // namespace
