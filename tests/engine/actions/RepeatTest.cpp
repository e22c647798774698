// Repeat (a number of loops) and RepeatForever (never done).
#include "engine/actions/Repeat.h"

#include "engine/actions/CallFunc.h"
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

#include <algorithm>
#include <string>

namespace {

using engine::Point;
using probe::Events;
using probe::ProbeAction;

// Shared by the Repeat and RepeatForever tests. Members are built in this order and destroyed in
// reverse, so events_ must stay declared before recorder_, which is given its address and so never
// outlives it.
class RepeatTest : public testing::Test {
protected:
    RepeatTest() : recorder_(probe::Recorder::create(&events_)), node_(engine::Node::create())
    {
        harness_.scene()->addChild(node_);
    }

    // Counts log entries equal to the whole string, so "P start" counts how often the probe P was
    // started.
    long count(const std::string& event) const { return std::count(events_.begin(), events_.end(), event); }
    engine::CallFunc* call()
    {
        return engine::CallFunc::create(recorder_, engine::selector<engine::CallFuncSelector>(&probe::Recorder::onCall));
    }

    support::Harness harness_;
    Events events_;
    engine::Ref<probe::Recorder> recorder_;
    engine::Node* node_;
};

// Six half steps cover three loops of 1 s. The second and third loops begin with an update of 0
// because the one before ended exactly on a step, leaving no time over. No fourth start may follow
// the last stop.
TEST_F(RepeatTest, StartsTheInnerActionAgainAtEveryLoop)
{
    engine::Repeat* repeat = engine::Repeat::create(ProbeAction::create("P", 1, &events_), 3);
    EXPECT_FLOAT_EQ(repeat->getDuration(), 3);
    node_->runAction(repeat);

    harness_.stepFrames(6, 0.5f);

    EXPECT_EQ(events_, (Events{"P start", "P update 0.5", "P update 1", "P stop",          //
                               "P start", "P update 0", "P update 0.5", "P update 1", "P stop",  //
                               "P start", "P update 0", "P update 0.5", "P update 1", "P stop"}));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// 2.5 s is two whole loops and half of the third: 10 + 10 + 5 = 25. A repeat that ran one loop per
// step at most would stop at 10.
TEST_F(RepeatTest, OneLongStepCrossesSeveralLoops)
{
    node_->runAction(engine::Repeat::create(engine::MoveBy::create(1, Point(10, 0)), 3));

    harness_.stepFrame(2.5f);
    EXPECT_EQ(node_->getPosition(), Point(25, 0));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    harness_.stepFrame(0.5f);
    EXPECT_EQ(node_->getPosition(), Point(30, 0));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// Each loop lasts 0.5 s, so four steps use up the repeat. The last two steps must not bring a
// fifth call.
TEST_F(RepeatTest, RestartsAnInnerSequenceEveryLoop)
{
    node_->runAction(engine::Repeat::create(engine::Sequence::create(engine::DelayTime::create(0.5f), call(), nullptr), 4));

    harness_.stepFrames(3, 0.5f);
    EXPECT_EQ(recorder_->calls, 3);
    harness_.stepFrames(3, 0.5f);
    EXPECT_EQ(recorder_->calls, 4);
}

TEST_F(RepeatTest, NineThousandNineHundredNinetyNineLoopsArePracticallyForever)
{
    // 0.125 is exact in binary, so the sums of step times below are exact and the loop counts can
    // be compared without a tolerance.
    node_->runAction(engine::Repeat::create(ProbeAction::create("P", 0.125f, &events_), 9999));

    harness_.stepFrames(80, 0.125f);
    // 80 steps finish 80 loops, and the step that ends the 80th already starts the 81st, hence one
    // start more than stops.
    EXPECT_EQ(count("P start"), 81);
    EXPECT_EQ(count("P stop"), 80);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);

    // With the 10 s already run this makes 1249.75 s, or 9998 loops of 0.125 s, so a single step
    // has to run through more than 9900 of them.
    harness_.stepFrame(1239.75f);  // 0.125 s short of 9999 loops
    EXPECT_EQ(count("P stop"), 9998);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    harness_.stepFrame(0.125f);
    // The last loop was started by the step before, so starts and stops are now equal and no extra
    // start follows.
    EXPECT_EQ(count("P start"), 9999);
    EXPECT_EQ(count("P stop"), 9999);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(RepeatTest, ManyLoopsOfAMoveAddUp)
{
    node_->runAction(engine::Repeat::create(engine::MoveBy::create(0.125f, Point(1, 0)), 9999));

    harness_.stepFrames(80, 0.125f);

    // 80 loops of 1 each. The tolerance leaves room for rounding, as these loops are a very small
    // part of the 9999.
    EXPECT_NEAR(node_->getPositionX(), 80, 1e-3);
}

// With no loops to run, the inner action must not even be started or stopped, so the log stays
// empty.
TEST_F(RepeatTest, ZeroTimesDoesNothingAndEndsInTheFirstStep)
{
    node_->runAction(engine::Repeat::create(ProbeAction::create("P", 1, &events_), 0));

    harness_.stepFrame();

    EXPECT_EQ(events_, Events{});
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(RepeatTest, CopyHasItsOwnInnerAction)
{
    engine::Repeat* original = engine::Repeat::create(engine::MoveBy::create(1, Point(10, 0)), 2);
    engine::Repeat* copy = original->copy();
    ASSERT_NE(copy, nullptr);
    // An action carries its own target and progress, so two repeats sharing one inner action would
    // disturb each other.
    EXPECT_NE(copy->getInnerAction(), original->getInnerAction());
    EXPECT_EQ(copy->getTimes(), 2u);

    node_->runAction(copy);
    harness_.stepFrames(4, 0.5f);

    EXPECT_EQ(node_->getPosition(), Point(20, 0));
}

TEST_F(RepeatTest, NullActionGivesNullAndOneLogLine)
{
    EXPECT_EQ(engine::Repeat::create(nullptr, 3), nullptr);
    EXPECT_EQ(engine::RepeatForever::create(nullptr), nullptr);
    // One line from each of the two calls.
    EXPECT_EQ(harness_.logLines().size(), 2u);
}

// Reuses the fixture unchanged; the separate name only groups these tests in the output.
class RepeatForeverTest : public RepeatTest {};

// 100 steps of 0.25 s make 25 s, or 50 loops of 0.5 s. The step that ends the 50th also starts the
// 51st.
TEST_F(RepeatForeverTest, IsNeverDoneAndStartsEveryLoop)
{
    engine::RepeatForever* forever = engine::RepeatForever::create(ProbeAction::create("P", 0.5f, &events_));
    node_->runAction(forever);

    harness_.stepFrames(100, 0.25f);

    EXPECT_FALSE(forever->isDone());
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(count("P start"), 51);
    EXPECT_EQ(count("P stop"), 50);
}

// The first step leaves 0.5 s for the third loop, giving 25. Dropping that rest at a loop's end
// would give 20 or less. After 3.25 s in all, the position is 32.5.
TEST_F(RepeatForeverTest, CarriesTheTimePastALoopIntoTheNext)
{
    node_->runAction(engine::RepeatForever::create(engine::MoveBy::create(1, Point(10, 0))));

    harness_.stepFrame(2.5f);
    EXPECT_EQ(node_->getPosition(), Point(25, 0));
    harness_.stepFrame(0.75f);
    EXPECT_EQ(node_->getPosition(), Point(32.5f, 0));
}

TEST_F(RepeatForeverTest, RestartsAnInnerSequenceEveryLoop)
{
    node_->runAction(engine::RepeatForever::create(engine::Sequence::create(engine::DelayTime::create(0.5f), call(), nullptr)));

    harness_.stepFrames(4, 0.5f);

    EXPECT_EQ(recorder_->calls, 4);
}

// An instant uses up no time, so repeating until the step's time is spent would never finish. Once
// per step is the rule that keeps the frame going.
TEST_F(RepeatForeverTest, InstantInnerActionRunsOncePerStep)
{
    node_->runAction(engine::RepeatForever::create(call()));

    harness_.stepFrames(3);

    EXPECT_EQ(recorder_->calls, 3);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
}

TEST_F(RepeatForeverTest, CopyHasItsOwnInnerActionAndRunsTheSame)
{
    engine::RepeatForever* original = engine::RepeatForever::create(engine::MoveBy::create(1, Point(10, 0)));
    engine::RepeatForever* copy = original->copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->getInnerAction(), original->getInnerAction());

    node_->runAction(copy);
    harness_.stepFrame(1.5f);

    EXPECT_EQ(node_->getPosition(), Point(15, 0));
}

}  // namespace
