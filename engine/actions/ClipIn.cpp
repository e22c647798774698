/*
 * Reveals a clipping node by redrawing its stencil as a rectangle that grows with progress until
 * it covers the whole content size. Each update works the rectangle out afresh from the node's
 * current size, so a resize during the run is followed.
 */
#include "engine/actions/ClipIn.h"

#include "engine/base/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"

namespace engine {

namespace {
// The stencil the action draws into, or null when the target has none.
DrawNode* stencilOf(Node* target)
{
    auto* clipping = dynamic_cast<ClippingNode*>(target);
    return clipping ? dynamic_cast<DrawNode*>(clipping->getStencil()) : nullptr;
}

// The covered part [low, high] of an edge of `length` at progress t, growing along `direction`.
void coveredSpan(float direction, float length, float t, float* low, float* high)
{
    *low = 0;
    *high = length;
    // Only the sign of `direction` counts: with length 200 and t = 0.25, a positive one covers
    // 0..50, a negative one 150..200, and zero the full edge at once.
    if (direction > 0) *high = length * t;
    if (direction < 0) *low = length * (1 - t);
}
}  // namespace

ClipIn* ClipIn::create(float duration, const Point& direction)
{
    ClipIn* action = new ClipIn();
    action->initWithDuration(duration, direction);
    action->autorelease();
    return action;
}

bool ClipIn::initWithDuration(float duration, const Point& direction)
{
    if (!ActionInterval::initWithDuration(duration)) return false;
    direction_ = direction;
    return true;
}

void ClipIn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Only logged: the action still runs for its full duration, with `update` returning early.
    if (target && !stencilOf(target)) {
        log("actions: ClipIn needs a clipping node with a draw-node stencil (%s)", target->getClassName());
    }
}

void ClipIn::update(float t)
{
    DrawNode* stencil = stencilOf(target_);
    if (!stencil) return;
    const Size& size = target_->getContentSize();
    float left, right, bottom, top;
    coveredSpan(direction_.x, size.width, t, &left, &right);
    coveredSpan(direction_.y, size.height, t, &bottom, &top);
    const Point corners[4] = {Point(left, bottom), Point(right, bottom), Point(right, top), Point(left, top)};
    // Drops the previous step's rectangle, so the stencil holds just the current one.
    stencil->clear();
    stencil->drawPolygon(corners, 4, Color4F(1, 1, 1, 1), 0, Color4F(0, 0, 0, 0));
}

ClipIn* ClipIn::copy() const
{
    return create(duration_, direction_);
}

}  // namespace engine
