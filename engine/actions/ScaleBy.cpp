/*
 * Reuses the update of ScaleTo by replacing only the deltas at start; the end fields keep the
 * plain factors for copies and later starts.
 */
#include "engine/actions/ScaleBy.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float scale)
{
    ScaleBy* action = new ScaleBy();
    action->initWithDuration(duration, scale, scale);
    action->autorelease();
    return action;
}

void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    // From scale 2 with factor 1.5, the delta is 1.
    deltaX_ = startX_ * endX_ - startX_;
    deltaY_ = startY_ * endY_ - startY_;
}

ScaleBy* ScaleBy::copy() const
{
    ScaleBy* action = new ScaleBy();
    action->initWithDuration(duration_, endX_, endY_);
    action->autorelease();
    return action;
}

}  // namespace engine
