// Glow, blink, arrow and spotlight on the manual clock; sizes and places, not pixels.
#include "tutorial/WKGuideManager.h"

#include "support/Harness.h"
#include "support/mainSceneTestSupport.h"

#include "engine/base/Array.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"
#include "core/screenScale.h"
#include "tutorial/guideHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Marks are checked through the nodes and actions they leave behind: opacity, position, anchor,
// z-order and tagged actions. The harness advances 30 frames a second, so 15 frames are half a
// second.
class WKGuideMarksTest : public testing::Test {
protected:
    WKGuideManager* guide() { return WKGuideManager::sharedInstance(); }
    // The node joins the running scene so that actions put on it advance with stepFrames.
    engine::Node* placed(engine::Size size, engine::Point at)
    {
        engine::Node* node = engine::Node::create();
        node->setContentSize(size);
        node->setPosition(at);
        harness_.scene()->addChild(node);
        return node;
    }
    // The guide appends what it draws to one array, so the newest mark is the last entry. Null
    // means nothing was drawn; callers assert on that before they use the sprite.
    engine::Sprite* lastDrawn()
    {
        engine::Array* drawn = guide()->getCurDrawSprite();
        return drawn->count() ? static_cast<engine::Sprite*>(drawn->objectAtIndex(drawn->count() - 1)) : nullptr;
    }
    support::Harness harness_;
};

TEST_F(WKGuideMarksTest, TwelveBlinksEndAt164AndTheStepEndFadesBack)
{
    engine::Node* node = placed({100, 40}, {100, 100});
    // The node is attached as well as flashed because processNode below ends the step for it.
    guide()->attachGuideNode(node);
    guide()->flashNode(node, 12);
    harness_.stepFrames(15);  // half a second
    EXPECT_EQ(node->getOpacity(), 0);
    // One blink lasts 30 frames, so twelve take 360. With the 15 already run this makes 362, two
    // frames past the end, which leaves room for rounding in the clock.
    harness_.stepFrames(12 * 30 - 15 + 2);
    EXPECT_EQ(node->getOpacity(), 164);
    // The tagged action must be gone by itself: a finished blink leaves nothing that would go on
    // changing the opacity.
    EXPECT_EQ(node->getActionByTag(WKGuideManager::kFlashActionTag), nullptr);
    guide()->processNode(node);
    // The fade back needs a frame to take effect, so the opacity is read only after one step.
    harness_.stepFrames(1);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(WKGuideMarksTest, EndlessBlinkRunsUntilRemoved)
{
    // Unlike the counted blink, this node is never attached: flashNode alone is enough to start
    // the action.
    engine::Node* node = placed({100, 40}, {100, 100});
    guide()->flashNode(node, -1);
    // Thirty seconds is well past the twelve that the counted blink takes, so an action still
    // present is not just a long count.
    harness_.stepFrames(30 * 30);
    EXPECT_NE(node->getActionByTag(WKGuideManager::kFlashActionTag), nullptr);
}

struct ArrowCase {
    const char* name;
    int direction;
    engine::Point anchor;
    engine::Point position;  // before the bob, in a 200 x 60 node; gap 20 x window scale
    engine::Point bob;       // after half a second
};

class WKGuideArrowTest : public WKGuideMarksTest, public testing::WithParamInterface<ArrowCase> {};

// The arrow is a child of the node, so its place is in the node's own coordinates and the node's
// position of 300, 300 plays no part. The anchor is on the arrow's tip side, which keeps the gap
// independent of the arrow picture's size.
TEST_P(WKGuideArrowTest, ArrowSitsBesideTheNodeAndBobs)
{
    const ArrowCase& c = GetParam();
    engine::Node* node = placed({200, 60}, {300, 300});
    guide()->fingerNode(node, c.direction, 1.0f);
    engine::Sprite* arrow = lastDrawn();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getParent(), node);
    EXPECT_EQ(arrow->getAnchorPoint(), c.anchor);
    // Turns the table's 0 and 1 into real offsets. For RightPointingLeft, x is 1 and becomes 200 +
    // 20 times the horizontal scale, while y stays 30, half the node's height.
    const engine::Point expected(c.position.x == 0 ? -20 * getWinScaleX() : c.position.x == 1 ? 200 + 20 * getWinScaleX() : c.position.x,
                                 c.position.y == 0 ? -20 * getWinScaleY() : c.position.y == 1 ? 60 + 20 * getWinScaleY() : c.position.y);
    EXPECT_NEAR(arrow->getPosition().x, expected.x, 0.01);
    EXPECT_NEAR(arrow->getPosition().y, expected.y, 0.01);
    // Half a second is the far end of the bob: 5 down for the two vertical arrows, 5 to the left
    // for the two horizontal ones.
    harness_.stepFrames(15);
    EXPECT_NEAR(arrow->getPosition().x, expected.x + c.bob.x, 0.01);
    EXPECT_NEAR(arrow->getPosition().y, expected.y + c.bob.y, 0.01);
    harness_.stepFrames(15);
    EXPECT_NEAR(arrow->getPosition().y, expected.y, 0.01) << "back after a second";
}

