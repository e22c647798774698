/*
 * Plays replay lanes tick by tick and checks what the actions of a report do to troops, armies and
 * the board view. start() turns one action string per lane into a stored report, a view and its
 * lanes; round() runs a lane's first step, and each update() is one tick of 1/25 s that uses up
 * the step's time and then starts the next. Lanes meet through the view, which holds the lane
 * list, the change counter and the count of finished lanes. A withdrawing troop leaves through
 * harness frames, which do not tick the lanes.
 */
#include "legionbattle/WKLegioBattleFront.h"

#include "legionbattle/WKLegioBattleArmy.h"
#include "legionbattle/WKLegioBattleTroop.h"
#include "legionbattle/WKLegioBattleView.h"
#include "replayFixture.h"
#include "replayReports.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WKLegioBattleFrontTest : public legiontest::ReplayFixture {
protected:
    // The view is not shown: the lanes are driven tick by tick here, not by its main line.
    void start(const std::vector<std::string>& lanes)
    {
        // The report goes in first because the troops are built from it. Each lane gets its view
        // and index before loadTroops(), and its place in getBattleFronts() is its index, which
        // lane() relies on.
        legiontest::storeReport(lanes);
        view_ = WKLegioBattleView::create(engine::Size(1024, 768), engine::Size(1024, 768),
                                          LegioBattleTypeReplay);
        view_->buildReplayBoard();
        int withActions = 0;
        for (size_t i = 0; i < lanes.size(); ++i) {
            if (!lanes[i].empty()) ++withActions;
            WKLegioBattleFront* lane = WKLegioBattleFront::create();
            lane->ignoreAnchorPointForPosition(false);
            lane->setContentSize(engine::Size(1024, 768));
            lane->setLegioView(view_.get());
            lane->setIndex(static_cast<int>(i));
            view_->getBattleFronts()->addObject(lane);
            field_->addChild(lane);
            lane->loadTroops();
        }
        // An empty string gives a lane that stands on the board but is not counted, so the end of
        // the replay does not wait for it.
        view_->setFrontCount(withActions);
        harness_.scene()->addChild(field_.get());
    }

    WKLegioBattleFront* lane(unsigned i) const
    {
        return static_cast<WKLegioBattleFront*>(view_->getBattleFronts()->objectAtIndex(i));
    }

    // Ticks of the lane until its step counter moves on (at most `limit`).
    static int ticksToNextStep(WKLegioBattleFront* front, int limit = 200)
    {
        // The result is the number of the tick on which the counter moves, so a step of 50 ticks
        // gives 51; -1 means that it did not move within the limit. The lane must have been
        // started with round().
        const int step = front->getRoundStep();
        for (int tick = 1; tick <= limit; ++tick) {
            front->update();
            if (front->getRoundStep() != step) return tick;
        }
        return -1;
    }

    static void tick(WKLegioBattleFront* front, int count)
    {
        for (int i = 0; i < count; ++i) front->update();
    }

    static WKLegioBattleArmy* army(WKLegioBattleTroop* troop, unsigned k)
    {
        return static_cast<WKLegioBattleArmy*>(troop->getArmys()->objectAtIndex(k));
    }

    static std::string lastLabelOf(engine::Node* node)
    {
        // Searched from the back, because the newest label comes last and older floating numbers
        // may still be there.
        for (auto it = node->getChildren().rbegin(); it != node->getChildren().rend(); ++it)
            if (auto* label = dynamic_cast<engine::LabelTTF*>(*it)) return label->getString();
        return "";
    }

    engine::Ref<WKLegioBattleView> view_;
    // Parent of the lanes on the harness scene, in place of the view that is not shown.
    engine::Ref<engine::Node> field_{engine::Node::create()};
};

// --- Building ---

