/*
 * Checks how a campaign map block turns its army's grid cell, name, side, facing and strength into
 * a pixel position, a walk, figure pictures, hidden figures and name labels. A test builds block
 * data with armyBlock(), hands it to setBlockInfo() and reads the node's getters back. Several
 * tests call setBlockInfo() twice on one node, because the second call is what starts a walk or
 * shows that the labels are reused. A player is registered first, since an army bearing the
 * player's name gets its own colour.
 */
#include "campaign/WKCampaignBlock.h"

#include "campaign/WKCampaignBattleBlockInfo.h"
#include "campaign/WKCampaignBattleSoliderInfo.h"
#include "campaign/campaignTestSupport.h"
#include "support/Harness.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The defaults give a full-strength army with flag 0. Unless it bears the player's name, such an
// army is drawn red, which FigurePlacesAndFacing relies on.
WKCampaignBattleBlockInfo* armyBlock(int x, int y, const char* name, int flag = 0, int cur = 9, int max = 9)
{
    WKCampaignBattleBlockInfo* block = WKCampaignBattleBlockInfo::create();
    block->setX(x);
    block->setY(y);
    block->setFlag(flag);
    WKCampaignBattleSoliderInfo* army = WKCampaignBattleSoliderInfo::create();
    army->setName(engine::String::create(name));
    army->setCurrforcesnum(cur);
    army->setMaxforcesnum(max);
    block->setSolider(army);
    return block;
}

// Joins one digit per entry of getSoldiers() in array order, so a mismatch shows which figure is
// wrong: "010111011" means figures 0, 2 and 6 are hidden.
std::string visibleFigures(WKCampaignBlock* node)
{
    std::string seen;
    for (engine::Object* object : *node->getSoldiers()) seen += static_cast<engine::Node*>(object)->isVisible() ? "1" : "0";
    return seen;
}

class WKCampaignBlockTest : public testing::Test {
protected:
    // harness_ is declared before node_ and so is constructed first, although only node_ is listed
    // here. Swapping the declarations would create the node before the harness exists.
    WKCampaignBlockTest() : node_(WKCampaignBlock::create()) { campaigntest::namedPlayer(); }

    support::Harness harness_;
    WKCampaignBlock* node_;
};

TEST_F(WKCampaignBlockTest, IsATransparentBlockAnchoredAtItsTopLeft)
{
    EXPECT_EQ(node_->getContentSize(), engine::Size(100, 50));
    EXPECT_EQ(node_->getAnchorPoint(), engine::Point(0, 1));
    EXPECT_EQ(node_->getFillAlpha(), 0);
}

TEST_F(WKCampaignBlockTest, BlockPositionFollowsTheGrid)
{
    // Origin (100, 40), block (2, 3): 100 + 5 × 50 across, 40 + 1 × 25 down.
    EXPECT_EQ(WKCampaignBlock::getBlockPos(engine::Point(100, 40), armyBlock(2, 3, "乙")), engine::Point(350, 65));
    node_->setBlockInfo(engine::Point(100, 40), armyBlock(2, 3, "乙"));
    EXPECT_EQ(node_->getX(), 350);
    EXPECT_EQ(node_->getY(), 65);
    EXPECT_EQ(node_->getPosition(), engine::Point(0, 0));  // the view places new nodes
}

// A walk starts at block (2, 2) and ends at (x, y). Going to (3, 2) adds 50 across and takes 25
// off the downward y, hence {50, 25} upwards. In dir, 1 is right, 2 left, 3 up, 4 down and 0
// standing, which is not the numbering of fx.
struct WalkCase {
    const char* name;
    int x;
    int y;
    int dir;
    engine::Point step;  // the slide, in upward coordinates
};

class WKCampaignBlockWalkTest : public testing::TestWithParam<WalkCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKCampaignBlockWalkTest, WalksOneSecondTowardsTheNewBlockThenStops)
{
    campaigntest::namedPlayer();
    WKCampaignBlock* node = WKCampaignBlock::create();
    harness_.scene()->addChild(node);
    // The first call has no earlier cell to walk from, so the direction stays 0.
    node->setBlockInfo(engine::Point(0, 0), armyBlock(2, 2, "乙"));
    EXPECT_EQ(node->getDir(), 0);
    node->setBlockInfo(engine::Point(0, 0), armyBlock(GetParam().x, GetParam().y, "乙"));
    EXPECT_EQ(node->getDir(), GetParam().dir);
    // The two frames add up to 1.1 seconds, just past the one-second slide.
    harness_.stepFrame(0.5f);
    harness_.stepFrame(0.6f);
    EXPECT_EQ(node->getDir(), 0);
    EXPECT_EQ(node->getPosition(), GetParam().step);
}