// Positions: 0 and 1 in a coordinate stand for "minus the gap" and "size plus the gap".
const ArrowCase kArrowCases[] = {
    {"BelowPointingUp", 0, {0.5f, 1}, {100, 0}, {0, -5}},
    {"AbovePointingDown", 1, {0.5f, 0}, {100, 1}, {0, -5}},
    {"LeftPointingRight", 2, {1, 0.5f}, {0, 30}, {-5, 0}},
    {"RightPointingLeft", 3, {0, 0.5f}, {1, 30}, {-5, 0}},
};

INSTANTIATE_TEST_SUITE_P(Directions, WKGuideArrowTest, testing::ValuesIn(kArrowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKGuideMarksTest, OtherDirectionAddsNoArrow)
{
    // -1 and 4 lie just outside the four known directions 0 to 3. Callers can therefore pass -1 to
    // mark a node without an arrow.
    guide()->fingerNode(placed({10, 10}, {0, 0}), -1, 1.0f);
    guide()->fingerNode(placed({10, 10}, {0, 0}), 4, 1.0f);
    EXPECT_EQ(guide()->getCurDrawSprite()->count(), 0u);
}

TEST_F(WKGuideMarksTest, GlowOfAFrameIsTheFramesSize)
{
    engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage("pictures/sample.png");
    ASSERT_NE(texture, nullptr);
    // The frame covers a 10 x 4 part of the texture, and the glow must take its size from that
    // part rather than from the whole picture.
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 10, 4));
    engine::Sprite* glow = createHighlightedSpriteFromFrame(frame, 3, engine::Color3B(255, 255, 255));
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getContentSize(), engine::Size(10, 4));
}

struct PlacementCase {
    const char* picture;
    engine::Point position;
    engine::Point anchor;
};

class WKGuideGlowPlacementTest : public WKGuideMarksTest, public testing::WithParamInterface<PlacementCase> {};

// The picture's path selects a row of offsets, and the same node is used throughout so that only
// the row makes a difference. The glow is a child, so the node's own position of 30, 40 must not
// show up in the result.
TEST_P(WKGuideGlowPlacementTest, GlowIsPlacedByItsPicturesRow)
{
    engine::Node* node = placed({200, 60}, {30, 40});
    guide()->hightLightNode(node, GetParam().picture);
    engine::Sprite* glow = lastDrawn();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getParent(), node);
    EXPECT_EQ(glow->getZOrder(), 100);
    EXPECT_EQ(glow->getPosition(), GetParam().position);
    EXPECT_EQ(glow->getAnchorPoint(), GetParam().anchor);
    EXPECT_NE(glow->getActionByTag(WKGuideManager::kFlashActionTag), nullptr);
}

// Expected places inside a 200 x 60 node. The plain glow sits at its centre, 100, 30; the row at
// -7, 36 is the one anchored by its lower left corner, so it starts outside the node's left edge.
const PlacementCase kPlacementCases[] = {
    {"tutorial/pictures/glow.png", {100, 30}, {0.5f, 0.5f}},
    {"tutorial/pictures/zhaomu_pic_xuanzhongkuang.png", {55, 27}, {0.5f, 0.5f}},
    {"tutorial/pictures/jianzhuduilie_pic_miao.png", {215, 49}, {0.5f, 0.5f}},
    {"tutorial/pictures/weipai_pic_shangrendi.png", {114, 27}, {0.5f, 0.5f}},
    {"tutorial/pictures/shengguan_pic_xuanzhongguanzhi.png", {-7, 36}, {0, 0}},
    {"tutorial/pictures/wujiang_pic_kaijiakuang.png", {92, 22}, {0.5f, 0.5f}},
    {"tutorial/pictures/zhangliang.png", {110, 30}, {0.5f, 0.5f}},
    {"tutorial/pictures/wujiang_pic_wenhao.png", {92, 44}, {0.5f, 0.5f}},
};