TEST_F(WKLegioBattleFrontTest, TroopsOfTheEntersAreBuiltOffTheLaneWithTheirArmies)
{
    start({"上阵|攻方|1|100;上阵|守方|2|100;上阵|攻方|2|100;上阵|守方|9|100;"});
    WKLegioBattleFront* front = lane(0);
    ASSERT_EQ(front->getAttArmys()->count(), 2u);
    ASSERT_EQ(front->getDefArmys()->count(), 1u);  // no defender 9 in the report
    WKLegioBattleTroop* first = front->getCurAttTroop();
    EXPECT_EQ(first->getArmyName(), "刘备");
    EXPECT_EQ(first->getArmyPic(), "guanyu");
    EXPECT_EQ(first->getIndex(), 1);
    EXPECT_EQ(front->getCurDefTroop()->getArmyName(), "夏侯惇");
    // The index points to the next troop to take: 1 while the first is current, 2 once the second
    // has taken over.
    EXPECT_EQ(front->getAttArmysIndex(), 1);
    EXPECT_EQ(front->getDefArmysIndex(), 1);
    EXPECT_EQ(first->getParent(), nullptr);
    ASSERT_EQ(first->getArmys()->count(), 9u);
    // List place k holds slot k + 1 of the side: the attacker's place 0 is index 11, the
    // defender's place 8 is index 29.
    EXPECT_EQ(army(first, 0)->getIndex(), 11);
    EXPECT_EQ(army(first, 1)->getArmyType(), 2);
    EXPECT_EQ(army(front->getCurDefTroop(), 8)->getIndex(), 29);
    EXPECT_EQ(army(front->getCurDefTroop(), 4)->getMaxHp(), 400);
    // 0.8 × -90 + 332 = 260.
    EXPECT_NEAR(first->getPosition().x, 260, 0.01);  // lane position -90 on lane 0
}

// --- Step times ---

struct StepCase {
    const char* name;
    const char* actions;
    int ticks;
    // 2 where an enter and the following enter of the other side run together as one step.
    int stepsTaken;  // by the first step
};

// The next step runs on the tick after the time is used up. An enter pair or a win takes 2 s, 50
// ticks, and gives 51; a withdrawal takes 4 s and gives 101; an attack takes 15 ticks and gives
// 16. A third enter does not join a pair but waits for it. Actions that name an absent troop or an
// unknown effect still use up their time, so the rest of the lane keeps its timing; a change takes
// none.
const StepCase kStepCases[] = {
    {"AttackEndsOnTickSixteen", "攻击|21|伤害|1|100;胜利|攻方|1;", 16, 1},
    {"LoneEnterOnTickThirtyEight", "上阵|攻方|1|100;攻击|21|伤害|1|100;", 38, 1},
    {"EnterPairOnTickFiftyOne", "上阵|攻方|1|100;上阵|守方|1|100;攻击|21|伤害|1|100;", 51, 2},
    {"ThirdEnterIsANewStep", "上阵|攻方|1|100;上阵|守方|1|100;上阵|攻方|2|100;攻击|21|伤害|1|100;", 51, 2},
    {"WinOnTickFiftyOne", "胜利|攻方|1;攻击|21|伤害|1|100;", 51, 1},
    {"WithdrawalOnTickHundredAndOne", "连胜|攻方;攻击|21|伤害|1|100;", 101, 1},
    {"ChangeWithoutTimeStillGoesOn", "换路|攻方|2|100|1;攻击|21|伤害|1|100;", 1, 1},
    {"EnterOfAMissingTroopTakesItsTime", "上阵|攻方|7|100;攻击|21|伤害|1|100;", 38, 1},
    {"AttackWithoutTroopsTakesItsTime", "攻击|12|伤害|5|100;攻击|21|伤害|1|100;", 16, 1},
    {"UnknownEffectTakesItsTime", "攻击|12|治疗|5|100;攻击|21|伤害|1|100;", 16, 1},
};

class WKLegioBattleFrontStepTest : public WKLegioBattleFrontTest, public testing::WithParamInterface<StepCase> {};

TEST_P(WKLegioBattleFrontStepTest, NextStepRunsOnTheTickAfterTheStepTime)
{
    start({GetParam().actions});
    WKLegioBattleFront* front = lane(0);
    front->round();
    EXPECT_EQ(front->getRoundStep(), GetParam().stepsTaken);
    EXPECT_EQ(ticksToNextStep(front), GetParam().ticks);
}

INSTANTIATE_TEST_SUITE_P(Steps, WKLegioBattleFrontStepTest, testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKLegioBattleFrontTest, LaneIsIdleUntilItsFirstStep)
{
    start({"上阵|攻方|1|100;"});
    // 100 ticks are four seconds, longer than a lone enter lasts, yet nothing happens: it is
    // round() that starts a lane.
    tick(lane(0), 100);
    EXPECT_EQ(lane(0)->getRoundStep(), 0);
    EXPECT_EQ(lane(0)->getActionTime(), 0);
}

// --- Enter and attacks ---

