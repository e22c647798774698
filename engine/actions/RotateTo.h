// A turn to an angle (degrees) over a duration, the short way round.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// The turn is at most 180 degrees either way. The node ends at exactly the given angle; at the
// first update its rotation may jump by a whole number of turns so that the turn ends there.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    using ActionInterval::initWithDuration;
    bool initWithDuration(float duration, float angle);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* copy() const override;

    float getAngle() const { return angle_; }

private:
    float angle_ = 0;
    float start_ = 0;
    float diff_ = 0;
};

}  // namespace engine
