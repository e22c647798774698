/*
 * Runs Sequence on a node in the harness's scene and checks the order and timing of its inner
 * actions. Positions show how far moves have come, while probes and the recorder write starts,
 * updates, stops and calls to a log that is compared entry by entry. The last part lets an instant
 * inside the sequence stop actions on the node, with the sequence also nested in Repeat,
 * RepeatForever and Spawn, and counts the instants that still run.
 */
#include "engine/actions/Sequence.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/engine/actions/probeAction.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using engine::Point;
using probe::Events;
using probe::ProbeAction;

class SequenceTest : public testing::Test {
protected:
    SequenceTest() : recorder_(probe::Recorder::create(&events_)), node_(engine::Node::create())
    {
        harness_.scene()->addChild(node_);
    }

    engine::CallFunc* call() { return engine::CallFunc::create(recorder_, engine::selector<engine::CallFuncSelector>(&probe::Recorder::onCall)); }

    support::Harness harness_;
    Events events_;
    engine::Ref<probe::Recorder> recorder_;
    // Not an owning pointer: the node lives as long as something else holds it, here the scene. A
    // test that has the node destroyed must not use this pointer afterwards.
    engine::Node* node_;
};

TEST_F(SequenceTest, RunsItsActionsOneAfterAnother)
{
    node_->runAction(engine::Sequence::create(engine::MoveBy::create(1, Point(10, 0)),
                                              engine::MoveBy::create(1, Point(0, 10)), nullptr));

    harness_.stepFrame(0.5f);
    EXPECT_EQ(node_->getPosition(), Point(5, 0));
    harness_.stepFrame(0.5f);
    EXPECT_EQ(node_->getPosition(), Point(10, 0));
    harness_.stepFrame(0.5f);
    EXPECT_EQ(node_->getPosition(), Point(10, 5));
    harness_.stepFrame(0.5f);
    EXPECT_EQ(node_->getPosition(), Point(10, 10));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, StartsEachActionWhenItsTurnComes)
{
    node_->runAction(engine::Sequence::create(ProbeAction::create("A", 0.5f, &events_),
                                              ProbeAction::create("B", 0.5f, &events_), nullptr));
    // runAction alone starts nothing; the first action starts in the first step.
    EXPECT_EQ(events_, Events{});

    harness_.stepFrame(0.25f);
    EXPECT_EQ(events_, (Events{"A start", "A update 0.5"}));
    events_.clear();

    // The step runs from 0.25 s to 0.75 s. Its first half finishes A, and the other 0.25 s is half
    // of B, so B's first update is already 0.5.
    harness_.stepFrame(0.5f);
    EXPECT_EQ(events_, (Events{"A update 1", "A stop", "B start", "B update 0.5"}));
    events_.clear();

    harness_.stepFrame(0.25f);
    EXPECT_EQ(events_, (Events{"B update 1", "B stop"}));
}

// The instant adds nothing to the duration: 0.2 + 0 + 0.2 + 1 = 1.4. A step of 0.5 s passes A, the
// call and B, and leaves 0.1 s for C. Actions that are passed over still get their start, a final
// update of 1 and their stop, in order.
TEST_F(SequenceTest, OneStepCanCrossSeveralActions)
{
    engine::Sequence* sequence =
        engine::Sequence::create(ProbeAction::create("A", 0.2f, &events_), call(),
                                 ProbeAction::create("B", 0.2f, &events_), ProbeAction::create("C", 1, &events_), nullptr);
    EXPECT_FLOAT_EQ(sequence->getDuration(), 1.4f);
    node_->runAction(sequence);

    harness_.stepFrame(0.5f);

    EXPECT_EQ(events_, (Events{"A start", "A update 1", "A stop", "call", "B start", "B update 1", "B stop", "C start",
                               "C update 0.1"}));
}

