/*
 * Checks the battle view from layout to result screen: the order and totals of the armies, the
 * pace of the rounds, the splash before a tactic, the speed and skip buttons, and the tutorial's
 * hooks. A test usually stores a speed, starts a report with playRounds or play, then drives the
 * view with ticks and watches the round index. Two clocks matter: ticks advance the main line,
 * schedulerSeconds lets delays and fades run. The speed works through a time scale shared by the
 * whole scheduler, so many tests check that it returns to 1 and that countdowns elsewhere are not
 * hurried.
 */
#include "battle/WKSingleBattleView.h"

#include "battle/CWTexture2DCache.h"
#include "battle/WKSingleBattleResultView.h"
#include "battleViewFixture.h"
#include "widgets/WKBattleTimerLabel.h"
#include "widgets/WKCommonTimerObserver.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKLabelCommonTimer.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

class WKSingleBattleViewTest : public battletest::BattleViewFixture {
protected:
    std::vector<int> armyOrder() const
    {
        std::vector<int> order;
        for (engine::Object* object : *view_->getArmyArray())
            order.push_back(static_cast<WKSingleBattleArmy*>(object)->getIndex());
        return order;
    }

    // Also checks in passing that a result screen lies at z-order 3.
    int resultScreens() const
    {
        int count = 0;
        for (engine::Node* child : view_->getChildren())
            if (dynamic_cast<WKSingleBattleResultView*>(child)) {
                EXPECT_EQ(child->getZOrder(), 3);
                ++count;
            }
        return count;
    }

    // The view reads this setting when it starts, so a test has to store it before it calls
    // playRounds.
    static void storeSpeed(int speed) { engine::UserDefault::sharedUserDefault()->setIntegerForKey("singlebattle_speed", speed); }

    // Ticks until the round index moves past `index` (at most `limit`); the count of ticks.
    int ticksUntilRound(int index, int limit = 200)
    {
        // Runs one tick at a time, so the returned count is exact. The result is -1 when the limit
        // is reached, which some tests expect on purpose.
        for (int tick = 1; tick <= limit; ++tick) {
            ticks(1);
            if (view_->getRoundIndex() > index) return tick;
        }
        return -1;
    }
};

TEST_F(WKSingleBattleViewTest, BattleIsLaidOutOnItsOwnDesignWhateverTheCallerPasses)
{
    playRounds("");
    EXPECT_EQ(view_->getDesignSize(), engine::Size(1380, 768));
    EXPECT_EQ(view_->getRenderLayer()->getContentSize(), engine::Size(1380, 768));
    EXPECT_EQ(view_->getUiLayer()->getParent(), view_.get());
    // One below the result screen's 3, so the result covers the buttons and bars.
    EXPECT_EQ(view_->getUiLayer()->getZOrder(), 2);
    EXPECT_EQ(view_->getFillAlpha(), 255);
    EXPECT_FLOAT_EQ(view_->get_update_interval(), 0.04f);
}

