// Runs a progress timer's percentage from one value to another over a duration.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// The percentage goes from `from` to `to` whatever the timer showed before (the timer clamps
// it to 0..100). A target that is not a progress timer is left alone (one log line).
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float from, float to);
    using ActionInterval::initWithDuration;
    bool initWithDuration(float duration, float from, float to);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressFromTo* copy() const override;

    float getFrom() const { return from_; }
    float getTo() const { return to_; }

private:
    float from_ = 0;
    float to_ = 0;
};

}  // namespace engine