TEST_F(WKLegioBattleFrontTest, EnterPairChargesBothTroopsToTheFront)
{
    // The last field is a place on the lane, and the troops stop 98 short of it on their own side:
    // 100 − 98 = 2 for the attacker, 150 + 98 = 248 for the defender. With x = 0.8 × position +
    // 332 that gives 333.6 and 530.4.
    start({"上阵|攻方|1|100;上阵|守方|1|150;"});
    lane(0)->round();
    WKLegioBattleTroop* attacker = lane(0)->getCurAttTroop();
    WKLegioBattleTroop* defender = lane(0)->getCurDefTroop();
    EXPECT_EQ(attacker->getParent(), lane(0));
    EXPECT_EQ(defender->getParent(), lane(0));
    EXPECT_NEAR(attacker->getX(), 333.6, 0.01);  // position 2
    EXPECT_NEAR(defender->getX(), 530.4, 0.01);  // position 248
    EXPECT_EQ(attacker->getWordLabel()->getString(), "刘备部队的勇士跟我上，消灭敌军！");
    // The waiting-room figures of troop 1 of each side leave the field; the second defender's
    // stays (the fixture's positions place one attacker and two defenders).
    ASSERT_EQ(view_->getAttWaitTroops()->count(), 1u);
    ASSERT_EQ(view_->getDefWaitTroops()->count(), 2u);
    EXPECT_NE(static_cast<engine::Node*>(view_->getDefWaitTroops()->objectAtIndex(1))->getParent(), nullptr);
    EXPECT_EQ(static_cast<engine::Node*>(view_->getAttWaitTroops()->objectAtIndex(0))->getParent(), nullptr);
    EXPECT_EQ(static_cast<engine::Node*>(view_->getDefWaitTroops()->objectAtIndex(0))->getParent(), nullptr);
    EXPECT_FLOAT_EQ(lane(0)->getActionTime(), 2);
}

TEST_F(WKLegioBattleFrontTest, EnterBeyondTheLaneStandsAtItsEnd)
{
    // The sent places are the limits of an int, so they have to be held to the lane before the
    // offset of 98 is applied, or the sum would overflow. The results -98 and 298 are what places
    // 0 and 200 give.
    start({"上阵|攻方|1|-2147483648;上阵|守方|1|2147483647;"});
    lane(0)->round();
    EXPECT_NEAR(lane(0)->getCurAttTroop()->getX(), 253.6, 0.01);  // position -98
    EXPECT_NEAR(lane(0)->getCurDefTroop()->getX(), 570.4, 0.01);  // position 298
}

struct AdvanceCase {
    const char* name;
    unsigned destroyed;  // the attacker's first armies at 0 hp
    // The number after 攻击 is the army that is hit: 14 and 17 are the attacker's first armies in
    // its second and third rank, 21 is the defender's first. With 伤害 the attacker closes up over
    // lost ranks, with 士兵 it stays where it is.
    const char* attack;
    float attackerX;
};

// Attacker x = 0.8 × position + 332 on lane 0.
const AdvanceCase kAdvanceCases[] = {
    {"NoneLost", 0, "攻击|11|伤害|10|100", 333.6f},
    {"TwoLostIsNoRank", 2, "攻击|14|伤害|10|100", 333.6f},
    {"FrontRankLost", 3, "攻击|14|伤害|10|100", 373.6f},
    {"TwoRanksLost", 6, "攻击|17|伤害|10|100", 413.6f},
    {"AllLost", 9, "攻击|21|伤害|10|100", 453.6f},
    {"SoldiersIgnoreTheAdvance", 3, "攻击|14|士兵|10|100", 333.6f},
};

class WKLegioBattleFrontAdvanceTest : public WKLegioBattleFrontTest,
                                      public testing::WithParamInterface<AdvanceCase> {};