// Slots 0 to 8 become armies 11 to 19 for the attacker and 21 to 29 for the defender. The
// attacker's slots 0, 3 and 6 come out as 17, 14, 11, so slot 6 is the upper one. The last case
// passes the slots unsorted and shows that the order in the record does not matter.
TEST_F(WKSingleBattleViewTest, ArmiesAreSortedUpperRowsFirstAttackersBeforeDefenders)
{
    const struct {
        const char* name;
        std::vector<int> attackerSlots;
        std::vector<int> defenderSlots;
        std::vector<int> order;
    } cases[] = {
        {"AttackerColumn", {0, 3, 6}, {}, {17, 14, 11}},
        {"AttackerDiagonal", {0, 4, 8}, {}, {11, 15, 19}},
        {"DefenderRow", {}, {0, 3}, {21, 24}},
        {"BothSides", {8, 0}, {3, 0}, {11, 19, 21, 24}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<battletest::SlotRecord> attackers;
        std::vector<battletest::SlotRecord> defenders;
        for (int slot : row.attackerSlots) attackers.push_back({slot, "关羽", 1302, 900, 900, "guanyu"});
        for (int slot : row.defenderSlots) defenders.push_back({slot, "曹操", 1302, 600, 500, "caocao"});
        ASSERT_NE(play(battletest::battleReply("", attackers, defenders)), nullptr);
        EXPECT_EQ(armyOrder(), row.order);
        EXPECT_EQ(view_->getmaxplayertotalhp(), 900 * static_cast<int>(row.attackerSlots.size()));
        // The defenders have 500 soldiers left of 600; the total is made of the maximum, not of
        // what is left.
        EXPECT_EQ(view_->getmaxothertotalhp(), 600 * static_cast<int>(row.defenderSlots.size()));
    }
}

TEST_F(WKSingleBattleViewTest, SideWithoutArmiesShowsAnEmptyBar)
{
    ASSERT_NE(play(battletest::battleReply("", battletest::defaultAttackers(), {})), nullptr);
    // The bars are read after a tick, which brings them up to the armies' present hp.
    ticks(1);
    // The child with tag 1 is the fill of the bar. This side's maximum is 0, so its bar has to
    // come out as 0 without a division by that total.
    EXPECT_FLOAT_EQ(view_->getothercao()->getChildByTag(1)->getScaleX(), 0);
    EXPECT_FLOAT_EQ(view_->getplayercao()->getChildByTag(1)->getScaleX(), 1);
}

TEST_F(WKSingleBattleViewTest, BarsFollowTheSoldiersLeft)
{
    playRounds("");
    army(21)->setHp(450);
    ticks(1);
    EXPECT_EQ(view_->getnowothertotalhp(), 450 + 1600 + 900);
    // The defenders' maximum is 900 + 1600 + 900 = 3400, and 2950 of them are left. The scale is
    // negative because this bar is drawn mirrored.
    EXPECT_FLOAT_EQ(view_->getothercao()->getChildByTag(1)->getScaleX(), -2950.0f / 3400);
}

struct TotalsCase {
    const char* name;
    std::vector<battletest::SlotRecord> attackers;
    std::vector<battletest::SlotRecord> defenders;
    // Wider than an int on purpose: two armies at the int maximum together no longer fit into one.
    long long attackerMax;
    long long defenderMax;
    float attackerBar;  // the fill's scale: the soldiers left over the maximum, within 0 and 1
    float defenderBar;  // drawn mirrored, so 0 to -1
};

// Totals worked out by hand: 2,147,483,647 twice is 4,294,967,294; 2,000,000,000 twice is
// 4,000,000,000.
const TotalsCase kTotalsCases[] = {
    {"ArmiesAtTheIntMaximum",
     {{0, "关羽", 1302, 2147483647, 2147483647, "guanyu"}, {4, "张飞", 1202, 2147483647, 2147483647, "zhangfei"}},
     {{0, "曹操", 1302, 2147483647, 2147483647, "caocao"}, {1, "许褚", 1302, 2147483647, 2147483647, "xuchu"}},
     4294967294LL, 4294967294LL, 1.0f, -1.0f},
    {"TwoArmiesOfTwoBillionHalfLeft",
     {{0, "关羽", 1302, 2000000000, 1000000000, "guanyu"}, {4, "张飞", 1202, 2000000000, 1000000000, "zhangfei"}},
     {{0, "曹操", 1302, 2000000000, 2000000000, "caocao"}, {1, "许褚", 1302, 2000000000, 2000000000, "xuchu"}},
     4000000000LL, 4000000000LL, 0.5f, -1.0f},
    {"SoldiersPastTheirMaximumFillTheBarOnly",
     {{0, "关羽", 1302, 900, 2147483647, "guanyu"}},
     {{0, "曹操", 1302, 600, 1200, "caocao"}},
     900, 600, 1.0f, -1.0f},
    {"ANegativeMaximumShowsAnEmptyBar",
     {{0, "关羽", 1302, -900, 900, "guanyu"}},
     {{0, "曹操", 1302, 600, -600, "caocao"}},
     -900, 600, 0.0f, 0.0f},
};

// WithParamInterface adds the rows to a fixture that is already a gtest Test, so the helpers above
// stay usable.
class WKSingleBattleViewTotalsTest : public WKSingleBattleViewTest, public testing::WithParamInterface<TotalsCase> {};

// The scale is the soldiers left over the maximum, held within 0 and 1. 1200 of 600 would be 2 and
// shows as a full bar; 900 of -900 would be -1 and shows as an empty one, as does -600 of 600.
TEST_P(WKSingleBattleViewTotalsTest, SidesAreSummedWideAndTheirBarsStayWithinWhole)
{
    ASSERT_NE(play(battletest::battleReply("", GetParam().attackers, GetParam().defenders)), nullptr);
    ticks(1);
    EXPECT_EQ(view_->getmaxplayertotalhp(), GetParam().attackerMax);
    EXPECT_EQ(view_->getmaxothertotalhp(), GetParam().defenderMax);
    EXPECT_FLOAT_EQ(view_->getplayercao()->getChildByTag(1)->getScaleX(), GetParam().attackerBar);
    EXPECT_FLOAT_EQ(view_->getothercao()->getChildByTag(1)->getScaleX(), GetParam().defenderBar);
}

INSTANTIATE_TEST_SUITE_P(Armies, WKSingleBattleViewTotalsTest, testing::ValuesIn(kTotalsCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct SpeedCase {
    const char* name;
    int speed;
    float factor;
    // 7 divided by the growth per tick, rounded up. Speed 1 grows by 0.16 and 7 / 0.16 is 43.75,
    // so 44 ticks; speed 2 grows by 0.2 and needs 35; speed 3 by 0.28 and needs 25; speed 4 by
    // 0.32, where 21.875 becomes 22.
    int ticksToFirstRound;
};

// The counter grows by 0.16 times the factor each tick and plays a round at 7.
const SpeedCase kSpeedCases[] = {
    {"Speed1", 1, 1.0f, 44},
    {"Speed2", 2, 1.25f, 35},
    {"Speed3", 3, 1.75f, 25},
    {"Speed4", 4, 2.0f, 22},
};

class WKSingleBattleViewSpeedTest : public WKSingleBattleViewTest, public testing::WithParamInterface<SpeedCase> {};

TEST_P(WKSingleBattleViewSpeedTest, FirstRoundIsPlayedOnItsTick)
{
    storeSpeed(GetParam().speed);
    playRounds("攻击|12|21|普通|21|伤害|1;攻击|21|12|普通|12|伤害|1;");
    EXPECT_EQ(view_->getSpeed(), GetParam().speed);
    EXPECT_FLOAT_EQ(timeScale(), GetParam().factor);
    EXPECT_EQ(ticksUntilRound(0), GetParam().ticksToFirstRound);
    // The second round takes as many ticks as the first, so the wait begins anew after a round is
    // played.
    EXPECT_EQ(ticksUntilRound(1), GetParam().ticksToFirstRound);
}

INSTANTIATE_TEST_SUITE_P(Speeds, WKSingleBattleViewSpeedTest, testing::ValuesIn(kSpeedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKSingleBattleViewTest, RoundAfterARallyWaitsLonger)
{
    storeSpeed(1);
    playRounds("攻击|12|21|鼓舞|21|伤害|1;攻击|21|12|普通|12|伤害|1;");
    EXPECT_EQ(ticksUntilRound(0), 44);
    // The rally in the round before costs 13 ticks more: 57 ticks add up to 9.12, where 44 give
    // 7.04.
    EXPECT_EQ(ticksUntilRound(1), 57);
}

TEST_F(WKSingleBattleViewTest, ActingArmyHasTheTurn)
{
    storeSpeed(1);
    playRounds("攻击|21|12|普通|12|伤害|1;");
    // Plays the first round, which hands the turn to its actor, 21, and not to its target.
    ticksUntilRound(0);
    EXPECT_TRUE(army(21)->getHasTurn());
    EXPECT_FALSE(army(12)->getHasTurn());
    EXPECT_TRUE(army(21)->getCircle()->isVisible());
}

TEST_F(WKSingleBattleViewTest, ClosingDelayOpensTheResultScreenAndPutsTheSpeedBack)
{
    const struct {
        const char* name;
        int speed;
        float delay;  // scheduler seconds: 0.16 times the factor, plus 2
    } cases[] = {{"Speed1", 1, 2.16f}, {"Speed4", 4, 2.32f}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        storeSpeed(row.speed);
        playRounds("");
        // With no rounds to play, the first tick ends the battle and starts the closing delay.
        ticks(1);
        EXPECT_TRUE(view_->hasEnded());
        // Stops 0.05 short of the delay; the next 0.06 passes it by 0.01, which pins the moment
        // from both sides.
        schedulerSeconds(row.delay - 0.05f);
        EXPECT_EQ(resultScreens(), 0);
        schedulerSeconds(0.06f);
        EXPECT_EQ(resultScreens(), 1);
        EXPECT_FLOAT_EQ(timeScale(), 1);
        // The main line is stopped as well, so no further tick can end the battle a second time.
        EXPECT_FALSE(view_->isScheduled(engine::selector<engine::ScheduleSelector>(&WKSingleBattleView::mainLine)));
    }
}

TEST_F(WKSingleBattleViewTest, TacticSplashFreezesTheBattleForOneSecond)
{
    storeSpeed(1);
    playRounds("战法|15|22|2|22|伤害|100;");
    // The 44th tick, which would play the round, brings up the splash instead, so the index does
    // not move and the helper gives -1.
    EXPECT_EQ(ticksUntilRound(0, 44), -1);
    ASSERT_NE(view_->getChildByTag(777), nullptr);
    EXPECT_EQ(view_->getRoundIndex(), 0);
    // Keeps the sprites themselves and their places. A frame drawn during the splash would replace
    // or move them, and the comparison below would show it.
    std::vector<engine::Node*> frame = view_->getRenderLayer()->getChildren();
    std::vector<engine::Point> places;
    for (engine::Node* sprite : frame) places.push_back(sprite->getPosition());

    schedulerSeconds(0.95f);
    EXPECT_EQ(view_->getRenderLayer()->getChildren(), frame);
    for (size_t i = 0; i < frame.size(); ++i) EXPECT_EQ(frame[i]->getPosition(), places[i]);
    EXPECT_EQ(view_->getRoundIndex(), 0);
    ASSERT_NE(view_->getChildByTag(777), nullptr);

    // Together 1.01 seconds, just past the end of the splash.
    schedulerSeconds(0.06f);
    EXPECT_EQ(view_->getChildByTag(777), nullptr);
    // The wait was already over before the splash, so the round is played on the very next tick.
    EXPECT_EQ(ticksUntilRound(0, 1), 1);
}

TEST_F(WKSingleBattleViewTest, SplashOfAnUnnamedGeneralIsTransparentWithAPlateInsideTheScreen)
{
    storeSpeed(1);
    playRounds("战法|22|15|2|15|伤害|100;");
    ticksUntilRound(0, 44);
    auto* splash = dynamic_cast<engine::LayerColor*>(view_->getChildByTag(777));
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->getFillAlpha(), 0);
    // Just the plate: an unnamed general has no picture, and the layer leaves the battle visible.
    // A named one darkens the screen and has two children.
    ASSERT_EQ(splash->getChildrenCount(), 1u);
    engine::Node* plate = splash->getChildren()[0];
    EXPECT_GE(plate->getPositionX(), 0);
    // The right edge needs the scaled width, because the plate may be drawn smaller than its
    // content size.
    EXPECT_LE(plate->getPositionX() + plate->getContentSize().width * plate->getScaleX(),
              splash->getContentSize().width);
    // The plate stands over its army: the army's point turned to the screen's upward y, 150 higher.
    EXPECT_FLOAT_EQ(plate->getPositionY(), 768 - army(22)->getPos().y + 150);
}

TEST_F(WKSingleBattleViewTest, SplashOfANamedGeneralDarkensTheScreen)
{
    storeSpeed(1);
    // The report gets its own attackers here, with 关羽 in slot 0, who becomes army 11 and acts in
    // the round.
    ASSERT_NE(play(battletest::battleReply("战法|11|21|2|21|伤害|100;", {{0, "关羽", 1302, 900, 900, "guanyu"}},
                                           battletest::defaultDefenders())),
              nullptr);
    ticksUntilRound(0, 44);
    auto* splash = dynamic_cast<engine::LayerColor*>(view_->getChildByTag(777));
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->getFillAlpha(), 128);
    EXPECT_EQ(splash->getChildrenCount(), 2u);  // the general's picture and the banner
}

TEST_F(WKSingleBattleViewTest, SplashIsShownOncePerPlayback)
{
    storeSpeed(1);
    playRounds("战法|15|22|2|22|伤害|100;");
    ticksUntilRound(0, 44);
    // The mark is kept on the round itself. The tick after the splash comes to the same round
    // again, and without the mark it would show the splash once more instead of playing it.
    EXPECT_TRUE(view_->getReport()->getRounds()[0]->getSplashShown());
    schedulerSeconds(1.01f);
    ticks(1);
    EXPECT_EQ(view_->getRoundIndex(), 1);
    EXPECT_EQ(view_->getChildByTag(777), nullptr);
}

TEST_F(WKSingleBattleViewTest, SpeedButtonCyclesAndIsRemembered)
{
    playRounds("");
    // A key that was never stored gives speed 2, unlike a stored value out of range, which gives
    // 1.
    EXPECT_EQ(view_->getSpeed(), 2);  // never stored
    const struct {
        int speed;
        float factor;
    } steps[] = {{3, 1.75f}, {4, 2.0f}, {1, 1.0f}, {2, 1.25f}};
    // Four presses go once around, from 4 back to 1 and on to 2; the new speed is stored at each
    // press.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.speed);
        view_->speed(view_->getSpeedBtn());
        EXPECT_EQ(view_->getSpeed(), step.speed);
        EXPECT_FLOAT_EQ(timeScale(), step.factor);
        EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getIntegerForKey("singlebattle_speed"), step.speed);
    }
    // One more press leaves 3 in the settings, and the battle started next has to pick it up.
    view_->speed(view_->getSpeedBtn());
    playRounds("");
    EXPECT_EQ(view_->getSpeed(), 3);
}

