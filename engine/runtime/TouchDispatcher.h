// The engine's touch dispatcher: targeted delegates by priority, claiming and swallowing.
#pragma once

#include "engine/base/Object.h"
#include "engine/runtime/TouchReceiver.h"

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class TargetedTouchDelegate;
class Touch;

// Delivery (when it is the window's receiver): at "began" each delegate is offered the touch,
// lower priority first, then in the order of registration; one that answers true claims it and
// gets its later phases; a swallowing claimer hides the touch from the rest. Delegates are not
// retained. Registering and removing from inside a call is safe and takes effect at once.
class TouchDispatcher : public Object, public TouchReceiver {
public:
    TouchDispatcher();
    ~TouchDispatcher() override;

    // A delegate registered again keeps its place and takes the new priority and swallow flag.
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(TargetedTouchDelegate* delegate);
    void removeAllDelegates();

    // Registration as recorded (for tests and the game's own dispatcher).
    bool isRegistered(TargetedTouchDelegate* delegate) const;
    unsigned delegateCount() const { return static_cast<unsigned>(handlers_.size() - left_); }
    int getPriority(TargetedTouchDelegate* delegate) const;  // 0 when not registered
    bool isSwallowing(TargetedTouchDelegate* delegate) const;

    void touchesBegan(TouchSet* touches, Event* event) override;
    void touchesMoved(TouchSet* touches, Event* event) override;
    void touchesEnded(TouchSet* touches, Event* event) override;
    void touchesCancelled(TouchSet* touches, Event* event) override;

    // Called by a dying delegate: every live dispatcher forgets it.
    static void forgetEverywhere(TargetedTouchDelegate* delegate);

private:
    enum class Phase { Moved, Ended, Cancelled };
    struct Handler {
        TargetedTouchDelegate* delegate;
        int priority;
        bool swallows;
        unsigned long order;
        std::vector<Touch*> claimed;  // compared only, never dereferenced after the touch ends
    };

    using Place = std::pair<int, unsigned long>;  // (priority, order): a handler's sort key

    Handler* find(TargetedTouchDelegate* delegate);
    const Handler* find(TargetedTouchDelegate* delegate) const;
    // Where a handler of that place is or would go: a binary search, the places being sorted.
    size_t indexOf(const Place& place) const;
    void dispatchLater(TouchSet* touches, Event* event, Phase phase);

    // Drops the handlers of delegates that left (their delegate null).
    void compact();

    // Sorted by priority, then order of registration. A delegate that leaves keeps its entry,
    // with a null delegate, until those entries make half the list: a screen registers and
    // leaves hundreds of controls, and closing the gap at each would cost the square of their
    // number, as would a search of the list for each (`places_`).
    std::vector<Handler> handlers_;
    std::unordered_map<TargetedTouchDelegate*, Place> places_;  // the registered delegates' places
    size_t left_ = 0;  // entries of delegates that left
    unsigned long nextOrder_ = 0;
};

}  // namespace engine
