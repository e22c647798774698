/*
 * Drives a campaign battle view with queued server replies and checks the queries it sends, the
 * nodes it draws and the state it leaves. The view repeats campaign!ready until the server says
 * go, asks for the team info once with init=1 and then polls with init=0; a touched block sends a
 * move or an attack in between. A test queues an answer, acts, and then calls deliver(n), where n
 * counts the requests since the test began. The handshake uses two, so the first request after
 * startView is number 3.
 */
#include "campaign/WKCampaignBattleView.h"

#include "battle/WKSingleBattleView.h"
#include "campaign/WKCampaignBattleBlockInfo.h"
#include "campaign/WKCampaignBattleResult.h"
#include "campaign/WKCampaignBattleSelfInfo.h"
#include "campaign/WKCampaignBattleXmlInfo.h"
#include "campaign/WKCampaignBlock.h"
#include "campaign/WKCampaignMapView.h"
#include "campaign/campaignFixture.h"
#include "engine/ui/ScrollView.h"
#include "core/screenScale.h"
#include "support/failureForms.h"
#include "widgets/WKBattleTimerLabel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A null object, another kind of node or a sprite without a frame all give an empty name, so a
// wrong arrow shows up as a failed comparison and not as a crash.
std::string frameOf(engine::Object* object)
{
    auto* sprite = dynamic_cast<engine::Sprite*>(object);
    engine::SpriteFrame* frame = sprite ? sprite->displayFrame() : nullptr;
    return frame ? frame->getName() : "";
}

class WKCampaignBattleViewTest : public campaigntest::CampaignFixture {
protected:
    // The view of campaign 1 on the top layer, its "ready" answered with `readies` in turn.
    WKCampaignBattleView* openView(const std::vector<std::string>& readies)
    {
        // Making the view already sends the first ready request, so the answers have to be queued
        // before create().
        for (const std::string& ready : readies) answerWithFixture("campaign!ready", ready);
        view_ = WKCampaignBattleView::create(1);
        main_->getTopLayer()->addChild(view_);
        return view_;
    }

    // Through the handshake to the first team-info reply.
    WKCampaignBattleView* startView(const std::string& teamInfo = "teamInfo-init.xml")
    {
        // The go reply sends the team-info request by itself, so this answer has to be waiting
        // before the handshake starts.
        answerWithFixture("campaign!getTeamInfo", teamInfo);
        openView({"ready-0.xml"});
        deliver(1);
        deliver(2);
        harness_.stepFrame(0.5f);  // the camera's scroll
        return view_;
    }

    // The centre of block (x, y)'s hit rectangle, in map coordinates (campaign 1's origin (100, 400),
    // map 800 high).
    engine::Point blockCentre(int x, int y) const
    {
        // Columns run right with x + y, rows run down with y - x, and the map's y is turned over
        // because nodes count from the bottom. Block (1, 1) gives x = 100 + 2 * 50 + 50 = 250 and
        // y = 800 - 400 - 25 = 375.
        return engine::Point(100 + (x + y) * 50 + 50, 800 - (400 + (y - x) * 25) - 25);
    }

    std::vector<std::string> arrowFrames() const
    {
        std::vector<std::string> frames;
        for (engine::Object* arrow : *view_->getArrowArray()) frames.push_back(frameOf(arrow));
        return frames;
    }

    WKCampaignBattleView* view_ = nullptr;
};

// --- Start ------------------------------------------------------------------------------------

TEST_F(WKCampaignBattleViewTest, ReadyIsRepeatedUntilTheServerSaysGo)
{
    answerWithFixture("campaign!getTeamInfo", "teamInfo-init.xml");
    // The four replies say 12000, 7000, 3000 and 0 ms to go. Each wait leads to another ready a
    // second later, and only the last leads on to the team info.
    openView({"ready-12000.xml", "ready-7000.xml", "ready-3000.xml", "ready-0.xml"});
    EXPECT_EQ(view_->getStartTimer()->getString(), "正在初始化战役...");
    deliver(1);
    harness_.stepFrame(1.0f);
    deliver(2);
    // With 7000 ms to go the label still shows no running countdown.
    EXPECT_FALSE(view_->getStartTimer()->getIsRunTimer());
    harness_.stepFrame(1.0f);
    deliver(3);
    EXPECT_TRUE(view_->getStartTimer()->getIsRunTimer());  // 3000 ms away: the countdown begins
    harness_.stepFrame(1.0f);
    deliver(4);
    deliver(5);
    EXPECT_EQ(queries(), (std::vector<std::string>{"campaign!ready.action?", "campaign!ready.action?",
                                                   "campaign!ready.action?", "campaign!ready.action?",
                                                   "campaign!getTeamInfo.action?init=1&campaignId=1&"}));
    EXPECT_NE(WKPlayerDataManager::sharedInstance()->getCampaignBattleXmlInfo(), nullptr);
    EXPECT_EQ(view_->getStartTimer()->getParent(), nullptr);
}