INSTANTIATE_TEST_SUITE_P(Pictures, WKGuideGlowPlacementTest, testing::ValuesIn(kPlacementCases),
                         [](const auto& info) {
                             std::string name = info.param.picture;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names. The first folder is dropped and the rest replaced:
                             // "tutorial/pictures/glow.png" becomes "pictures_glow_png". The names
                             // must stay unique after that.
                             name = name.substr(name.find('/') + 1);
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// The radius is half the target's longer side, and the start scale is the distance from its centre
// to the farthest window edge divided by that radius. For a 100 x 40 target at 100, 100 the right
// edge is farthest, 860 away, so the hole starts at 860 / 50 = 17.2 times its final size.
struct SpotlightCase {
    const char* name;
    engine::Size size;
    engine::Point centre;
    float radius;
    float startScale;
};

class WKGuideSpotlightTest : public testing::TestWithParam<SpotlightCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKGuideSpotlightTest, HoleFitsTheTargetAndClosesInFromTheFarthestEdge)
{
    const SpotlightCase& c = GetParam();
    TarvoMainScene* main = coretest::enterMainScene(harness_);
    engine::Node* target = engine::Node::create();
    target->setContentSize(c.size);
    // With the anchor in the middle, the position set next is also the centre the stencil is
    // compared with.
    target->setAnchorPoint(engine::Point(0.5f, 0.5f));
    target->setPosition(c.centre);
    main->getTopLayer()->addChild(target);
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    guide->addGuideClipLayer(target, "p.png");
    engine::ClippingNode* clip = guide->getGuideClipNode();
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->isInverted());
    EXPECT_EQ(clip->getParent(), main->getTopLayer());
    EXPECT_EQ(clip->getZOrder(), 98);
    // Read before a frame is stepped, while the clip still has its full start scale.
    EXPECT_NEAR(clip->getScaleX(), c.startScale, 0.001);
    const engine::Point stencil = clip->getStencil()->getPosition();
    EXPECT_NEAR(stencil.x, c.centre.x, 0.01);
    EXPECT_NEAR(stencil.y, c.centre.y, 0.01);
    (void)c.radius;
    // Sixteen frames are just over half a second, by which time the hole must have closed to its
    // final size.
    harness_.stepFrames(16);
    EXPECT_NEAR(clip->getScaleX(), 1.0f, 0.001);
}

// On the harness's 960 x 640 window.
const SpotlightCase kSpotlightCases[] = {
    {"WideTargetBottomLeft", {100, 40}, {100, 100}, 50, (960 - 100) / 50.0f},
    {"TallTargetTopRight", {20, 80}, {900, 600}, 40, 900 / 40.0f},
    {"CentredSquare", {60, 60}, {480, 320}, 30, 480 / 30.0f},
};

INSTANTIATE_TEST_SUITE_P(Targets, WKGuideSpotlightTest, testing::ValuesIn(kSpotlightCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WKGuideSpotlightEdgeTest, NoSpotlightForAZeroSizeTargetOrANationPicture)
{
    support::Harness harness;
    TarvoMainScene* main = coretest::enterMainScene(harness);
    engine::Node* target = engine::Node::create();
    main->getTopLayer()->addChild(target);
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    // The target still has no size. Its radius would be 0, and the start scale is a division by
    // the radius.
    guide->addGuideClipLayer(target, "p.png");
    EXPECT_EQ(guide->getGuideClipNode(), nullptr);
    target->setContentSize(engine::Size(10, 10));
    guide->addGuideClipLayer(target, "p.png");
    engine::ClippingNode* first = guide->getGuideClipNode();
    // A nation picture makes the call return without touching the current spotlight: it neither
    // adds one nor removes the one already there.
    guide->addGuideClipLayer(target, "guojia_pic_wei.png");
    EXPECT_EQ(guide->getGuideClipNode(), first) << "an earlier spotlight stays";
    guide->addGuideClipLayer(target, "p.png");
    EXPECT_EQ(first->getParent(), nullptr) << "two in a row: only the second remains";
}

}  // namespace
