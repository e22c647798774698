// Actions run one after another; the sequence lasts the sum of their durations.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <vector>

namespace engine {

class Array;

// Each inner action is started when its turn comes (`startWithTarget`), gets its updates, then
// `update(1)` and `stop` before the next one starts; instant ones fire when reached. One step may
// cross several inner actions. The same action object may appear more than once: it is started
// afresh at each appearance. Inner actions are retained. An inner action that stops the sequence
// (or removes its node with cleanup, or destroys it) ends the step there: no later one runs.
class Sequence : public ActionInterval {
public:
    // A null-terminated list: `Sequence::create(a, b, nullptr)`. Null (logged) when `first` is
    // null.
    static Sequence* create(FiniteTimeAction* first, ...) __attribute__((sentinel));
    // The actions of an array in order; null (logged) for a null array or an element that is not
    // a finite-time action. An empty array gives a sequence that does nothing and lasts 0.
    static Sequence* create(Array* actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    // False (logged) when an action is null.
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    // Copies every inner action; null (logged) when one cannot be copied.
    Sequence* copy() const override;

    const std::vector<Ref<FiniteTimeAction>>& getActions() const { return actions_; }

private:
    std::vector<Ref<FiniteTimeAction>> actions_;
    std::vector<double> ends_;  // when each inner action ends, counted from the sequence's start
    size_t current_ = 0;        // the inner action whose turn it is
    bool currentStarted_ = false;
    WeakRef<Node> alive_;  // a callback may destroy or stop it; then the rest of the step is skipped
};

}  // namespace engine
