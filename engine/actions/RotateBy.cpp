/*
 * Turns a node linearly from the rotation read at start, so a restart turns on from wherever the
 * node is then.
 */
#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float angle)
{
    RotateBy* action = new RotateBy();
    action->initWithDuration(duration, angle);
    action->autorelease();
    return action;
}

bool RotateBy::initWithDuration(float duration, float angle)
{
    if (!ActionInterval::initWithDuration(duration)) return false;
    angle_ = angle;
    return true;
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    if (target) start_ = target->getRotation();
}

void RotateBy::update(float t)
{
    // The sum is not wrapped: from 350 by 20, t = 1 sets 370.
    if (target_) target_->setRotation(start_ + angle_ * t);
}

RotateBy* RotateBy::copy() const
{
    return create(duration_, angle_);
}

}  // namespace engine