// Recoveries run once for each form in which the request can fail.
using WKCampaignBattleViewTestFailureForms = support::EachFailureForm<WKCampaignBattleViewTest>;
using WKCampaignBattleViewTestMessageForms = support::EachFailureForm<WKCampaignBattleViewTest>;

TEST_P(WKCampaignBattleViewTestFailureForms, AFailedStartTellsWhyAndLeavesNothingInTheWay)
{
    support::queueFailure(harness_.http(), "campaign!ready", form(), "战役尚未开启");
    // No ready reply is queued here, so the failure above answers the view's first request. The
    // weak reference shows whether the view is really destroyed.
    engine::WeakRef<engine::Node> view(openView({}));
    deliver(1);
    EXPECT_EQ(alertTexts(), (std::vector<std::string>{failureText("战役尚未开启")}));
    EXPECT_EQ(view.get(), nullptr);
    // One more frame has to pass without a leftover timer or callback reaching the destroyed view.
    harness_.stepFrame();
}

// --- The grid ---------------------------------------------------------------------------------

TEST_F(WKCampaignBattleViewTest, FirstTeamInfoDrawsArmiesMarkersAndArrows)
{
    startView();
    WKCampaignBattleXmlInfo* state = WKPlayerDataManager::sharedInstance()->getCampaignBattleXmlInfo();
    ASSERT_NE(state, nullptr);
    ASSERT_EQ(view_->getBlockArray()->count(), 2u);
    WKCampaignBlock* own = view_->getSelfBlock();
    ASSERT_NE(own, nullptr);
    // (2, 1) has x − y 1, (1, 1) 0: the enemy is drawn first.
    EXPECT_NE(view_->getBlockArray()->objectAtIndex(0), own);
    EXPECT_EQ(view_->getBlockArray()->objectAtIndex(1), own);
    EXPECT_EQ(own->getZOrder(), 1);
    // Block (1, 1): reference point (200, 400), so the node's corner is at (200, 400).
    EXPECT_EQ(own->getPosition(), engine::Point(200, 400));
    ASSERT_EQ(view_->getChestArray()->count(), 1u);
    // Chest on (0, 0): reference (100, 400) → (130, 400).
    EXPECT_EQ(static_cast<engine::Node*>(view_->getChestArray()->objectAtIndex(0))->getPosition(),
              engine::Point(130, 400));
    ASSERT_EQ(view_->getTokenArray()->count(), 1u);
    auto* token = static_cast<engine::Node*>(view_->getTokenArray()->objectAtIndex(0));
    // Token on (0, 1): reference (150, 425) → diamond centre (200, 350), at z 100.
    EXPECT_EQ(token->getPosition(), engine::Point(200, 350));
    EXPECT_EQ(token->getZOrder(), 100);
    ASSERT_EQ(token->getChildren().size(), 1u);
    EXPECT_EQ(static_cast<engine::LabelTTF*>(token->getChildren()[0])->getString(), "行军");
    // The cliff at (1, 2) gets no arrow; x + 1, x − 1 and y − 1 do.
    EXPECT_EQ(arrowFrames(), (std::vector<std::string>{"j1image113.png", "j1image116.png", "j1image117.png"}));
    // The first arrow belongs to (2, 1), although an enemy stands there. Its reference point is x
    // = 100 + 3 * 50 = 250 and y = 400 - 25 = 375 from the top, so 800 - 375 from the bottom, and
    // the 38 and 14 are the arrow's own offset.
    EXPECT_EQ(static_cast<engine::Node*>(view_->getArrowArray()->objectAtIndex(0))->getPosition(),
              engine::Point(250 + 38, 800 - 375 - 14));
}

TEST_F(WKCampaignBattleViewTest, TheCameraScrollsToTheOwnArmyClampedToTheMap)
{
    startView();
    engine::ScrollView* scroll = view_->getScaledContentView();
    WKCampaignBlock* own = view_->getSelfBlock();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(own, nullptr);
    const float s = scroll->getZoomScale();
    const float m = view_->getContentView()->getScale();
    const engine::Size map = view_->getContentView()->getContentSize();
    const engine::Size design = view_->getDesignSize();
    const engine::Size window = view_->getContentSize();
    const engine::Point a = own->getPosition();
    // Works out the offset for one axis: t is the army's place in the content, v the window, whole
    // the content and least the smallest offset allowed. With v 1000 and whole 2000, t 300 gives
    // 0, t 700 gives -200 and t 1600 gives least.
    auto axis = [](float t, float v, float whole, float least) {
        if (t - v / 2 <= 0) return 0.0f;
        if (t + v / 2 >= whole) return least;
        return v / 2 - t;
    };
    // The map is scaled about its centre inside the design area, so the army's distance from the
    // map's centre takes both scales before it is added to the scaled centre of the design.
    const float tx = design.width * s / 2 + (a.x - map.width / 2) * s * m;
    const float ty = design.height * s / 2 + (a.y - map.height / 2) * s * m;
    // Block (1, 1) lies near the picture's left edge: the map rests against that edge.
    EXPECT_FLOAT_EQ(scroll->getContentOffset().x, axis(tx, window.width, design.width * s, scroll->minContainerOffset().x));
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, axis(ty, window.height, design.height * s, scroll->minContainerOffset().y));
    // Pins the clamped case itself: the comparison above would also hold for an army in the open
    // middle of the map.
    EXPECT_FLOAT_EQ(scroll->getContentOffset().x, 0);
}

