// An action run a given number of times in a row.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"

namespace engine {

// Lasts `times` × the inner action's duration. Every loop starts the inner action again
// (`startWithTarget`) and ends it with `update(1)` and `stop`; one step may cross several loops.
// The inner action is retained. 0 times does nothing and lasts 0.
class Repeat : public ActionInterval {
public:
    // Null (logged) for a null action.
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool initWithAction(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    // Copies the inner action; null (logged) when it cannot be copied.
    Repeat* copy() const override;

    FiniteTimeAction* getInnerAction() const { return inner_; }
    unsigned getTimes() const { return times_; }

private:
    Ref<FiniteTimeAction> inner_;
    unsigned times_ = 0;
    unsigned completed_ = 0;  // loops ended since the start
    bool innerRunning_ = false;
    WeakRef<Node> alive_;  // a callback may destroy or stop it; then the rest of the step is skipped
};

}  // namespace engine
