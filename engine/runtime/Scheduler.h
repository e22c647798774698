// Timers on targets, the per-frame action step, and work handed over to the main thread.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine {

class ActionManager;

// Timer rules: time is counted in double precision from the first step after scheduling (a timer
// scheduled during a step does not count the rest of it); a firing is due when the counted time
// reaches the interval less 1 µs; after a firing the counted time drops by one interval, so a
// long step delivers every firing it holds; interval 0 fires once per step. With a delay the
// first firing comes after the delay, then one per interval. `repeat` n gives n + 1 calls.
// Targets are not retained: a target must unschedule before it dies (nodes do so themselves);
// the timers of a target that died anyway are dropped without a call, also those due later in
// the step in which one of its own timers let go of it.
class Scheduler : public Object {
public:
    static constexpr unsigned kRepeatForever = UINT_MAX;

    Scheduler();
    ~Scheduler() override;

    // Scheduling a selector already scheduled on the target adds no second timer: interval,
    // repeat and delay are updated and the time already counted is kept. `paused` applies when
    // the target has no timer yet; otherwise the target keeps its paused state.
    void scheduleSelector(ScheduleSelector selector, Object* target, float interval, unsigned repeat,
                          float delay, bool paused);
    // Safe inside the selector's own call; an unscheduled timer does not fire later in the step.
    void unscheduleSelector(ScheduleSelector selector, Object* target);
    void unscheduleAllForTarget(Object* target);
    void unscheduleAll();
    bool isScheduled(ScheduleSelector selector, Object* target) const;

    // Pauses only the target's timers (its actions are the action manager's business).
    void pauseTarget(Object* target);
    void resumeTarget(Object* target);
    bool isTargetPaused(Object* target) const;

    // Every timer and action advances by dt × scale; negative scales are refused.
    void setTimeScale(float scale);
    float getTimeScale() const { return timeScale_; }

    // The action manager stepped at the start of every update (not retained by the caller).
    void setActionManager(ActionManager* manager);
    ActionManager* getActionManager() const;

    // Thread-safe: queues `work` to run inside the next update, in the order queued.
    void performFunctionInMainThread(std::function<void()> work);

    // One step: actions, then timers (targets in the order first scheduled, each target's timers
    // in the order scheduled), then queued main-thread work. `dt` is unscaled.
    void update(float dt);

private:
    struct Timer;
    struct Entry;

    Entry* find(Object* target) const;
    Timer* findTimer(Entry* entry, ScheduleSelector selector) const;
    void removeTimer(Entry* entry, Timer* timer);
    void killEntry(Entry* entry);
    // Drops the entry, with one log line, once its target has died; true when it did.
    bool dropIfTargetDied(Entry* entry);
    bool dropDeadTarget(Entry* entry);
    void runTimer(Entry* entry, Timer* timer, double dt);
    void purge();

    std::vector<std::unique_ptr<Entry>> entries_;  // in the order targets were first scheduled
    std::unordered_map<Object*, Entry*> byTarget_;
    Ref<ActionManager> actionManager_;
    float timeScale_ = 1;
    uint64_t stepCount_ = 0;
    bool inUpdate_ = false;
    bool needsPurge_ = false;

    std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
