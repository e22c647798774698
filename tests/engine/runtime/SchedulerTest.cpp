/*
 * Pins down the timing rules of Scheduler by stepping update() with chosen times and reading the
 * calls that Target writes to a log. SchedulerTest uses a scheduler and targets of its own,
 * SchedulerExactTest repeats one rule over several intervals, and SchedulerNodeTest goes through
 * the director's scheduler, where timers and actions share a step. A timer is known by its
 * selector and target together, so scheduling the same pair again changes the timer instead of
 * adding a second one.
 */
#include "engine/runtime/Scheduler.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::ScheduleSelector;
using engine::Scheduler;
using engine::selector;

// A timer target that writes "<name>.<timer>" to a shared log on every call.
class Target : public engine::Object {
public:
    Target(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    void first(float dt)
    {
        log_->push_back(name_ + ".first");
        lastDt = dt;
        // Runs after the log entry, so a hook that asks calls() already finds the present call
        // counted.
        if (onFirst) onFirst();
    }
    void second(float) { log_->push_back(name_ + ".second"); }
    // Lets go of the caller's reference: with no other owner the target dies inside its call.
    void letGo(float)
    {
        log_->push_back(name_ + ".letGo");
        // Comes last because the object may be gone once it returns, so no member can be touched
        // after it.
        release();
    }
    std::function<void()> onFirst;
    float lastDt = 0;

private:
    std::vector<std::string>* log_;
    std::string name_;
};

const ScheduleSelector kFirst = selector<ScheduleSelector>(&Target::first);
const ScheduleSelector kSecond = selector<ScheduleSelector>(&Target::second);
const ScheduleSelector kLetGo = selector<ScheduleSelector>(&Target::letGo);

class SchedulerTest : public testing::Test {
protected:
    SchedulerTest() : scheduler_(new Scheduler())
    {
        scheduler_->release();  // held by the field
    }
    ~SchedulerTest() override
    {
        // The scheduler does not keep targets alive, so the timers are taken off before the
        // fixture gives up its reference.
        for (Target* target : targets_) {
            scheduler_->unscheduleAllForTarget(target);
            target->release();
        }
    }

    Target* target(const std::string& name)
    {
        // The list keeps the creator's reference until the destructor releases it, so a test must
        // not release a target made here.
        targets_.push_back(new Target(&log_, name));
        return targets_.back();
    }
    // Calls of the first timer of `name` so far.
    int calls(const std::string& name = "a") const
    {
        return static_cast<int>(std::count(log_.begin(), log_.end(), name + ".first"));
    }
    void steps(int count, float dt)
    {
        for (int i = 0; i < count; ++i) scheduler_->update(dt);
    }

