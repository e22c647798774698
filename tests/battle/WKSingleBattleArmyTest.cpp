/*
 * Checks a single army apart from the playing of whole rounds: its place on the field, its
 * figures, head-up bars, pop-up numbers and pictures, and the tables that turn report words into
 * file names. The fixture loads a battle with an empty report, and the tests then call the armies
 * directly. Where a delayed pop-up is watched, the view's own selectors are unscheduled first, so
 * that stepping the scheduler runs the pop-up without the battle's ticks. Bars are redrawn by an
 * explicit refresh, while the departure of a beaten army needs a real tick.
 */
#include "battle/WKSingleBattleArmy.h"

#include "battle/WKSingleBattleRoundEffect.h"
#include "battle/WKSingleBattleSoldier.h"
#include "battle/WKSingleBattleTopLayer.h"
#include "battleViewFixture.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class WKSingleBattleArmyTest : public battletest::BattleViewFixture {
protected:
    // An empty report still puts both sides on the field, so army() can be used from the first
    // line of a test. Tests that need other records load a new battle over this one.
    WKSingleBattleArmyTest() { playRounds(""); }

    // The number labels the view layer shows.
    std::vector<engine::LabelAtlas*> numbers() const
    {
        // The pointers are borrowed from the layer. A label leaves it some time after it pops up,
        // so fetch a new list after each step of the scheduler.
        std::vector<engine::LabelAtlas*> found;
        for (engine::Node* child : view_->getViewLayer()->getChildren())
            if (auto* label = dynamic_cast<engine::LabelAtlas*>(child)) found.push_back(label);
        return found;
    }

    // Children of the head-up view are found by tag: 2 and 5 are the morale bars, the latter shown
    // when morale is full, 3 is the soldier bar and 4 the name. The tag must exist, as the result
    // is used unchecked.
    float barScale(int armyIndex, int tag) const
    {
        return army(armyIndex)->getHudView()->getChildByTag(tag)->getScaleX();
    }
};

// One row serves both sides, which mirror each other about the middle of the 1380 wide field:
// 570.6 + 809.4 = 1380. The y value is shared.
struct SlotCase {
    const char* name;
    int slot;
    float attackerX;
    float defenderX;
    float y;
};

// The slot layout with the visible area equal to the design area (W 1380, H 688).
const SlotCase kSlotCases[] = {
    {"FrontUpper", 0, 570.6f, 809.4f, 363.0f},  {"FrontMiddle", 1, 546.7f, 833.3f, 481.4f},
    {"FrontLower", 2, 523.9f, 856.1f, 624.4f},  {"MiddleUpper", 3, 380.6f, 999.4f, 363.0f},
    {"MiddleMiddle", 4, 359.4f, 1020.6f, 481.4f}, {"MiddleLower", 5, 340.9f, 1039.1f, 624.4f},
    {"BackUpper", 6, 183.8f, 1196.2f, 363.0f},  {"BackMiddle", 7, 164.2f, 1215.8f, 481.4f},
    {"BackLower", 8, 159.5f, 1220.5f, 624.4f},
};

class WKSingleBattleArmySlotTest : public WKSingleBattleArmyTest, public testing::WithParamInterface<SlotCase> {};

TEST_P(WKSingleBattleArmySlotTest, SlotPointOfBothSides)
{
    const SlotCase& row = GetParam();
    // Slots run from 0 to 8, so attackers have the indices 11 to 19 and defenders 21 to 29. Army
    // 12 can answer for all of them, since the result depends on the index passed in.
    engine::Point attacker = army(12)->getArmyPos(11 + row.slot);
    engine::Point defender = army(12)->getArmyPos(21 + row.slot);
    // The table is rounded to one decimal, which can be off by 0.05; the tolerance is just wider
    // than that.
    EXPECT_NEAR(attacker.x, row.attackerX, 0.06);
    EXPECT_NEAR(attacker.y, row.y, 0.06);
    EXPECT_NEAR(defender.x, row.defenderX, 0.06);
    EXPECT_NEAR(defender.y, row.y, 0.06);
}