// Both places hold one object, so the sequence must start it again for its second turn, with a new
// start position. At 1.5 s that gives 10 + 5 = 15.
TEST_F(SequenceTest, SameActionObjectRunsAgainAtItsSecondPlace)
{
    engine::MoveBy* move = engine::MoveBy::create(1, Point(10, 0));
    node_->runAction(engine::Sequence::create(move, move, nullptr));

    harness_.stepFrame(0.5f);
    EXPECT_EQ(node_->getPosition(), Point(5, 0));
    harness_.stepFrame(1.0f);
    EXPECT_EQ(node_->getPosition(), Point(15, 0));
    harness_.stepFrame(0.5f);
    EXPECT_EQ(node_->getPosition(), Point(20, 0));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// Four half steps cover both turns. The first ends exactly on a step, so the second starts in that
// same step with an update of 0. Each turn has its own start and stop, although the object is the
// same.
TEST_F(SequenceTest, SameProbeTwiceIsStartedAndStoppedTwice)
{
    ProbeAction* probe = ProbeAction::create("P", 1, &events_);
    node_->runAction(engine::Sequence::create(probe, probe, nullptr));

    harness_.stepFrames(4, 0.5f);

    EXPECT_EQ(events_, (Events{"P start", "P update 0.5", "P update 1", "P stop", "P start", "P update 0", "P update 0.5",
                               "P update 1", "P stop"}));
}

// The call sits at exactly 1 s, and the step that reaches this time must fire it, not the one
// after.
TEST_F(SequenceTest, InstantActionFiresWhenItsTurnIsReached)
{
    node_->runAction(engine::Sequence::create(engine::DelayTime::create(1), call(), nullptr));

    harness_.stepFrame(0.5f);
    EXPECT_EQ(recorder_->calls, 0);
    harness_.stepFrame(0.5f);
    EXPECT_EQ(recorder_->calls, 1);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// The whole sequence lasts 0 s, so one frame of any length has to fire both calls and finish it.
TEST_F(SequenceTest, SequenceOfInstantsCompletesInItsFirstStep)
{
    node_->runAction(engine::Sequence::createWithTwoActions(call(), call()));

    harness_.stepFrame();

    EXPECT_EQ(recorder_->calls, 2);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, ArrayFormRunsTheArrayInOrder)
{
    engine::Array* actions = engine::Array::create();
    actions->addObject(engine::MoveBy::create(1, Point(10, 0)));
    actions->addObject(engine::MoveBy::create(1, Point(0, 10)));
    engine::Sequence* sequence = engine::Sequence::create(actions);
    ASSERT_NE(sequence, nullptr);
    EXPECT_FLOAT_EQ(sequence->getDuration(), 2);
    node_->runAction(sequence);

    // 1.5 s is all of the first move and half of the second.
    harness_.stepFrames(3, 0.5f);

    EXPECT_EQ(node_->getPosition(), Point(10, 5));
}

// One wrong element refuses the whole array, even though the action at index 0 is valid. The
// message gives the zero-based index of the bad element.
TEST_F(SequenceTest, ArrayHoldingANonActionGivesNullAndOneLogLine)
{
    engine::Array* actions = engine::Array::create();
    actions->addObject(engine::MoveBy::create(1, Point(10, 0)));
    actions->addObject(engine::String::create("move"));

    EXPECT_EQ(engine::Sequence::create(actions), nullptr);
    EXPECT_EQ(harness_.logLines().size(), 1u);
    EXPECT_TRUE(harness_.logged("not an action (index 1)"));
}

TEST_F(SequenceTest, NullFirstActionGivesNullAndOneLogLine)
{
    // The cast gives the first argument its action type. The second nullptr is the usual end of
    // the argument list.
    EXPECT_EQ(engine::Sequence::create(static_cast<engine::FiniteTimeAction*>(nullptr), nullptr), nullptr);
    EXPECT_EQ(harness_.logLines().size(), 1u);
}

TEST_F(SequenceTest, CopyHasItsOwnInnerActionsAndRunsTheSame)
{
    engine::Sequence* original = engine::Sequence::create(engine::MoveBy::create(1, Point(10, 0)),
                                                          engine::MoveBy::create(1, Point(0, 10)), nullptr);
    engine::Sequence* copy = original->copy();
    ASSERT_NE(copy, nullptr);
    // Asserted because the next line indexes both lists.
    ASSERT_EQ(copy->getActions().size(), 2u);
    EXPECT_NE(copy->getActions()[0].get(), original->getActions()[0].get());
    EXPECT_FLOAT_EQ(copy->getDuration(), 2);

    node_->runAction(copy);
    harness_.stepFrames(3, 0.5f);

    EXPECT_EQ(node_->getPosition(), Point(10, 5));
}

// The first instant removes the node from the scene, its last owner, so the node dies while its
// own sequence is being stepped. The move and the call behind it must not run any more.
TEST_F(SequenceTest, CallbackThatDestroysTheNodeEndsTheSequenceSafely)
{
    // Done before the sequence is built, so only the node's pool reference is dropped and the new
    // actions are untouched. recorder_ is held by a Ref and stays alive.
    harness_.drain();  // the scene holds the only reference now
    engine::WeakRef<engine::Node> watched = node_;
    node_->runAction(engine::Sequence::create(
        engine::CallFuncN::create(recorder_, engine::selector<engine::CallFuncNSelector>(&probe::Recorder::onRemoveNode)),
        engine::MoveBy::create(1, Point(5, 0)), call(), nullptr));

    harness_.stepFrame(0.5f);
    // Long enough to finish the 1 s move, so a sequence that had survived would log its call here.
    harness_.stepFrame(1.0f);

    EXPECT_EQ(watched.get(), nullptr);
    EXPECT_EQ(events_, (Events{"remove"}));
}

// --- Stopped by one of its own instants ---

constexpr int kOtherTag = 7;

// What an instant in the sequence does to the node it runs on.
class Stopper : public engine::Object {
public:
    static Stopper* create() { return engine::createAutoreleased<Stopper>(); }
    bool init() { return true; }
    // These three share one signature, so a table row can choose among them with a member pointer.
    void stopAll(engine::Node* node) { node->stopAllActions(); }
    void cleanUp(engine::Node* node) { node->removeFromParentAndCleanup(true); }
    // The fixture gives this tag to a separate delay, so the sequence that runs the instant is not
    // the one stopped.
    void stopOther(engine::Node* node) { node->stopActionByTag(kOtherTag); }
};

// The instants a case builds its action from: the stopping one and two marking ones.
struct Parts {
    engine::FiniteTimeAction* stop;
    engine::FiniteTimeAction* mark;
    // A second object, so that the spawn can run a mark beside the sequence without sharing an
    // action with it. Both marks add to the same count.
    engine::FiniteTimeAction* mark2;
};

engine::FiniteTimeAction* stopThenMark(const Parts& p)
{
    return engine::Sequence::create(p.stop, p.mark, nullptr);
}
// The stop falls at 0.5 s, inside the first 1 s step, which still has time left to reach the mark
// if the stop is ignored.
engine::FiniteTimeAction* delayStopThenMark(const Parts& p)
{
    return engine::Sequence::create(engine::DelayTime::create(0.5f), p.stop, p.mark, nullptr);
}
// The mark comes first here, so one call is expected from the first loop. A repeat that went on
// after the stop would reach 3.
engine::FiniteTimeAction* threeTimesMarkThenStop(const Parts& p)
{
    return engine::Repeat::create(engine::Sequence::create(p.mark, p.stop, nullptr), 3);
}
// Loops of 0.25 s would fit eight times into the two steps, so anything above one call means that
// the loop outlived the stop.
engine::FiniteTimeAction* foreverDelayMarkThenStop(const Parts& p)
{
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(0.25f), p.mark, p.stop, nullptr));
}
engine::FiniteTimeAction* stopThenMarkBesideAMark(const Parts& p)
{
    // The stopping sequence is listed first and the second mark after it, so the stop also has to
    // keep the spawn from going on to its remaining action.
    return engine::Spawn::create(stopThenMark(p), p.mark2, nullptr);
}

