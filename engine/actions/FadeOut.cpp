/*
 * Maps progress straight to opacity, counting down: t = 0 gives 255, t = 0.25 gives 191 (191.25
 * rounded) and t = 1 gives 0.
 */
#include "engine/actions/FadeOut.h"

#include "engine/scene/Node.h"

#include <cmath>  // std::lround

namespace engine {

FadeOut* FadeOut::create(float duration)
{
    FadeOut* action = new FadeOut();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

void FadeOut::update(float t)
{
    if (target_) target_->setOpacity(static_cast<uint8_t>(std::lround(255 * (1 - t))));
}

FadeOut* FadeOut::copy() const
{
    return create(duration_);
}

}  // namespace engine