INSTANTIATE_TEST_SUITE_P(Ways, WKCampaignBlockWalkTest,
                         testing::Values(WalkCase{"Right", 3, 2, 1, {50, 25}}, WalkCase{"Left", 1, 2, 2, {-50, -25}},
                                         WalkCase{"Up", 2, 3, 3, {50, -25}}, WalkCase{"Down", 2, 1, 4, {-50, 25}},
                                         WalkCase{"DiagonalTakesY", 3, 3, 3, {100, 0}},
                                         WalkCase{"SamePlaceStays", 2, 2, 0, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ColourCase {
    const char* name;
    const char* army;
    int flag;
    const char* colour;
};

class WKCampaignBlockColourTest : public testing::TestWithParam<ColourCase> {
protected:
    support::Harness harness_;
};

// The player's name outranks the flag: with flag 2 another army is green, the player's own blue.
// The word is also the prefix of the picture's file name.
TEST_P(WKCampaignBlockColourTest, ColourWordChoosesTheFigures)
{
    campaigntest::namedPlayer();
    WKCampaignBlock* node = WKCampaignBlock::create();
    node->setBlockInfo(engine::Point(0, 0), armyBlock(0, 0, GetParam().army, GetParam().flag));
    EXPECT_EQ(node->colourWord(), GetParam().colour);
    EXPECT_EQ(node->getSoldierPic(), std::string(GetParam().colour) + "zhuup1.png");
}

INSTANTIATE_TEST_SUITE_P(Sides, WKCampaignBlockColourTest,
                         testing::Values(ColourCase{"Ally", "乙", 2, "green"}, ColourCase{"Hostile", "乙", 1, "red"},
                                         ColourCase{"OwnEvenOnTheAllySide", campaigntest::kPlayerName, 2, "blue"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKCampaignBlockTest, FigurePlacesAndFacing)
{
    // A diamond around figure 4: one step along a row of three adds 18 to x and lowers y by 7 or
    // 8, and one row further takes 18 off x and lowers y likewise.
    const engine::Point expected[9] = {{44, 59}, {62, 52}, {80, 44}, {26, 52}, {44, 44},
                                       {62, 36}, {8, 44},  {26, 36}, {44, 29}};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(WKCampaignBlock::getSoldierPos(i), expected[i]);
    }
    WKCampaignBattleBlockInfo* block = armyBlock(0, 0, "乙");
    // Indexed by fx, where 0 shows the upward picture just as 1 does. The loop changes one block
    // in place, so the node must read fx afresh on each call.
    const char* facing[] = {"redzhuup1.png", "redzhuup1.png", "redzhuright1.png", "redzhudown1.png", "redzhuleft1.png"};
    for (int fx = 0; fx <= 4; ++fx) {
        SCOPED_TRACE(fx);
        block->getSolider()->setFx(fx);
        node_->setBlockInfo(engine::Point(0, 0), block);
        EXPECT_EQ(node_->getSoldierPic(), facing[fx]);
    }
}

struct FallCase {
    const char* name;
    int cur;
    int max;
    const char* visible;  // figures 0..8
};

class WKCampaignBlockFallTest : public testing::TestWithParam<FallCase> {
protected:
    support::Harness harness_;
};

// For 450 of 900 the loss is 450 × 9 / 900 = 4.5, so ranks 1 to 4 fall: figures 6, 2, 0 and 8.
// With no forces left figure 4 is still expected to stand, and a maximum of 0, which cannot be
// divided by, hides nothing.
TEST_P(WKCampaignBlockFallTest, FiguresFallInRankOrder)
{
    campaigntest::useCampaignFiles();
    campaigntest::namedPlayer();
    WKCampaignBlock* node = WKCampaignBlock::create();
    node->setBlockInfo(engine::Point(0, 0), armyBlock(0, 0, "乙", 0, GetParam().cur, GetParam().max));
    EXPECT_EQ(visibleFigures(node), GetParam().visible);
}

// Ranks: 0→3, 1→8, 2→2, 3→7, 4→9, 5→6, 6→1, 7→5, 8→4; hidden when rank ≤ (max − cur) × 9 / max.
INSTANTIATE_TEST_SUITE_P(Losses, WKCampaignBlockFallTest,
                         testing::Values(FallCase{"Full", 9, 9, "111111111"}, FallCase{"NoneLeft", 0, 9, "000010000"},
                                         FallCase{"OneLost", 8, 9, "111111011"}, FallCase{"ThreeLost", 6, 9, "010111011"},
                                         FallCase{"HalfOf900", 450, 900, "010111010"},
                                         FallCase{"NoFullStrengthHidesNothing", 0, 0, "111111111"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both calls hit one node: the label object must survive while its text changes, and the move-up
// actions must still number nine rather than pile up.
TEST_F(WKCampaignBlockTest, NameLabelsAreMadeOnceAndFollowTheArmy)
{
    node_->setBlockInfo(engine::Point(0, 0), armyBlock(0, 0, "乙"));
    engine::LabelTTF* name = node_->getName();
    ASSERT_NE(name, nullptr);
    ASSERT_NE(node_->getNameStroke(), nullptr);
    EXPECT_EQ(name->getPosition(), engine::Point(50, 70));
    node_->setBlockInfo(engine::Point(0, 0), armyBlock(0, 0, "丙"));
    EXPECT_EQ(node_->getName(), name);
    EXPECT_EQ(node_->getNameStroke()->getString(), "丙");
    EXPECT_EQ(node_->getMoveUpActions()->count(), 9u);
}

}  // namespace
