// A turn by an angle (degrees, clockwise) over a duration.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float angle);
    using ActionInterval::initWithDuration;
    bool initWithDuration(float duration, float angle);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* copy() const override;

    float getAngle() const { return angle_; }

private:
    float angle_ = 0;
    float start_ = 0;
};

}  // namespace engine