INSTANTIATE_TEST_SUITE_P(Slots, WKSingleBattleArmySlotTest, testing::ValuesIn(kSlotCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKSingleBattleArmyTest, IndexOutsideBothSidesGivesTheBasePoint)
{
    // 10 and 20 lie just before the first slot of either side and must not be taken for slot -1.
    EXPECT_EQ(army(12)->getArmyPos(10), engine::Point(0, 100));
    EXPECT_EQ(army(12)->getArmyPos(20), engine::Point(0, 100));
}

TEST_F(WKSingleBattleArmyTest, TroopTypeChoosesNineOrSixteenSoldiers)
{
    // The static lookup is checked by troop type first, then the armies on the field are checked
    // to have built that many figures.
    EXPECT_EQ(WKSingleBattleArmy::getSoldierCount(1202), 16);
    EXPECT_EQ(WKSingleBattleArmy::getSoldierCount(2415), 16);
    EXPECT_EQ(WKSingleBattleArmy::getSoldierCount(1302), 9);
    EXPECT_EQ(army(15)->getSoldiers()->count(), 16u);
    EXPECT_EQ(army(12)->getSoldiers()->count(), 9u);
}

TEST_F(WKSingleBattleArmyTest, AttackDelayIsTheAttackAnimationInTicks)
{
    // Five frames make 0.2 s, which is 0.04 s a frame. The waits in the round tests rest on this
    // value, so a change to the animation or the tick moves them too.
    EXPECT_EQ(army(12)->getAttackFrameCount(), 5);
    EXPECT_FLOAT_EQ(army(12)->getAttackDelay(), 0.2f);
}

TEST_F(WKSingleBattleArmyTest, TurnCircleStandsUnderTheArmyAboveTheFrameTags)
{
    engine::Sprite* circle = army(21)->getCircle();
    ASSERT_EQ(circle->getParent(), view_->getRenderLayer());
    // Rendering clears the frame's sprites on every tick; the circle's high tag keeps it out of
    // that, as the last check shows.
    EXPECT_EQ(circle->getTag(), 100000);
    EXPECT_EQ(circle->getZOrder(), -99);
    engine::Point center = army(21)->getArmyCenter();
    // Scene y grows upwards while battle y grows downwards, hence the subtraction from 768.
    EXPECT_EQ(circle->getPosition(), engine::Point(center.x + 10, 768 - center.y - 40));
    army(21)->setHasTurn(true);
    view_->render();
    EXPECT_TRUE(circle->isVisible());
    EXPECT_EQ(circle->getParent(), view_->getRenderLayer());  // the per-tick clearing keeps it
}

struct NumberCase {
    const char* name;
    int amount;
    // The sign is not printed as a minus: a loss starts with ':' and a gain with ';', the two
    // characters that follow '9' in the character table. Zero counts as a gain.
    const char* text;
    const char* font;
};

const NumberCase kNumberCases[] = {
    {"Damage", -300, ":300", "battle/singlebattle/hurt_num_r.png"},
    {"Heal", 50, ";50", "battle/singlebattle/hurt_num_g.png"},
    {"Zero", 0, ";0", "battle/singlebattle/hurt_num_g.png"},
};

class WKSingleBattleArmyNumberTest : public WKSingleBattleArmyTest, public testing::WithParamInterface<NumberCase> {};

TEST_P(WKSingleBattleArmyNumberTest, NumberPopsInItsFontAndCountsWhenItAppears)
{
    view_->unscheduleAllSelectors();
    army(21)->pop_num_effect_delay(0.2f, GetParam().amount);
    // At 0.1 s the 0.2 s delay is still running, so neither the label nor the change in soldiers
    // may be there. At 0.25 s both are, because the amount is booked when the number appears and
    // not when it is ordered.
    schedulerSeconds(0.1f);
    EXPECT_TRUE(numbers().empty());
    EXPECT_EQ(army(21)->getHp(), 900);
    schedulerSeconds(0.15f);
    ASSERT_EQ(numbers().size(), 1u);
    engine::LabelAtlas* label = numbers()[0];
    EXPECT_EQ(label->getString(), GetParam().text);
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_NE(label->getTexture()->getPath().find(GetParam().font), std::string::npos);
    EXPECT_EQ(army(21)->getHp(), 900 + GetParam().amount);
    schedulerSeconds(1.0f);
    EXPECT_TRUE(numbers().empty());
}

INSTANTIATE_TEST_SUITE_P(Amounts, WKSingleBattleArmyNumberTest, testing::ValuesIn(kNumberCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct LimitCase {
    const char* name;
    int hp;
    int amount;
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int literal.
    // The third row reaches it exactly, -147483648 - 2000000000, without going past.
    int expected;
    bool soldiersAlive;
};

// Army 21 of 900 soldiers at most; a loss or gain past what an int holds stops at its edge.
const LimitCase kLimitCases[] = {
    {"LossPastTheBottom", -2000000000, -2000000000, -2147483647 - 1, false},
    {"GainPastTheTop", 2000000000, 2000000000, 2147483647, true},
    {"LossToTheBottomLosesEverySoldier", -147483648, -2000000000, -2147483647 - 1, false},
};

class WKSingleBattleArmyLimitTest : public WKSingleBattleArmyTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(WKSingleBattleArmyLimitTest, SoldiersStayWithinTheIntRangeAndTheirFiguresFollow)
{
    // With the view still ticking, an army that has lost its soldiers would be taken off the
    // field, and army(21) below would be null.
    view_->unscheduleAllSelectors();
    army(21)->setHp(GetParam().hp);
    army(21)->pop_num_effect_delay(0.01f, GetParam().amount);
    schedulerSeconds(0.05f);
    EXPECT_EQ(army(21)->getHp(), GetParam().expected);
    // soldier_death() gives true while the figure is still standing, whatever its name suggests.
    for (engine::Object* object : *army(21)->getSoldiers())
        EXPECT_EQ(static_cast<WKSingleBattleSoldier*>(object)->soldier_death(), GetParam().soldiersAlive);
}

INSTANTIATE_TEST_SUITE_P(Amounts, WKSingleBattleArmyLimitTest, testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKSingleBattleArmyTest, NumberOfARightArmyStandsEighteenFurtherRight)
{
    view_->unscheduleAllSelectors();
    army(21)->pop_num_effect_delay(0.01f, -5);
    schedulerSeconds(0.02f);
    ASSERT_EQ(numbers().size(), 1u);
    engine::Point center = army(21)->getArmyCenter();
    EXPECT_FLOAT_EQ(numbers()[0]->getPositionX(), center.x + 18);
}

// Morale is measured against 100 and soldiers against the army's maximum, so 50 and 450 of 900
// both give a scale of 0.5. Results are held between 0 and 1.
struct BarCase {
    const char* name;
    int morale;
    int hp;
    float moraleScale;
    float soldierScale;
};

const BarCase kBarCases[] = {
    {"Start", 0, 900, 0, 1},
    {"HalfOfEach", 50, 450, 0.5f, 0.5f},
    {"MoraleAboveTheTopIsCapped", 250, 900, 1, 1},
    {"NegativeMoraleShowsAnEmptyBar", -40, 900, 0, 1},
    {"NegativeSoldiersShowAnEmptyBar", 0, -100, 0, 0},
};

class WKSingleBattleArmyBarTest : public WKSingleBattleArmyTest, public testing::WithParamInterface<BarCase> {};

TEST_P(WKSingleBattleArmyBarTest, HeadUpBarsFollowMoraleAndSoldiers)
{
    army(21)->setMorale(GetParam().morale);
    army(21)->setHp(GetParam().hp);
    // The setters are followed by a refresh by hand, since no tick runs in this test. Both morale
    // bars must get the same scale, whichever of them is showing.
    army(21)->refreshHudView();
    EXPECT_FLOAT_EQ(barScale(21, 2), GetParam().moraleScale);
    EXPECT_FLOAT_EQ(barScale(21, 5), GetParam().moraleScale);
    EXPECT_FLOAT_EQ(barScale(21, 3), GetParam().soldierScale);
}

INSTANTIATE_TEST_SUITE_P(Bars, WKSingleBattleArmyBarTest, testing::ValuesIn(kBarCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKSingleBattleArmyTest, RecordWithoutMaximumGivesAnEmptySoldierBar)
{
    // The record gives a maximum of 0 but 300 soldiers. Dividing by that maximum must be avoided,
    // and the bar is empty instead.
    play(battletest::battleReply("", {{0, "关羽", 1302, 0, 300, "guanyu"}}, battletest::defaultDefenders()));
    army(11)->refreshHudView();
    EXPECT_FLOAT_EQ(barScale(11, 3), 0);
}

TEST_F(WKSingleBattleArmyTest, NameLabelShowsTheFirstWholeCharacter)
{
    // The label takes as many whole characters as fit into three bytes, and at least one. 关 fills
    // the three bytes and "Lub" is three letters; in "A关" the second character would be cut after
    // two of its bytes, so it is dropped. The last name starts with a four-byte character, which
    // is kept whole.
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"关羽", "关"}, {"Lubu", "Lub"}, {"A关", "A"}, {"\xF0\x9F\x98\x80x", "\xF0\x9F\x98\x80"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        play(battletest::battleReply("", {{0, row.name, 1302, 900, 900, "null"}}, battletest::defaultDefenders()));
        auto* label = dynamic_cast<engine::LabelTTF*>(army(11)->getHudView()->getChildByTag(4));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), row.shown);
    }
}

TEST_F(WKSingleBattleArmyTest, PlayerInPersonShowsThePlayerPortrait)
{
    std::filesystem::create_directories(harness_.writablePath() + "animations/wujiang");
    // The picture must be on disk before the battle is loaded. The record names another portrait,
    // liubei, so finding player.png shows that the general's name 玩家 decides.
    folder_.writePicture("../../../wujiang/player.png", 20, 20);
    play(battletest::battleReply("", {{0, "玩家", 1302, 900, 900, "liubei"}}, battletest::defaultDefenders()));
    engine::Texture2D* texture = army(11)->getImg2()->getTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(texture->getPath().find("wujiang/player.png"), std::string::npos);
}

TEST_F(WKSingleBattleArmyTest, MoraleSwitchesToFullBetweenOneHundredAndFourHundred)
{
    // Four crossings of the limits: 90 + 20 = 110 turns the full bar on, 10 + 20 = 30 leaves it
    // off, 350 + 60 = 410 leaves it on and 120 - 40 = 80 turns it off.
    const struct {
        const char* name;
        int morale;
        int gain;
        bool fullBefore;
        bool fullAfter;
    } cases[] = {
        {"ReachingOneHundred", 90, 20, false, true},
        {"StayingBelow", 10, 20, false, false},
        {"PastFourHundredKeepsTheBar", 350, 60, true, true},
        {"FallingBelow", 120, -40, true, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        WKSingleBattleArmy* target = army(21);
        // Sets the bar's starting look by hand, so that the check at the end sees what the morale
        // change itself did.
        target->moraleFull(row.fullBefore);
        target->setMorale(row.morale);
        WKSingleBattleRoundEffect effect;
        effect.setTarget(21);
        // A loss has a word of its own and carries a positive value: -40 is sent as 士气减少 with
        // "40".
        effect.setWord(row.gain > 0 ? "士气" : "士气减少");
        effect.setValue(std::to_string(row.gain > 0 ? row.gain : -row.gain));
        std::unique_ptr<WKSingleBattleRound> round = WKSingleBattleRound::createRound("状态|21|混乱|产生");
        army(12)->round_effect(target, &effect, round.get());
        EXPECT_EQ(target->getMorale(), row.morale + row.gain);
        EXPECT_EQ(target->getHudView()->getChildByTag(5)->isVisible(), row.fullAfter);
    }
}

TEST_F(WKSingleBattleArmyTest, TacticPicturesFollowTheirTable)
{
    // The picture number cannot be derived from the tactic number: 19 and 106 are crossed over,
    // 105 uses picture 10 and 22 has none. Joining "zhanfa_" and the word would break these rows.
    const struct {
        const char* word;
        const char* picture;
    } cases[] = {
        {"1", "zhanfa_1"},   {"21", "zhanfa_21"},  {"119", "zhanfa_119"}, {"105", "zhanfa_10"},
        {"19", "zhanfa_106"}, {"106", "zhanfa_19"}, {"22", ""},            {"暴击", "critical"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.word);
        EXPECT_EQ(WKSingleBattleArmy::picNameOf(row.word), row.picture);
    }
}

TEST_F(WKSingleBattleArmyTest, SoundFileOfAWord)
{
    // The result is the bare name; the folder and the .mp3 ending are not part of it. An empty
    // name means that the word is silent, as 鼓舞 is while 鼓舞_girl is not.
    const struct {
        const char* word;
        const char* file;
    } cases[] = {
        {"抵挡", "hit_gedang"}, {"鼓舞_girl", "hit_guwu01"}, {"回避", "shanbi"}, {"普通", "hit"},
        {"普通攻击", "hit"},    {"洪水", "hit_water"},       {"反击", ""},      {"鼓舞", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.word);
        EXPECT_EQ(WKSingleBattleArmy::soundOf(row.word), row.file);
    }
}

TEST_F(WKSingleBattleArmyTest, PicturePopUpOfAWordWithoutPictureShowsNothing)
{
    view_->unscheduleAllSelectors();
    // Of the two words, just 回避 has a picture, so exactly one child may be added.
    unsigned before = view_->getViewLayer()->getChildrenCount();
    army(21)->pop_pic_effect_delay(0.01f, "没有");
    army(21)->pop_pic_effect_delay(0.01f, "回避");
    schedulerSeconds(0.02f);
    EXPECT_EQ(view_->getViewLayer()->getChildrenCount(), before + 1);
}

TEST_F(WKSingleBattleArmyTest, ArmyWithoutSoldiersLeavesOnTheNextTickWithItsEffects)
{
    army(21)->add_magic_delay(army(21), 0, "守护", 0, 0, 9999, 100, 100, 0, 0, 2);
    ASSERT_EQ(effectsNamed("守护").size(), 1u);
    army(21)->setHp(0);
    // Still 0 because no tick has summed up the side yet. After the tick the total is 1600 + 900 =
    // 2500 from those who remain, with army 21 left out.
    EXPECT_EQ(view_->getnowothertotalhp(), 0);
    ticks(1);
    EXPECT_EQ(army(21), nullptr);
    EXPECT_TRUE(effectsNamed("守护").empty());
    EXPECT_EQ(view_->getnowothertotalhp(), 1600 + 900);
}

}  // namespace
