/*
 * Plays one inner action several times by mapping overall progress onto loops. A start begins the
 * first loop; update then closes the loops that progress has passed, starts the next and gives it
 * the remaining fraction. completed_ and innerRunning_ carry this state between updates and tell
 * stop whether an inner run is still open.
 */
#include "engine/actions/Repeat.h"

#include "engine/actions/innerActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    Repeat* repeat = new Repeat();
    if (!repeat->initWithAction(action, times)) {
        repeat->release();
        return nullptr;
    }
    repeat->autorelease();
    return repeat;
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times)
{
    if (!action) {
        log("actions: Repeat needs an action (null, %u times)", times);
        return false;
    }
    inner_ = action;
    times_ = times;
    // A negative inner duration counts as 0, so the total cannot go below 0.
    return ActionInterval::initWithDuration(std::max(action->getDuration(), 0.0f) * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    alive_ = target;
    completed_ = 0;
    innerRunning_ = times_ > 0;
    if (innerRunning_) inner_->startWithTarget(target);
}

void Repeat::update(float t)
{
    if (!target_ || !innerRunning_) return;
    double progress = t >= 1 ? times_ : std::max(0.0, static_cast<double>(t)) * times_;
    // Counted in loops: with 9999 loops a float progress resolves about 1/1000 loop.
    double slack = endTolerance(times_);
    // With 3 times, t = 0.5 is progress 1.5: the first loop is closed and the second is updated at
    // 0.5.
    while (progress >= completed_ + 1 - slack) {
        inner_->update(1);
        if (!runGoesOn(alive_)) return;
        inner_->stop();
        ++completed_;
        // Leaves before another start, so the inner action does not begin a loop too many.
        if (completed_ == times_) {
            innerRunning_ = false;
            return;
        }
        inner_->startWithTarget(target_);
        if (!runGoesOn(alive_)) return;
    }
    // Just past a loop's start reads as its start: the rest is float noise in the progress.
    double local = progress - completed_;
    inner_->update(local < slack ? 0.0f : static_cast<float>(std::min(local, 1.0)));
}

void Repeat::stop()
{
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

Repeat* Repeat::copy() const
{
    auto* copied = dynamic_cast<FiniteTimeAction*>(inner_->copy());
    if (!copied) {
        log("actions: Repeat could not copy its action (%u times)", times_);
        return nullptr;
    }
    Repeat* repeat = create(copied, times_);
    // create works the length out from the inner action again, so a duration changed by
    // setDuration has to be put back.
    if (repeat) repeat->setDuration(duration_);
    return repeat;
}

}  // namespace engine