TEST_F(WKSingleBattleViewTest, StoredSpeedOutsideOneToFourIsIgnored)
{
    storeSpeed(7);
    playRounds("");
    // Falls back to 1, not to the 2 used when nothing is stored.
    EXPECT_EQ(view_->getSpeed(), 1);
    EXPECT_FLOAT_EQ(timeScale(), 1);
}

TEST_F(WKSingleBattleViewTest, SkipOpensTheResultOnceAndDisablesItself)
{
    playRounds("");
    engine::ControlButton* skip = view_->getResultBtn();
    ASSERT_NE(skip, nullptr);
    view_->end(skip);
    EXPECT_EQ(resultScreens(), 1);
    // The button that was pressed is passed to end(), which disables it; end(nullptr) below has no
    // button to disable.
    EXPECT_FALSE(skip->isEnabled());
    EXPECT_FLOAT_EQ(timeScale(), 1);
    ticks(1);
    // Longer than the closing delay at speed 2, which is 0.16 * 1.25 + 2 = 2.2 seconds, so the
    // battle's own end has had time to come. Neither that nor another call of end() may add a
    // second screen.
    schedulerSeconds(2.5f);
    view_->end(nullptr);
    EXPECT_EQ(resultScreens(), 1);
}

TEST_F(WKSingleBattleViewTest, RemovingTheViewPutsTheSpeedBack)
{
    storeSpeed(4);
    playRounds("攻击|12|21|普通|21|伤害|1;");
    EXPECT_FLOAT_EQ(timeScale(), 2);
    // The time scale belongs to the shared scheduler and outlives the view; left at 2, it would
    // speed up whatever comes after the battle.
    view_->removeFromParent();
    EXPECT_FLOAT_EQ(timeScale(), 1);
}

