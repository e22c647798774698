/*
 * Overrides neither start nor update, so only the stored duration matters, and copies are built
 * from it.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration)
{
    DelayTime* action = new DelayTime();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

DelayTime* DelayTime::copy() const
{
    return create(duration_);
}

}  // namespace engine