struct StopCase {
    const char* name;
    // Has the form of a CallFuncN callback, so the test can turn it straight into a selector.
    void (Stopper::*how)(engine::Node*);
    engine::FiniteTimeAction* (*build)(const Parts& parts);
    int marks;  // calls of the marking instants over two 1-second steps
};

// A mark placed after the stop counts 0, and one placed before it counts 1, from the single loop
// that runs. The last row guards against ending too eagerly: its mark comes after the stop and
// must still run.
const StopCase kStopCases[] = {
    {"StopAllActions", &Stopper::stopAll, stopThenMark, 0},
    {"RemovedWithCleanup", &Stopper::cleanUp, stopThenMark, 0},
    {"StoppedAfterADelay", &Stopper::stopAll, delayStopThenMark, 0},
    {"InsideARepeat", &Stopper::stopAll, threeTimesMarkThenStop, 1},
    {"InsideARepeatForever", &Stopper::stopAll, foreverDelayMarkThenStop, 1},
    {"InsideASpawn", &Stopper::stopAll, stopThenMarkBesideAMark, 0},
    // Stopping some other action of the node is no reason to end this one.
    {"StoppingAnotherActionGoesOn", &Stopper::stopOther, stopThenMark, 1},
};

// GoogleTest finds this by the row's type, so it must stay in the same namespace as StopCase.
// Without it, failures would show the row as raw bytes.
void PrintTo(const StopCase& row, std::ostream* out)
{
    *out << row.name;
}

class SequenceStopTest : public testing::TestWithParam<StopCase> {
protected:
    SequenceStopTest()
        : recorder_(probe::Recorder::create()), stopper_(Stopper::create()), node_(engine::Node::create())
    {
        harness_.scene()->addChild(node_);
        // Lasts 10 s, longer than the two 1 s steps, so it is still running whenever the instant
        // fires and stopOther has something to stop.
        engine::Action* other = engine::DelayTime::create(10);
        other->setTag(kOtherTag);
        node_->runAction(other);
    }

    // Makes a new action at each call, all reporting to the same recorder, so the recorder's count
    // is the total over the marks.
    engine::CallFunc* mark() const
    {
        return engine::CallFunc::create(recorder_,
                                        engine::selector<engine::CallFuncSelector>(&probe::Recorder::onCall));
    }

    support::Harness harness_;
    engine::Ref<probe::Recorder> recorder_;
    engine::Ref<Stopper> stopper_;
    engine::Ref<engine::Node> node_;  // kept alive by the test: cleanup must end the run, not death
};

TEST_P(SequenceStopTest, RunsNoFurtherInstantsOnceStoppedByItsOwn)
{
    engine::FiniteTimeAction* stop =
        engine::CallFuncN::create(stopper_, engine::selector<engine::CallFuncNSelector>(GetParam().how));
    // A builder uses only the parts it needs; mark2 goes unused except in the spawn.
    node_->runAction(GetParam().build(Parts{stop, mark(), mark()}));

    // The first step is long enough to reach the stop in each case. The second would let anything
    // still running add further calls.
    harness_.stepFrame(1);
    harness_.stepFrame(1);

    EXPECT_EQ(recorder_->calls, GetParam().marks);
}

INSTANTIATE_TEST_SUITE_P(Ways, SequenceStopTest, testing::ValuesIn(kStopCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
