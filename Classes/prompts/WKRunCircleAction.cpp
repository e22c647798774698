/*
 * Places the node by counting updates: startWithTarget fixes the centre once, and each update
 * advances the counter and sets the position afresh from centre, radius and angle, so rounding
 * errors do not add up.
 */
#include "prompts/WKRunCircleAction.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
}

WKRunCircleAction* WKRunCircleAction::create(float duration, float radius)
{
    auto* action = new WKRunCircleAction();
    if (!action->initWithDuration(duration, radius)) {
        action->release();
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool WKRunCircleAction::initWithDuration(float duration, float radius)
{
    if (!engine::ActionInterval::initWithDuration(duration)) return false;
    radius_ = radius;
    step_ = 0;
    started_ = false;
    return true;
}

WKRunCircleAction::~WKRunCircleAction() = default;

void WKRunCircleAction::startWithTarget(engine::Node* target)
{
    engine::ActionInterval::startWithTarget(target);
    if (started_ || !target) return;
    centre_ = target->getPosition();
    step_ = 0;
    started_ = true;
}

void WKRunCircleAction::update(float)
{
    if (!target_) return;
    if (++step_ > 359) step_ = 0;
    // One step is 5 * pi / 90 radians, or 10 degrees, so step 9 stands right of the centre.
    // Wrapping from 359 to 0 is seamless, because 360 steps make ten whole turns.
    double angle = step_ / 90.0 * kPi * 5;
    target_->setPosition(engine::Point(static_cast<float>(centre_.x + radius_ * std::sin(angle)),
                                       static_cast<float>(centre_.y + radius_ * std::cos(angle))));
}
