/*
 * Loops one inner action by counting time in step rather than by taking progress in update. Each
 * step adds dt to loopElapsed_, closes and restarts the inner action for every loop length that
 * fits, then updates it with the fraction left over.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/actions/innerActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

namespace {
// Seconds: a loop ending within this of the counted time counts as ended.
constexpr double kTolerance = 1e-6;
}  // namespace

RepeatForever* RepeatForever::create(FiniteTimeAction* action)
{
    RepeatForever* repeat = new RepeatForever();
    if (!repeat->initWithAction(action)) {
        repeat->release();
        return nullptr;
    }
    repeat->autorelease();
    return repeat;
}

bool RepeatForever::initWithAction(FiniteTimeAction* action)
{
    if (!action) {
        log("actions: RepeatForever needs an action (null)");
        return false;
    }
    inner_ = action;
    // There is no total length to give, so its own duration is 0 and isDone is overridden to
    // match.
    return ActionInterval::initWithDuration(0);
}

void RepeatForever::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    alive_ = target;
    loopElapsed_ = 0;
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt)
{
    if (!target_) return;
    double length = inner_->getDuration();
    // Handled apart because subtracting a length of 0 would never end the loop below, and the last
    // line would divide by it.
    if (length <= 0) {
        inner_->update(1);
        if (!runGoesOn(alive_)) return;
        inner_->stop();
        inner_->startWithTarget(target_);
        return;
    }
    loopElapsed_ += dt;
    // With length 0.5 and a first step of 1.2, two loops close, 0.2 remains and the third is
    // updated at 0.4.
    while (loopElapsed_ >= length - kTolerance) {
        inner_->update(1);
        if (!runGoesOn(alive_)) return;
        inner_->stop();
        loopElapsed_ -= length;
        inner_->startWithTarget(target_);
        if (!runGoesOn(alive_)) return;
    }
    // A loop closed slightly early by the tolerance leaves loopElapsed_ just below 0, which the
    // clamp turns into 0.
    inner_->update(static_cast<float>(std::clamp(loopElapsed_ / length, 0.0, 1.0)));
}

bool RepeatForever::isDone() const
{
    return false;
}

void RepeatForever::stop()
{
    if (target_) inner_->stop();
    ActionInterval::stop();
}

RepeatForever* RepeatForever::copy() const
{
    auto* copied = dynamic_cast<FiniteTimeAction*>(inner_->copy());
    if (!copied) {
        log("actions: RepeatForever could not copy its action (null)");
        return nullptr;
    }
    return create(copied);
}

}  // namespace engine
