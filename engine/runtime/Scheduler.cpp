#include "engine/runtime/Scheduler.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Stepping by exactly the interval must fire once per step despite rounding.
constexpr double kTolerance = 1e-6;
}  // namespace

struct Scheduler::Timer {
    ScheduleSelector selector = nullptr;
    double interval = 0;
    double delay = 0;
    double elapsed = 0;
    unsigned repeat = kRepeatForever;
    unsigned calls = 0;
    uint64_t scheduledInStep = 0;  // a timer scheduled during step n first counts in step n + 1
    bool inDelay = false;
    bool removed = false;
};

struct Scheduler::Entry {
    Object* target = nullptr;
    WeakRef<Object> alive;
    std::vector<std::unique_ptr<Timer>> timers;  // stable addresses while callbacks add timers
    bool paused = false;
    bool dead = false;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

// --- Internal helpers ---

Scheduler::Entry* Scheduler::find(Object* target) const
{
    // Most nodes die with no timer or action anywhere: no hashing then.
    if (byTarget_.empty()) return nullptr;
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

Scheduler::Timer* Scheduler::findTimer(Entry* entry, ScheduleSelector selector) const
{
    for (auto& timer : entry->timers) {
        if (!timer->removed && timer->selector == selector) return timer.get();
    }
    return nullptr;
}

void Scheduler::removeTimer(Entry* entry, Timer* timer)
{
    timer->removed = true;
    needsPurge_ = true;
    bool holdsAny = std::any_of(entry->timers.begin(), entry->timers.end(),
                                [](const std::unique_ptr<Timer>& t) { return !t->removed; });
    if (!holdsAny && !entry->dead) {
        entry->dead = true;
        auto it = byTarget_.find(entry->target);
        if (it != byTarget_.end() && it->second == entry) byTarget_.erase(it);
    }
    if (!inUpdate_) purge();
}

void Scheduler::killEntry(Entry* entry)
{
    for (auto& timer : entry->timers) timer->removed = true;
    entry->dead = true;
    auto it = byTarget_.find(entry->target);
    if (it != byTarget_.end() && it->second == entry) byTarget_.erase(it);
    needsPurge_ = true;
    if (!inUpdate_) purge();
}

inline bool Scheduler::dropIfTargetDied(Entry* entry)
{
    if (entry->dead || entry->alive.get()) return false;
    return dropDeadTarget(entry);
}

// Out of line: taken once in a target's life at most.
__attribute__((noinline, cold)) bool Scheduler::dropDeadTarget(Entry* entry)
{
    log("scheduler: a target died with timers scheduled (%p)", static_cast<void*>(entry->target));
    killEntry(entry);
    return true;
}

void Scheduler::purge()
{
    needsPurge_ = false;
    for (auto& entry : entries_) {
        auto& timers = entry->timers;
        timers.erase(std::remove_if(timers.begin(), timers.end(),
                                    [](const std::unique_ptr<Timer>& t) { return t->removed; }),
                     timers.end());
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const std::unique_ptr<Entry>& entry) { return entry->dead; }),
                   entries_.end());
}

// Delivers every firing due in this step; stops as soon as the timer or its target goes away.
void Scheduler::runTimer(Entry* entry, Timer* timer, double dt)
{
    timer->elapsed += dt;
    bool firedThisStep = false;
    while (!timer->removed && !entry->dead && !entry->paused) {
        double due = timer->inDelay ? timer->delay : timer->interval;
        double passed = 0;
        if (due <= 0) {
            if (firedThisStep) break;  // interval 0: once per step, the delay's call included
            passed = timer->elapsed;
            timer->elapsed = 0;
        } else {
            if (timer->elapsed < due - kTolerance) break;
            timer->elapsed = std::max(0.0, timer->elapsed - due);
            passed = due;
        }
        timer->inDelay = false;
        firedThisStep = true;
        ++timer->calls;
        // Removed before the call, so that the callback may schedule its selector afresh.
        bool last = timer->repeat != kRepeatForever && timer->calls > timer->repeat;
        ScheduleSelector selector = timer->selector;
        Object* target = entry->target;
        if (last) removeTimer(entry, timer);
        (target->*selector)(static_cast<float>(passed));
        if (last || dropIfTargetDied(entry)) break;
    }
}

// --- Public operations ---