TEST_F(WKSingleBattleViewTest, ViewAddedBackPlaysAtItsSpeedAgain)
{
    storeSpeed(4);
    playRounds("攻击|12|21|普通|21|伤害|1;");
    // Holds the view through its removal from the scene, so that it can be added again.
    engine::Ref<WKSingleBattleView> keep = view_;
    view_->removeFromParent();
    EXPECT_FLOAT_EQ(timeScale(), 1);
    harness_.scene()->addChild(view_.get());
    // Entering the scene sets the scale again, so leaving and coming back are a matched pair.
    EXPECT_FLOAT_EQ(timeScale(), 2);
}

TEST_F(WKSingleBattleViewTest, RecordStoredWhileABattlePlaysLeavesThatBattleAlone)
{
    playRounds("攻击|12|21|普通|21|伤害|1;");
    WKSingleBattleReport* playing = view_->getReport();
    ASSERT_NE(playing, nullptr);
    XmlParser parser;
    ASSERT_TRUE(parser.parse(battletest::battleReply("")));
    WKPlayerDataManager::sharedInstance()->setSingleBattleXmlInfo(WKSingleBattleXmlInfo::create(parser.getDictionary()));
    // Empties the pool of objects waiting for release. If the view did not hold its record itself,
    // the record would be gone from here on.
    harness_.drain();  // the store no longer holds the record being played
    // More than the 35 ticks a round needs at the default speed 2.
    ticks(50);
    EXPECT_EQ(view_->getReport(), playing);
    EXPECT_EQ(view_->getRoundIndex(), 1) << "the battle's own round was played";
}

