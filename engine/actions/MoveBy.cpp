/*
 * Computes the position from the start point and the whole delta, not from the last position, so
 * uneven steps add no drift and a position set by other code during the move is overwritten.
 */
#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Point& delta)
{
    MoveBy* action = new MoveBy();
    action->initWithDuration(duration, delta);
    action->autorelease();
    return action;
}

bool MoveBy::initWithDuration(float duration, const Point& delta)
{
    if (!ActionInterval::initWithDuration(duration)) return false;
    delta_ = delta;
    return true;
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    if (target) start_ = target->getPosition();
}

void MoveBy::update(float t)
{
    if (target_) target_->setPosition(start_ + delta_ * t);
}

MoveBy* MoveBy::copy() const
{
    return create(duration_, delta_);
}

}  // namespace engine
