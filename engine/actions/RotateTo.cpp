#include "engine/actions/RotateTo.h"

#include "engine/scene/Node.h"

#include <cmath>  // std::fmod

namespace engine {

RotateTo* RotateTo::create(float duration, float angle)
{
    RotateTo* action = new RotateTo();
    action->initWithDuration(duration, angle);
    action->autorelease();
    return action;
}

bool RotateTo::initWithDuration(float duration, float angle)
{
    if (!ActionInterval::initWithDuration(duration)) return false;
    angle_ = angle;
    return true;
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    if (!target) return;
    float diff = std::fmod(angle_ - target->getRotation(), 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    diff_ = diff;
    // Counted back from the end so that t = 1 lands on the given angle, not on an equivalent.
    start_ = angle_ - diff;
}

void RotateTo::update(float t)
{
    if (target_) target_->setRotation(start_ + diff_ * t);
}

RotateTo* RotateTo::copy() const
{
    return create(duration_, angle_);
}

}  // namespace engine
