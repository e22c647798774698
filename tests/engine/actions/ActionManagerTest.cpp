/*
 * Checks how running actions are stepped: in what order, with what progress, and what happens when
 * actions come and go during a step. Probe actions write their calls to a shared log, which many
 * tests clear after set-up and then compare as a whole, so order counts as much as values. Some
 * tests call the manager's update directly; others use stepFrame, where timers and the time scale
 * take part too. The last group checks the state an action keeps itself, such as duration, elapsed
 * time and target.
 */
#include "engine/actions/ActionManager.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Node;

// Writes "<name> start", "<name> <t>" and "<name> stop" to a shared log; may run a hook in update.
class Probe : public engine::ActionInterval {
public:
    // The probe is autoreleased, so a caller who wants it beyond the next drain must hold it. The
    // log is borrowed and must outlive the probe.
    static Probe* create(std::vector<std::string>* log, std::string name, float duration)
    {
        auto* probe = new Probe();
        probe->initWithDuration(duration);
        probe->log_ = log;
        probe->name_ = std::move(name);
        probe->autorelease();
        return probe;
    }
    void startWithTarget(Node* target) override
    {
        ActionInterval::startWithTarget(target);
        log_->push_back(name_ + " start");
    }
    void update(float t) override
    {
        char text[16];
        // Six significant digits hide small float errors, so that 0.1f prints as "0.1" and the
        // logs can be compared as text. The longest float in this form fits the 16 bytes.
        std::snprintf(text, sizeof text, "%g", static_cast<double>(t));
        log_->push_back(name_ + " " + text);
        // The hook runs after the line is logged, so whatever it starts or stops shows up behind
        // this update in the log.
        if (onUpdate) onUpdate(t);
    }
    void stop() override
    {
        log_->push_back(name_ + " stop");
        ActionInterval::stop();
    }
    std::function<void(float)> onUpdate;

private:
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

// Counts updates at a progress of exactly 1 and ignores others. The counter belongs to the test
// and must outlive the action.
class Instant : public engine::ActionInstant {
public:
    static Instant* create(int* calls)
    {
        auto* instant = new Instant();
        instant->calls_ = calls;
        instant->autorelease();
        return instant;
    }
    void update(float t) override
    {
        if (t == 1) ++*calls_;
    }

private:
    int* calls_ = nullptr;
};

// A node with a timer callback, used to tell timers from actions and to start actions from inside
// a timer. The count goes up before the hook runs.
class TickingNode : public Node {
public:
    static TickingNode* create() { return engine::createAutoreleased<TickingNode>(); }
    void tick(float)
    {
        ++ticks;
        if (onTick) onTick();
    }
    int ticks = 0;
    std::function<void()> onTick;
};

class ActionManagerTest : public testing::Test {
protected:
    ActionManagerTest() : manager_(engine::Director::getInstance()->getActionManager()) {}

    // A node in the running scene.
    Node* runningNode()
    {
        Node* node = Node::create();
        harness_.scene()->addChild(node);
        return node;
    }
    Probe* probe(const std::string& name, float duration) { return Probe::create(&log_, name, duration); }

