/*
 * Drives a progress timer linearly between two stored percentages. The kind of target is checked
 * twice: once at start, to log a mismatch, and again in update, because the start does not end the
 * action.
 */
#include "engine/actions/ProgressFromTo.h"

#include "engine/base/Log.h"
#include "engine/scene/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to)
{
    ProgressFromTo* action = new ProgressFromTo();
    action->initWithDuration(duration, from, to);
    action->autorelease();
    return action;
}

bool ProgressFromTo::initWithDuration(float duration, float from, float to)
{
    if (!ActionInterval::initWithDuration(duration)) return false;
    from_ = from;
    to_ = to;
    return true;
}

void ProgressFromTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    if (target && !dynamic_cast<ProgressTimer*>(target)) {
        log("actions: ProgressFromTo runs only on a progress timer (%s)", target->getClassName());
    }
}

void ProgressFromTo::update(float t)
{
    // The cast also yields null when there is no target. From 20 to 80, t = 0.25 sets 35.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(from_ + (to_ - from_) * t);
}

ProgressFromTo* ProgressFromTo::copy() const
{
    return create(duration_, from_, to_);
}

}  // namespace engine
