// Control: its states, the target-actions called for control events, its hit test and opacity.
#include "engine/ui/Control.h"

#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/TouchDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/engine/ui/uiProbe.h"
#include "tests/support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using testing::ElementsAre;
using uiprobe::EventLog;

// The control is held by a Ref because many of these tests never add it to a scene that would keep
// it alive.
class ControlTest : public testing::Test {
protected:
    ControlTest() : control_(engine::Control::create()), log_(EventLog::create()) {}

    support::Harness harness_;
    engine::Ref<engine::Control> control_;
    engine::Ref<EventLog> log_;
};

// The three flags are independent inputs, while the state is the single number worked out from
// them.
struct StateCase {
    const char* name;
    bool enabled;
    bool highlighted;
    bool selected;
    engine::ControlState expected;
};

// Rows print as their names in test listings.
void PrintTo(const StateCase& row, std::ostream* out)
{
    *out << row.name;
}

// Where several flags apply, disabled (4) wins over highlighted (2), which wins over selected (8);
// with none of them the state is normal (1). The states are thus never combined, though their
// numbers are separate bits.
const StateCase kStateCases[] = {
    {"Normal", true, false, false, 1},
    {"Highlighted", true, true, false, 2},
    {"Selected", true, false, true, 8},
    {"HighlightedWinsOverSelected", true, true, true, 2},
    {"Disabled", false, false, false, 4},
    {"DisabledWinsOverEverything", false, true, true, 4},
};

class ControlStateTest : public testing::TestWithParam<StateCase> {
protected:
    support::Harness harness_;
};