TEST_P(WKLegioBattleFrontAdvanceTest, TroopAdvancesFiftyForEveryRankLost)
{
    start({std::string("上阵|攻方|1|100;上阵|守方|1|100;") + GetParam().attack + ";"});
    WKLegioBattleFront* front = lane(0);
    front->round();
    WKLegioBattleTroop* attacker = front->getCurAttTroop();
    // Three armies in list order make a rank, so places 0 to 2 are the front one. The hp is
    // cleared while the enter pair still runs, before the attack starts on tick 51.
    for (unsigned k = 0; k < GetParam().destroyed; ++k) army(attacker, k)->setCurHp(0);
    tick(front, 51);
    // Each lost rank moves the position by 50 and so x by 40: two ranks give 2 + 100 = 102 and 0.8
    // × 102 + 332 = 413.6. Two lost armies leave the rank standing, and x stays at 333.6.
    EXPECT_NEAR(attacker->getX(), GetParam().attackerX, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Ranks, WKLegioBattleFrontAdvanceTest, testing::ValuesIn(kAdvanceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKLegioBattleFrontTest, DamageLowersTheHitArmyAndFloatsTheLoss)
{
    // 伤害 takes hp from the named army and 士兵 adds to it. Army 23 goes from 900 to 600, army 12
    // from 400 to 450.
    start({"上阵|攻方|1|100;上阵|守方|1|100;攻击|23|伤害|300|100;攻击|12|士兵|50|100;攻击|22|伤害|0|100;"});
    WKLegioBattleFront* front = lane(0);
    front->round();
    // The enter pair fills 50 ticks, so the first attack runs on tick 51 and changes the hp on
    // that same tick. The later ones follow 16 ticks apart.
    tick(front, 51);
    WKLegioBattleArmy* hit = army(front->getCurDefTroop(), 2);
    EXPECT_EQ(hit->getCurHp(), 600);
    EXPECT_EQ(lastLabelOf(hit), "-300");
    EXPECT_EQ(front->getCurAttTroop()->getActionType(), 2);
    tick(front, 16);
    WKLegioBattleArmy* gained = army(front->getCurAttTroop(), 1);
    EXPECT_EQ(gained->getCurHp(), 450);
    EXPECT_EQ(lastLabelOf(gained), "+50");
    tick(front, 16);
    // A loss of 0 is not negative, so it floats with a plus like a gain.
    EXPECT_EQ(lastLabelOf(army(front->getCurDefTroop(), 1)), "+0");
}

struct HpLimitCase {
    const char* name;
    const char* action;  // on the defender's third army, 900 hp
    int hp;
};

// 900 − (−2147483648) and 900 + 2147483647 both pass the greatest int and are held at 2147483647.
// The other two fit without being held: 900 − 2147483647 = −2147482747 and 900 − 2147483648 =
// −2147482748. Hp is not raised to zero, so an army can go far below it.
const HpLimitCase kHpLimitCases[] = {  // 900 plus or minus the sent value, held within an int
    {"LeastDamageHeldAtTheTop", "攻击|23|伤害|-2147483648|100;", 2147483647},
    {"GreatestDamage", "攻击|23|伤害|2147483647|100;", -2147482747},
    {"GreatestGainHeldAtTheTop", "攻击|23|士兵|2147483647|100;", 2147483647},
    {"LeastGainHeldAtTheBottom", "攻击|23|士兵|-2147483648|100;", -2147482748},
};

class WKLegioBattleFrontHpLimitTest : public WKLegioBattleFrontTest,
                                      public testing::WithParamInterface<HpLimitCase> {};

TEST_P(WKLegioBattleFrontHpLimitTest, HpStaysWithinAnIntBothWays)
{
    start({std::string("上阵|攻方|1|100;上阵|守方|1|100;") + GetParam().action});
    WKLegioBattleFront* front = lane(0);
    front->round();
    tick(front, 51);
    EXPECT_EQ(army(front->getCurDefTroop(), 2)->getCurHp(), GetParam().hp);
}

INSTANTIATE_TEST_SUITE_P(Values, WKLegioBattleFrontHpLimitTest, testing::ValuesIn(kHpLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Wins and withdrawals ---

TEST_F(WKLegioBattleFrontTest, WinRemovesTheLoserAndReportsTheStreak)
{
    start({"上阵|攻方|1|100;上阵|守方|1|100;胜利|攻方|1;"});
    WKLegioBattleFront* front = lane(0);
    front->round();
    // The reference keeps the troop alive for the checks after the lane has removed it.
    engine::Ref<WKLegioBattleTroop> loser = front->getCurDefTroop();
    tick(front, 51);
    EXPECT_EQ(loser->getParent(), nullptr);
    EXPECT_EQ(front->getCurDefTroop(), loser.get());  // no second defender on this lane
    EXPECT_EQ(front->getCurAttTroop()->getWinStreak(), 1);
    ASSERT_EQ(view_->getStreakList()->count(), 1u);
    auto* entry = static_cast<engine::Dictionary*>(view_->getStreakList()->objectAtIndex(0));
    // Name and streak are both stored as strings, so the count is compared as text.
    EXPECT_STREQ(static_cast<engine::String*>(entry->objectForKey("name"))->getCString(), "刘备");
    EXPECT_STREQ(static_cast<engine::String*>(entry->objectForKey("streak"))->getCString(), "1");
    EXPECT_EQ(front->getDetailReportIndex(), 1);
    ASSERT_EQ(view_->getMsgList()->count(), 1u);
    // The message counts lanes from one, so lane 0 reads 第1路.
    EXPECT_EQ(static_cast<engine::LabelTTF*>(view_->getMsgList()->objectAtIndex(0))->getString(), "第1路");
}

TEST_F(WKLegioBattleFrontTest, NextTroopOfTheLosingSideBecomesCurrentWithoutAppearing)
{
    start({"上阵|攻方|1|100;上阵|守方|1|100;胜利|守方|1;"
           "上阵|攻方|2|100;"});
    WKLegioBattleFront* front = lane(0);
    ASSERT_EQ(front->getAttArmys()->count(), 2u);
    front->round();
    // The win runs on tick 51 and makes the second attacker current at once. That troop joins the
    // lane only with its own enter, after the win's 50 ticks, so being current does not mean being
    // on the lane.
    tick(front, 51);
    EXPECT_EQ(front->getCurAttTroop()->getArmyName(), "关羽");
    EXPECT_EQ(front->getCurAttTroop()->getParent(), nullptr);
    EXPECT_EQ(front->getAttArmysIndex(), 2);
    tick(front, 51);
    EXPECT_EQ(front->getCurAttTroop()->getParent(), front);
}

TEST_F(WKLegioBattleFrontTest, WithdrawalTakesFourSecondsAndLeavesAfterThree)
{
    start({"上阵|攻方|1|100;上阵|守方|1|100;连胜|守方;上阵|守方|2|100;"});
    WKLegioBattleFront* front = lane(0);
    front->round();
    tick(front, 51);
    // Held by a reference, because the lane replaces its current defender while the leaving troop
    // is still being checked.
    engine::Ref<WKLegioBattleTroop> leaving = front->getCurDefTroop();
    EXPECT_EQ(leaving->getActionType(), 1);
    EXPECT_NEAR(leaving->getX(), 570.4, 0.01);  // position 298
    // The leaving runs on harness frames: 72/25 = 2.88 s is just before the three seconds, 76/25 =
    // 3.04 s just after. The lane is not ticked meanwhile, so the step still has its full 4 s
    // ahead and the next one comes on tick 101.
    harness_.stepFrames(72, 1.0f / 25);         // 2.88 s
    EXPECT_EQ(leaving->getParent(), front);
    harness_.stepFrames(4, 1.0f / 25);
    EXPECT_EQ(leaving->getParent(), nullptr);
    EXPECT_EQ(front->getCurDefTroop()->getArmyName(), "夏侯惇");
    EXPECT_EQ(ticksToNextStep(front), 101);
}

// --- Lane changes ---

TEST_F(WKLegioBattleFrontTest, DueChangeRebuildsTheSourceTroopOnThisLane)
{
    // The last field of 换路 is the change's number: it is due when the view's change counter has
    // reached it. The troop is named by side and index and is found on the lane where it stands,
    // here lane 1.
    start({"换路|攻方|2|100|1;", "上阵|攻方|2|100;上阵|守方|2|100;攻击|12|伤害|100|100;"});
    lane(1)->round();
    // 50 ticks of entering, the attack on tick 51 and its 16 ticks after that, so army 12 has lost
    // 100 hp before its troop changes lanes.
    tick(lane(1), 51 + 16);
    WKLegioBattleTroop* source = lane(1)->getCurAttTroop();
    ASSERT_EQ(source->getParent(), lane(1));
    lane(0)->round();
    WKLegioBattleTroop* moved = lane(0)->getCurAttTroop();
    ASSERT_NE(moved, nullptr);
    EXPECT_NE(moved, source);
    EXPECT_EQ(moved->getParent(), lane(0));
    EXPECT_EQ(moved->getArmyName(), "关羽");
    EXPECT_EQ(moved->getFrontIndex(), 0);
    EXPECT_EQ(moved->getAttLv(), 3);
    EXPECT_EQ(moved->getDefLv(), 4);
    // The new troop takes over the hp that lane 1's hit left instead of starting full, and its
    // armies keep their indices.
    EXPECT_EQ(army(moved, 1)->getCurHp(), 800);
    EXPECT_EQ(army(moved, 1)->getIndex(), 12);
    EXPECT_EQ(source->getParent(), nullptr);
    EXPECT_TRUE(lane(0)->getIsWaitForChangeFront());
    EXPECT_EQ(lane(0)->getRoundStep(), 1);
}

TEST_F(WKLegioBattleFrontTest, UndueChangeWaitsUntilTheCounterReachesIt)
{
    start({"换路|守方|2|100|2;", "上阵|攻方|2|100;上阵|守方|2|100;攻击|12|伤害|100|100;"});
    lane(1)->round();
    lane(0)->round();
    EXPECT_EQ(lane(0)->getRoundStep(), 0);
    EXPECT_TRUE(lane(0)->isHoldingChange());
    // Time alone does not release a held change, and while it is held its step is not counted. The
    // lane looks at the view's counter again on each tick, so the change runs on the first tick
    // after the counter reaches 2.
    tick(lane(0), 30);
    EXPECT_EQ(lane(0)->getRoundStep(), 0);
    view_->setChangeFrontIndex(2);
    tick(lane(0), 1);
    EXPECT_EQ(lane(0)->getRoundStep(), 1);
    EXPECT_EQ(lane(0)->getCurDefTroop()->getArmyName(), "夏侯惇");
}

TEST_F(WKLegioBattleFrontTest, FinishingLaneReleasesTheNextChange)
{
    start({"换路|攻方|2|100|1;", "上阵|攻方|2|100;上阵|守方|2|100;"});
    lane(1)->round();
    lane(0)->round();
    // The change takes no time, so two ticks are enough for the lane to run out of actions and
    // finish. That moves the counter from 1 to 2, which lets a change numbered 2 run, and clears
    // the waiting flag.
    tick(lane(0), 2);
    EXPECT_EQ(view_->getChangeFrontIndex(), 2);
    EXPECT_FALSE(lane(0)->getIsWaitForChangeFront());
    EXPECT_EQ(view_->getFrontEnd(), 1);
}

TEST_F(WKLegioBattleFrontTest, TwoChangesOnOneLaneDoNotWaitForEver)
{
    start({"换路|攻方|2|100|1;换路|攻方|2|100|2;", "上阵|攻方|2|100;上阵|守方|2|100;"});
    lane(1)->round();
    lane(0)->round();
    // Lane 0 has carried out change 1 but cannot finish while it holds change 2, and its own
    // finish would be what moves the counter on. The finish of lane 1 has to end this standstill.
    tick(lane(0), 5);
    EXPECT_TRUE(lane(0)->isHoldingChange());
    // The enter pair needs 50 ticks; by tick 52 the lane has found no further action and finished.
    tick(lane(1), 52);  // lane 1 finishes
    ASSERT_TRUE(lane(1)->isFinished());
    tick(lane(0), 3);
    EXPECT_TRUE(lane(0)->isFinished());
    EXPECT_FALSE(view_->getResultBtn()->isEnabled());  // the replay ended
}

// --- The end ---

TEST_F(WKLegioBattleFrontTest, LastLaneToFinishEndsTheReplayOnce)
{
    // Two lanes have actions and are counted; the empty one between them is not.
    start({"攻击|21|伤害|1|100;", "", "攻击|21|伤害|1|100;攻击|21|伤害|1|100;"});
    lane(0)->round();
    lane(2)->round();
    tick(lane(0), 17);
    EXPECT_TRUE(lane(0)->isFinished());
    EXPECT_EQ(view_->getFrontEnd(), 1);
    EXPECT_TRUE(view_->getResultBtn()->isEnabled());
    // Two attacks of 16 ticks make 32, and one more tick lets the lane finish. The result button
    // turning disabled is the sign that the replay has ended; it was still enabled when lane 0
    // finished.
    tick(lane(2), 33);
    EXPECT_TRUE(lane(2)->isFinished());
    EXPECT_FALSE(view_->getResultBtn()->isEnabled());
    EXPECT_FALSE(lane(1)->isFinished());  // a lane without actions is not waited for
    // The last lane ends the replay instead of adding itself, so with two counted lanes the number
    // stays at 1.
    EXPECT_EQ(view_->getFrontEnd(), 1);
}

}  // namespace