    // Declared before manager_, so it is built before the initialiser of manager_ asks the
    // director for its action manager.
    support::Harness harness_;
    engine::ActionManager* manager_;
    std::vector<std::string> log_;
};

// Progress is elapsed time over duration: 0.05 / 0.1 gives 0.5, and the second step gives 1 and
// the stop. The third step adds no line because the action is gone by then.
TEST_F(ActionManagerTest, OneUpdatePerStepTheLastWithOneThenStop)
{
    Node* node = runningNode();
    node->runAction(probe("a", 0.1f));
    manager_->update(0.05f);
    manager_->update(0.05f);
    manager_->update(0.05f);
    EXPECT_EQ(log_, (std::vector<std::string>{"a start", "a 0.5", "a 1", "a stop"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// 5 s over a duration of 0.1 s would be a progress of 50; the action must see 1 and no more.
TEST_F(ActionManagerTest, LongStepClampsProgressToOne)
{
    runningNode()->runAction(probe("a", 0.1f));
    manager_->update(5);
    EXPECT_EQ(log_, (std::vector<std::string>{"a start", "a 1", "a stop"}));
}

// With a duration of 0 there is nothing to divide the elapsed time by, so progress has to go
// straight to 1.
TEST_F(ActionManagerTest, ZeroDurationCompletesInItsFirstStep)
{
    runningNode()->runAction(probe("a", 0));
    manager_->update(1.0f / 30);
    EXPECT_EQ(log_, (std::vector<std::string>{"a start", "a 1", "a stop"}));
}

// Thirty float additions of 1/30 need not sum to exactly 1. The action must still be running after
// 29 steps and finished after the 30th, not one frame late.
TEST_F(ActionManagerTest, SteppingInFrameUnitsEndsOnTheLastFrame)
{
    Node* node = runningNode();
    Probe* action = probe("a", 1);
    node->runAction(action);
    for (int frame = 0; frame < 29; ++frame) manager_->update(1.0f / 30);
    EXPECT_FALSE(action->isDone());
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    manager_->update(1.0f / 30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // The last line is "a stop", so the final update is the one before it.
    EXPECT_EQ(log_[log_.size() - 2], "a 1");
}

TEST_F(ActionManagerTest, InstantActionUpdatesOnceAtOne)
{
    int calls = 0;
    Node* node = runningNode();
    node->runAction(Instant::create(&calls));
    manager_->update(0.1f);
    manager_->update(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Order goes by target first and by action second. b got an action before a did, so b2 steps ahead
// of a1 although it was added later, and the order of joining the scene plays no part.
TEST_F(ActionManagerTest, TargetsStepInTheOrderTheyFirstGotAnAction)
{
    Node* a = runningNode();
    Node* b = runningNode();
    b->runAction(probe("b1", 10));
    a->runAction(probe("a1", 10));
    b->runAction(probe("b2", 10));
    log_.clear();
    manager_->update(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"b1 0.1", "b2 0.1", "a1 0.1"}));
}

// A target whose last action completed loses its place. When a runs a2 it queues behind b, whose
// b1 has by then reached 2 / 10.
TEST_F(ActionManagerTest, TargetThatHeldNoneJoinsAtTheEnd)
{
    Node* a = runningNode();
    Node* b = runningNode();
    a->runAction(probe("a1", 1));
    b->runAction(probe("b1", 10));
    manager_->update(1);  // a1 completes: a leaves
    a->runAction(probe("a2", 10));
    log_.clear();
    manager_->update(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"b1 0.2", "a2 0.1"}));
}

TEST_F(ActionManagerTest, ActionsOfTargetListTheRunningOnesInTheOrderAdded)
{
    Node* a = runningNode();
    Node* b = runningNode();
    EXPECT_TRUE(manager_->actionsOfTarget(a).empty());
    engine::Action* first = a->runAction(probe("a1", 1));
    engine::Action* second = a->runAction(probe("a2", 3));
    engine::Action* third = a->runAction(probe("a3", 2));
    b->runAction(probe("b1", 2));
    // Taking out the middle action must leave the other two in their order.
    a->stopAction(second);
    EXPECT_EQ(manager_->actionsOfTarget(a), (std::vector<engine::Action*>{first, third}));
    manager_->update(1);  // a1 completes
    EXPECT_EQ(manager_->actionsOfTarget(a), (std::vector<engine::Action*>{third}));
}

// Targets drop out in different steps: a loses one action but stays, b leaves in the second step,
// and a leaves in the third, when a2 reaches 3 / 3. c1 must still be stepped once per update,
// reaching 3 / 10, and b rejoins behind c.
TEST_F(ActionManagerTest, TargetsLosingActionsOverSeveralStepsKeepTheRestInPlace)
{
    Node* a = runningNode();
    Node* b = runningNode();
    Node* c = runningNode();
    a->runAction(probe("a1", 1));
    a->runAction(probe("a2", 3));
    b->runAction(probe("b1", 2));
    c->runAction(probe("c1", 10));
    manager_->update(1);  // a1 completes: a keeps a2
    manager_->update(1);  // b1 completes: b leaves
    log_.clear();
    manager_->update(1);  // a2 completes: a leaves
    EXPECT_EQ(log_, (std::vector<std::string>{"a2 1", "a2 stop", "c1 0.3"}));
    EXPECT_EQ(manager_->numberOfRunningActionsInTarget(a), 0u);
    EXPECT_EQ(manager_->numberOfRunningActionsInTarget(b), 0u);
    EXPECT_EQ(manager_->numberOfRunningActionsInTarget(c), 1u);
    b->runAction(probe("b2", 10));
    log_.clear();
    manager_->update(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"c1 0.4", "b2 0.1"}));
}

// The hook adds a2 while a1 is still in its last update, so a is never without an action and stays
// ahead of b. Compare the test above where a target runs empty and goes to the end.
TEST_F(ActionManagerTest, ActionStartedFromTheLastOnesCompletionKeepsThePlace)
{
    Node* a = runningNode();
    Node* b = runningNode();
    Probe* first = probe("a1", 1);
    first->onUpdate = [this, a](float t) {
        if (t == 1) a->runAction(probe("a2", 10));
    };
    a->runAction(first);
    b->runAction(probe("b1", 10));
    manager_->update(1);
    log_.clear();
    manager_->update(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"a2 0.1", "b1 0.2"}));
}

