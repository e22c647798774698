/*
 * Keeps one flat list of observers and calls the matching ones from within postNotification.
 * Target and name together identify a registration when adding, removing and delivering. Targets
 * are held as plain pointers, so their registrations must be gone before they die.
 */
#include "engine/runtime/NotificationCenter.h"

#include "engine/base/Object.h"
#include "engine/base/Singletons.h"

#include <algorithm>

namespace engine {

namespace {
NotificationCenter* instance = nullptr;
}

NotificationCenter* NotificationCenter::sharedNotificationCenter()
{
    if (!instance) {
        instance = new NotificationCenter();
        registerSingleton(&NotificationCenter::purgeNotificationCenter);
    }
    return instance;
}

void NotificationCenter::purgeNotificationCenter()
{
    delete instance;
    instance = nullptr;
}

void NotificationCenter::addObserver(Object* target, CallFuncOSelector selector, const std::string& name,
                                     Object* object)
{
    if (!target || !selector) return;
    // Selector and object are not compared: a second add for the same target and name is dropped
    // even if these differ. Remove the first registration to change them.
    for (const Observer& o : observers_) {
        if (o.target == target && o.name == name) return;
    }
    observers_.push_back(Observer{target, selector, name, object});
}

void NotificationCenter::removeObserver(Object* target, const std::string& name)
{
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [&](const Observer& o) { return o.target == target && o.name == name; }),
                     observers_.end());
}

int NotificationCenter::removeAllObservers(Object* target)
{
    auto before = observers_.size();
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [&](const Observer& o) { return o.target == target; }),
                     observers_.end());
    return static_cast<int>(before - observers_.size());
}

void NotificationCenter::postNotification(const std::string& name, Object* object)
{
    // A snapshot: observers may remove themselves while being told.
    std::vector<Observer> snapshot = observers_;
    for (const Observer& o : snapshot) {
        // An observer without an object takes every post of its name; one with an object skips
        // posts that carry another object or null.
        if (o.name != name || (o.object && o.object != object)) continue;
        // Checks the live list, so a target removed by an earlier callback is not called.
        bool stillThere = std::any_of(observers_.begin(), observers_.end(), [&](const Observer& current) {
            return current.target == o.target && current.name == o.name;
        });
        if (stillThere) (o.target->*o.selector)(object);
    }
}

}  // namespace engine
