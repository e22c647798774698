/*
 * Runs one shared scene node whose scheduled strike calls `update` on a list of weakly held
 * countdowns. `sharedInstance` makes the node on demand and hangs it under whatever the parent
 * source returns, so `setParentSource` has to come first for ticks to arrive. Registrations may
 * change in the middle of a strike, since the strike walks a copy and checks it against the live
 * list. `killInstance` clears the ticker and the parent source together, so a later ticker needs a
 * new source.
 */
#include "widgets/WKLabelCommonTimer.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "widgets/WKCommonTimerObserver.h"

#include <algorithm>

namespace {

WKLabelCommonTimer* common_timer = nullptr;
engine::Node* (*parentSource)() = nullptr;

engine::Node* currentParent()
{
    return parentSource ? parentSource() : nullptr;
}

}  // namespace

WKLabelCommonTimer* WKLabelCommonTimer::sharedInstance()
{
    if (!common_timer) {
        common_timer = new WKLabelCommonTimer();  // the construction reference is the global's
        engine::registerSingleton(&WKLabelCommonTimer::killInstance);
        common_timer->init();
    }
    // Tested on every call, not only after creation, because a ticker whose scene was torn down
    // has no parent and must be hung under the next one.
    if (!common_timer->getParent()) {
        if (engine::Node* parent = currentParent()) {
            parent->addChild(common_timer);
            common_timer->ranUnderScene_ = true;
        } else if (!common_timer->ranUnderScene_) {
            // Once its main scene has gone (the app closing), countdowns only leave it.
            engine::log("countdown ticker: no main scene to run under yet");
        }
    }
    return common_timer;
}

void WKLabelCommonTimer::killInstance()
{
    WKLabelCommonTimer* ticker = common_timer;
    // The global is cleared before the ticker is taken apart, so a call to `sharedInstance` during
    // the teardown cannot return the dying object.
    common_timer = nullptr;
    parentSource = nullptr;
    if (!ticker) return;
    // The construction reference keeps the ticker alive while its parent lets go; the release
    // after it gives that last one up.
    ticker->removeFromParent();
    ticker->release();
}

void WKLabelCommonTimer::setParentSource(engine::Node* (*source)())
{
    parentSource = source;
}

WKLabelCommonTimer::WKLabelCommonTimer() = default;

WKLabelCommonTimer::~WKLabelCommonTimer() = default;

bool WKLabelCommonTimer::init()
{
    if (!engine::Node::init()) return false;
    schedule(engine::selector<engine::ScheduleSelector>(&WKLabelCommonTimer::timerDidStrike), 1.0f);
    return true;
}

const char* WKLabelCommonTimer::getClassName() const
{
    return "WKLabelCommonTimer";
}

engine::Array* WKLabelCommonTimer::getObservers() const
{
    engine::Array* labels = nullptr;
    for (const Registration& registration : observers_) {
        engine::Object* object = registration.alive.get();
        if (!object) continue;
        if (!labels) labels = engine::Array::create();
        labels->addObject(object);
    }
    return labels;
}

void WKLabelCommonTimer::setObservers(engine::Array* observers)
{
    observers_.clear();
    if (!observers) return;
    for (engine::Object* object : *observers) {
        // Entries that are not countdowns are skipped, and `addLabel` drops duplicates.
        if (auto* label = dynamic_cast<WKCommonTimerObserver*>(object)) addLabel(label);
    }
}

void WKLabelCommonTimer::addLabel(WKCommonTimerObserver* label)
{
    if (!label) return;
    auto* object = dynamic_cast<engine::Object*>(label);
    if (!object) {
        engine::log("countdown ticker: refused a countdown that is not an engine object");
        return;
    }
    // Dead entries must go before the duplicate test: a new countdown may sit at the address of a
    // freed one, and the stale entry would then make it look registered already.
    dropGone();
    for (const Registration& registration : observers_) {
        if (registration.label == label) return;
    }
    observers_.push_back(Registration{object, label});
}

void WKLabelCommonTimer::removeLabel(WKCommonTimerObserver* label)
{
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [label](const Registration& r) { return r.label == label; }),
                     observers_.end());
}

// The elapsed time is ignored, so a late strike still gives one update per countdown.
void WKLabelCommonTimer::timerDidStrike(float)
{
    // A countdown's update may end it, unregister it or others, or free a whole screen of
    // them: walk a copy, and ask each entry again before calling it.
    engine::Ref<WKLabelCommonTimer> keepAlive(this);
    dropGone();
    const std::vector<Registration> ticking = observers_;
    for (const Registration& registration : ticking) {
        engine::Object* object = registration.alive.get();
        // With A, B and C registered, if A's update removes B and adds D, then B is skipped, C is
        // still called and D waits for the next strike.
        if (!object || !holds(registration)) continue;
        engine::Ref<engine::Object> keepLabel(object);  // alive to the end of its own update
        registration.label->update();
    }
}

// Compares by value, so a countdown removed and registered again during the strike still counts as
// held.
bool WKLabelCommonTimer::holds(const Registration& registration) const
{
    return std::any_of(observers_.begin(), observers_.end(), [&](const Registration& r) {
        return r.label == registration.label && r.alive.get() == registration.alive.get();
    });
}

void WKLabelCommonTimer::dropGone()
{
    // `remove_if` keeps the survivors in their order, on which the oldest-first strike depends.
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [](const Registration& r) { return !r.alive.get(); }),
                     observers_.end());
}