TEST_F(ActionManagerTest, ActionAddedDuringAStepFirstCountsInTheNext)
{
    Node* a = runningNode();
    Node* c = runningNode();
    Probe* trigger = probe("t", 10);
    trigger->onUpdate = [this, a, c](float) {
        // True in the first step alone, since a holds two actions afterwards; without it each step
        // would add more.
        if (a->getNumberOfRunningActions() == 1) {
            a->runAction(probe("late", 1));   // a target already being stepped
            c->runAction(probe("fresh", 1));  // a target that joins during the step
        }
    };
    a->runAction(trigger);
    log_.clear();
    manager_->update(0.5f);
    // Both new actions are started at once but get no update in this step, whether or not their
    // target was already in it. The next step gives them the full 0.5 s.
    EXPECT_EQ(log_, (std::vector<std::string>{"t 0.05", "late start", "fresh start"}));
    log_.clear();
    manager_->update(0.5f);
    EXPECT_EQ(log_, (std::vector<std::string>{"t 0.1", "late 0.5", "fresh 0.5"}));
}

// The action starts in the frame whose timer ran it and logs no progress there. The next frame
// counts in full, 0.25 of 1 s, with nothing lost or carried over.
TEST_F(ActionManagerTest, ActionStartedFromATimerAdvancesByTheWholeNextStep)
{
    TickingNode* node = TickingNode::create();
    harness_.scene()->addChild(node);
    node->onTick = [this, node] { node->runAction(probe("p", 1)); };
    node->scheduleOnce(engine::selector<engine::ScheduleSelector>(&TickingNode::tick), 0);
    log_.clear();
    harness_.stepFrame(0.25f);
    EXPECT_EQ(log_, (std::vector<std::string>{"p start"}));
    log_.clear();
    harness_.stepFrame(0.25f);
    EXPECT_EQ(log_, (std::vector<std::string>{"p 0.25"}));
}

// a got its action first, so the hook empties b before b's turn in the same step. The log must
// hold no line of b1, neither an update nor a stop.
TEST_F(ActionManagerTest, ActionRemovedDuringAStepGetsNoFurtherUpdate)
{
    Node* a = runningNode();
    Node* b = runningNode();
    Probe* victim = probe("b1", 10);
    Probe* killer = probe("a1", 10);
    killer->onUpdate = [b](float) { b->stopAllActions(); };
    a->runAction(killer);
    b->runAction(victim);
    log_.clear();
    manager_->update(1);
    manager_->update(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"a1 0.1", "a1 0.2"}));
}

// The hook removes the action that is being updated along with the one due next. The manager must
// get through the rest of the step without touching a2.
TEST_F(ActionManagerTest, ActionMayStopItsOwnNodeFromInsideItsStep)
{
    Node* a = runningNode();
    Probe* self = probe("a1", 10);
    self->onUpdate = [a](float) { a->stopAllActions(); };
    a->runAction(self);
    a->runAction(probe("a2", 10));
    log_.clear();
    manager_->update(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"a1 0.1"}));  // no stop() for a removed action
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, NodeRemovedByItsOwnActionDiesSafely)
{
    Node* a = runningNode();
    // A weak reference does not keep the node alive and reads null once it is gone.
    engine::WeakRef<Node> weak(a);
    Probe* remover = probe("a1", 10);
    remover->onUpdate = [a](float) { a->removeFromParent(); };
    a->runAction(remover);
    // Releases the autoreleased references. Without this the pool would keep the node alive and
    // the null check below would fail.
    harness_.drain();  // only the scene holds it now
    manager_->update(1);
    EXPECT_EQ(weak.get(), nullptr);
    // Another step with the node gone: an entry left behind for it would be reached here.
    manager_->update(1);
}

// The timer still ticks while the actions stand still, so the pause does not reach the scheduler.
// After the resume the log shows 1 / 10, so the paused second is not made up.
TEST_F(ActionManagerTest, PauseTargetPausesOnlyItsActions)
{
    TickingNode* node = TickingNode::create();
    harness_.scene()->addChild(node);
    node->schedule(engine::selector<engine::ScheduleSelector>(&TickingNode::tick), 0);
    node->runAction(probe("a", 10));
    manager_->pauseTarget(node);
    EXPECT_TRUE(manager_->isTargetPaused(node));
    log_.clear();
    harness_.stepFrame(1);
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(node->ticks, 1);
    manager_->resumeTarget(node);
    harness_.stepFrame(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"a 0.1"}));
}

