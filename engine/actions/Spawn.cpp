/*
 * Runs several actions side by side on one node by turning the spawn's own progress into elapsed
 * time and then into each inner action's progress. Initialising records each duration and the
 * longest one, which becomes the spawn's duration. Starting marks the inner actions as running;
 * updating and stopping then touch only those still marked. After each callback the weak node
 * reference is checked, because user code may have ended the run.
 */
#include "engine/actions/Spawn.h"

#include "engine/actions/innerActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cstdarg>  // va_start for the null-terminated factory

namespace engine {

namespace {
Spawn* makeSpawn(const std::vector<FiniteTimeAction*>& actions)
{
    Spawn* spawn = new Spawn();
    if (!spawn->initWithActions(actions)) {
        spawn->release();
        return nullptr;
    }
    spawn->autorelease();
    return spawn;
}
}  // namespace

Spawn* Spawn::create(FiniteTimeAction* first, ...)
{
    if (!first) {
        log("actions: Spawn::create needs a first action (null)");
        return nullptr;
    }
    va_list rest;
    va_start(rest, first);
    std::vector<FiniteTimeAction*> actions = actionsUntilNull(first, rest);
    va_end(rest);
    return makeSpawn(actions);
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions)
{
    inner_.clear();
    longest_ = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            log("actions: Spawn got a null action (index %zu)", inner_.size());
            return false;
        }
        Inner entry;
        entry.action = action;
        entry.duration = std::max(action->getDuration(), 0.0f);
        longest_ = std::max(longest_, entry.duration);
        inner_.push_back(entry);
    }
    return ActionInterval::initWithDuration(static_cast<float>(longest_));
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    alive_ = target;
    // Clears marks left by an earlier run first, so if a callback ends this start early, stop()
    // skips the actions not yet started.
    for (Inner& entry : inner_) entry.running = false;
    for (Inner& entry : inner_) {
        entry.running = true;
        entry.action->startWithTarget(target);
        if (!runGoesOn(alive_)) return;
    }
}

void Spawn::update(float t)
{
    if (!target_) return;
    // With inner durations 1 and 2, t = 0.25 gives elapsed 0.5, so the actions get 0.5 and 0.25.
    // At t = 0.5 the first one ends.
    double elapsed = t >= 1 ? longest_ : std::max(0.0, static_cast<double>(t)) * longest_;
    double slack = endTolerance(longest_);
    for (Inner& entry : inner_) {
        if (!entry.running) continue;
        // A zero duration always counts as ended here, so the division below never sees it.
        bool ended = t >= 1 || elapsed >= entry.duration - slack;
        entry.action->update(ended ? 1.0f : static_cast<float>(elapsed / entry.duration));
        if (!runGoesOn(alive_)) return;
        if (ended) {
            entry.running = false;
            entry.action->stop();
        }
    }
}

void Spawn::stop()
{
    for (Inner& entry : inner_) {
        if (!entry.running) continue;
        // Cleared before the call, so a nested stop() does not stop the same action twice.
        entry.running = false;
        entry.action->stop();
    }
    ActionInterval::stop();
}

Spawn* Spawn::copy() const
{
    std::vector<FiniteTimeAction*> copies;
    for (const Inner& entry : inner_) {
        auto* copied = dynamic_cast<FiniteTimeAction*>(entry.action->copy());
        if (!copied) {
            log("actions: Spawn could not copy its action (index %zu)", copies.size());
            return nullptr;
        }
        copies.push_back(copied);
    }
    Spawn* spawn = makeSpawn(copies);
    // The spawn's duration may have been set apart from its longest action, so it is carried over.
    if (spawn) spawn->setDuration(duration_);
    return spawn;
}

}  // namespace engine
