/*
 * Checks that RemoveSelf takes its node out of the parent and cleans up the actions and schedules
 * of the node and the actions of its child. Two tests run it inside a Sequence through the
 * harness's frames, one with the node held by the test and one with the scene as its last owner.
 * The third calls the action directly on a node that has no parent.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/engine/actions/probeAction.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace {

using engine::Point;

class TickingNode : public engine::Node {
public:
    // The new node belongs to the autorelease pool, so a caller must add it to a parent or hold it
    // in a Ref to keep it past the next drain.
    static TickingNode* create()
    {
        auto* node = new TickingNode();
        node->autorelease();
        return node;
    }
    void tick(float) { ++ticks; }
    int ticks = 0;
};

class RemoveSelfTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(RemoveSelfTest, RemovesTheNodeWithCleanupWhenReached)
{
    // The Ref keeps the node alive once its parent lets go, so that its state can still be read.
    engine::Ref<TickingNode> node = TickingNode::create();
    TickingNode* child = TickingNode::create();
    node->addChild(child);
    harness_.scene()->addChild(node);
    auto tick = engine::selector<engine::ScheduleSelector>(&TickingNode::tick);
    node->schedule(tick, 0.1f);
    // This action never ends by itself, so a count of 0 on the child can only come from the
    // cleanup reaching it.
    child->runAction(engine::RepeatForever::create(engine::MoveBy::create(1, Point(10, 0))));
    node->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::RemoveSelf::create(), nullptr));

    harness_.stepFrame(0.25f);
    EXPECT_EQ(node->getParent(), harness_.scene());

    harness_.stepFrame(0.25f);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(node->isScheduled(tick));
    EXPECT_EQ(child->getParent(), node.get());  // the node keeps its own children
}

TEST_F(RemoveSelfTest, NodeHeldOnlyByItsParentLivesUntilTheEndOfTheFrame)
{
    engine::Node* node = engine::Node::create();
    harness_.scene()->addChild(node);
    // Does not keep the node alive, and reads as null once the node is destroyed.
    engine::WeakRef<engine::Node> watched = node;
    engine::Ref<probe::Recorder> recorder = probe::Recorder::create();
    node->runAction(engine::Sequence::create(
        engine::RemoveSelf::create(),
        engine::CallFuncN::create(recorder, engine::selector<engine::CallFuncNSelector>(&probe::Recorder::onNode)),
        nullptr));
    // Must come after addChild and runAction: before them the pool holds the only references to
    // the new objects, and draining would destroy them.
    harness_.drain();  // the scene holds the only reference now

    harness_.stepFrame();

    // The cleanup stopped the sequence: nothing after the removal ran on the removed node.
    EXPECT_EQ(recorder->calls, 0);
    EXPECT_EQ(watched.get(), nullptr);
    EXPECT_EQ(harness_.scene()->getChildrenCount(), 0u);
}

TEST_F(RemoveSelfTest, NodeWithoutParentIsLeftAlone)
{
    engine::Node* node = engine::Node::create();
    engine::RemoveSelf* remove = engine::RemoveSelf::create();

    // The action is driven by hand here, without the director. startWithTarget has to come first,
    // because it tells update which node to act on.
    remove->startWithTarget(node);
    remove->update(1);

    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(harness_.logLines().size(), 0u);
}

}  // namespace