TEST_F(WKSingleBattleViewTest, OldViewLeavingAfterItsReplayKeepsTheNewSpeed)
{
    storeSpeed(3);
    playRounds("");
    // A replay puts the new view on the scene before the old one leaves, so two views share the
    // time scale for a moment.
    engine::Ref<WKSingleBattleView> old = view_;
    WKSingleBattleView* fresh = WKSingleBattleView::create(engine::Size(1380, 768), engine::Size(1024, 768));
    ASSERT_NE(fresh, nullptr);
    harness_.scene()->addChild(fresh);
    // The old view must not set the scale to 1 now, since the scale already belongs to the new
    // view. The new view still puts it back when it leaves.
    old->removeFromParent();
    EXPECT_FLOAT_EQ(timeScale(), 1.75f);
    fresh->removeFromParent();
    EXPECT_FLOAT_EQ(timeScale(), 1);
}

TEST_F(WKSingleBattleViewTest, BackgroundKeyGivesItsPicture)
{
    // Some keys borrow another picture, such as s1 with p5; others, such as s27, n2 and y1, are
    // their own picture's name.
    const struct {
        const char* key;
        const char* picture;
    } cases[] = {
        {"s1", "p5"},  {"s2", "c1"},   {"s4", "s9"},   {"s13", "s8"}, {"s21", "p3"},  {"s27", "s27"},
        {"s33", "s30"}, {"s50", "s35"}, {"s51", "s51"}, {"n2", "n2"},  {"y1", "y1"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(WKSingleBattleView::backgroundOfKey(row.key), row.picture);
    }
}

}  // namespace