TEST_P(ControlStateTest, StateFollowsTheFlags)
{
    engine::Control* control = engine::Control::create();
    control->setEnabled(GetParam().enabled);
    // Set after setEnabled, so the last row highlights and selects a control that is already
    // disabled and must still read 4.
    control->setHighlighted(GetParam().highlighted);
    control->setSelected(GetParam().selected);
    EXPECT_EQ(control->getState(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Flags, ControlStateTest, testing::ValuesIn(kStateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The other tests pass these numbers as plain literals, such as 32 for touch up inside and 256 for
// value changed. Each is a single bit, so events can be joined with | in one call.
TEST_F(ControlTest, EventsAndStatesHaveTheirFixedNumbers)
{
    EXPECT_THAT((std::vector<unsigned>{engine::kControlEventTouchDown, engine::kControlEventTouchDragInside,
                                       engine::kControlEventTouchDragOutside, engine::kControlEventTouchDragEnter,
                                       engine::kControlEventTouchDragExit, engine::kControlEventTouchUpInside,
                                       engine::kControlEventTouchUpOutside, engine::kControlEventTouchCancel,
                                       engine::kControlEventValueChanged}),
                ElementsAre(1, 2, 4, 8, 16, 32, 64, 128, 256));
    EXPECT_THAT((std::vector<unsigned>{engine::kControlStateNormal, engine::kControlStateHighlighted,
                                       engine::kControlStateDisabled, engine::kControlStateSelected}),
                ElementsAre(1, 2, 4, 8));
}

TEST_F(ControlTest, NewControlIsEnabledUnselectedAndTagless)
{
    EXPECT_TRUE(control_->isEnabled());
    EXPECT_FALSE(control_->isSelected());
    EXPECT_FALSE(control_->isHighlighted());
    EXPECT_EQ(control_->getTag(), -1);
    EXPECT_EQ(control_->getContentSize(), engine::Size(0, 0));
}

// The bits set the order of the calls, not the order of adding: the entry for 1 is added last but
// is called first. An entry added for 256 | 32 is called once for each of its bits, and each call
// is given its one bit and not the whole mask.
TEST_F(ControlTest, SendCallsEachBitFromTheLowestInRegistrationOrder)
{
    control_->addTargetWithActionForControlEvents(log_, EventLog::action(), 256 | 32);
    control_->addTargetWithActionForControlEvents(log_, EventLog::otherAction(), 32);
    control_->addTargetWithActionForControlEvents(log_, EventLog::action(), 1);

    control_->sendActionsForControlEvents(256 | 32 | 1);

    EXPECT_THAT(log_->events, ElementsAre(1u, 32u, 256u));
    // The second action was added for 32 alone, so the bits 1 and 256 must not reach it.
    EXPECT_THAT(log_->others, ElementsAre(32u));
    EXPECT_THAT(log_->senders, ElementsAre(control_.get(), control_.get(), control_.get()));
}

// Adding does not look for an equal entry, so code that registers again without removing first
// gets doubled calls.
TEST_F(ControlTest, SameTargetActionAddedTwiceIsCalledTwice)
{
    control_->addTargetWithActionForControlEvents(log_, EventLog::action(), 32);
    control_->addTargetWithActionForControlEvents(log_, EventLog::action(), 32);

    control_->sendActionsForControlEvents(32);

    EXPECT_THAT(log_->events, ElementsAre(32u, 32u));
}

// The remove-then-add pattern for code that may run more than once. On the first round there is
// nothing to remove, and that must do no harm.
TEST_F(ControlTest, RemovingBeforeAddingKeepsOneEntry)
{
    for (int i = 0; i < 3; ++i) {
        control_->removeTargetWithActionForControlEvents(log_, EventLog::action(), 32);
        control_->addTargetWithActionForControlEvents(log_, EventLog::action(), 32);
    }
    control_->sendActionsForControlEvents(32);
    EXPECT_THAT(log_->events, ElementsAre(32u));
}

TEST_F(ControlTest, RemovingOnlyTouchesTheGivenEvents)
{
    control_->addTargetWithActionForControlEvents(log_, EventLog::action(), 1 | 32);
    // The entry was added for two events in one call, yet it can be taken off one of them and stay
    // in place for the other.
    control_->removeTargetWithActionForControlEvents(log_, EventLog::action(), 1);

    control_->sendActionsForControlEvents(1 | 32);

    EXPECT_THAT(log_->events, ElementsAre(32u));
}

// A null action stands for any action of that target. The target itself is still compared, so the
// other log keeps its entry for the same event.
TEST_F(ControlTest, NullActionRemovesEveryEntryOfTheTarget)
{
    EventLog* other = EventLog::create();
    control_->addTargetWithActionForControlEvents(log_, EventLog::action(), 32);
    control_->addTargetWithActionForControlEvents(log_, EventLog::otherAction(), 32);
    control_->addTargetWithActionForControlEvents(other, EventLog::action(), 32);

    control_->removeTargetWithActionForControlEvents(log_, nullptr, 32);
    control_->sendActionsForControlEvents(32);

    EXPECT_TRUE(log_->events.empty());
    EXPECT_TRUE(log_->others.empty());
    EXPECT_THAT(other->events, ElementsAre(32u));
}

TEST_F(ControlTest, TargetIsNotRetainedAndIsSkippedOnceDead)
{
    // Held by a plain pointer, so that the test alone decides when the last reference goes.
    auto* target = new EventLog();
    const unsigned before = target->retainCount();
    control_->addTargetWithActionForControlEvents(target, EventLog::action(), 32);
    // An unchanged count shows that the control took no reference. Targets may therefore own the
    // control without making a cycle.
    EXPECT_EQ(target->retainCount(), before);

    control_->addTargetWithActionForControlEvents(log_, EventLog::action(), 32);

    // This was the only reference, so the target is destroyed here while its entry is still
    // registered.
    target->release();
    control_->sendActionsForControlEvents(32);

    // The dead target is skipped (a call would be a use after free) and the live one after it
    // still gets the event.
    EXPECT_THAT(log_->events, ElementsAre(32u));
    EXPECT_THAT(log_->senders, ElementsAre(control_.get()));
}

// Lets go of the last reference to `doomed` when called.
class Releaser : public engine::Object {
public:
    engine::Object* doomed = nullptr;
    void onEvent(engine::Object*, unsigned)
    {
        // The field is cleared before the release, so it never points at a dead object and a
        // second call does nothing.
        engine::Object* dying = doomed;
        doomed = nullptr;
        if (dying) dying->release();
    }
};

// The order of adding is what makes the case: the releaser runs first and destroys the victim
// while the victim's entry still waits in the same send. Liveness must therefore be checked just
// before each call and not once at the start.
TEST_F(ControlTest, TargetKilledEarlierInTheSameSendIsSkippedAndTheNextIsCalled)
{
    engine::Ref<Releaser> releaser(new Releaser());
    releaser->release();
    auto* victim = new EventLog();
    releaser->doomed = victim;
    const auto releaseDoomed = engine::selector<engine::ControlSelector>(&Releaser::onEvent);
    control_->addTargetWithActionForControlEvents(releaser, releaseDoomed, 32);
    control_->addTargetWithActionForControlEvents(victim, EventLog::action(), 32);
    control_->addTargetWithActionForControlEvents(log_, EventLog::action(), 32);

    control_->sendActionsForControlEvents(32);

    // Shows that the releaser did run; without this the test could pass with the victim still
    // alive.
    EXPECT_EQ(releaser->doomed, nullptr);
    EXPECT_THAT(log_->events, ElementsAre(32u));
}

// Removes the other log's entry when called: that entry must not run in the same send.
class Remover : public engine::Object {
public:
    engine::Control* control = nullptr;
    EventLog* victim = nullptr;
    void onEvent(engine::Object*, unsigned)
    {
        // The null action drops the entry whichever action it holds. The new entry uses the other
        // action, so that a wrong call of the old entry and a wrong call of the new one land in
        // different lists.
        control->removeTargetWithActionForControlEvents(victim, nullptr, 32);
        control->addTargetWithActionForControlEvents(victim, EventLog::otherAction(), 32);
    }
};

// The remover is registered first, so it changes the list while the log's entry is still to come.
// A send must cope with entries that go away and entries that arrive while it runs.
TEST_F(ControlTest, EntryRemovedDuringASendIsNotCalledAndANewOneWaits)
{
    engine::Ref<Remover> remover(new Remover());
    remover->release();
    remover->control = control_;
    remover->victim = log_;
    control_->addTargetWithActionForControlEvents(remover, engine::selector<engine::ControlSelector>(&Remover::onEvent),
                                                  32);
    control_->addTargetWithActionForControlEvents(log_, EventLog::action(), 32);

    control_->sendActionsForControlEvents(32);

    // An empty events list shows that the removed entry was skipped, and an empty others list that
    // the entry added during the send did not run in it.
    EXPECT_TRUE(log_->events.empty());
    EXPECT_TRUE(log_->others.empty());
}

TEST_F(ControlTest, NullTargetIsRefusedWithOneLogLine)
{
    control_->addTargetWithActionForControlEvents(nullptr, EventLog::action(), 32);
    // ElementsAre with one matcher also fails on a second line, so this checks that the refusal is
    // logged once and that nothing else is.
    EXPECT_THAT(harness_.logLines(), ElementsAre(testing::HasSubstr("control: target-action not added")));
}

engine::Touch* beganTouchAt(float x, float y)
{
    engine::Touch* touch = engine::Touch::create();
    // The two points name the same place with y counted from opposite edges of a height of 640: y
    // 100 gives 540 in the first. No phase is set, so the touch keeps the one it was created with.
    touch->setTouchInfo(0, engine::Point(x, 640 - y), engine::Point(x, y));
    return touch;
}

TEST_F(ControlTest, HitTestAnswersTheControlRatherThanItsLook)
{
    control_->setContentSize(engine::Size(40, 20));
    control_->setPosition(100, 100);  // box (80, 90) to (120, 110)
    // The child stands for the control's look. The hit must answer the control, or the touch would
    // go to a node that has no actions.
    control_->addChild(engine::Node::create());
    harness_.scene()->addChild(control_);

    EXPECT_EQ(harness_.scene()->hitTest(beganTouchAt(100, 100), nullptr), control_.get());
    // 130 lies past the right edge of the box at 120.
    EXPECT_EQ(harness_.scene()->hitTest(beganTouchAt(130, 100), nullptr), nullptr);
}

// Both controls cover the same box and control_ is added last, so it is on top. Being disabled
// takes it out of the search without blocking what lies under it.
TEST_F(ControlTest, DisabledControlIsNotHitAndTheNodeBelowIs)
{
    engine::Control* below = engine::Control::create();
    below->setContentSize(engine::Size(40, 20));
    below->setPosition(100, 100);
    harness_.scene()->addChild(below);
    control_->setContentSize(engine::Size(40, 20));
    control_->setPosition(100, 100);
    harness_.scene()->addChild(control_);

    control_->setEnabled(false);
    EXPECT_EQ(harness_.scene()->hitTest(beganTouchAt(100, 100), nullptr), below);
    control_->setEnabled(true);
    EXPECT_EQ(harness_.scene()->hitTest(beganTouchAt(100, 100), nullptr), control_.get());
}

// Being disabled only keeps new touches away. A touch that has moved on to its ended phase must
// still find its control, which otherwise would never learn that the touch is over.
TEST_F(ControlTest, TouchAlreadyTakenStillReachesAControlDisabledMeanwhile)
{
    control_->setContentSize(engine::Size(40, 20));
    control_->setPosition(100, 100);
    harness_.scene()->addChild(control_);
    engine::Touch* touch = beganTouchAt(100, 100);
    ASSERT_EQ(harness_.scene()->hitTest(touch, nullptr), control_.get());

    control_->setEnabled(false);
    touch->setPhase(engine::Touch::kPhaseEnded);
    EXPECT_EQ(harness_.scene()->hitTest(touch, nullptr), control_.get());
}

TEST_F(ControlTest, TouchInsideIsMeasuredInTheParentsSpace)
{
    engine::Node* parent = engine::Node::create();
    parent->setPosition(200, 0);
    parent->addChild(control_);
    harness_.scene()->addChild(parent);
    control_->setContentSize(engine::Size(40, 20));
    control_->setPosition(100, 100);  // (300, 100) in the world

    // World (300, 100) less the parent's x of 200 is (100, 100), the centre of a box from (80, 90)
    // to (120, 110) in the parent's space.
    EXPECT_TRUE(control_->isTouchInside(beganTouchAt(300, 100)));
    EXPECT_TRUE(control_->isTouchInside(beganTouchAt(320, 110)));  // the corner counts
    // In the parent's space this is (-100, 100), outside the box. It would count as inside if the
    // world point were used without conversion.
    EXPECT_FALSE(control_->isTouchInside(beganTouchAt(100, 100)));
    EXPECT_EQ(control_->getTouchLocation(beganTouchAt(300, 100)), engine::Point(100, 100));
}

TEST_F(ControlTest, VisibleParentsMeansEveryAncestor)
{
    engine::Node* outer = engine::Node::create();
    engine::Node* inner = engine::Node::create();
    outer->addChild(inner);
    inner->addChild(control_);
    EXPECT_TRUE(control_->hasVisibleParents());
    // The hidden node is the grandparent, and inner's own flag stays true, so a look at the direct
    // parent alone would miss it.
    outer->setVisible(false);
    EXPECT_FALSE(control_->hasVisibleParents());
}

// The control's opacity is written into its children once, at the time of the call. A part added
// later keeps its own 255 until the opacity is set again.
TEST_F(ControlTest, OpacityIsCopiedOntoTheChildrenThatExistOnly)
{
    engine::Node* before = engine::Node::create();
    control_->addChild(before);

    control_->setOpacity(0);
    engine::Node* after = engine::Node::create();
    control_->addChild(after);

    EXPECT_EQ(control_->getOpacity(), 0);
    EXPECT_EQ(before->getOpacity(), 0);
    EXPECT_EQ(after->getOpacity(), 255);
    EXPECT_EQ(after->getDisplayedOpacity(), 255);  // no cascade from the control
}

TEST_F(ControlTest, RunningControlIsRegisteredWithTheTouchDispatcherAfterScrollViews)
{
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    // Creating a control does not register it; joining the running scene does.
    EXPECT_FALSE(dispatcher->isRegistered(control_));

    harness_.scene()->addChild(control_);

    EXPECT_TRUE(dispatcher->isRegistered(control_));
    EXPECT_EQ(dispatcher->getPriority(control_), 1);
    EXPECT_TRUE(dispatcher->isSwallowing(control_));
}

}  // namespace

namespace {

// This fixture holds no control, because the test below needs to choose when each node is created
// and joined.
class ControlCascadeTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(ControlCascadeTest, ACascadingViewDoesNotApplyTheControlsOwnOpacityToItsParts)
{
    engine::Node* view = engine::Node::create();
    view->setCascadeOpacityEnabled(true);
    engine::Control* control = engine::Control::create();
    view->addChild(control);
    // The order matters: with no children there is nothing to copy the 0 onto, so the part added
    // next starts at 255.
    control->setOpacity(0);  // before any part exists
    engine::Node* part = engine::Node::create();
    control->addChild(part);
    view->setOpacity(128);  // a change above reaches the parts that exist by then

    EXPECT_EQ(control->getDisplayedOpacity(), 0);
    EXPECT_EQ(part->getOpacity(), 255);
    // The part shows 255 × 128 / 255 = 128. Had the control's own 0 been multiplied in as well, it
    // would show 0.
    EXPECT_EQ(part->getDisplayedOpacity(), 128);  // the view's cascade, not the control's 0
}

}  // namespace
