// An interval action that runs its node round a circle about where the node first stood.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Geometry.h"

// Moves one step of 10 degrees clockwise per update, starting from the top of the circle, a
// whole turn every 36 updates whatever the duration; the duration only says when a run ends.
// Restarts (each loop of a repeat) keep the centre taken at the first start.
class WKRunCircleAction : public engine::ActionInterval {
public:
    // Null when the duration is refused.
    static WKRunCircleAction* create(float duration, float radius);
    bool initWithDuration(float duration, float radius);

    ~WKRunCircleAction() override;
    void update(float t) override;
    void startWithTarget(engine::Node* target) override;

private:
    using engine::ActionInterval::initWithDuration;

    engine::Point centre_;
    float radius_ = 0;
    int step_ = 0;  // updates so far, 0 to 359
    bool started_ = false;
};