namespace {

// A countdown that counts the ticker's strikes.
class StrikeCounter : public engine::Object, public WKCommonTimerObserver {
public:
    void update() override { ++strikes; }
    int strikes = 0;
};

// Given to the ticker as the function that names the node it runs under.
engine::Node* runningScene()
{
    return engine::Director::getInstance()->getRunningScene();
}

TEST_F(WKSingleBattleViewTest, CountdownsElsewhereKeepCountingSecondsOfTheClock)
{
    WKLabelCommonTimer::setParentSource(&runningScene);
    engine::Ref<StrikeCounter> countdown(new StrikeCounter());
    // Gives up the reference that came with new, so that the Ref alone holds the object at this
    // point.
    countdown->release();
    WKLabelCommonTimer::sharedInstance()->addLabel(countdown.get());
    storeSpeed(4);
    playRounds("攻击|12|21|普通|21|伤害|1;");
    ASSERT_FLOAT_EQ(timeScale(), 2);
    // One hundred steps of 0.01 are one second of the clock but two of the scheduler at speed 4. A
    // ticker that followed the scheduler would strike twice.
    for (int step = 0; step < 100; ++step) harness_.stepFrame(0.01f);  // one second of the clock
    EXPECT_EQ(countdown->strikes, 1);
    view_->removeFromParent();
    for (int step = 0; step < 100; ++step) harness_.stepFrame(0.01f);
    // Back at scale 1 the next second adds exactly one strike, so the correction must end together
    // with the battle.
    EXPECT_EQ(countdown->strikes, 2);
}

TEST_F(WKSingleBattleViewTest, LiveBattleCountdownsKeepCountingSecondsOfTheClock)
{
    // Starts at 10 and loses one for each second of the clock.
    engine::Ref<WKBattleTimerLabel> countdown(WKBattleTimerLabel::create(engine::Size(100, 20), 10, "actionLabel"));
    harness_.scene()->addChild(countdown.get());
    countdown->beginTime();
    storeSpeed(4);
    playRounds("攻击|12|21|普通|21|伤害|1;");
    ASSERT_FLOAT_EQ(timeScale(), 2);
    for (int step = 0; step < 100; ++step) harness_.stepFrame(0.01f);  // one second of the clock
    // Counting in scheduler time would leave 8 here.
    EXPECT_EQ(countdown->getNumberOfTime(), 9);
    view_->removeFromParent();
    for (int step = 0; step < 100; ++step) harness_.stepFrame(0.01f);
    EXPECT_EQ(countdown->getNumberOfTime(), 8);
    countdown->removeFromParent();
}

}  // namespace

