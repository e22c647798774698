// Every interval kind's state halfway through and at the end, driven through the director.
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/engine/actions/probeAction.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

namespace {

using engine::Point;

// The properties that the interval actions below can change. A row lists all of them, so a change
// to a property the action should leave alone fails too.
struct NodeState {
    float x, y;
    float scaleX, scaleY;
    float rotation;
    int opacity;
};

// Every row starts from this state and lasts 1 s.
constexpr NodeState kStart = {10, 20, 2, 2, 30, 100};

struct IntervalCase {
    const char* name;
    // A captureless lambda converts to this plain function pointer. The table is a global, so
    // building through a function puts off creating the action until a test runs and its harness
    // exists, and gives each test a fresh one.
    engine::FiniteTimeAction* (*make)();
    NodeState halfway;
    NodeState end;
};

// The By kinds work relative to the start: MoveBy adds half its offset by halfway, 10 + 40 / 2 =
// 30, and ScaleBy multiplies, so 2 × 3 = 6 at the end and 4 halfway. The To kinds go to the given
// value: ScaleTo from 2 to 4 passes 3. RotateBy's angles are expected unwrapped, 30 - 45 = -15,
// while RotateTo's short way back is expected as 345.
const IntervalCase kIntervalCases[] = {
    {"MoveBy", []() -> engine::FiniteTimeAction* { return engine::MoveBy::create(1, Point(40, -20)); },
     {30, 10, 2, 2, 30, 100}, {50, 0, 2, 2, 30, 100}},
    {"MoveTo", []() -> engine::FiniteTimeAction* { return engine::MoveTo::create(1, Point(110, 60)); },
     {60, 40, 2, 2, 30, 100}, {110, 60, 2, 2, 30, 100}},
    {"ScaleTo", []() -> engine::FiniteTimeAction* { return engine::ScaleTo::create(1, 4); },
     {10, 20, 3, 3, 30, 100}, {10, 20, 4, 4, 30, 100}},
    {"ScaleToEachAxis", []() -> engine::FiniteTimeAction* { return engine::ScaleTo::create(1, 0, 3); },
     {10, 20, 1, 2.5f, 30, 100}, {10, 20, 0, 3, 30, 100}},
    {"ScaleBy", []() -> engine::FiniteTimeAction* { return engine::ScaleBy::create(1, 3); },
     {10, 20, 4, 4, 30, 100}, {10, 20, 6, 6, 30, 100}},
    {"RotateTo", []() -> engine::FiniteTimeAction* { return engine::RotateTo::create(1, 90); },
     {10, 20, 2, 2, 60, 100}, {10, 20, 2, 2, 90, 100}},
    // From 30 to 300 the short way is 90 degrees back, through 345 (= -15).
    {"RotateToTheShortWay", []() -> engine::FiniteTimeAction* { return engine::RotateTo::create(1, 300); },
     {10, 20, 2, 2, 345, 100}, {10, 20, 2, 2, 300, 100}},
    {"RotateBy", []() -> engine::FiniteTimeAction* { return engine::RotateBy::create(1, -90); },
     {10, 20, 2, 2, -15, 100}, {10, 20, 2, 2, -60, 100}},
    // Fading in and out ignores the opacity at the start: 127.5 rounds to 128.
    {"FadeIn", []() -> engine::FiniteTimeAction* { return engine::FadeIn::create(1); },
     {10, 20, 2, 2, 30, 128}, {10, 20, 2, 2, 30, 255}},
    {"FadeOut", []() -> engine::FiniteTimeAction* { return engine::FadeOut::create(1); },
     {10, 20, 2, 2, 30, 128}, {10, 20, 2, 2, 30, 0}},
    {"FadeTo", []() -> engine::FiniteTimeAction* { return engine::FadeTo::create(1, 200); },
     {10, 20, 2, 2, 30, 150}, {10, 20, 2, 2, 30, 200}},
    // From 100 to 255 the halfway opacity is 177.5: the nearest step, 178, not the one below.
    {"FadeToRoundsToTheNearestStep", []() -> engine::FiniteTimeAction* { return engine::FadeTo::create(1, 255); },
     {10, 20, 2, 2, 30, 178}, {10, 20, 2, 2, 30, 255}},
    {"DelayTime", []() -> engine::FiniteTimeAction* { return engine::DelayTime::create(1); },
     {10, 20, 2, 2, 30, 100}, {10, 20, 2, 2, 30, 100}},
};

class IntervalActionsTest : public testing::TestWithParam<IntervalCase> {
protected:
    // Gives a node in the kStart state, already in the scene so that the harness's frames reach
    // its actions. The scene keeps it alive, so tests may hold the plain pointer.
    engine::Node* addNode()
    {
        engine::Node* node = engine::Node::create();
        node->setPosition(kStart.x, kStart.y);
        // One value sets both axes, which matches kStart only while its scaleX and scaleY are
        // equal.
        node->setScale(kStart.scaleX);
        node->setRotation(kStart.rotation);
        node->setOpacity(static_cast<uint8_t>(kStart.opacity));
        harness_.scene()->addChild(node);
        return node;
    }