    support::Harness harness_;
    engine::Ref<Scheduler> scheduler_;
    std::vector<Target*> targets_;
    std::vector<std::string> log_;
};

TEST_F(SchedulerTest, FirstFiringComesAfterOneIntervalNotAtOnce)
{
    // After the target come the interval, the repeat count, the delay before the first call and
    // whether the target starts paused.
    scheduler_->scheduleSelector(kFirst, target("a"), 1, Scheduler::kRepeatForever, 0, false);
    scheduler_->update(0.5f);
    EXPECT_EQ(calls(), 0);
    scheduler_->update(0.5f);
    EXPECT_EQ(calls(), 1);
}

TEST_F(SchedulerTest, FiresEveryDueTimerInsideOneLongStep)
{
    Target* a = target("a");
    scheduler_->scheduleSelector(kFirst, a, 0.04f, Scheduler::kRepeatForever, 0, false);
    scheduler_->update(0.1f);
    // 0.1 holds two intervals of 0.04 and leaves 0.02 over. Each of the two calls is given the
    // interval as its time, not the length of the step.
    EXPECT_EQ(calls(), 2);
    EXPECT_FLOAT_EQ(a->lastDt, 0.04f);
    scheduler_->update(0.02f);  // 0.02 carried over + 0.02
    EXPECT_EQ(calls(), 3);
}

TEST_F(SchedulerTest, IntervalZeroFiresOncePerStep)
{
    Target* a = target("a");
    scheduler_->scheduleSelector(kFirst, a, 0, Scheduler::kRepeatForever, 0, false);
    // With no interval there is nothing to catch up on: a step of 5 seconds gives one call, which
    // receives the whole 5.
    scheduler_->update(5);
    EXPECT_FLOAT_EQ(a->lastDt, 5);
    scheduler_->update(0.001f);
    scheduler_->update(1.0f / 30);
    EXPECT_EQ(calls(), 3);
}

TEST_F(SchedulerTest, RepeatNGivesNPlusOneCalls)
{
    // The count is of repeats after the first call, so 2 gives 3 calls. The other seven steps find
    // the timer gone.
    scheduler_->scheduleSelector(kFirst, target("a"), 0.1f, 2, 0, false);
    steps(10, 0.1f);
    EXPECT_EQ(calls(), 3);
    EXPECT_FALSE(scheduler_->isScheduled(kFirst, targets_[0]));
}

TEST_F(SchedulerTest, DelayComesFirstThenOneCallPerInterval)
{
    // The delay stands in place of the first interval and is not added to it: the calls come at
    // 0.5 and 1.5 seconds.
    scheduler_->scheduleSelector(kFirst, target("a"), 1, Scheduler::kRepeatForever, 0.5f, false);
    scheduler_->update(0.5f);
    EXPECT_EQ(calls(), 1);
    scheduler_->update(0.5f);
    EXPECT_EQ(calls(), 1);
    scheduler_->update(0.5f);
    EXPECT_EQ(calls(), 2);
}

TEST_F(SchedulerTest, RepeatWithDelayAndIntervalZeroCallsOnConsecutiveFrames)
{
    // The notice repeater: repeat 2, delay 0.1 s, stepped at 30 frames a second.
    scheduler_->scheduleSelector(kFirst, target("a"), 0, 2, 0.1f, false);
    std::vector<int> framesWithACall;
    for (int frame = 1; frame <= 8; ++frame) {
        int before = calls();
        scheduler_->update(1.0f / 30);
        if (calls() > before) framesWithACall.push_back(frame);
    }
    // Three steps of 1/30 make up the delay of 0.1, so the first call falls on frame 3. The two
    // repeats follow on frames 4 and 5, one per step because the interval is 0.
    EXPECT_EQ(framesWithACall, (std::vector<int>{3, 4, 5}));
}

TEST_F(SchedulerTest, OneShotCallsOnceAndUnschedulesItself)
{
    scheduler_->scheduleSelector(kFirst, target("a"), 0, 0, 0.5f, false);
    scheduler_->update(0.3f);
    EXPECT_EQ(calls(), 0);
    // 0.3 + 0.3 = 0.6 passes the delay of 0.5.
    scheduler_->update(0.3f);
    EXPECT_EQ(calls(), 1);
    scheduler_->update(10);
    EXPECT_EQ(calls(), 1);
    EXPECT_FALSE(scheduler_->isScheduled(kFirst, targets_[0]));
}

TEST_F(SchedulerTest, OneShotMayScheduleItselfAgainFromItsOwnCall)
{
    Target* a = target("a");
    // The hook schedules again after calls 1 and 2 and stops at 3. The new schedule is made inside
    // the timer's last call, so the removal of the finished one-shot must not take it away.
    a->onFirst = [this, a] {
        if (calls() < 3) scheduler_->scheduleSelector(kFirst, a, 0, 0, 1, false);
    };
    scheduler_->scheduleSelector(kFirst, a, 0, 0, 1, false);
    steps(10, 1);
    EXPECT_EQ(calls(), 3);
}

struct ExactCase {
    const char* name;
    float interval;
};

const ExactCase kExactCases[] = {
    {"BattleTick", 0.04f},
    {"FrameInterval", 1.0f / 30},
    {"Tenth", 0.1f},
    {"Second", 1},
};

// Has no scheduler or target as members, so the test below makes and releases its own.
class SchedulerExactTest : public testing::TestWithParam<ExactCase> {
protected:
    support::Harness harness_;
};

TEST_P(SchedulerExactTest, SteppingInIntervalUnitsFiresOncePerStep)
{
    engine::Ref<Scheduler> scheduler(new Scheduler());
    scheduler->release();
    std::vector<std::string> log;
    Target* a = new Target(&log, "a");
    scheduler->scheduleSelector(kFirst, a, GetParam().interval, Scheduler::kRepeatForever, 0, false);
    // Intervals such as 0.1 have no exact float value, so small errors could add up over many
    // steps until a call is missed or doubled. A thousand steps give them room to show.
    for (int step = 1; step <= 1000; ++step) {
        scheduler->update(GetParam().interval);
        if (static_cast<int>(log.size()) != step) {
            ADD_FAILURE() << "step " << step << " gave " << log.size() << " calls";
            // After one wrong step the count would stay off, so stopping here reports the first
            // bad step alone.
            break;
        }
    }
    scheduler->unscheduleAllForTarget(a);
    a->release();
}

// Rows print as their names in test output.
void PrintTo(const ExactCase& row, std::ostream* out)
{
    *out << row.name;
}

// The row names become part of the test names, which may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Intervals, SchedulerExactTest, testing::ValuesIn(kExactCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, SchedulingAgainKeepsTheTimeAlreadyCounted)
{
    Target* a = target("a");
    scheduler_->scheduleSelector(kFirst, a, 1, Scheduler::kRepeatForever, 0, false);
    scheduler_->update(0.6f);
    // The 0.6 already counted is kept, so 0.4 more completes the interval of 1.
    scheduler_->scheduleSelector(kFirst, a, 1, Scheduler::kRepeatForever, 0, false);
    scheduler_->update(0.4f);
    EXPECT_EQ(calls(), 1);
}

TEST_F(SchedulerTest, SchedulingAgainRenewsTheInterval)
{
    Target* a = target("a");
    scheduler_->scheduleSelector(kFirst, a, 1, Scheduler::kRepeatForever, 0, false);
    scheduler_->update(0.6f);
    // The counted 0.6 is kept but now measured against 2: 0.6 + 0.4 = 1 is too little, and one
    // more second brings the call.
    scheduler_->scheduleSelector(kFirst, a, 2, Scheduler::kRepeatForever, 0, false);
    scheduler_->update(0.4f);
    EXPECT_EQ(calls(), 0);
    scheduler_->update(1);
    EXPECT_EQ(calls(), 1);
}

TEST_F(SchedulerTest, TimerScheduledDuringAStepDoesNotCountTheRestOfIt)
{
    Target* a = target("a");
    Target* b = target("b");
    // Schedules b in the middle of a one-second step. Had b counted that second, its interval of
    // 0.5 would have been over at once.
    a->onFirst = [this, b] {
        if (!scheduler_->isScheduled(kFirst, b)) scheduler_->scheduleSelector(kFirst, b, 0.5f, 0, 0, false);
    };
    scheduler_->scheduleSelector(kFirst, a, 0, 0, 0, false);
    scheduler_->update(1);
    EXPECT_EQ(calls("b"), 0);
    scheduler_->update(0.5f);
    EXPECT_EQ(calls("b"), 1);
}

TEST_F(SchedulerTest, UnscheduleInsideItsOwnCallStopsTheCatchUp)
{
    Target* a = target("a");
    // A step of 1 holds about ten intervals of 0.1, so without a check after each call the timer
    // would go on firing after its own removal.
    a->onFirst = [this, a] { scheduler_->unscheduleSelector(kFirst, a); };
    scheduler_->scheduleSelector(kFirst, a, 0.1f, Scheduler::kRepeatForever, 0, false);
    scheduler_->update(1);
    EXPECT_EQ(calls(), 1);
}

TEST_F(SchedulerTest, TimerUnscheduledDuringAStepDoesNotFireLaterInIt)
{
    Target* a = target("a");
    Target* b = target("b");
    // Both timers are due in this step and a comes first, so b has to be dropped after the step
    // has begun.
    a->onFirst = [this, b] { scheduler_->unscheduleAllForTarget(b); };
    scheduler_->scheduleSelector(kFirst, a, 0, Scheduler::kRepeatForever, 0, false);
    scheduler_->scheduleSelector(kFirst, b, 0, Scheduler::kRepeatForever, 0, false);
    scheduler_->update(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"a.first"}));
}

