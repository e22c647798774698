/*
 * Checks one troop of the battle replay: where it stands on its lane, how long its movements last,
 * and the bubble, name, levels and win flash it shows. The troop is a node on a lane of fixed
 * size, and its movements also set the animations of the soldiers in its armies. Time passes only
 * when a test steps the harness, in frames of 1/25 second, so checks are placed shortly before or
 * after the moment a change is due. Parts without a getter are found among the troop's children by
 * class name and z order.
 */
#include "legionbattle/WKLegioBattleTroop.h"

#include "legionbattle/WKLegioBattleArmy.h"
#include "legionbattle/WKLegioBattleSoldier.h"
#include "replayFixture.h"

#include "engine/base/Array.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 25;

class WKLegioBattleTroopTest : public legiontest::ReplayFixture {
protected:
    WKLegioBattleTroopTest()
    {
        // The start position is worked out from the lane's size, so the expected coordinates below
        // hold for 1024 by 768 only.
        lane_->setContentSize(engine::Size(1024, 768));
        harness_.scene()->addChild(lane_.get());
    }

    // A troop of the side on the lane, at its start position, in the lane.
    WKLegioBattleTroop* troop(const char* side, int frontIndex, bool withArmies = false)
    {
        // Side, lane index, name and picture are set before the start position is asked for, as
        // the position depends on side and lane. Without armies the troop can still move and
        // speak, which is enough for most tests here.
        WKLegioBattleTroop* made = WKLegioBattleTroop::create();
        made->setType(side);
        made->setFrontIndex(frontIndex);
        made->setArmyName("刘备");
        made->setArmyPic("guanyu");
        made->setStartPosition(lane_->getContentSize());
        if (withArmies) {
            // Attacking armies are numbered 11 to 19 and defending ones 21 to 29. Each army is
            // loaded, given its soldiers and made a child of the troop before setPos places it. It
            // must also go into getArmys, the list through which the tests reach the armies.
            const int first = std::string(side) == "攻方" ? 11 : 21;
            for (int k = 0; k < 9; ++k) {
                WKLegioBattleArmy* army = WKLegioBattleArmy::create();
                army->setArmyType(1);
                army->setIndex(first + k);
                army->setCurHp(900);
                army->setMaxHp(900);
                army->loadResource();
                army->create_soldiers();
                made->addChild(army, 0);
                army->setPos();
                made->getArmys()->addObject(army);
            }
        }
        lane_->addChild(made, 0);
        return made;
    }

    // Children of the troop of that z order whose class is `className`.
    static std::vector<engine::Node*> childrenOf(engine::Node* troop, const char* className, int zOrder)
    {
        // The class name must match exactly, so nodes of a derived class are left out. The result
        // keeps the order of the children.
        std::vector<engine::Node*> found;
        for (engine::Node* child : troop->getChildren())
            if (child->getZOrder() == zOrder && std::string(child->getClassName()) == className) found.push_back(child);
        return found;
    }

