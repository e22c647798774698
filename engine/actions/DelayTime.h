// An action that only lets time pass: the gap between the steps of a sequence.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

    DelayTime* copy() const override;
};

}  // namespace engine