TEST_F(SchedulerTest, TargetsFireInTheOrderFirstScheduledThenTheirTimersInOrder)
{
    Target* a = target("a");
    Target* b = target("b");
    // Target b is scheduled first and so keeps its place ahead of a. Its second timer, added last
    // of the three, still fires before a's.
    scheduler_->scheduleSelector(kSecond, b, 0, Scheduler::kRepeatForever, 0, false);
    scheduler_->scheduleSelector(kSecond, a, 0, Scheduler::kRepeatForever, 0, false);
    scheduler_->scheduleSelector(kFirst, b, 0, Scheduler::kRepeatForever, 0, false);
    scheduler_->update(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"b.second", "b.first", "a.second"}));
}

TEST_F(SchedulerTest, TimeScaleMultipliesTheStep)
{
    scheduler_->setTimeScale(2);
    scheduler_->scheduleSelector(kFirst, target("a"), 1, Scheduler::kRepeatForever, 0, false);
    // 0.5 times the scale of 2 makes the full interval of 1.
    scheduler_->update(0.5f);
    EXPECT_EQ(calls(), 1);
    // A negative scale is refused with a log line and the old value stays.
    scheduler_->setTimeScale(-1);
    EXPECT_FLOAT_EQ(scheduler_->getTimeScale(), 2);
    EXPECT_TRUE(harness_.logged("scheduler: time scale must not be negative"));
}

