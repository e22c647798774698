// An action run again and again until it is stopped; it is never done.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"

namespace engine {

// Every loop starts the inner action again (`startWithTarget`) and ends it with `update(1)` and
// `stop`; the time past a loop's end carries into the next loop, and one step may cross several
// loops. An inner action lasting 0 runs once per step. The inner action is retained. Driven by
// `step` only: as part of a sequence or spawn it does nothing.
class RepeatForever : public ActionInterval {
public:
    // Null (logged) for a null action.
    static RepeatForever* create(FiniteTimeAction* action);
    bool initWithAction(FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void stop() override;
    // Copies the inner action; null (logged) when it cannot be copied.
    RepeatForever* copy() const override;

    FiniteTimeAction* getInnerAction() const { return inner_; }

private:
    Ref<FiniteTimeAction> inner_;
    double loopElapsed_ = 0;  // time counted in the current loop
    WeakRef<Node> alive_;     // a callback may destroy or stop it; then the rest of the step is skipped
};

}  // namespace engine