void Scheduler::scheduleSelector(ScheduleSelector selector, Object* target, float interval, unsigned repeat,
                                 float delay, bool paused)
{
    if (!selector || !target) {
        log("scheduler: scheduleSelector needs a selector and a target (%p)", static_cast<void*>(target));
        return;
    }
    Entry* entry = find(target);
    if (entry && !entry->alive.get()) {
        killEntry(entry);  // a new object at the address of one that died scheduled
        entry = nullptr;
    }
    if (!entry) {
        auto made = std::make_unique<Entry>();
        made->target = target;
        made->alive = target;
        made->paused = paused;
        entry = made.get();
        entries_.push_back(std::move(made));
        byTarget_[target] = entry;
    }
    Timer* timer = findTimer(entry, selector);
    if (timer) {
        // Scheduling again renews the settings and keeps the time already counted.
        timer->interval = std::max(0.0f, interval);
        timer->repeat = repeat;
        timer->delay = std::max(0.0f, delay);
        if (timer->calls == 0) timer->inDelay = timer->delay > 0;
        return;
    }
    auto made = std::make_unique<Timer>();
    made->selector = selector;
    made->interval = std::max(0.0f, interval);
    made->repeat = repeat;
    made->delay = std::max(0.0f, delay);
    made->inDelay = made->delay > 0;
    made->scheduledInStep = inUpdate_ ? stepCount_ : 0;
    entry->timers.push_back(std::move(made));
}

void Scheduler::unscheduleSelector(ScheduleSelector selector, Object* target)
{
    Entry* entry = find(target);
    if (!entry) return;
    if (Timer* timer = findTimer(entry, selector)) removeTimer(entry, timer);
}

void Scheduler::unscheduleAllForTarget(Object* target)
{
    if (Entry* entry = find(target)) killEntry(entry);
}

void Scheduler::unscheduleAll()
{
    for (auto& entry : entries_) {
        for (auto& timer : entry->timers) timer->removed = true;
        entry->dead = true;
    }
    byTarget_.clear();
    needsPurge_ = true;
    if (!inUpdate_) purge();
}

bool Scheduler::isScheduled(ScheduleSelector selector, Object* target) const
{
    Entry* entry = find(target);
    return entry && findTimer(entry, selector);
}

void Scheduler::pauseTarget(Object* target)
{
    if (Entry* entry = find(target)) entry->paused = true;
}

void Scheduler::resumeTarget(Object* target)
{
    if (Entry* entry = find(target)) entry->paused = false;
}

bool Scheduler::isTargetPaused(Object* target) const
{
    Entry* entry = find(target);
    return entry && entry->paused;
}

void Scheduler::setTimeScale(float scale)
{
    if (!(scale >= 0)) {
        log("scheduler: time scale must not be negative (%f)", static_cast<double>(scale));
        return;
    }
    timeScale_ = scale;
}

void Scheduler::setActionManager(ActionManager* manager)
{
    actionManager_ = manager;
}

ActionManager* Scheduler::getActionManager() const
{
    return actionManager_.get();
}

void Scheduler::performFunctionInMainThread(std::function<void()> work)
{
    if (!work) return;
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back(std::move(work));
}

void Scheduler::update(float dt)
{
    double scaled = static_cast<double>(dt) * timeScale_;
    if (!(scaled >= 0) || !std::isfinite(scaled)) {
        log("scheduler: step must be a finite time of at least 0 (%f)", static_cast<double>(dt));
        scaled = 0;
    }
    // The step counts from here, actions included: a timer scheduled from an action's callback
    // does not count the rest of this step either.
    ++stepCount_;
    bool outer = !inUpdate_;
    inUpdate_ = true;
    if (actionManager_) actionManager_->update(static_cast<float>(scaled));

    for (size_t e = 0; e < entries_.size(); ++e) {
        // Entries, their timers and their targets lie apart in memory: each is asked for a few
        // entries ahead of its turn (entries stay allocated until the purge after the walk).
        if (e + 4 < entries_.size()) __builtin_prefetch(entries_[e + 4].get());
        if (e + 2 < entries_.size()) {
            const Entry* ahead = entries_[e + 2].get();
            __builtin_prefetch(ahead->timers.data());
            __builtin_prefetch(ahead->target);
        }
        if (e + 1 < entries_.size() && !entries_[e + 1]->timers.empty()) {
            __builtin_prefetch(entries_[e + 1]->timers.front().get());
        }
        Entry* entry = entries_[e].get();
        if (entry->dead || entry->paused || dropIfTargetDied(entry)) continue;
        // A timer's call may release the target's last reference: its later timers then die with it.
        // The first timer follows the check above with nothing called in between.
        for (size_t t = 0;
             t < entry->timers.size() && !entry->dead && !entry->paused && (t == 0 || !dropIfTargetDied(entry)); ++t) {
            Timer* timer = entry->timers[t].get();
            if (timer->removed || timer->scheduledInStep == stepCount_) continue;
            runTimer(entry, timer, scaled);
        }
    }
    if (outer) {
        inUpdate_ = false;
        if (needsPurge_) purge();
    }

    // Work queued while this runs waits for the next step.
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        work.swap(queue_);
    }
    for (auto& item : work) item();
}

}  // namespace engine
