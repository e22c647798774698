/*
 * Sets the target's opacity from progress alone, keeping no start value; rounding gives 128 at t =
 * 0.5, where truncation would give 127.
 */
#include "engine/actions/FadeIn.h"

#include "engine/scene/Node.h"

#include <cmath>  // std::lround

namespace engine {

FadeIn* FadeIn::create(float duration)
{
    FadeIn* action = new FadeIn();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

void FadeIn::update(float t)
{
    if (target_) target_->setOpacity(static_cast<uint8_t>(std::lround(255 * t)));
}

FadeIn* FadeIn::copy() const
{
    return create(duration_);
}

}  // namespace engine
