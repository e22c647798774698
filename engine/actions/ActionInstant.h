// An action that happens at once: its only step calls `update(1)` and it is done.
#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// Subclasses do their work in `update(t)`.
class ActionInstant : public FiniteTimeAction {
public:
    void step(float dt) override;
    bool isDone() const override;
};

}  // namespace engine
