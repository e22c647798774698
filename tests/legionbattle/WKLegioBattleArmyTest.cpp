/*
 * Checks how one army of the legion battle builds, places, animates and thins out its soldiers,
 * and how it floats hp numbers. The fixture owns a troop node; makeArmy() hangs a finished army in
 * it, and a test then sets hp or starts an action and calls update(), which re-counts the soldiers
 * and puts finished actions back to waiting. Tests that need time to pass add the troop to the
 * harness scene and step frames. In an army index the tens give the side (1 blue attacker, 2 red
 * defender) and the units the slot from 1 to 9.
 */
#include "legionbattle/WKLegioBattleArmy.h"

#include "legionbattle/WKLegioBattleSoldier.h"
#include "replayFixture.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Array.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A complete army inside a 150 × 100 troop, as the lane builds it.
WKLegioBattleArmy* makeArmy(engine::Node* troop, int type, int index, int maxHp)
{
    // Type, index and hp go in before loadResource() and create_soldiers(), because frames and
    // soldier count depend on them: type 4 wins with 8 frames at index 15 but with 9 at index 25.
    // setPos() comes last, when the army already has its troop as parent.
    WKLegioBattleArmy* army = WKLegioBattleArmy::create();
    army->setArmyType(type);
    army->setIndex(index);
    army->setCurHp(maxHp);
    army->setMaxHp(maxHp);
    army->loadResource();
    army->create_soldiers();
    troop->addChild(army, 0);
    army->setPos();
    return army;
}

WKLegioBattleSoldier* soldierAt(WKLegioBattleArmy* army, unsigned i)
{
    return static_cast<WKLegioBattleSoldier*>(army->getSoldiers()->objectAtIndex(i));
}

// The reduce indices of the soldiers shown after a re-count.
std::vector<int> shownAfterUpdate(WKLegioBattleArmy* army)
{
    // The recount has to run before visibility is read, because the callers have just changed the
    // hp. The result keeps soldier order, not ascending reduce order.
    army->update();
    std::vector<int> shown;
    for (engine::Object* object : *army->getSoldiers()) {
        auto* soldier = static_cast<WKLegioBattleSoldier*>(object);
        if (soldier->isVisible()) shown.push_back(soldier->getReduceIndex());
    }
    return shown;
}

class WKLegioBattleArmyTest : public legiontest::ReplayFixture {
protected:
    WKLegioBattleArmyTest() { troop_->setContentSize(engine::Size(150, 100)); }

    WKLegioBattleArmy* army(int type, int index, int maxHp = 900) { return makeArmy(troop_.get(), type, index, maxHp); }

    engine::Ref<engine::Node> troop_{engine::Node::create()};
};

// --- Types and animations ---

struct TypeCase {
    const char* name;
    int type;
    int index;
    unsigned soldiers;
    size_t walk, attack, hit, win, back;
};

// The wait has one frame throughout and so has no column. Types 2 and 5 field 4 soldiers, types 1,
// 3 and 4 field 9. Type 4 has two rows because its win animation depends on the side.
const TypeCase kTypeCases[] = {
    {"FootRed", 1, 21, 9, 8, 5, 4, 7, 8},
    {"RidersBlue", 2, 11, 4, 8, 9, 3, 10, 8},
    {"ArchersRed", 3, 25, 9, 10, 10, 4, 7, 8},
    {"MagesBlueWinWithEight", 4, 15, 9, 8, 6, 4, 8, 8},
    {"MagesRedWinWithNine", 4, 25, 9, 8, 6, 4, 9, 8},
    {"EnginesRed", 5, 29, 4, 3, 6, 4, 5, 3},
};

class WKLegioBattleArmyTypeTest : public WKLegioBattleArmyTest,
                                  public testing::WithParamInterface<TypeCase> {};

