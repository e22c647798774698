// The one shared ticker behind every countdown label: an invisible node under the main scene
// that tells each registered countdown, once a second, to count one second down. It never reads
// a clock: ticks come from the engine's scheduler, so countdowns stand still while the director
// is paused. Countdowns are held by weak reference: one whose screen has gone and that nothing
// else keeps is dropped, never called.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <vector>

namespace engine {
class Array;
}

class WKCommonTimerObserver;

class WKLabelCommonTimer : public engine::Node {
public:
    // The one ticker, made on first use and added to the node the parent source names (the
    // main scene). A ticker made while the source names no node waits, not ticking (one log
    // line says so), and is added by a later call once there is one; so is a ticker whose main
    // scene went, without a word.
    static WKLabelCommonTimer* sharedInstance();
    static void killInstance();
    // The main scene hands itself over through this at start-up.
    static void setParentSource(engine::Node* (*source)());

    WKLabelCommonTimer();
    ~WKLabelCommonTimer() override;

    // Starts the one-second schedule.
    bool init() override;
    const char* getClassName() const override;

    // The registered countdowns still alive, in order of registration, as a new autoreleased
    // array; null when there are none.
    virtual engine::Array* getObservers() const;
    // Replaces the registrations by the countdowns of the array, in its order (null clears).
    virtual void setObservers(engine::Array* observers);
    // Registers a countdown once; a second registration of the same one changes nothing.
    // A countdown that is not an engine object is refused (logged).
    virtual void addLabel(WKCommonTimerObserver* label);
    // Unregisters a countdown; one not registered changes nothing.
    virtual void removeLabel(WKCommonTimerObserver* label);

    // The tick: every countdown registered when it begins gets one `update`, oldest first,
    // unless it has gone or left the ticker by then.
    void timerDidStrike(float elapsed);

private:
    struct Registration {
        engine::WeakRef<engine::Object> alive;
        WKCommonTimerObserver* label = nullptr;
    };

    bool holds(const Registration& registration) const;
    void dropGone();

    std::vector<Registration> observers_;
    // Set once it was added under a main scene: without one after that, it is the scene that went.
    bool ranUnderScene_ = false;
};