TEST_F(WKCampaignBattleViewTest, CanBlockMoveFollowsTerrainHeightAndTheMarchingToken)
{
    startView();
    engine::Ref<WKCampaignBattleBlockInfo> high(WKCampaignBattleBlockInfo::create());
    // A height of 1 is within one step of the own block, a height of 2 is not.
    high->setH(2);
    engine::Ref<WKCampaignBattleBlockInfo> step(WKCampaignBattleBlockInfo::create());
    step->setH(1);
    engine::Ref<WKCampaignBattleBlockInfo> cliff(WKCampaignBattleBlockInfo::create());
    cliff->setDx(6);
    EXPECT_TRUE(view_->canBlockMove(step));
    EXPECT_FALSE(view_->canBlockMove(high));
    EXPECT_FALSE(view_->canBlockMove(cliff));
    // The reply puts token 7 in force for 30 seconds and names no blocks. While it lasts the
    // height limit is lifted, but the cliff stays closed.
    answerWith("campaign!getTeamInfo", "<results><state>1</state><campaign><self><currenttoken>7</currenttoken>"
                                       "<nexttokentime>30000</nexttokentime></self></campaign></results>");
    view_->refresh();
    deliver(3);
    EXPECT_TRUE(view_->canBlockMove(high));
    EXPECT_FALSE(view_->canBlockMove(cliff));
}

TEST_F(WKCampaignBattleViewTest, TapOnAFreeNeighbourMovesAndPollsAtOnce)
{
    startView();
    answerWithFixture("campaign!move", "done.xml");
    // The move's answer triggers a poll at once, so the team info has to be queued before the tap.
    answerWithFixture("campaign!getTeamInfo", "teamInfo-moved.xml");
    WKCampaignBlock* own = view_->getSelfBlock();
    tapAt(view_->getContentView(), blockCentre(1, 0));
    // The arrows go with the tap itself, before the server has answered, so the player cannot pick
    // a second target from them.
    EXPECT_TRUE(view_->getArrowArray()->count() == 0);
    deliver(3);
    EXPECT_EQ(effects("music/yidong.mp3"), 1);
    deliver(4);
    EXPECT_EQ(queries()[2], "campaign!move.action?x=1&y=0&");
    EXPECT_EQ(queries()[3], "campaign!getTeamInfo.action?init=0&campaignId=1&");
    // The same army keeps its node, which walks down-left for a second, then shows its arrows.
    EXPECT_EQ(view_->getSelfBlock(), own);
    // The army faces direction 4 while it walks and returns to 0 on arrival.
    EXPECT_EQ(own->getDir(), 4);
    EXPECT_EQ(view_->getArrowArray()->count(), 0u);
    // The two steps add up to 1.1 s and so carry the army past the end of its one-second walk.
    harness_.stepFrame(0.6f);
    harness_.stepFrame(0.5f);
    EXPECT_EQ(own->getDir(), 0);
    // Block (1, 0) has the reference point (150, 375), and 800 - 375 = 425.
    EXPECT_EQ(own->getPosition(), engine::Point(150, 425));
    EXPECT_EQ(arrowFrames(), (std::vector<std::string>{"j1image113.png", "j1image116.png", "j1image115.png"}));
}

TEST_F(WKCampaignBattleViewTest, TapOnAHitCornerHandlesBothBlocks)
{
    startView();
    // (1, 1)'s rectangle spans x 225 to 275, y 362.5 to 387.5; (0, 1)'s x 175 to 225, y 337.5 to
    // 362.5: they share the corner (225, 362.5). The own block needs nothing; (0, 1) gets the move.
    const engine::Point corner(225, 362.5f);
    const unsigned framesBefore = static_cast<unsigned>(view_->getContentView()->getChildren().size());
    // The point is handed over directly to hit the shared corner exactly; both rectangles count
    // their edges as inside.
    view_->touchProcess(corner);
    // Two frames come; the move takes the three arrows away.
    EXPECT_EQ(view_->getContentView()->getChildren().size(), framesBefore + 2 - 3);
    ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 3));
    // The own block sends nothing, so the last request is the move to (0, 1).
    EXPECT_EQ(queries().back(), "campaign!move.action?x=0&y=1&");
}

