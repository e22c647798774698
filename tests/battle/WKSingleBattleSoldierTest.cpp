/*
 * Checks the soldier figures that make up an army on the battle view: where they stand, in which
 * order they fall, which animation they show and how a hit moves them. The fixture starts a battle
 * without rounds, so the default armies stand ready and a test changes one thing at a time.
 * Figures are reached through their army, and their sprites are found on the render layer by tag.
 * Tests that measure movement or fading first stop the view's own selectors, so that the battle's
 * ticks do not mix with the step under test.
 */
#include "battle/WKSingleBattleSoldier.h"

#include "battle/CWAnimation2D.h"
#include "battleViewFixture.h"

#include "engine/base/Array.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class WKSingleBattleSoldierTest : public battletest::BattleViewFixture {
protected:
    // An empty report still builds the armies and their figures, which is all these tests need.
    WKSingleBattleSoldierTest() { playRounds(""); }

    WKSingleBattleSoldier* soldier(int armyIndex, int number) const
    {
        return static_cast<WKSingleBattleSoldier*>(army(armyIndex)->getSoldiers()->objectAtIndex(number));
    }

    // The numbers of the soldiers that count as alive after one update.
    std::set<int> aliveAfterUpdate(int armyIndex) const
    {
        std::set<int> alive;
        for (engine::Object* object : *army(armyIndex)->getSoldiers()) {
            auto* figure = static_cast<WKSingleBattleSoldier*>(object);
            // Death is settled in update(), from the army's hp at that moment, so isDead() is read
            // after it.
            figure->update();
            if (!figure->isDead()) alive.insert(figure->getNumber());
        }
        return alive;
    }

    // A figure's tag is its army index times 100 plus its number: 1202 is number 2 of army 12. The
    // parts of one animation frame share the tag, so one figure can count more than once.
    int spritesTagged(int tag) const
    {
        int count = 0;
        for (engine::Node* child : view_->getRenderLayer()->getChildren())
            if (child->getTag() == tag) ++count;
        return count;
    }
};

TEST_F(WKSingleBattleSoldierTest, NineFormationIsMirroredForTheDefender)
{
    // For the defender x changes its sign around the army's center while y stays: number 0 goes
    // from -35 to +35, both at -25.
    engine::Point attacker = army(12)->getArmyCenter();
    engine::Point defender = army(21)->getArmyCenter();
    EXPECT_EQ(soldier(12, 0)->getSoldierPosition(), engine::Point(attacker.x - 35, attacker.y - 25));
    EXPECT_EQ(soldier(21, 0)->getSoldierPosition(), engine::Point(defender.x + 35, defender.y - 25));
    EXPECT_EQ(soldier(21, 8)->getSoldierPosition(), engine::Point(defender.x - 35, defender.y + 65));
}

TEST_F(WKSingleBattleSoldierTest, SixteenFormationMirrorsOnlyTheFacingPart)
{
    engine::Point attacker = army(15)->getArmyCenter();
    engine::Point defender = army(22)->getArmyCenter();
    EXPECT_EQ(soldier(15, 0)->getSoldierPosition(), engine::Point(attacker.x - 20, attacker.y - 2));
    // This is not a plain change of sign: the attacker's -20 would give +20, but the defender's
    // number 0 stands at +16.
    EXPECT_EQ(soldier(22, 0)->getSoldierPosition(), engine::Point(defender.x + 16, defender.y - 2));
    EXPECT_EQ(soldier(22, 15)->getSoldierPosition(), engine::Point(defender.x - 25, defender.y + 65));
    EXPECT_EQ(soldier(15, 15)->getSoldierTag(), 1515);
}

struct DeathCase {
    const char* name;
    int armyIndex;  // 12 and 21 have 9 soldiers (maximum 900), 15 has 16 (maximum 1600)
    int hp;
    std::set<int> alive;
};

