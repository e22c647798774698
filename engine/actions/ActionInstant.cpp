/*
 * The frame time is ignored, so even a zero `dt` completes the action.
 */
#include "engine/actions/ActionInstant.h"

namespace engine {

void ActionInstant::step(float)
{
    update(1);
}

bool ActionInstant::isDone() const
{
    return true;
}

}  // namespace engine