// Two actions may share a tag. Look-up and removal by tag act on the one started first, so the
// second comes to light after the first is removed.
TEST_F(ActionManagerTest, TagLookUpFindsTheFirstInStartOrder)
{
    Node* node = runningNode();
    Probe* first = probe("a", 10);
    Probe* second = probe("b", 10);
    first->setTag(10);
    second->setTag(10);
    node->runAction(first);
    node->runAction(second);
    EXPECT_EQ(manager_->getActionByTag(10, node), first);
    EXPECT_EQ(manager_->getActionByTag(1, node), nullptr);
    manager_->removeActionByTag(10, node);
    EXPECT_EQ(manager_->getActionByTag(10, node), second);
    manager_->removeAction(second);
    EXPECT_EQ(manager_->numberOfRunningActionsInTarget(node), 0u);
}

// An action has one target at a time. The refused call leaves it with a, adds nothing to b and
// writes a log line.
TEST_F(ActionManagerTest, RunningOneActionTwiceIsRefused)
{
    Node* a = runningNode();
    Node* b = runningNode();
    Probe* action = probe("a", 10);
    a->runAction(action);
    b->runAction(action);
    EXPECT_EQ(a->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(action->getTarget(), a);
    EXPECT_TRUE(harness_.logged("actions: the action is already running"));
}

// Running again starts the count from zero: the log shows 0.5, not the 1 that the earlier half
// second would add up to.
TEST_F(ActionManagerTest, StoppedActionCanRunAgain)
{
    Node* node = runningNode();
    Probe* action = probe("a", 1);
    node->runAction(action);
    manager_->update(0.5f);
    node->stopAllActions();
    node->runAction(action);
    log_.clear();
    manager_->update(0.5f);
    EXPECT_EQ(log_, (std::vector<std::string>{"a 0.5"}));
}

TEST_F(ActionManagerTest, TimeScaleAppliesToActions)
{
    Node* node = runningNode();
    node->runAction(probe("a", 1));
    // With a scale of 2 a frame of 0.25 s counts as 0.5 s for the action.
    engine::Director::getInstance()->getScheduler()->setTimeScale(2);
    log_.clear();
    harness_.stepFrame(0.25f);
    EXPECT_EQ(log_, (std::vector<std::string>{"a 0.5"}));
}

TEST_F(ActionManagerTest, NullArgumentsAreRefused)
{
    manager_->addAction(nullptr, runningNode(), false);
    manager_->addAction(probe("a", 1), nullptr, false);
    // One log line for each refused call; runAction with null comes after this count.
    EXPECT_EQ(harness_.logLines().size(), 2u);
    EXPECT_EQ(runningNode()->runAction(nullptr), nullptr);
}

// --- The bases ---

class ActionTest : public testing::Test {
protected:
    support::Harness harness_;
    std::vector<std::string> log_;
};

TEST_F(ActionTest, IntervalBaseKeepsDurationElapsedAndTag)
{
    Probe* action = Probe::create(&log_, "a", 2);
    EXPECT_EQ(action->getTag(), -1);
    EXPECT_FLOAT_EQ(action->getDuration(), 2);
    EXPECT_EQ(action->getTarget(), nullptr);
    EXPECT_FALSE(action->isDone());
    // Set before the run, so the step of 1 s below gives 1 / 4 = 0.25.
    action->setDuration(4);
    Node* node = Node::create();
    harness_.scene()->addChild(node);
    node->runAction(action);
    EXPECT_EQ(action->getTarget(), node);
    harness_.stepFrame(1);
    EXPECT_FLOAT_EQ(action->getElapsed(), 1);
    EXPECT_EQ(log_.back(), "a 0.25");
}

// Calls the action directly, with no manager involved. Had the first 0.75 s been kept, the second
// step would reach 1.25 and log "a 1" instead of "a 0.5".
TEST_F(ActionTest, StartingAgainRestartsTheCount)
{
    Probe* action = Probe::create(&log_, "a", 1);
    Node* node = Node::create();
    action->startWithTarget(node);
    action->step(0.75f);
    action->startWithTarget(node);
    action->step(0.5f);
    EXPECT_EQ(log_.back(), "a 0.5");
    action->stop();
    EXPECT_EQ(action->getTarget(), nullptr);
}

TEST_F(ActionTest, NegativeDurationCountsAsZero)
{
    Probe* action = Probe::create(&log_, "a", -3);
    EXPECT_FLOAT_EQ(action->getDuration(), 0);
}

// Probe does not override copy, so the base version answers. Callers of copy must be ready for
// null.
TEST_F(ActionTest, KindWithoutCopyGivesNullAndOneLogLine)
{
    EXPECT_EQ(Probe::create(&log_, "a", 1)->copy(), nullptr);
    EXPECT_EQ(harness_.logLines().size(), 1u);
    EXPECT_TRUE(harness_.logged("actions: this kind cannot be copied"));
}

}  // namespace
