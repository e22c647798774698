/*
 * Blends the node's opacity linearly between the value read at start and the stored goal, so a
 * start must come before the updates.
 */
#include "engine/actions/FadeTo.h"

#include "engine/scene/Node.h"

#include <cmath>  // std::lround

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity)
{
    FadeTo* action = new FadeTo();
    action->initWithDuration(duration, opacity);
    action->autorelease();
    return action;
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity)
{
    if (!ActionInterval::initWithDuration(duration)) return false;
    to_ = opacity;
    return true;
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    if (target) from_ = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (!target_) return;
    // The difference is negative when fading down: from 200 to 100, t = 0.25 gives 200 - 25 = 175.
    float opacity = from_ + (static_cast<float>(to_) - from_) * t;
    target_->setOpacity(static_cast<uint8_t>(std::lround(opacity)));
}

FadeTo* FadeTo::copy() const
{
    return create(duration_, to_);
}

}  // namespace engine
