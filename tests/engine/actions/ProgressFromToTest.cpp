/*
 * Runs ProgressFromTo on a bar-type progress timer in the harness's scene and checks the timer's
 * percentage after each step. The action takes a duration and both end values, so it does not
 * depend on the percentage the timer had before. Other tests cover chaining in a Sequence,
 * copying, and a target of the wrong type.
 */
#include "engine/actions/ProgressFromTo.h"

#include "engine/actions/Sequence.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace {

class ProgressFromToTest : public testing::Test {
protected:
    ProgressFromToTest() : timer_(engine::ProgressTimer::create(engine::Sprite::create()))
    {
        timer_->setType(engine::ProgressTimerType::Bar);
        // No test starts its action from 90, so reading the current value by mistake would show:
        // 90 to 80 gives 85 halfway, where 20 to 80 gives 50.
        timer_->setPercentage(90);
        harness_.scene()->addChild(timer_);
    }

    support::Harness harness_;
    engine::ProgressTimer* timer_;
};

TEST_F(ProgressFromToTest, RunsThePercentageFromTheFirstValueToTheSecond)
{
    timer_->runAction(engine::ProgressFromTo::create(1, 20, 80));

    harness_.stepFrame(0.5f);
    EXPECT_FLOAT_EQ(timer_->getPercentage(), 50);
    harness_.stepFrame(0.5f);
    EXPECT_FLOAT_EQ(timer_->getPercentage(), 80);
    EXPECT_EQ(timer_->getNumberOfRunningActions(), 0u);
}

TEST_F(ProgressFromToTest, TwoInASequenceFillThenDrain)
{
    timer_->runAction(engine::Sequence::create(engine::ProgressFromTo::create(0.5f, 0, 100),
                                               engine::ProgressFromTo::create(1, 100, 40), nullptr));

    harness_.stepFrame(0.25f);
    EXPECT_FLOAT_EQ(timer_->getPercentage(), 50);
    // This step crosses the boundary: 0.25 s finishes the fill, and the other 0.5 s is half of the
    // drain, 100 - 60 / 2 = 70.
    harness_.stepFrame(0.75f);
    EXPECT_FLOAT_EQ(timer_->getPercentage(), 70);
    harness_.stepFrame(0.5f);
    EXPECT_FLOAT_EQ(timer_->getPercentage(), 40);
}

TEST_F(ProgressFromToTest, CopyKeepsItsValues)
{
    engine::ProgressFromTo* copy = engine::ProgressFromTo::create(0.613f, 10, 60)->copy();

    EXPECT_FLOAT_EQ(copy->getDuration(), 0.613f);
    EXPECT_FLOAT_EQ(copy->getFrom(), 10);
    EXPECT_FLOAT_EQ(copy->getTo(), 60);
}

TEST_F(ProgressFromToTest, NodeThatIsNotAProgressTimerIsLeftAloneWithOneLogLine)
{
    engine::Node* node = engine::Node::create();
    harness_.scene()->addChild(node);
    node->runAction(engine::ProgressFromTo::create(0.5f, 0, 100));

    // The step covers the action's whole duration, and still just one line may be logged.
    harness_.stepFrame(0.5f);

    EXPECT_EQ(harness_.logLines().size(), 1u);
    EXPECT_TRUE(harness_.logged("ProgressFromTo runs only on a progress timer"));
}

}  // namespace