namespace {

TEST_F(WKSingleBattleViewTest, PreloadsTheAnimationsItsReportNames)
{
    // Four rounds of different kinds, so that the list below can ask for the animation of each;
    // the names that begin with a number are those of the soldier figures.
    playRounds("Init|21|守护|产生;攻击|12|21|普通|21|伤害|1;战法|15|22|2|22|伤害|1;攻击|12|21|治疗|21|士兵|1;");
    CWTexture2DCache* cache = view_->getCache();
    for (const char* name : {"shouhu", "attack", "zhanfa", "heal", "1302_gongji", "1302_shouji", "1302_daiji",
                             "1202_gongji", "2101_daiji"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(cache->isAni2DExist(name));
    }
    EXPECT_TRUE(cache->isTex2DExist("1302.png"));
    // Loading follows the report: an effect that it does not mention is left out.
    EXPECT_FALSE(cache->isAni2DExist("stun"));  // no confusion in this report
}

}  // namespace

// --- The tutorial's hooks ---

namespace {

struct ScriptedCase {
    const char* name;
    const char* armyId;  // "armyInfo" / "armyid"; null: no army dictionary
    const char* script;  // the tutorial script running; null: none
    bool scripted;
    // Has a default, so rows with an ordinary dictionary can leave it out.
    bool armyAsText = false;  // "armyInfo" holds the id as a plain text, not a dictionary
};

void PrintTo(const ScriptedCase& c, std::ostream* os)
{
    *os << c.name;
}

// Either of two things makes a battle scripted: the army id 1230 or the tutorial script with the
// battle step. The last row holds the right id as a plain text, so the kind of object has to be
// checked before anything is looked up in it.
const ScriptedCase kScriptedCases[] = {
    {"TheTutorialsArmy", "1230", nullptr, true},
    {"AnyOtherArmy", "1231", nullptr, false},
    {"ThePlaySingleBattleStep", nullptr, "scriptedBattle", true},
    {"AnotherStep", nullptr, "heroViewStep", false},
    {"ArmyInfoThatIsNoDictionary", "1230", nullptr, false, true},
};

class WKSingleBattleViewScriptedTest : public WKSingleBattleViewTest, public testing::WithParamInterface<ScriptedCase> {
protected:
    WKSingleBattleViewScriptedTest()
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("battle");
        // The two portraits go into this folder. The test tells by the path of the loaded texture
        // which one the view chose, so both have to exist.
        std::filesystem::create_directories(folder_.folder() + "../../../wujiang");
        folder_.writePicture("../../../wujiang/player.png", 20, 20);
        folder_.writePicture("../../../wujiang/guanyu.png", 30, 30);
    }
};

TEST_P(WKSingleBattleViewScriptedTest, TutorialsBattleRunsByItselfAndEarnsNoMerit)
{
    const ScriptedCase& c = GetParam();
    engine::Dictionary* temp = WKPlayerDataManager::sharedInstance()->getTempInfo();
    if (c.armyId && c.armyAsText) {
        // What the player chose and the script have to be in place before playRounds, because the
        // view decides at its start whether the battle is scripted.
        temp->setObject(engine::String::create(c.armyId), "armyInfo");
    } else if (c.armyId) {
        engine::Dictionary* army = engine::Dictionary::create();
        army->setObject(engine::String::create(c.armyId), "armyid");
        temp->setObject(army, "armyInfo");
    }
    if (c.script) {
        ASSERT_TRUE(WKGuideManager::sharedInstance()->loadGuideFile(c.script));
    }
    // 4 differs from the scripted battle's 2, which shows that the script overrides the stored
    // speed.
    storeSpeed(4);
    ASSERT_NE(playRounds(""), nullptr);

    EXPECT_EQ(WKGuideManager::sharedInstance()->isPlaySingleBattle(), c.scripted);
    // In a scripted battle the player can neither skip nor change the speed.
    EXPECT_EQ(view_->getResultBtn()->isVisible(), !c.scripted);
    EXPECT_EQ(view_->getSpeedBtn()->isVisible(), !c.scripted);
    EXPECT_EQ(view_->getSpeed(), c.scripted ? 2 : 4);
    EXPECT_FLOAT_EQ(timeScale(), c.scripted ? 1.25f : 2.0f);
    ASSERT_NE(view_->getAttackHead()->getTexture(), nullptr);
    // The attacker's head is the player's picture in a scripted battle and the general's
    // otherwise.
    EXPECT_NE(view_->getAttackHead()->getTexture()->getPath().find(c.scripted ? "wujiang/player.png" : "wujiang/guanyu.png"),
              std::string::npos);
    // Set before the end, so that a 0 afterwards can come just from end() taking the merit away.
    view_->setJunGong(40);
    view_->end(nullptr);
    EXPECT_EQ(view_->getJunGong(), c.scripted ? 0 : 40);
}

INSTANTIATE_TEST_SUITE_P(Battles, WKSingleBattleViewScriptedTest, testing::ValuesIn(kScriptedCases),
                         [](const auto& info) { return std::string(info.param.name); });

class WKSingleBattleViewHeroStepTest : public WKSingleBattleViewTest {
protected:
    WKSingleBattleViewHeroStepTest()
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("battle");
        EXPECT_TRUE(guide()->loadGuideFile("heroViewStep"));
        std::filesystem::create_directories(folder_.folder() + "../../../general");
        folder_.writePicture("../../../general/guide_rect.png", 20, 20);
        // The step's own command makes it wait for the player's touch on the marked army.
        guide()->attachGuideNode(marked_);
    }

