// Actions run together; the spawn lasts as long as the longest of them.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"

#include <vector>

namespace engine {

// Every inner action starts with the spawn. Each one that is shorter than the spawn gets its
// `update(1)` and `stop` in the step that reaches its own end, and no update after that. Inner
// actions are retained; the same object must not appear twice.
class Spawn : public ActionInterval {
public:
    // A null-terminated list: `Spawn::create(a, b, nullptr)`. Null (logged) when `first` is null.
    static Spawn* create(FiniteTimeAction* first, ...) __attribute__((sentinel));
    // False (logged) when an action is null.
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    // Copies every inner action; null (logged) when one cannot be copied.
    Spawn* copy() const override;

private:
    struct Inner {
        Ref<FiniteTimeAction> action;
        double duration = 0;
        bool running = false;  // started and not yet stopped
    };

    std::vector<Inner> inner_;
    double longest_ = 0;
    WeakRef<Node> alive_;  // a callback may destroy or stop it; then the rest of the step is skipped
};

}  // namespace engine