TEST_F(WKCampaignBattleViewTest, TapOnAnEnemyAttacksAndReplaysTheBattle)
{
    startView();
    answerWithFixture("campaign!attack", "attack-replay.xml");
    tapAt(view_->getContentView(), blockCentre(2, 1));
    deliver(3);
    EXPECT_EQ(queries()[2], "campaign!attack.action?x=2&y=1&");
    // The attack's answer has already sent the next poll, so the attack is the request before the
    // last.
    EXPECT_EQ(queries().back(), "campaign!getTeamInfo.action?init=0&campaignId=1&");
    bool replay = false;
    for (engine::Node* child : main_->getTopLayer()->getChildren()) replay |= dynamic_cast<WKSingleBattleView*>(child) != nullptr;
    EXPECT_TRUE(replay);
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getTempInfo()->valueForKey("battleType")->getString(),
              "singleBattle_c");
}

TEST_F(WKCampaignBattleViewTest, ADecidingAttackEndsOnTheResultLayerWithoutReplay)
{
    startView();
    answerWithFixture("campaign!attack", "attack-won.xml");
    // Calls the block's action directly, without the hit test of a tap.
    view_->touchBlock(2, 1);
    deliver(3);
    EXPECT_TRUE(view_->isEnded());
    WKCampaignBattleResult* result = nullptr;
    for (engine::Node* child : view_->getChildren()) {
        if (auto* found = dynamic_cast<WKCampaignBattleResult*>(child)) result = found;
    }
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getZOrder(), 3);
    for (engine::Node* child : main_->getTopLayer()->getChildren()) EXPECT_EQ(dynamic_cast<WKSingleBattleView*>(child), nullptr);
    // An id of -1 marks the player as no longer in a campaign.
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getPlayerInfo()->getCampaignid(), -1);
    // Ended: the poll stops.
    const size_t sent = queries().size();
    // Twice the polling interval passes, in which a running view would have sent more requests.
    harness_.stepFrame(4.0f);
    harness_.stepFrame(4.0f);
    EXPECT_EQ(queries().size(), sent);
}

TEST_F(WKCampaignBattleViewTest, PollsEveryFourSecondsAndEndsWhenTheServerDoes)
{
    startView();
    answerWithFixture("campaign!getTeamInfo", "teamInfo-ended.xml");
    // startView has already run 0.5 s, so 3.4 s more stop just short of the fourth second and the
    // next 0.2 s cross it.
    harness_.stepFrame(3.4f);  // 3.9 s after the first team-info reply
    EXPECT_EQ(queries().size(), 2u);
    harness_.stepFrame(0.2f);
    deliver(3);
    EXPECT_EQ(queries().back(), "campaign!getTeamInfo.action?init=0&campaignId=1&");
    EXPECT_TRUE(view_->isEnded());
    // A late poll reply redraws nothing and ends nothing again.
    answerWithFixture("campaign!getTeamInfo", "teamInfo-moved.xml");
    view_->refresh();
    // An ended view does not even send the request, so the queued reply stays unused.
    EXPECT_EQ(pending(), 0u);
}

TEST_P(WKCampaignBattleViewTestMessageForms, CooldownRefusalIsARedMessageNotAnAlert)
{
    startView();
    support::queueFailure(harness_.http(), "campaign!move", form(), "行动CD中，请稍候");
    view_->touchBlock(1, 0);
    deliver(3);
    EXPECT_TRUE(alertTexts().empty());
    // Stays false both when the message is missing and when its label has another colour.
    bool red = false;
    for (engine::Node* child : view_->getChildren()) {
        auto* label = dynamic_cast<engine::LabelTTF*>(child);
        if (label && label->getString() == failureText("行动CD中，请稍候")) red = label->getColor() == engine::Color3B(255, 0, 0);
    }
    EXPECT_TRUE(red);
}

TEST_F(WKCampaignBattleViewTest, WithoutTheOwnArmyNothingMoves)
{
    // The own army is the one that bears the player's name. This name fits no army, and it has to
    // be set before the first team info is read.
    campaigntest::namedPlayer()->setPlayername(engine::String::create("无名"));
    startView();
    EXPECT_EQ(view_->getSelfBlock(), nullptr);
    EXPECT_EQ(view_->getArrowArray()->count(), 0u);
    EXPECT_EQ(view_->getSelfForces(), nullptr);
    view_->touchBlock(1, 0);
    tapAt(view_->getContentView(), blockCentre(1, 0));
    // Only the two requests of the handshake were sent: neither the direct call nor the tap asks
    // for a move.
    EXPECT_EQ(queries().size(), 2u);
}

// --- Display ----------------------------------------------------------------------------------

struct RatingCase {
    const char* name;
    int campaign;
    int remain;  // seconds
    // Milliseconds, while remain and left are seconds.
    int beginTime;
    const char* grade;
    int left;
};

class WKCampaignBattleViewRatingTest : public campaigntest::CampaignFixture,
                                       public testing::WithParamInterface<RatingCase> {};