TEST_F(SchedulerTest, NegativeOrEndlessStepCountsAsZero)
{
    scheduler_->scheduleSelector(kFirst, target("a"), 1, Scheduler::kRepeatForever, 0, false);
    scheduler_->update(-5);
    scheduler_->update(std::numeric_limits<float>::infinity());
    EXPECT_EQ(harness_.logLines().size(), 2u);
    // The two bad steps log one line each and leave the counted time alone: a counted -5 would
    // delay this call, and a counted infinity would have fired earlier.
    scheduler_->update(1);
    EXPECT_EQ(calls(), 1);
}

TEST_F(SchedulerTest, PausedTargetCountsNoTime)
{
    Target* a = target("a");
    scheduler_->scheduleSelector(kFirst, a, 1, Scheduler::kRepeatForever, 0, false);
    scheduler_->pauseTarget(a);
    EXPECT_TRUE(scheduler_->isTargetPaused(a));
    scheduler_->update(5);
    EXPECT_EQ(calls(), 0);
    scheduler_->resumeTarget(a);
    // The 5 seconds spent paused are not made up for, so a full interval has to pass after the
    // resume.
    scheduler_->update(0.5f);
    EXPECT_EQ(calls(), 0);
    scheduler_->update(0.5f);
    EXPECT_EQ(calls(), 1);
}

TEST_F(SchedulerTest, TargetScheduledPausedWaitsForResume)
{
    Target* a = target("a");
    // The last argument pauses the target from the start.
    scheduler_->scheduleSelector(kFirst, a, 0, Scheduler::kRepeatForever, 0, true);
    scheduler_->update(1);
    EXPECT_EQ(calls(), 0);
    scheduler_->resumeTarget(a);
    scheduler_->update(1);
    EXPECT_EQ(calls(), 1);
}

TEST_F(SchedulerTest, TimersOfATargetThatDiedAreDroppedWithoutACall)
{
    // Made without target(), because the fixture would release it a second time at the end.
    Target* a = new Target(&log_, "a");
    scheduler_->scheduleSelector(kFirst, a, 0, Scheduler::kRepeatForever, 0, false);
    a->release();
    scheduler_->update(1);
    EXPECT_TRUE(log_.empty());
    EXPECT_TRUE(harness_.logged("scheduler: a target died with timers scheduled"));
}

