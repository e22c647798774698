// An action with a duration: the base of interval and instant actions.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class FiniteTimeAction : public Action {
public:
    // Seconds of scheduler time; an instant action lasts 0.
    float getDuration() const { return duration_; }
    virtual void setDuration(float duration) { duration_ = duration; }

protected:
    float duration_ = 0;
};

}  // namespace engine