TEST_P(WKCampaignBattleViewRatingTest, TimeRatingOfTheFirstReply)
{
    const RatingCase& row = GetParam();
    std::string xml = campaigntest::fixtureText("replies/teamInfo-init.xml");
    // The text has to match the fixture exactly: if find() comes back empty-handed, replace()
    // throws and the test stops there.
    const std::string from = "<remaintime>158000</remaintime>";
    xml.replace(xml.find(from), from.size(), "<remaintime>" + std::to_string(row.remain * 1000) + "</remaintime>");
    answerWith("campaign!getTeamInfo", xml);
    answerWithFixture("campaign!ready", "ready-0.xml");
    WKCampaignBattleView* view = WKCampaignBattleView::create(row.campaign);
    main_->getTopLayer()->addChild(view);
    deliver(1);
    deliver(2);
    EXPECT_EQ(view->getBeginTime(), row.beginTime);
    EXPECT_EQ(view->getEstimate()->getString(), row.grade);
    // The time used is the budget less the time remaining, and the first threshold above it sets
    // the grade. SixtyLeft: 158 - 60 = 98 s used, past 80 but under 100, so the second grade with
    // 2 s left. LastGrade: 157 s used, 3 s short of 160. MoreLeftThanTheBudget: 170 s remain, so
    // the budget itself becomes 170 s and nothing is used yet.
    EXPECT_EQ(view->getEstimateTimer()->getNumberOfTime(), row.left);
}

