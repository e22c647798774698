#include "engine/scene/ClippingNode.h"

#include "engine/actions/ActionInterval.h"
#include "engine/actions/MoveBy.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scene.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using engine::ClippingNode;
using engine::DrawNode;
using engine::Point;

class ClippingNodeTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(ClippingNodeTest, KeepsItsStencilAndInversion)
{
    DrawNode* stencil = DrawNode::create();
    ClippingNode* clip = ClippingNode::create(stencil);
    EXPECT_EQ(clip->getStencil(), stencil);
    EXPECT_FALSE(clip->isInverted());
    clip->setInverted(true);
    EXPECT_TRUE(clip->isInverted());
    EXPECT_EQ(clip->describeForDump(), "stencil=DrawNode inverted=1");
    EXPECT_EQ(ClippingNode::create()->getStencil(), nullptr);
}

TEST_F(ClippingNodeTest, StencilRunsWithTheClippingNode)
{
    DrawNode* stencil = DrawNode::create();
    ClippingNode* clip = ClippingNode::create(stencil);
    stencil->runAction(engine::MoveBy::create(1, Point(30, 0)));
    harness_.scene()->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    harness_.stepFrames(30);
    EXPECT_FLOAT_EQ(stencil->getPosition().x, 30);

    clip->retain();  // looked at after its parent lets go
    clip->removeFromParentAndCleanup(false);
    EXPECT_FALSE(stencil->isRunning());
    clip->release();
}

TEST_F(ClippingNodeTest, ReplacedStencilLeavesAndTheNewOneEnters)
{
    ClippingNode* clip = ClippingNode::create(DrawNode::create());
    harness_.scene()->addChild(clip);
    DrawNode* old = static_cast<DrawNode*>(clip->getStencil());
    old->retain();  // looked at after the clipping node lets go of it
    DrawNode* replacement = DrawNode::create();
    clip->setStencil(replacement);
    EXPECT_FALSE(old->isRunning());
    EXPECT_TRUE(replacement->isRunning());
    old->release();
}

TEST_F(ClippingNodeTest, CleanupStopsTheStencilActions)
{
    DrawNode* stencil = DrawNode::create();
    ClippingNode* clip = ClippingNode::create(stencil);
    harness_.scene()->addChild(clip);
    stencil->runAction(engine::MoveBy::create(1, Point(30, 0)));
    clip->retain();
    clip->removeFromParent();
    EXPECT_EQ(stencil->getNumberOfRunningActions(), 0u);
    clip->release();
}

}  // namespace
