// Reveals a clipping node by growing its stencil from one edge along a direction.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Geometry.h"

namespace engine {

// Runs on a clipping node whose stencil is a draw node. Every update clears the stencil and
// draws one opaque rectangle in the clipping node's content area (0, 0)–(w, h): along each axis
// whose direction is positive it grows from the low edge, negative from the high edge, and an
// axis at 0 is covered whole. So (0, −1) reveals from the top down and ends with the whole area.
// Any other target is left alone (one log line).
class ClipIn : public ActionInterval {
public:
    static ClipIn* create(float duration, const Point& direction);
    using ActionInterval::initWithDuration;
    bool initWithDuration(float duration, const Point& direction);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ClipIn* copy() const override;

    const Point& getDirection() const { return direction_; }

private:
    Point direction_;
};

}  // namespace engine