    static WKGuideManager* guide() { return WKGuideManager::sharedInstance(); }

    // The blinking rectangles on the view layer.
    std::vector<engine::Scale9Sprite*> guideRects() const
    {
        std::vector<engine::Scale9Sprite*> found;
        for (engine::Node* child : view_->getViewLayer()->getChildren())
            if (auto* rect = dynamic_cast<engine::Scale9Sprite*>(child)) found.push_back(rect);
        return found;
    }

    // Initialized with the member, before the constructor body runs, because the body already
    // attaches it to the guide.
    engine::Ref<engine::Node> marked_{engine::Node::create()};
};

TEST_F(WKSingleBattleViewHeroStepTest, StepHoldsTheRoundsUnderOneBlinkingRectangle)
{
    storeSpeed(1);
    ASSERT_NE(playRounds("攻击|12|21|普通|21|伤害|1;"), nullptr);
    // Well past the 44 ticks after which the round would be played, so the unmoved index means
    // that the step holds it back.
    ticks(60);
    EXPECT_EQ(view_->getRoundIndex(), 0);
    std::vector<engine::Scale9Sprite*> rects = guideRects();
    // Still one after 60 ticks: the rectangle is not added again on later ticks.
    ASSERT_EQ(rects.size(), 1u);
    engine::Scale9Sprite* rect = rects[0];
    EXPECT_EQ(rect->getContentSize(), engine::Size(160, 110));
    // 450 counts down from the top, and 768 - 450 = 318 is the same height in upward y.
    EXPECT_EQ(rect->getPosition(), engine::Point(302, 768 - 450));
    EXPECT_EQ(rect->getZOrder(), 3);
    EXPECT_NE(rect->getActionByTag(WKGuideManager::kFlashActionTag), nullptr);
    // The guide lists the same node that stands on the layer; ending the step empties this list
    // and the layer together.
    ASSERT_EQ(guide()->getCurDrawSprite()->count(), 1u);
    EXPECT_EQ(guide()->getCurDrawSprite()->objectAtIndex(0), rect);

    // After its last blink the rectangle stays, at a steady opacity of 164 and without the action.
    schedulerSeconds(12.1f);  // twelve blinks of a second each
    EXPECT_EQ(rect->getOpacity(), 164);
    EXPECT_EQ(rect->getActionByTag(WKGuideManager::kFlashActionTag), nullptr);
}

TEST_F(WKSingleBattleViewHeroStepTest, EndOfTheStepTakesTheRectangleAwayAndTheRoundsGoOn)
{
    storeSpeed(1);
    ASSERT_NE(playRounds("攻击|12|21|普通|21|伤害|1;"), nullptr);
    ticks(5);
    ASSERT_EQ(guideRects().size(), 1u);
    // Reports the touch the step was waiting for.
    guide()->processNode(marked_);
    EXPECT_TRUE(guideRects().empty());
    EXPECT_EQ(guide()->getCurDrawSprite()->count(), 0u);
    // A full 44 ticks, not 39: the five ticks under the step did not count toward the wait.
    EXPECT_EQ(ticksUntilRound(0), 44);
}

TEST_F(WKSingleBattleViewHeroStepTest, LocalBattleDrawsNoRectangle)
{
    ASSERT_NE(playRounds(""), nullptr);
    // Set before the first of the ticks below, since the rectangle would otherwise be drawn during
    // them.
    view_->setIsLocalXml(true);
    ticks(5);
    EXPECT_TRUE(guideRects().empty());
}

TEST_F(WKSingleBattleViewHeroStepTest, StepThatDoesNotWaitHoldsNothing)
{
    // Answered before the battle starts. The script is still loaded, but a loaded step that is not
    // waiting must neither hold the rounds nor draw the rectangle.
    guide()->processNode(marked_);  // the script stands on its line, no longer waiting
    storeSpeed(1);
    ASSERT_NE(playRounds("攻击|12|21|普通|21|伤害|1;"), nullptr);
    EXPECT_EQ(ticksUntilRound(0), 44);
    EXPECT_TRUE(guideRects().empty());
}

}  // namespace