// With nine figures each stands for 100 of 900 soldiers and a started hundred keeps its figure:
// 450 is 4.5 hundreds and leaves five, 1 leaves one. Sixteen figures count six alive at full
// strength, then four at 1200, three at 800 and one at 400. Each smaller set lies within the
// larger ones, so a figure that fell does not stand up again as losses grow.
const DeathCase kDeathCases[] = {
    {"NineAtFullStrength", 12, 900, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {"NineLosingANinthDropsNumberTwo", 12, 800, {0, 1, 3, 4, 5, 6, 7, 8}},
    {"NineLosingHalfKeepsTheBackOfTheDeathOrder", 12, 450, {1, 3, 4, 5, 7}},
    {"NineWithOneSoldierLeft", 12, 1, {4}},
    {"NineWithNoneLeft", 12, 0, {}},
    {"SixteenAtFullStrengthShowsSix", 15, 1600, {4, 5, 7, 12, 13, 15}},
    {"SixteenAtAQuarterLostDropsFourAndFive", 15, 1200, {7, 12, 13, 15}},
    {"SixteenAtHalfLostDropsFifteen", 15, 800, {7, 12, 13}},
    {"SixteenAtThreeQuartersLostKeepsSeven", 15, 400, {7}},
    {"SixteenWithNoneLeft", 15, 0, {}},
};

// The base fixture is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class WKSingleBattleSoldierDeathTest : public WKSingleBattleSoldierTest,
                                       public testing::WithParamInterface<DeathCase> {};

TEST_P(WKSingleBattleSoldierDeathTest, FiguresDieInTheirOrderAsTheArmyLosesSoldiers)
{
    army(GetParam().armyIndex)->setHp(GetParam().hp);
    EXPECT_EQ(aliveAfterUpdate(GetParam().armyIndex), GetParam().alive);
}

INSTANTIATE_TEST_SUITE_P(Losses, WKSingleBattleSoldierDeathTest, testing::ValuesIn(kDeathCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKSingleBattleSoldierTest, RecordWithoutMaximumShowsFiguresWhileAnySoldierIsLeft)
{
    // The record's maximum is 0 with 300 soldiers left. No share can be worked out from a maximum
    // of 0, so all nine figures stand until the hp itself is 0.
    play(battletest::battleReply("", {{0, "关羽", 1302, 0, 300, "guanyu"}}, battletest::defaultDefenders()));
    EXPECT_EQ(aliveAfterUpdate(11).size(), 9u);
    army(11)->setHp(0);
    EXPECT_TRUE(aliveAfterUpdate(11).empty());
}

TEST_F(WKSingleBattleSoldierTest, AttackOfFiveFramesStandsAgainOnTheSixthTick)
{
    WKSingleBattleSoldier* figure = soldier(12, 0);
    figure->attack();
    for (int tick = 1; tick <= 5; ++tick) {
        SCOPED_TRACE(tick);
        // The name is read before the render, so the five passes see the five frames, and the
        // fifth render brings the standing animation back.
        EXPECT_EQ(figure->getCurrent()->getName(), "1302_gongji");
        view_->render();
    }
    EXPECT_EQ(figure->getCurrent()->getName(), "1302_daiji");
}

TEST_F(WKSingleBattleSoldierTest, DefenderIsDrawnMirroredWithItsTag)
{
    view_->render();
    EXPECT_EQ(spritesTagged(2100), 2);  // the first frame has two parts
    for (engine::Node* child : view_->getRenderLayer()->getChildren()) {
        if (child->getTag() == 2100) {
            // A turn of 180 degrees around the vertical axis mirrors the sprite, so defenders use
            // the same pictures as attackers.
            EXPECT_FLOAT_EQ(child->getRotationY(), 180);
        }
        if (child->getTag() == 1200) {
            EXPECT_FLOAT_EQ(child->getRotationY(), 0);
        }
    }
}

TEST_F(WKSingleBattleSoldierTest, HitPushesTheFigureTwentyBackAndBringsItHome)
{
    WKSingleBattleSoldier* figure = soldier(12, 0);
    float home = figure->getSoldierPosition().x;
    view_->unscheduleAllSelectors();  // the knock-back alone
    figure->defend();
    // An attacker is pushed to the left, so the farthest point is the smallest x.
    float farthest = home;
    // Thirty steps are enough for the way out and the way back.
    for (int step = 0; step < 30; ++step) {
        harness_.stepFrame(0.01f);
        farthest = std::min(farthest, figure->getSoldierPosition().x);
    }
    EXPECT_FLOAT_EQ(farthest, home - 20);
    EXPECT_FLOAT_EQ(figure->getSoldierPosition().x, home);
    harness_.stepFrame(0.01f);
    EXPECT_FLOAT_EQ(figure->getSoldierPosition().x, home);  // the step is unscheduled
}

TEST_F(WKSingleBattleSoldierTest, SecondHitDuringKnockBackContinuesFromWhereItIs)
{
    WKSingleBattleSoldier* figure = soldier(21, 0);  // a defender is pushed to the right
    float home = figure->getSoldierPosition().x;
    view_->unscheduleAllSelectors();
    figure->defend();
    for (int step = 0; step < 4; ++step) harness_.stepFrame(0.01f);
    float pushed = figure->getSoldierPosition().x;
    // Makes sure that the second hit really lands midway; at home or at the full distance the test
    // would show nothing.
    ASSERT_GT(pushed, home);
    ASSERT_LT(pushed, home + 20);
    figure->defend();
    EXPECT_EQ(figure->getCurrent()->getName(), "1302_shouji");
    EXPECT_EQ(figure->getCurrent()->getLogicFrame(), 0);
    harness_.stepFrame(0.01f);
    // The animation starts again at frame 0, but the position does not: the next step adds 2 to
    // where the figure was.
    EXPECT_FLOAT_EQ(figure->getSoldierPosition().x, pushed + 2);
    float farthest = pushed;
    for (int step = 0; step < 30; ++step) {
        harness_.stepFrame(0.01f);
        farthest = std::max(farthest, figure->getSoldierPosition().x);
    }
    // The limit is counted from home, not from the place of the second hit, so hits in a row do
    // not add up to more than 20.
    EXPECT_FLOAT_EQ(farthest, home + 20);
    EXPECT_FLOAT_EQ(figure->getSoldierPosition().x, home);
}

TEST_F(WKSingleBattleSoldierTest, DeadFigureLeavesNoSpriteBehind)
{
    view_->render();
    ASSERT_EQ(spritesTagged(1202), 2);
    army(12)->setHp(800);  // number 2 dies first
    view_->unscheduleAllSelectors();
    // Updates this one figure directly, since the view's ticks are stopped.
    soldier(12, 2)->update();
    EXPECT_EQ(spritesTagged(1202), 0);
    // The fading sprite carries the figure's tag plus 10000, so it no longer counts as part of the
    // figure.
    EXPECT_EQ(spritesTagged(11202), 1);  // the second part fades out
    schedulerSeconds(1.1f);
    EXPECT_EQ(spritesTagged(11202), 0);
    // A later render must not draw the dead figure again.
    view_->render();
    EXPECT_EQ(spritesTagged(1202), 0);
}

}  // namespace
