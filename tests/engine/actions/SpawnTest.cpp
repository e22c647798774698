/*
 * Checks that a spawn action runs its children side by side, each on its own duration, and lasts
 * as long as the longest. The fixture puts one node into the harness scene; tests run a spawn on
 * it and step frames by hand. Results are read from the node's position and rotation, from a
 * recorder's call count, or from the shared list into which probe actions write their start,
 * update and stop.
 */
#include "engine/actions/Spawn.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RotateBy.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/engine/actions/probeAction.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace {

using engine::Point;
using probe::Events;
using probe::ProbeAction;

class SpawnTest : public testing::Test {
protected:
    SpawnTest() : node_(engine::Node::create()) { harness_.scene()->addChild(node_); }

    // Members are built in declaration order, so the harness is up before node_ is created.
    support::Harness harness_;
    Events events_;
    engine::Node* node_;
};

TEST_F(SpawnTest, RunsTogetherAndEndsWithTheLongest)
{
    engine::Spawn* spawn =
        engine::Spawn::create(engine::MoveBy::create(1, Point(10, 0)), engine::RotateBy::create(2, 90), nullptr);
    EXPECT_FLOAT_EQ(spawn->getDuration(), 2);
    node_->runAction(spawn);

    harness_.stepFrame(0.5f);
    // After 0.5 s the move is at 0.5 / 1 of 10 and the rotation at 0.5 / 2 of 90, which is 22.5.
    EXPECT_EQ(node_->getPosition(), Point(5, 0));
    EXPECT_FLOAT_EQ(node_->getRotation(), 22.5f);
    // At 1.5 s the move holds its end value while the rotation reaches 0.75 * 90 = 67.5. The spawn
    // counts as one running action until its longest child ends.
    harness_.stepFrame(1.0f);
    EXPECT_EQ(node_->getPosition(), Point(10, 0));
    EXPECT_FLOAT_EQ(node_->getRotation(), 67.5f);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    harness_.stepFrame(0.5f);
    EXPECT_FLOAT_EQ(node_->getRotation(), 90);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(SpawnTest, ShorterActionStopsAtItsOwnEnd)
{
    node_->runAction(
        engine::Spawn::create(ProbeAction::create("S", 1, &events_), ProbeAction::create("L", 2, &events_), nullptr));
    // Both children start inside runAction, before any frame is stepped.
    EXPECT_EQ(events_, (Events{"S start", "L start"}));
    events_.clear();

    harness_.stepFrame(0.5f);
    EXPECT_EQ(events_, (Events{"S update 0.5", "L update 0.25"}));
    events_.clear();
    harness_.stepFrame(0.5f);
    // Progress is a share of each child's own duration: at 1 s that is 1 for S and 0.5 for L. S
    // stops before L gets its update of the same step, and does not appear again afterwards.
    EXPECT_EQ(events_, (Events{"S update 1", "S stop", "L update 0.5"}));
    events_.clear();
    harness_.stepFrame(1.0f);
    EXPECT_EQ(events_, (Events{"L update 1", "L stop"}));
}

TEST_F(SpawnTest, InstantInsideFiresOnceInTheFirstStep)
{
    engine::Ref<probe::Recorder> recorder = probe::Recorder::create();
    node_->runAction(engine::Spawn::create(
        engine::CallFunc::create(recorder, engine::selector<engine::CallFuncSelector>(&probe::Recorder::onCall)),
        engine::MoveBy::create(1, Point(10, 0)), nullptr));

    harness_.stepFrame(0.5f);
    EXPECT_EQ(recorder->calls, 1);
    // This step ends the spawn; the finished call must not fire again.
    harness_.stepFrame(0.5f);
    EXPECT_EQ(recorder->calls, 1);
}

TEST_F(SpawnTest, CopyRunsTheSame)
{
    engine::Spawn* original =
        engine::Spawn::create(engine::MoveBy::create(1, Point(10, 0)), engine::RotateBy::create(2, 90), nullptr);
    engine::Spawn* copy = original->copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->getDuration(), 2);

    // Only the copy runs, so the end values below come from children it carries itself.
    node_->runAction(copy);
    harness_.stepFrames(4, 0.5f);

    EXPECT_EQ(node_->getPosition(), Point(10, 0));
    EXPECT_FLOAT_EQ(node_->getRotation(), 90);
}

TEST_F(SpawnTest, NullFirstActionGivesNullAndOneLogLine)
{
    // The cast makes the first argument a null action pointer; the second nullptr is the usual end
    // of the list.
    EXPECT_EQ(engine::Spawn::create(static_cast<engine::FiniteTimeAction*>(nullptr), nullptr), nullptr);
    EXPECT_EQ(harness_.logLines().size(), 1u);
}

}  // namespace