    // Adding 0.5 rounds to the nearest whole frame. Without it a quotient just under 30, which
    // float division can give for 1.2 / 0.04, would lose a frame.
    void run(float seconds) { harness_.stepFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

    // The Ref keeps the lane alive for the whole fixture, whatever the scene does with it while
    // frames are stepped.
    engine::Ref<engine::Node> lane_{engine::Node::create()};
};

// --- Lane geometry ---

struct GeometryCase {
    const char* name;
    const char* side;
    int frontIndex;
    int p;  // -1: the start position
    engine::Point expected;
};

// The cases take in lanes 0 to 4, both sides, and the start as well as points along the lane. The
// expected values are the node's own position after the move.
const GeometryCase kGeometryCases[] = {
    {"LaneZeroMiddle", "攻方", 0, 100, {412, 380.8f}},
    {"LaneFourDefenderStart", "守方", 4, -1, {321, 731.65f}},
    {"LaneTwoAttackerStart", "攻方", 2, -1, {199, 437.35f}},
    {"LaneOneDefenderEnd", "守方", 1, 200, {652, 341.8f}},
    {"LaneThreeAttackerEnd", "攻方", 3, 0, {675, 156.75f}},
};

class WKLegioBattleTroopGeometryTest : public WKLegioBattleTroopTest,
                                       public testing::WithParamInterface<GeometryCase> {};

TEST_P(WKLegioBattleTroopGeometryTest, LanePositionBecomesTheTopLeftCorner)
{
    const GeometryCase& row = GetParam();
    WKLegioBattleTroop* made = troop(row.side, row.frontIndex);
    // A negative p leaves the troop where troop() put it. Otherwise the move takes 1 second and
    // 1.2 seconds are run, so five spare frames make sure it has ended.
    if (row.p >= 0) {
        made->changePosition(row.p, 1);
        run(1.2f);
    }
    EXPECT_NEAR(made->getPosition().x, row.expected.x, 0.01);
    EXPECT_NEAR(made->getPosition().y, row.expected.y, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Lanes, WKLegioBattleTroopGeometryTest, testing::ValuesIn(kGeometryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKLegioBattleTroopTest, AnUnknownLaneKeepsThePreviousPoint)
{
    WKLegioBattleTroop* made = troop("攻方", 0);
    made->changePosition(100, 1);
    run(1.2f);
    // Index 5 lies outside the lanes 0 to 4 tested above. The second move has no point of its own
    // to go to, so the troop ends at 412, 380.8, the point reached for p = 100 on lane 0.
    made->setFrontIndex(5);
    made->changePosition(0, 1);
    run(1.2f);
    EXPECT_NEAR(made->getPosition().x, 412, 0.01);
    EXPECT_NEAR(made->getPosition().y, 380.8, 0.01);
}

// --- Durations ---

struct DurationCase {
    const char* name;
    void (WKLegioBattleTroop::*movement)(int, float);
    float asked;
    float lasts;
};

// The charge is not held to a plain minimum: 1.2 seconds becomes 3, but 2.4 stays 2.4. An attack
// of 0.5 and a defence of 0 seconds are both stretched to 1.
const DurationCase kDurationCases[] = {
    {"ShortChargeTakesThree", &WKLegioBattleTroop::do_charge, 1.2f, 3},
    {"LongChargeAsAsked", &WKLegioBattleTroop::do_charge, 2.4f, 2.4f},
    {"ShortAttackTakesOne", &WKLegioBattleTroop::do_attack, 0.5f, 1},
    {"DefenceOfNoTimeTakesOne", &WKLegioBattleTroop::do_defend, 0, 1},
    {"WithdrawalAsAsked", &WKLegioBattleTroop::do_back, 2, 2},
};

class WKLegioBattleTroopDurationTest : public WKLegioBattleTroopTest,
                                       public testing::WithParamInterface<DurationCase> {};

TEST_P(WKLegioBattleTroopDurationTest, MovementReachesItsPointOnlyAtItsEnd)
{
    WKLegioBattleTroop* made = troop("攻方", 0);
    (made->*GetParam().movement)(100, GetParam().asked);
    // Looks on both sides of the end. For a charge of 3 seconds, 70 frames reach 2.8 with the
    // troop still short of x = 411, and 6 more reach 3.04, one frame past the end, with the troop
    // at 412.
    run(GetParam().lasts - 0.2f);
    EXPECT_LT(made->getPosition().x, 411);
    run(0.24f);
    EXPECT_NEAR(made->getPosition().x, 412, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Movements, WKLegioBattleTroopDurationTest, testing::ValuesIn(kDurationCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKLegioBattleTroopTest, MovementsPassToEveryArmyAndRecordTheirType)
{
    WKLegioBattleTroop* made = troop("守方", 1, true);
    made->do_attack(120, 0.5f);
    EXPECT_EQ(made->getActionType(), 2);
    for (engine::Object* object : *made->getArmys()) {
        auto* army = static_cast<WKLegioBattleArmy*>(object);
        auto* soldier = static_cast<WKLegioBattleSoldier*>(army->getSoldiers()->objectAtIndex(4));
        // Compares pointers: the soldier at an index must be playing the very action object its
        // army holds at that index, not an equal copy.
        EXPECT_EQ(soldier->getCurAnimate(), army->getAttackActions()->objectAtIndex(4));
    }
    made->do_back(298, 2);
    // A withdrawal records type 1, the same as a charge, so the type alone does not tell the two
    // apart.
    EXPECT_EQ(made->getActionType(), 1);
    auto* army = static_cast<WKLegioBattleArmy*>(made->getArmys()->objectAtIndex(8));
    auto* soldier = static_cast<WKLegioBattleSoldier*>(army->getSoldiers()->objectAtIndex(0));
    EXPECT_EQ(soldier->getCurAnimate(), army->getBackActions()->objectAtIndex(0));
}

// --- Words ---

TEST_F(WKLegioBattleTroopTest, ChargeCallsTheTroopByName)
{
    WKLegioBattleTroop* made = troop("攻方", 0);
    made->do_charge(20, 1);
    EXPECT_EQ(made->getActionType(), 1);
    EXPECT_EQ(made->getWordLabel()->getString(), "刘备部队的勇士跟我上，消灭敌军！");
}

TEST_F(WKLegioBattleTroopTest, WinsCountTheStreakInTheWords)
{
    WKLegioBattleTroop* made = troop("攻方", 0, true);
    // The first win has its own words without a number; the streak is named from the second win
    // on.
    made->do_win();
    EXPECT_EQ(made->getWinStreak(), 1);
    EXPECT_EQ(made->getActionType(), 3);
    EXPECT_EQ(made->getWordLabel()->getString(), "部队击败敌军，获得胜利");
    made->do_win();
    EXPECT_EQ(made->getWordLabel()->getString(), "部队所向披靡，已经2连胜了！");
    auto* army = static_cast<WKLegioBattleArmy*>(made->getArmys()->objectAtIndex(0));
    auto* soldier = static_cast<WKLegioBattleSoldier*>(army->getSoldiers()->objectAtIndex(0));
    EXPECT_EQ(soldier->getCurAnimate(), army->getWinActions()->objectAtIndex(0));
}

TEST_F(WKLegioBattleTroopTest, LongWordsAreCutAtAWholeCharacter)
{
    WKLegioBattleTroop* made = troop("攻方", 0);
    // The leading one-byte letter moves the limit into the middle of a character. The name has 1 +
    // 30 * 3 = 91 bytes; 20 characters end at 61, and the next would end at 64, past 63. Without
    // the letter, 21 characters would fill the 63 bytes exactly and a cut in mid-character would
    // go unnoticed.
    std::string name = "a";
    for (int i = 0; i < 30; ++i) name += "关";
    made->setArmyName(name);
    made->do_charge(20, 1);
    std::string expected = "a";
    for (int i = 0; i < 20; ++i) expected += "关";
    EXPECT_EQ(made->getWordLabel()->getString(), expected);  // 61 of 63 bytes
}

TEST_F(WKLegioBattleTroopTest, BubbleLooksAsLaidOut)
{
    WKLegioBattleTroop* made = troop("攻方", 0);
    made->showChargeWord("来");
    EXPECT_EQ(made->getWordBg()->getPosition(), engine::Point(20, 180));
    EXPECT_EQ(made->getWordBg()->getZOrder(), 2);
    engine::LabelTTF* label = made->getWordLabel();
    EXPECT_EQ(label->getPosition(), engine::Point(89, 144));
    EXPECT_EQ(label->getFontName(), "Helvetica-Bold");
    EXPECT_EQ(label->getFontSize(), 12);
    EXPECT_EQ(label->getDimensions(), engine::Size(163, 42));
    engine::Sprite* face = made->getWordPic();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getParent(), made);
    EXPECT_EQ(face->getPosition(), engine::Point(24, 158));
    // The 72 point mask is drawn at 72 * 25 / 36 = 50 points.
    EXPECT_FLOAT_EQ(face->getScale(), 25.0f / 36);
    EXPECT_EQ(face->getContentSize(), engine::Size(72, 72));  // the mask's size
    EXPECT_TRUE(face->isFlipY());
}

TEST_F(WKLegioBattleTroopTest, NewBubbleReplacesTheOldAndGoesFourSecondsLater)
{
    WKLegioBattleTroop* made = troop("攻方", 0);
    made->showChargeWord("一");
    // The Ref keeps the first bubble alive after the troop drops it, so its parent can still be
    // read.
    engine::Ref<engine::Sprite> first = made->getWordBg();
    run(3);
    made->showChargeWord("二");
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(childrenOf(made, "LabelTTF", 2).size(), 1u);
    // This brings the time to 5 seconds. The first bubble was due to go at 4, and if its call were
    // still pending it would have removed the second one.
    run(2);  // the first bubble's call went with it
    EXPECT_EQ(made->getWordBg()->getParent(), made);
    run(2.04f);
    // The getters go on returning the nodes after the bubble is gone, so its end is seen by a null
    // parent and not by a null pointer.
    EXPECT_EQ(made->getWordBg()->getParent(), nullptr);
    EXPECT_EQ(made->getWordLabel()->getParent(), nullptr);
    EXPECT_EQ(made->getWordPic()->getParent(), nullptr);
}

struct PortraitCase {
    const char* name;
    const char* pic;
};

// Folder, Space, Extension and TooLong are built from guanyu, whose picture does exist. A name
// that was tidied up or cut down to guanyu would find it and fail the test; such names must be
// refused as they are.
const PortraitCase kPortraitCases[] = {
    {"MissingPicture", "zhangfei"},
    {"Folder", "../guanyu"},
    {"Space", "guan yu"},
    {"Extension", "guanyu.png"},
    {"TooLong", "guanyuguanyuguanyuguan"},
    {"Empty", ""},
};

class WKLegioBattleTroopPortraitTest : public WKLegioBattleTroopTest,
                                       public testing::WithParamInterface<PortraitCase> {};

TEST_P(WKLegioBattleTroopPortraitTest, NoPlainLoadablePortraitMeansNone)
{
    WKLegioBattleTroop* made = troop("攻方", 0);
    made->setArmyPic(GetParam().pic);
    made->showChargeWord("来");
    EXPECT_EQ(made->getWordPic(), nullptr);
    EXPECT_EQ(made->getWordLabel()->getString(), "来");
    // The bubble must also go on time when there is no portrait to remove with it.
    run(4.1f);
    EXPECT_EQ(made->getWordBg()->getParent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Portraits, WKLegioBattleTroopPortraitTest, testing::ValuesIn(kPortraitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKLegioBattleTroopTest, MissingMaskMeansNoPortrait)
{
    // Only the portrait is found: the replay's folder (with the mask) leaves the search paths.
    const std::string folder = harness_.writablePath() + "portraits/";
    std::filesystem::create_directories(folder + "wujiang");
    std::filesystem::copy_file(support::Harness::fixtureRoot() + "legionbattle/replay/wujiang/guanyu.png",
                               folder + "wujiang/guanyu.png");
    // Replaces the whole list of search paths, so the copied portrait is found while the mask
    // beside the original is not.
    engine::FileUtils::sharedFileUtils()->setSearchPaths({folder});
    WKLegioBattleTroop* made = troop("攻方", 0);
    made->showChargeWord("来");
    EXPECT_EQ(made->getWordPic(), nullptr);
    // The log shows that the mask was the file missed; a portrait that failed to load would also
    // give a null picture.
    EXPECT_TRUE(harness_.logged("wujiang_mask.png"));
}

// --- Name, levels, flash ---

TEST_F(WKLegioBattleTroopTest, NameStandsAboveTheBlockInYellow)
{
    WKLegioBattleTroop* made = troop("守方", 2);
    made->showName();
    std::vector<engine::Node*> labels = childrenOf(made, "LabelTTF", 1);
    ASSERT_EQ(labels.size(), 1u);
    auto* label = static_cast<engine::LabelTTF*>(labels[0]);
    EXPECT_EQ(label->getString(), "刘备");
    EXPECT_EQ(label->getPosition(), engine::Point(-10, 50));
    EXPECT_EQ(label->getColor(), engine::Color3B(255, 255, 0));
    EXPECT_EQ(label->getDimensions(), engine::Size(150, 20));
}

struct LevelCase {
    const char* name;
    int att;
    int def;
    std::vector<std::string> texts;
    size_t icons;
};

// An attack level of 2 alone gives one label and one icon; 3 and 4 give two of each, attack first
// because the texts are read in child order. A level of 0 adds neither label nor icon.
const LevelCase kLevelCases[] = {
    {"None", 0, 0, {}, 0},
    {"AttackOnly", 2, 0, {"2"}, 1},
    {"TakenOver", 3, 4, {"3", "4"}, 2},
};

class WKLegioBattleTroopLevelTest : public WKLegioBattleTroopTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(WKLegioBattleTroopLevelTest, OnlyLevelsAboveZeroAreShown)
{
    WKLegioBattleTroop* made = troop("攻方", 0);
    made->setAttLv(GetParam().att);
    made->setDefLv(GetParam().def);
    made->showAttDef();
    std::vector<std::string> texts;
    for (engine::Node* node : childrenOf(made, "LabelTTF", 1)) {
        texts.push_back(static_cast<engine::LabelTTF*>(node)->getString());
        EXPECT_EQ(node->getPosition().y, 34);
    }
    EXPECT_EQ(texts, GetParam().texts);
    EXPECT_EQ(childrenOf(made, "Sprite", 1).size(), GetParam().icons);
}

INSTANTIATE_TEST_SUITE_P(Levels, WKLegioBattleTroopLevelTest, testing::ValuesIn(kLevelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKLegioBattleTroopTest, WinFlashShowsTwelvePicturesInOneAndAHalfSecondsAndGoes)
{
    WKLegioBattleTroop* made = troop("攻方", 0);
    made->winAnimation();
    // The flash has no getter here, and it is the one sprite at z order 1 because no levels are
    // shown in this test.
    std::vector<engine::Node*> flashes = childrenOf(made, "Sprite", 1);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0]->getPosition(), engine::Point(-25, 120));
    auto* flash = static_cast<engine::Sprite*>(flashes[0]);
    // Twelve frames of 0.125 s: the sixth shows picture 57, the seventh 59 (58 is skipped).
    run(0.72f);
    ASSERT_NE(flash->getTexture(), nullptr);
    EXPECT_NE(flash->getTexture()->getPath().find("a2image57.png"), std::string::npos);
    run(0.08f);
    EXPECT_NE(flash->getTexture()->getPath().find("a2image59.png"), std::string::npos);
    // At 0.8 + 0.64 = 1.44 the twelfth picture, begun at 1.375, is still up. At 1.56 the 12 *
    // 0.125 = 1.5 seconds are over and the sprite has left the troop, so the flash pointer is not
    // used again.
    run(0.64f);
    EXPECT_EQ(childrenOf(made, "Sprite", 1).size(), 1u);
    run(0.12f);
    EXPECT_TRUE(childrenOf(made, "Sprite", 1).empty());
}

}  // namespace
