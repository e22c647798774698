/*
 * Jitters a node around the position it had when the action started: starting records that
 * position, and each update places the node relative to it, so offsets never add up.
 */
#include "engine/actions/Shake.h"

#include "engine/runtime/Random.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
float offset(float strength)
{
    // Maps 0..1 onto -1..1 before scaling: a draw of 0.75 with strength 10 gives 5.
    return (Random::next01() * 2 - 1) * strength;
}
}  // namespace

Shake* Shake::create(float duration, float strength)
{
    Shake* action = new Shake();
    action->initWithDuration(duration, strength);
    action->autorelease();
    return action;
}

bool Shake::initWithDuration(float duration, float strength)
{
    if (!ActionInterval::initWithDuration(duration)) return false;
    strength_ = strength;
    return true;
}

void Shake::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    if (target) start_ = target->getPosition();
}

void Shake::update(float t)
{
    if (!target_) return;
    if (t >= 1) {
        target_->setPosition(start_);
        return;
    }
    // Two statements fix the draw order; as arguments of one call their order would be
    // unspecified.
    float dx = offset(strength_);
    float dy = offset(strength_);
    target_->setPosition(start_ + Point(dx, dy));
}

Shake* Shake::copy() const
{
    return create(duration_, strength_);
}

}  // namespace engine
