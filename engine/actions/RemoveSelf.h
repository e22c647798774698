// An instant action that takes its node out of its parent, with cleanup, when reached.
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// The cleanup stops the node's actions and timers, this one's enclosing sequence included. The
// node is kept alive until the end of the frame, so the actions still unwinding can finish.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();

    void update(float t) override;
    RemoveSelf* copy() const override;
};

}  // namespace engine
