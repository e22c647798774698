// An action spread over a duration: counts elapsed time and calls `update(elapsed / duration)`.
#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// Subclasses set their state in `initWithDuration` (call the base), take their starting values in
// `startWithTarget` (call the base) and apply progress in `update(t)`. Each step calls `update`
// exactly once; the last call has t = 1. A zero duration finishes in its first step with update(1).
class ActionInterval : public FiniteTimeAction {
public:
    // Negative durations count as 0.
    virtual bool initWithDuration(float duration);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

    // Scheduler time counted since the action (or its current loop) started.
    float getElapsed() const { return static_cast<float>(elapsed_); }

protected:
    // Clamped progress for a count of elapsed time.
    float progressAt(double elapsed) const;

private:
    double elapsed_ = 0;  // double, so stepping in frame units ends exactly on the last frame
};

}  // namespace engine
