// The engine's touch dispatcher: targeted delegates by priority, claiming and swallowing.
#pragma once

#include "engine/base/Object.h"
#include "engine/runtime/TouchReceiver.h"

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
    unsigned delegateCount() const { return static_cast<unsigned>(handlers_.size()); }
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

    Handler* find(TargetedTouchDelegate* delegate);
    const Handler* find(TargetedTouchDelegate* delegate) const;
    void dispatchLater(TouchSet* touches, Event* event, Phase phase);

    std::vector<Handler> handlers_;  // sorted by priority, then order of registration
    unsigned long nextOrder_ = 0;
};

}  // namespace engine