    // Uses EXPECT rather than ASSERT so that one run reports all properties that differ. The
    // floats are compared within a few units of rounding, the opacity exactly.
    static void expectState(const engine::Node* node, const NodeState& expected)
    {
        EXPECT_FLOAT_EQ(node->getPositionX(), expected.x);
        EXPECT_FLOAT_EQ(node->getPositionY(), expected.y);
        EXPECT_FLOAT_EQ(node->getScaleX(), expected.scaleX);
        EXPECT_FLOAT_EQ(node->getScaleY(), expected.scaleY);
        EXPECT_FLOAT_EQ(node->getRotation(), expected.rotation);
        EXPECT_EQ(node->getOpacity(), expected.opacity);
    }

    support::Harness harness_;
};

TEST_P(IntervalActionsTest, ReachesTheHalfwayAndEndStates)
{
    engine::Node* node = addNode();
    node->runAction(GetParam().make());

    harness_.stepFrame(0.5f);
    {
        // The braces end the trace here, so the label is not attached to failures in the later
        // checks.
        SCOPED_TRACE("halfway");
        expectState(node, GetParam().halfway);
    }
    // Halfway the action must still be running; the count drops to 0 only in the step that reaches
    // the full second.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    harness_.stepFrame(0.5f);
    {
        SCOPED_TRACE("end");
        expectState(node, GetParam().end);
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // A frame past the end must change nothing. An action that kept running would show here as an
    // overshoot, for example MoveBy at x 70 instead of 50.
    harness_.stepFrame(0.5f);
    SCOPED_TRACE("after the end");
    expectState(node, GetParam().end);
}

// The copy is taken while the original is halfway through, the moment at which target, elapsed
// time or start values could leak into it.
TEST_P(IntervalActionsTest, CopyIsAnUnstartedActionThatRunsTheSame)
{
    engine::Node* first = addNode();
    engine::FiniteTimeAction* original = GetParam().make();
    first->runAction(original);
    harness_.stepFrame(0.5f);

    auto* copy = dynamic_cast<engine::FiniteTimeAction*>(original->copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    // The pointers have the base type, but typeid on the dereferenced objects gives their real
    // classes, so a copy made by a parent class is caught. The std::string makes this a comparison
    // of text, not of pointers.
    EXPECT_EQ(std::string(typeid(*copy).name()), typeid(*original).name());
    EXPECT_EQ(copy->getTarget(), nullptr);
    EXPECT_FLOAT_EQ(copy->getDuration(), 1);

    // The first node has already left kStart, so the copy needs a new one for the halfway and end
    // states of the row to apply. The original keeps running on the first node and does not touch
    // this one.
    engine::Node* second = addNode();
    second->runAction(copy);
    harness_.stepFrame(0.5f);
    {
        SCOPED_TRACE("copy halfway");
        expectState(second, GetParam().halfway);
    }
    harness_.stepFrame(0.5f);
    SCOPED_TRACE("copy at the end");
    expectState(second, GetParam().end);
}

// Rows print as their names in test output.
void PrintTo(const IntervalCase& row, std::ostream* out)
{
    *out << row.name;
}

// GoogleTest makes these part of the test names, so each row's name must be unique in its table
// and contain no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Kinds, IntervalActionsTest, testing::ValuesIn(kIntervalCases),
                         [](const auto& info) { return std::string(info.param.name); });

class IntervalActionsZeroDurationTest : public testing::Test {
protected:
    support::Harness harness_;
};

// With no duration there is no fraction of time to compute, so the action must go straight to
// progress 1. The log also shows that it still gets its start and its stop, once each.
TEST_F(IntervalActionsZeroDurationTest, ZeroDurationCompletesInItsFirstStepWithOneUpdateOfOne)
{
    probe::Events events;
    engine::Node* node = engine::Node::create();
    harness_.scene()->addChild(node);
    node->runAction(probe::ProbeAction::create("P", 0, &events));

    harness_.stepFrame();

    EXPECT_EQ(events, (probe::Events{"P start", "P update 1", "P stop"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The same rule seen through a real action: the node goes from (1, 2) to (7, 9) in one frame,
// whatever that frame's length.
TEST_F(IntervalActionsZeroDurationTest, ZeroDurationMoveArrivesInTheFirstStep)
{
    engine::Node* node = engine::Node::create();
    node->setPosition(1, 2);
    harness_.scene()->addChild(node);
    node->runAction(engine::MoveTo::create(0, Point(7, 9)));

    harness_.stepFrame();

    EXPECT_EQ(node->getPosition(), Point(7, 9));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
