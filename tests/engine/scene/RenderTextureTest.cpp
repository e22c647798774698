/*
 * Checks a drawing target that records the visits made between begin and end, each with its node,
 * class name and blend function. While it records, visits go to the target; after end they go to
 * the frame's renderer again, or nowhere outside a frame. That makes begin and end a strict pair,
 * and one test runs the pair in the middle of a frame's draw. The others cover the sprite that
 * shows the result, the image made from it and rejected sizes.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Image.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::BlendFunc;
using engine::Node;
using engine::RenderTexture;
using engine::Sprite;

// Keeps the order of the records, so one comparison checks both the values and their sequence.
std::vector<BlendFunc> blendsOf(const RenderTexture* target)
{
    std::vector<BlendFunc> blends;
    for (const engine::RenderRecord& record : target->getRecords()) blends.push_back(record.blendFunc);
    return blends;
}

// While drawn in a frame, draws `inner` into `target`.
class DrawsIntoTarget : public Node {
public:
    static DrawsIntoTarget* create() { return engine::createAutoreleased<DrawsIntoTarget>(); }
    void draw() override
    {
        // Comes before begin, so this node itself lands in the frame's list and not among the
        // target's records.
        Node::draw();
        target->begin();
        // The inner node is not a child of this one, so this call is the only thing that draws it.
        inner->visit();
        target->end();
    }
    // draw uses both pointers without a check, so set them before the node is first visited. They
    // hold no reference: the caller keeps both objects alive.
    RenderTexture* target = nullptr;
    Node* inner = nullptr;
};

class RenderTextureTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(RenderTextureTest, RecordsVisitsWithTheirBlendFunctions)
{
    RenderTexture* target = RenderTexture::create(64, 32);
    Sprite* glow = Sprite::create("pictures/sample.png");
    Sprite* mask = Sprite::create("pictures/sample.png");
    target->begin();
    // Set after begin but before the visit: a record shows the blend function the node has when it
    // is visited. Two different values prove that each record carries its own.
    glow->setBlendFunc(BlendFunc{1, 0});
    mask->setBlendFunc(BlendFunc{772, 0});
    glow->visit();
    mask->visit();
    target->end();
    EXPECT_EQ(blendsOf(target), (std::vector<BlendFunc>{{1, 0}, {772, 0}}));
    EXPECT_EQ(target->getRecords()[0].node, glow);
    EXPECT_EQ(target->getRecords()[1].className, "Sprite");
}

TEST_F(RenderTextureTest, RecordsEveryVisitOfTheSameNodeAndItsChildrenInOrder)
{
    RenderTexture* target = RenderTexture::create(10, 10);
    Sprite* sprite = Sprite::create("pictures/sample.png");
    engine::DrawNode* shape = engine::DrawNode::create();
    sprite->addChild(shape, -1);
    target->begin();
    for (int i = 0; i < 24; ++i) sprite->visit();
    target->end();
    // 24 visits of two nodes give 48 records, none merged. The child takes the even indexes and
    // the sprite the odd ones, hence the sprite at 1 and 47.
    ASSERT_EQ(target->getRecords().size(), 48u);
    EXPECT_EQ(target->getRecords()[0].className, "DrawNode");  // negative z draws first
    EXPECT_EQ(target->getRecords()[1].node, sprite);
    EXPECT_EQ(target->getRecords()[47].node, sprite);
}

TEST_F(RenderTextureTest, NothingIsRecordedOutsideBeginAndEnd)
{
    RenderTexture* target = RenderTexture::create(10, 10);
    Sprite* sprite = Sprite::create("pictures/sample.png");
    // This visit and the one after end must both leave no trace; with nothing visited in between,
    // the records stay empty.
    sprite->visit();
    target->begin();
    EXPECT_TRUE(target->isRecording());
    target->end();
    EXPECT_FALSE(target->isRecording());
    sprite->visit();
    EXPECT_TRUE(target->getRecords().empty());
    EXPECT_EQ(engine::Renderer::current(), nullptr);
}

TEST_F(RenderTextureTest, FrameRendererTakesOverAgainAfterEnd)
{
    // Held: the frame step drains the pool, and neither is in the scene.
    engine::Ref<RenderTexture> target = RenderTexture::create(10, 10);
    engine::Ref<Sprite> inner = Sprite::create("pictures/sample.png");
    DrawsIntoTarget* drawer = DrawsIntoTarget::create();
    drawer->target = target;
    drawer->inner = inner;
    Sprite* after = Sprite::create("pictures/sample.png");
    harness_.scene()->addChild(drawer);
    harness_.scene()->addChild(after);
    harness_.stepFrame();

    // The cast gives null if the director holds another kind of renderer, and the assertion then
    // stops the test before the list is read.
    auto* frame = dynamic_cast<engine::HeadlessRenderer*>(engine::Director::getInstance()->getRenderer());
    ASSERT_NE(frame, nullptr);
    // The last entry shows that end handed drawing back to the frame. The inner sprite must be
    // absent here, since it went to the target.
    EXPECT_THAT(frame->drawnNodes(), testing::ElementsAre(harness_.scene(), drawer, after));
    ASSERT_EQ(target->getRecords().size(), 1u);
    EXPECT_EQ(target->getRecords()[0].node, inner.get());
}

TEST_F(RenderTextureTest, SpriteShowsTheResultFlippedVertically)
{
    RenderTexture* target = RenderTexture::create(772, 100);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getContentSize(), engine::Size(772, 100));
    Sprite* sprite = target->getSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->isFlipY());
    EXPECT_FALSE(sprite->isFlipX());
    EXPECT_EQ(sprite->getContentSize(), engine::Size(772, 100));
    // The texture is exactly as wide as asked: 772 is not rounded up to a power of two.
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 772u);
}

TEST_F(RenderTextureTest, NewImageHasTheTargetSizeAndBelongsToTheCaller)
{
    RenderTexture* target = RenderTexture::create(30, 20);
    engine::Image* image = target->newImage(true);
    EXPECT_EQ(image->getWidth(), 30u);
    EXPECT_EQ(image->getHeight(), 20u);
    // The single reference is the caller's, so the release below is what frees the image.
    EXPECT_EQ(image->retainCount(), 1u);
    image->release();
}

TEST_F(RenderTextureTest, SizeBelowOnePixelGivesNullAndOneLogLine)
{
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    EXPECT_EQ(RenderTexture::create(10, -1), nullptr);
    // Two refused sizes, one line each; neither logs twice or stays silent.
    EXPECT_EQ(harness_.logLines().size(), 2u);
    EXPECT_TRUE(harness_.logged("render texture: size 0 x 10"));
}

}  // namespace