INSTANTIATE_TEST_SUITE_P(
    Budgets, WKCampaignBattleViewRatingTest,
    testing::Values(RatingCase{"FullTime", 1, 158, 158000, "天降神兵", 80},
                    RatingCase{"SixtyLeft", 1, 60, 158000, "孙武再世", 2},
                    RatingCase{"CampaignTwoHasLess", 2, 143, 143000, "天降神兵", 80},
                    RatingCase{"MoreLeftThanTheBudget", 1, 170, 170000, "天降神兵", 80},
                    RatingCase{"LastGrade", 1, 1, 158000, "初涉沙场", 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The time budget and the time used, from a last threshold and a remaining time at and past the
// int range ("9999999999" reads as its low 32 bits, 1410065407; "1e10" as 1).
struct BudgetLimitCase {
    const char* name;
    const char* slice;
    // Kept as text, since the point of the table is what the reader makes of numbers that an int
    // cannot hold or that are written in another form.
    const char* remaintime;
    int beginTime;
    const char* grade;
    int left;
};

// With 2147483647 as the last threshold the budget is held at the largest int and 2147325 s of it
// are used. A remainder of -2147483648 makes 158000 + 2147483648 = 2147641648 ms used, beyond an
// int and beyond every threshold, so no grade is left. "1e10" means 1 ms remaining, 157 whole
// seconds used and 3 left; -1 makes 158 used and 2 left.
const BudgetLimitCase kBudgetLimits[] = {
    {"LastThresholdAtTheLargestInt", "80,100,120,140,2147483647", "158000", 2147483647, "初涉沙场", 2145336322},
    {"RemainingAtTheSmallestInt", "80,100,120,140,160", "-2147483648", 158000, "", 0},
    {"RemainingPastTheRange", "80,100,120,140,160", "9999999999", 1410065407, "天降神兵", 80},
    {"RemainingWithAnExponent", "80,100,120,140,160", "1e10", 158000, "初涉沙场", 3},
    {"RemainingMinusOne", "80,100,120,140,160", "-1", 158000, "初涉沙场", 2},
};

class WKCampaignBattleViewBudgetLimitTest : public campaigntest::CampaignFixture,
                                            public testing::WithParamInterface<BudgetLimitCase> {};

TEST_P(WKCampaignBattleViewBudgetLimitTest, TheBudgetAndTheTimeUsedStayInRange)
{
    const BudgetLimitCase& row = GetParam();
    std::string xml = campaigntest::fixtureText("replies/teamInfo-init.xml");
    // Both texts have to be in the fixture as written, because replace() throws on a position that
    // was not found.
    auto replace = [&xml](const std::string& from, const std::string& to) { xml.replace(xml.find(from), from.size(), to); };
    replace("<remaintime>158000</remaintime>", std::string("<remaintime>") + row.remaintime + "</remaintime>");
    replace("<slice>80,100,120,140,160</slice>", std::string("<slice>") + row.slice + "</slice>");
    answerWith("campaign!getTeamInfo", xml);
    answerWithFixture("campaign!ready", "ready-0.xml");
    WKCampaignBattleView* view = WKCampaignBattleView::create(1);
    main_->getTopLayer()->addChild(view);
    deliver(1);
    deliver(2);
    EXPECT_EQ(view->getBeginTime(), row.beginTime);
    EXPECT_EQ(view->getEstimate()->getString(), row.grade);
    EXPECT_EQ(view->getEstimateTimer()->getNumberOfTime(), row.left);
}

INSTANTIATE_TEST_SUITE_P(Limits, WKCampaignBattleViewBudgetLimitTest, testing::ValuesIn(kBudgetLimits),
                         [](const auto& info) { return std::string(info.param.name); });

// Heights and places at the int's ends: the difference of heights and the draw order are worked out
// wide, so a block at INT_MAX is neither a step from one at INT_MIN nor drawn out of its row.
TEST_F(WKCampaignBattleViewTest, HeightsAtTheIntsEndsAreFarApart)
{
    startView();
    engine::Ref<WKCampaignBattleBlockInfo> top(WKCampaignBattleBlockInfo::create());
    top->setH(2147483647);
    engine::Ref<WKCampaignBattleBlockInfo> bottom(WKCampaignBattleBlockInfo::create());
    bottom->setH(-2147483648);
    EXPECT_FALSE(view_->canBlockMove(top));
    // From a height of 0 the distance is 2147483648, one more than an int holds. Wrapped round, it
    // would turn negative and could pass for a small step.
    EXPECT_FALSE(view_->canBlockMove(bottom));
}

// Time thresholds at the ends of int: the budget in milliseconds and the seconds left are
// worked out without overflow, an unreachable budget only starting from the time remaining.
struct ThresholdCase {
    const char* name;
    const char* lastThreshold;
    int beginTime;
    const char* grade;
    int left;
};

class WKCampaignBattleViewThresholdTest : public campaigntest::CampaignFixture,
                                          public testing::WithParamInterface<ThresholdCase> {};

TEST_P(WKCampaignBattleViewThresholdTest, BudgetOfTheFirstReply)
{
    const ThresholdCase& row = GetParam();
    std::string xml = campaigntest::fixtureText("replies/teamInfo-sliceAtLimit.xml");
    // The fixture already ends in the largest int, so the Largest case puts the same number back
    // and only Smallest changes the reply.
    const std::string from = "140,2147483647</slice>";
    xml.replace(xml.find(from), from.size(), std::string("140,") + row.lastThreshold + "</slice>");
    answerWith("campaign!getTeamInfo", xml);
    answerWithFixture("campaign!ready", "ready-0.xml");
    WKCampaignBattleView* view = WKCampaignBattleView::create(1);
    main_->getTopLayer()->addChild(view);
    deliver(1);
    deliver(2);
    EXPECT_EQ(view->getBeginTime(), row.beginTime);
    EXPECT_EQ(view->getEstimate()->getString(), row.grade);
    EXPECT_EQ(view->getEstimateTimer()->getNumberOfTime(), row.left);
}

// Largest: the budget is the largest int of milliseconds, 2147325 s of it gone (grade 4), and
// 2147483647 - 2147325 s left. Smallest: every threshold passed, the budget the 158 s remaining.
INSTANTIATE_TEST_SUITE_P(
    Limits, WKCampaignBattleViewThresholdTest,
    testing::Values(ThresholdCase{"Largest", "2147483647", 2147483647, "初涉沙场", 2145336322},
                    ThresholdCase{"Smallest", "-2147483648", 158000, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKCampaignBattleViewTest, TimeReductionShowsFromVipThreeAndAsksFirst)
{
    startView();
    ASSERT_NE(view_->getTimeAddBtn(), nullptr);
    EXPECT_TRUE(view_->getTimeAddBtn()->isVisible());
    // Grade 0 with 80 seconds to spare: nothing to buy back yet.
    EXPECT_FALSE(view_->getTimeAddBtn()->isEnabled());
    EXPECT_EQ(view_->getTimeAddTip()->getString(), "花费20金币，减少已用时间30秒，剩余3次。");
    // The direct call goes past the disabled state of the button, which lets the question be
    // tested without using up any time first.
    view_->timeAddBtnPress(view_->getTimeAddBtn());
    EXPECT_EQ(alertTexts(), (std::vector<std::string>{"您确定要花费20金币延长战役时间30秒吗？"}));
    EXPECT_EQ(pending(), 0u);  // nothing is bought before the answer
    // Accepting the alert sends the request, so its answer has to be queued first.
    answerWithFixture("campaign!minusCD", "done.xml");
    lastAlert()->acceptButtonTapped(nullptr);
    ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 3));
    EXPECT_EQ(queries().back(), "campaign!minusCD.action?");
}

TEST_F(WKCampaignBattleViewTest, VipTwoNeverSeesTheTimeReduction)
{
    // The level is set before the view is built. Below three the button and its tip are still
    // made, only hidden, which is why both can be asked for here.
    campaigntest::namedPlayer(2);
    startView();
    EXPECT_FALSE(view_->getTimeAddBtn()->isVisible());
    EXPECT_FALSE(view_->getTimeAddTip()->isVisible());
}

TEST_F(WKCampaignBattleViewTest, TokenButtonsInListOrderAndTheirIndex)
{
    startView();
    ASSERT_EQ(view_->getSelfTokenArray()->count(), 2u);
    auto* first = static_cast<engine::Node*>(view_->getSelfTokenArray()->objectAtIndex(0));
    auto* second = static_cast<engine::Node*>(view_->getSelfTokenArray()->objectAtIndex(1));
    // A tag holds the place in the list times 100 plus the token: token 2 at place 0 gives 2,
    // token 7 at place 1 gives 107. tokenPress sends the place back to the server as the index.
    EXPECT_EQ(first->getTag(), 2);
    EXPECT_EQ(second->getTag(), 107);
    // The buttons stand 60 apart, scaled with the window.
    EXPECT_EQ(second->getPosition(), engine::Point(60 * getMaxWinScaleSize(), 0));
    answerWithFixture("campaign!useToken", "done.xml");
    view_->tokenPress(second);
    ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 3));
    EXPECT_EQ(queries().back(), "campaign!useToken.action?index=1&");
}

TEST_F(WKCampaignBattleViewTest, TokenOutsideTheTableKeepsTheButtonsPlace)
{
    startView();
    WKCampaignBattleXmlInfo* state = WKPlayerDataManager::sharedInstance()->getCampaignBattleXmlInfo();
    ASSERT_NE(state, nullptr);
    // Two numbers outside the token table, one valid token and a closing comma, which adds no
    // fourth button.
    state->getSelfInfo()->setToken(engine::String::create("2147483647,-5,7,"));
    view_->updateSelfToken();
    ASSERT_EQ(view_->getSelfTokenArray()->count(), 3u);
    // A token outside the table counts as 0 but keeps its place: 0 * 100 + 0, 1 * 100 + 0 and 2 *
    // 100 + 7. Left in the sum, 2147483647 or -5 would spoil the place read back from the tag.
    const int tags[] = {0, 100, 207};
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_EQ(static_cast<engine::Node*>(view_->getSelfTokenArray()->objectAtIndex(i))->getTag(), tags[i]) << i;
    }
    answerWithFixture("campaign!useToken", "done.xml");
    view_->tokenPress(view_->getSelfTokenArray()->objectAtIndex(1));
    ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 3));
    // The button of the unknown token still sends its own place, so the server's list and the
    // buttons stay in step.
    EXPECT_EQ(queries().back(), "campaign!useToken.action?index=1&");
}