TEST_F(SchedulerTest, TargetThatDiesInItsFirstTimerGetsNoCallOfItsSecond)
{
    Target* a = new Target(&log_, "a");  // a plain object, not a node: nothing unschedules it
    Target* b = target("b");
    // Both timers of a are due in the same step. The first one destroys a, so the scheduler has to
    // notice before it calls the second, and then go on to b.
    scheduler_->scheduleSelector(kLetGo, a, 0, Scheduler::kRepeatForever, 0, false);
    scheduler_->scheduleSelector(kSecond, a, 0, Scheduler::kRepeatForever, 0, false);
    scheduler_->scheduleSelector(kFirst, b, 0, Scheduler::kRepeatForever, 0, false);
    scheduler_->update(1);
    scheduler_->update(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"a.letGo", "b.first", "b.first"}));
    EXPECT_TRUE(harness_.logged("scheduler: a target died with timers scheduled"));
}

TEST_F(SchedulerTest, MainThreadWorkRunsInTheStepInTheOrderQueued)
{
    std::vector<int> done;
    // Queued from another thread but not run there: done is still empty after the join, which also
    // ensures that all three are queued before the step.
    std::thread worker([this, &done] {
        for (int i = 0; i < 3; ++i) scheduler_->performFunctionInMainThread([&done, i] { done.push_back(i); });
    });
    worker.join();
    EXPECT_TRUE(done.empty());
    // Work queued by running work waits for the next step, so the 9 is missing after the first
    // update and there after the second. A step of zero length is enough to run the queue.
    scheduler_->performFunctionInMainThread([this, &done] {
        scheduler_->performFunctionInMainThread([&done] { done.push_back(9); });
    });
    scheduler_->update(0);
    EXPECT_EQ(done, (std::vector<int>{0, 1, 2}));
    scheduler_->update(0);
    EXPECT_EQ(done, (std::vector<int>{0, 1, 2, 9}));
}

TEST_F(SchedulerTest, MainThreadWorkComesAfterTheTimers)
{
    Target* a = target("a");
    scheduler_->scheduleSelector(kFirst, a, 0, Scheduler::kRepeatForever, 0, false);
    // Queued before the step begins, yet it runs only after the timer's call.
    scheduler_->performFunctionInMainThread([this] { log_.push_back("work"); });
    scheduler_->update(0.1f);
    EXPECT_EQ(log_, (std::vector<std::string>{"a.first", "work"}));
}

// A node in the director's runners whose timer counts its calls.
class TimedNode : public engine::Node {
public:
    static TimedNode* create() { return engine::createAutoreleased<TimedNode>(); }
    void tick(float) { ++ticks; }
    void startTicking() { schedule(selector<ScheduleSelector>(&TimedNode::tick), 1); }
    int ticks = 0;
};

class SchedulerNodeTest : public testing::Test {
protected:
    // The node has to be in the running scene for its timers and actions to advance with
    // stepFrame.
    SchedulerNodeTest() : node_(TimedNode::create()) { harness_.scene()->addChild(node_); }

    support::Harness harness_;
    TimedNode* node_;
    Scheduler* scheduler_ = engine::Director::getInstance()->getScheduler();
};

TEST_F(SchedulerNodeTest, TimerScheduledFromAnActionCallbackDoesNotCountTheRestOfTheStep)
{
    // The action's callback starts the one-second timer inside the first frame. That frame's
    // second is not counted, so the first tick comes with the next one.
    node_->runAction(engine::CallFunc::create(node_, selector<engine::CallFuncSelector>(&TimedNode::startTicking)));
    harness_.stepFrame(1);
    EXPECT_EQ(node_->ticks, 0);
    harness_.stepFrame(1);
    EXPECT_EQ(node_->ticks, 1);
}

TEST_F(SchedulerNodeTest, PausingANodesTimersLeavesItsActionsRunning)
{
    node_->startTicking();
    // 40 points over 4 seconds is 10 a second: x reaches 10 while the timer is paused and 20 after
    // the resume, when the first tick falls due.
    node_->runAction(engine::MoveBy::create(4, engine::Point(40, 0)));
    scheduler_->pauseTarget(node_);
    harness_.stepFrame(1);
    EXPECT_EQ(node_->ticks, 0);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 10);
    scheduler_->resumeTarget(node_);
    harness_.stepFrame(1);
    EXPECT_EQ(node_->ticks, 1);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 20);
}

}  // namespace
