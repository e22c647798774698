#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

namespace {
// Stepping in frame units should end on the frame that reaches the duration, not one later.
constexpr double kTolerance = 1e-6;
}  // namespace

bool ActionInterval::initWithDuration(float duration)
{
    duration_ = std::max(duration, 0.0f);
    elapsed_ = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt)
{
    elapsed_ += dt;
    update(progressAt(elapsed_));
}

bool ActionInterval::isDone() const
{
    return elapsed_ >= static_cast<double>(duration_) - kTolerance;
}

float ActionInterval::progressAt(double elapsed) const
{
    if (elapsed >= static_cast<double>(duration_) - kTolerance) return 1;
    if (elapsed <= 0) return 0;
    return static_cast<float>(std::min(1.0, elapsed / duration_));
}

}  // namespace engine