TEST_F(WKCampaignBattleViewTest, EnemySkillEntryAndTheStunOfTheOwnArmy)
{
    startView();
    ASSERT_EQ(view_->getSkillDict()->count(), 1u);
    EXPECT_TRUE(view_->getMagicBoard()->isVisible());
    // The lightning event of the next poll: it plays once, on that update only.
    answerWithFixture("campaign!getTeamInfo", "teamInfo-moved.xml");
    view_->refresh();
    deliver(3);
    // The poll updates the enemy's entry and does not add a second one beside it.
    ASSERT_EQ(view_->getSkillDict()->count(), 1u);
    EXPECT_EQ(view_->getChestArray()->count(), 1u);
    ASSERT_NE(view_->getSelfChestNum(), nullptr);
    EXPECT_EQ(view_->getSelfChestNum()->getString(), "x 1");
}

TEST_F(WKCampaignBattleViewTest, EnemyArmiesMarchingInLineKeepTheirOwnSkillEntries)
{
    startView("teamInfo-line.xml");
    // Entries are kept under the index of the army's block. When two armies march in line, one
    // enters the block the other has just left, so its new key is the other's old one.
    ASSERT_EQ(view_->getSkillDict()->count(), 2u);
    // Both countdowns have run out when the armies move on.
    for (const engine::DictElement& element : *view_->getSkillDict()) {
        auto* nodes = static_cast<engine::Array*>(element.getObject());
        for (engine::Object* each : *nodes) {
            // Sets the old countdowns to 0, so the seconds checked below can only come from the
            // second reply.
            if (auto* timer = dynamic_cast<WKBattleTimerLabel*>(each)) timer->setNumberOfTime(0);
        }
    }
    answerWithFixture("campaign!getTeamInfo", "teamInfo-line-moved.xml");
    view_->refresh();
    deliver(3);
    ASSERT_EQ(view_->getSkillDict()->count(), 2u);
    const struct {
        int y;
        const char* army;
        int seconds;
    } expected[] = {{1, "刘表", 6}, {2, "袁绍", 18}};
    for (const auto& row : expected) {
        SCOPED_TRACE(row.army);
        auto* nodes = dynamic_cast<engine::Array*>(
            view_->getSkillDict()->objectForKey(std::to_string(view_->getIndexOfBlock(2, row.y))));
        ASSERT_NE(nodes, nullptr);
        // An entry holds four nodes: the icon on the map comes first and the line on the board,
        // with its countdown, comes last.
        ASSERT_EQ(nodes->count(), 4u);
        auto* icon = static_cast<engine::Node*>(nodes->objectAtIndex(0));
        auto* line = dynamic_cast<WKBattleTimerLabel*>(nodes->objectAtIndex(3));
        ASSERT_NE(line, nullptr);
        // A node without a parent would mean that clearing one army's old entry had also taken the
        // nodes of the army now under that key.
        EXPECT_NE(icon->getParent(), nullptr) << "the icon stays on the map";
        EXPECT_NE(line->getParent(), nullptr) << "the line stays on the board";
        EXPECT_EQ(line->getArg1()->getString(), row.army);
        EXPECT_EQ(line->getNumberOfTime(), row.seconds);
    }
}

