// A shake: the node jumps to a new random offset around its start position every step.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Geometry.h"

namespace engine {

// Each update before the end moves the node to its start position plus an offset drawn from the
// engine's `Random`, uniform in −strength..strength on each axis (x drawn first). The last update
// puts the node back at its start position.
class Shake : public ActionInterval {
public:
    static Shake* create(float duration, float strength);
    using ActionInterval::initWithDuration;
    bool initWithDuration(float duration, float strength);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Shake* copy() const override;

    float getStrength() const { return strength_; }

private:
    float strength_ = 0;
    Point start_;
};

}  // namespace engine
