/*
 * Moves the three camera values of a node linearly with progress and hands them over as one
 * camera. There is no start override: the node's present camera is not read, so the first update
 * jumps to the given start values.
 */
#include "engine/actions/OrbitCamera.h"

#include "engine/scene/Node.h"

namespace engine {

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX)
{
    OrbitCamera* action = new OrbitCamera();
    action->initWithDuration(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
    action->autorelease();
    return action;
}

bool OrbitCamera::initWithDuration(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                   float angleX, float deltaAngleX)
{
    if (!ActionInterval::initWithDuration(duration)) return false;
    radius_ = radius;
    deltaRadius_ = deltaRadius;
    angleZ_ = angleZ;
    deltaAngleZ_ = deltaAngleZ;
    angleX_ = angleX;
    deltaAngleX_ = deltaAngleX;
    return true;
}

void OrbitCamera::update(float t)
{
    if (!target_) return;
    NodeCamera camera;
    // With angleZ 0 and deltaAngleZ 90, t = 0.5 gives 45.
    camera.radius = radius_ + deltaRadius_ * t;
    camera.angleZ = angleZ_ + deltaAngleZ_ * t;
    camera.angleX = angleX_ + deltaAngleX_ * t;
    target_->setCamera(camera);
}

OrbitCamera* OrbitCamera::copy() const
{
    // The arguments after the duration are all floats, so a swapped pair would still compile; keep
    // the order of create.
    return create(duration_, radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_);
}

}  // namespace engine