// --- Events of a reply: casts, hits and the status they leave ---

struct HoldCase {
    const char* name;
    const char* teamInfo;
    int seconds;
    // A trap also marks the army's block, which a stun does not.
    bool trap;
};

const HoldCase kHoldCases[] = {
    {"LightningStunsTheOwnArmy", "teamInfo-stunned.xml", 5, false},
    {"TrapHoldsTheOwnArmy", "teamInfo-trapped.xml", 4, true},
};

class WKCampaignBattleViewHoldTest : public WKCampaignBattleViewTest, public testing::WithParamInterface<HoldCase> {
protected:
    // The status icons on the view: each carries its countdown.
    std::vector<WKBattleTimerLabel*> statusCountdowns() const
    {
        std::vector<WKBattleTimerLabel*> found;
        for (engine::Node* child : view_->getChildren()) {
            // Looks one level below the view's children, so a countdown that stands directly on
            // the view is not counted as a status.
            for (engine::Node* inner : child->getChildren()) {
                if (auto* timer = dynamic_cast<WKBattleTimerLabel*>(inner)) found.push_back(timer);
            }
        }
        return found;
    }
    // Effects are recognised by their z order of 100. Tokens on the map share it, so the number
    // has a meaning only beside one taken earlier.
    size_t effectsOnTheMap() const
    {
        size_t count = 0;
        for (engine::Node* child : view_->getContentView()->getChildren()) count += child->getZOrder() == 100;
        return count;
    }
    // The view's own polls may have gone meanwhile: this one's answer is the last request's.
    void poll(const char* teamInfo)
    {
        answerWithFixture("campaign!getTeamInfo", teamInfo);
        view_->refresh();
        // Waits for as many answers as requests were sent, not for a fixed number, because the
        // time stepped through in a test decides how many polls went out.
        ASSERT_TRUE(harness_.http().waitForAnswers(harness_.sentRequests()));
        harness_.stepFrame();
    }
};

TEST_P(WKCampaignBattleViewHoldTest, TheHitArmyShowsItsStatusForAsLongAsItLasts)
{
    startView();
    // The view may have such countdowns already, so the test looks for one more than before.
    const size_t before = statusCountdowns().size();
    const size_t idle = effectsOnTheMap();
    poll(GetParam().teamInfo);
    const std::vector<WKBattleTimerLabel*> shown = statusCountdowns();
    ASSERT_EQ(shown.size(), before + 1);
    EXPECT_EQ(shown.back()->getNumberOfTime(), GetParam().seconds);
    EXPECT_GT(effectsOnTheMap(), idle) << "the enemy's cast plays on the map";
    const int selfIndex = static_cast<int>(view_->getBlockArray()->indexOfObject(view_->getSelfBlock()));
    // The trap is noted as the army's place in the block array, with -1 for none.
    EXPECT_EQ(view_->getTrapBlockIndex(), GetParam().trap ? selfIndex : -1);
    EXPECT_EQ(view_->getTrapUIs()->count() > 0, GetParam().trap);

    // The icon goes when the time is up; the effects have played out long before.
    harness_.stepFrames(GetParam().seconds * 10 + 30, 0.1f);
    // The steps reach three seconds past the status: 80 of 0.1 s for the stun of 5 s and 70 for
    // the trap of 4 s.
    EXPECT_EQ(statusCountdowns().size(), before);
    // The next reply holds no event: nothing plays again, and a trap found over is cleared.
    const size_t settled = effectsOnTheMap();
    poll("teamInfo-quiet.xml");
    EXPECT_EQ(statusCountdowns().size(), before);
    EXPECT_EQ(effectsOnTheMap(), settled);
    // A trap's mark and pictures are checked only after this reply, since it is the reply that
    // clears them.
    EXPECT_EQ(view_->getTrapBlockIndex(), -1);
    EXPECT_EQ(view_->getTrapUIs()->count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Hits, WKCampaignBattleViewHoldTest, testing::ValuesIn(kHoldCases),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Forms, WKCampaignBattleViewTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);
// The suite has a name of its own so that it can run over another list than the failed start: the
// forms whose message the label is searched for.
INSTANTIATE_TEST_SUITE_P(Forms, WKCampaignBattleViewTestMessageForms, testing::ValuesIn(support::kMessageFailureForms),
                         support::failureCaseName);

}  // namespace