TEST_P(WKLegioBattleArmyTypeTest, EverySoldierHasItsOwnAnimationsWithTheTypesFrames)
{
    const TypeCase& row = GetParam();
    WKLegioBattleArmy* built = army(row.type, row.index);
    ASSERT_EQ(built->getSoldiers()->count(), row.soldiers);
    engine::Array* lists[] = {built->getWaitActions(),   built->getMoveActions(), built->getAttackActions(),
                              built->getDefendActions(), built->getWinActions(),  built->getBackActions()};
    const size_t frames[] = {1, row.walk, row.attack, row.hit, row.win, row.back};
    // Lists and frame counts are matched by position, so lists[] and frames[] must keep the same
    // order. Soldiers 0 and 1 must hold different action objects, since each sprite plays its own.
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(lists[k]->count(), row.soldiers);
        EXPECT_EQ(legiontest::framesOf(lists[k]->objectAtIndex(0)), frames[k]);
        EXPECT_NE(lists[k]->objectAtIndex(0), lists[k]->objectAtIndex(1));
    }
    EXPECT_TRUE(harness_.logLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Types, WKLegioBattleArmyTypeTest, testing::ValuesIn(kTypeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKLegioBattleArmyTest, TimingOfTheAnimationsFollowsTheirKind)
{
    WKLegioBattleArmy* built = army(1, 11);
    // run is the length of one pass, runs the number of passes. An attack lasts 0.375 × 2 = 0.75
    // s, a win 0.75 × 4 = 3 s, a walk 1.5 × 10 = 15 s; 9999 passes of 1 s keep the wait going for
    // more than two and a half hours.
    struct Timing {
        engine::Array* list;
        float run;
        unsigned runs;
    } timings[] = {{built->getWaitActions(), 1.0f, 9999},   {built->getMoveActions(), 1.5f, 10},
                   {built->getAttackActions(), 0.375f, 2}, {built->getDefendActions(), 0.375f, 2},
                   {built->getWinActions(), 0.75f, 4},     {built->getBackActions(), 1.5f, 10}};
    for (const Timing& timing : timings) {
        auto* repeat = static_cast<engine::Repeat*>(timing.list->objectAtIndex(3));
        EXPECT_EQ(repeat->getTimes(), timing.runs);
        EXPECT_FLOAT_EQ(repeat->getInnerAction()->getDuration(), timing.run);
    }
}

TEST_F(WKLegioBattleArmyTest, SoldiersWaitFromCreationOnTheirFirstWaitFrame)
{
    WKLegioBattleArmy* built = army(2, 22);
    for (unsigned i = 0; i < 4; ++i) {
        WKLegioBattleSoldier* soldier = soldierAt(built, i);
        EXPECT_EQ(soldier->getWaitAnimate(), built->getWaitActions()->objectAtIndex(i));
        EXPECT_EQ(soldier->getCurAnimate(), soldier->getWaitAnimate());
        // One running action per sprite: with a second, two animations would set frames on the
        // same sprite.
        EXPECT_EQ(soldier->getSprite()->getActionManager()->numberOfRunningActionsInTarget(soldier->getSprite()), 1u);
    }
}

TEST_F(WKLegioBattleArmyTest, AnAttackPlaysThreeQuartersOfASecondThenTheRecountRestartsTheWait)
{
    WKLegioBattleArmy* built = army(1, 12);
    // The sprites' actions advance with scene frames, so the attack could not run out with the
    // troop off the scene.
    harness_.scene()->addChild(troop_.get());
    built->do_attack();
    WKLegioBattleSoldier* soldier = soldierAt(built, 0);
    EXPECT_EQ(soldier->getCurAnimate(), built->getAttackActions()->objectAtIndex(0));
    // The attack lasts 2 × 0.375 = 0.75 s. A recount at 21/30 s falls inside it and must leave it
    // alone; one at 23/30 s comes after its end and brings the wait back.
    harness_.stepFrames(21, 1.0f / 30);  // 0.7 s
    built->update();
    EXPECT_EQ(soldier->getCurAnimate(), built->getAttackActions()->objectAtIndex(0));
    harness_.stepFrames(2, 1.0f / 30);  // 0.767 s
    built->update();
    EXPECT_EQ(soldier->getCurAnimate(), soldier->getWaitAnimate());
}

TEST_F(WKLegioBattleArmyTest, MissingFramesRunNoAnimationAndTheWaitGoesOn)
{
    WKLegioBattleArmy* built = army(3, 13);  // the blue archers have no win frames
    EXPECT_EQ(built->getWinActions()->count(), 0u);
    // With an empty win list there is no action to hand to a soldier, so do_win() must leave the
    // wait in place instead of clearing the current animation.
    built->do_win();
    EXPECT_EQ(soldierAt(built, 0)->getCurAnimate(), soldierAt(built, 0)->getWaitAnimate());
}

TEST_F(WKLegioBattleArmyTest, AnEmptySlotHasNothingButStillFloatsItsNumbers)
{
    WKLegioBattleArmy* built = army(0, 14);
    EXPECT_EQ(built->getSoldiers()->count(), 0u);
    EXPECT_EQ(built->getWaitActions()->count(), 0u);
    // These calls run over empty lists. The label from pop_word() is then the army's one child,
    // which shows that a number needs no soldier.
    built->do_charge();
    built->do_def();
    built->update();
    built->pop_word(-5);
    EXPECT_EQ(built->getChildrenCount(), 1u);
}

// --- Places ---

struct PlaceCase {
    const char* name;
    int type;
    int index;
    engine::Point army;      // in the troop
    engine::Point soldier0;  // soldier 0 in the army
    engine::Point soldier2;
};

// Army places are in troop coordinates, soldier places in army coordinates. The last row is the
// fallback for an unknown type and index: the army goes to (0, 100), as high as the troop, and
// soldiers 0 and 2 both land on (0, 25), the army's own height.
const PlaceCase kPlaceCases[] = {
    {"FootBlueAtTheTip", 1, 11, {0, 171}, {38, 17}, {69, 0}},
    {"ArchersBlueInTheMiddle", 3, 15, {0, 100}, {38, 17}, {69, 0}},
    {"MagesBlue", 4, 19, {0, 24}, {39, 24}, {74, -1}},
    {"MagesRed", 4, 27, {0, 176}, {12, 7}, {43, -13}},
    {"RidersRed", 2, 21, {-108, 100}, {13, 0}, {45, 25}},
    {"EnginesBlue", 5, 16, {54, 62}, {46, 5}, {30, -7}},
    {"UnknownTypeAndIndex", 7, 30, {0, 100}, {0, 25}, {0, 25}},
};

class WKLegioBattleArmyPlaceTest : public WKLegioBattleArmyTest,
                                   public testing::WithParamInterface<PlaceCase> {};

TEST_P(WKLegioBattleArmyPlaceTest, ArmyAndSoldiersStandAtTheirBlockPlaces)
{
    const PlaceCase& row = GetParam();
    WKLegioBattleArmy* built = army(row.type, row.index);
    EXPECT_EQ(built->getPosition(), row.army);
    // Anchor (0, 1) makes the position the army's upper left corner, so the 30 × 25 box hangs down
    // from the point in the table.
    EXPECT_EQ(built->getAnchorPoint(), engine::Point(0, 1));
    EXPECT_EQ(built->getContentSize(), engine::Size(30, 25));
    EXPECT_EQ(soldierAt(built, 0)->getPosition(), row.soldier0);
    EXPECT_EQ(soldierAt(built, 2)->getPosition(), row.soldier2);
    EXPECT_EQ(soldierAt(built, 0)->getSprite()->getPosition(), engine::Point(0, 25));
}

INSTANTIATE_TEST_SUITE_P(Places, WKLegioBattleArmyPlaceTest, testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Thinning out ---

struct HpCase {
    const char* name;
    int type;
    int index;
    int curHp;
    int maxHp;
    std::vector<int> shownReduceIndices;  // in soldier order
};

// The share of hp left decides how many soldiers stay, and the lowest reduce indices go first: 800
// of 900 keeps 8 of 9 and hides index 1, 200 of 400 keeps 2 of 4 and hides 1 and 2. Hp below zero
// counts as none, hp above the maximum as full. A maximum of 0 gives no share to work out: 10 hp
// then shows everyone and 0 hp nobody.
const HpCase kHpCases[] = {
    {"FullNine", 1, 11, 900, 900, {1, 5, 4, 7, 9, 6, 3, 8, 2}},
    {"LostANinth", 1, 11, 800, 900, {5, 4, 7, 9, 6, 3, 8, 2}},
    {"OneLeft", 1, 21, 100, 900, {9}},
    {"None", 1, 21, 0, 900, {}},
    {"BelowZero", 3, 25, -40, 900, {}},
    {"HealedAboveTheMaximum", 3, 11, 1200, 900, {1, 5, 4, 7, 9, 6, 3, 8, 2}},
    {"FourAttackerHalf", 2, 12, 200, 400, {4, 3}},
    {"FourDefenderThreeQuarters", 5, 22, 300, 400, {3, 2, 4}},
    {"NoMaximumWithHp", 1, 11, 10, 0, {1, 5, 4, 7, 9, 6, 3, 8, 2}},
    {"NoMaximumNoHp", 1, 11, 0, 0, {}},
};

class WKLegioBattleArmyHpTest : public WKLegioBattleArmyTest, public testing::WithParamInterface<HpCase> {};

TEST_P(WKLegioBattleArmyHpTest, RecountShowsTheSoldiersTheHpKeeps)
{
    const HpCase& row = GetParam();
    WKLegioBattleArmy* built = army(row.type, row.index, row.maxHp);
    built->setCurHp(row.curHp);
    EXPECT_EQ(shownAfterUpdate(built), row.shownReduceIndices);
}

INSTANTIATE_TEST_SUITE_P(Hp, WKLegioBattleArmyHpTest, testing::ValuesIn(kHpCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKLegioBattleArmyTest, SoldiersComeBackWhenHpRises)
{
    WKLegioBattleArmy* built = army(1, 11);
    built->setCurHp(0);
    EXPECT_TRUE(shownAfterUpdate(built).empty());
    // 450 of 900 keeps 4.5 of 9 soldiers, which becomes 5, so reduce indices 1 to 4 stay hidden.
    // Starting from nobody proves that a recount also shows soldiers again.
    built->setCurHp(450);
    EXPECT_EQ(shownAfterUpdate(built), (std::vector<int>{5, 7, 9, 6, 8}));
}

// --- Floating numbers ---

struct WordCase {
    const char* name;
    int value;
    const char* text;
    engine::Color3B colour;
};

// The sign follows value < 0, so 0 gets a plus and the green of a gain.
const WordCase kWordCases[] = {
    {"Damage", -25, "-25", {255, 0, 0}},
    {"ZeroIsAGain", 0, "+0", {0, 255, 0}},
    {"Gain", 640, "+640", {0, 255, 0}},
};

class WKLegioBattleArmyWordTest : public WKLegioBattleArmyTest, public testing::WithParamInterface<WordCase> {};

TEST_P(WKLegioBattleArmyWordTest, NumberRisesFadingInForASecondThenGoes)
{
    WKLegioBattleArmy* built = army(1, 21);
    harness_.scene()->addChild(troop_.get());
    const size_t before = built->getChildrenCount();
    built->pop_word(GetParam().value);
    ASSERT_EQ(built->getChildrenCount(), before + 1);
    auto* label = dynamic_cast<engine::LabelTTF*>(built->getChildren().back());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), GetParam().text);
    EXPECT_EQ(label->getColor(), GetParam().colour);
    EXPECT_EQ(label->getFontName(), "Helvetica-Bold");
    EXPECT_EQ(label->getZOrder(), 1);
    EXPECT_EQ(label->getOpacity(), 0);
    EXPECT_EQ(label->getPosition(), engine::Point(50, 35));
    harness_.stepFrames(15, 1.0f / 30);
    // After 15/30 = 0.5 s the label has climbed 20 points, from 35 to 55. The next 16 frames bring
    // the time to 31/30 s, one frame past its second, so it is gone; just the child count is read
    // then, as the label may no longer exist.
    EXPECT_NEAR(label->getPosition().y, 55, 0.01);
    harness_.stepFrames(16, 1.0f / 30);
    EXPECT_EQ(built->getChildrenCount(), before);
}

INSTANTIATE_TEST_SUITE_P(Words, WKLegioBattleArmyWordTest, testing::ValuesIn(kWordCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
