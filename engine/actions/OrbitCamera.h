// A turn of the node's camera about the node over a duration (the card turn).
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Angles in degrees. Nothing is drawn headless: the node's camera (`Node::getCamera`) holds the
// radius and the two angles, going from the given start values by the deltas; the node's own
// rotation is left alone.
class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);
    using ActionInterval::initWithDuration;
    bool initWithDuration(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                          float angleX, float deltaAngleX);

    void update(float t) override;
    OrbitCamera* copy() const override;

    float getRadius() const { return radius_; }
    float getDeltaRadius() const { return deltaRadius_; }
    float getAngleZ() const { return angleZ_; }
    float getDeltaAngleZ() const { return deltaAngleZ_; }
    float getAngleX() const { return angleX_; }
    float getDeltaAngleX() const { return deltaAngleX_; }

private:
    float radius_ = 1, deltaRadius_ = 0;
    float angleZ_ = 0, deltaAngleZ_ = 0;
    float angleX_ = 0, deltaAngleX_ = 0;
};

}  // namespace engine
