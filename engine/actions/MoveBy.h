// A relative move over a duration; (0, 0) over a time holds the node where it is.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Geometry.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Point& delta);
    using ActionInterval::initWithDuration;
    bool initWithDuration(float duration, const Point& delta);

    // Takes the node's position at start; the move is from there by the delta.
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* copy() const override;

    const Point& getDelta() const { return delta_; }

protected:
    Point delta_;
    Point start_;
};

}  // namespace engine
