// Named notifications delivered at once to their observers, in the order they registered.
#pragma once

#include "engine/base/Selectors.h"

#include <string>
#include <vector>

namespace engine {

class Object;

class NotificationCenter {
public:
    static NotificationCenter* sharedNotificationCenter();
    static void purgeNotificationCenter();

    // Observers are not retained. `object`, when set, limits the observer to posts with it.
    void addObserver(Object* target, CallFuncOSelector selector, const std::string& name, Object* object);
    void removeObserver(Object* target, const std::string& name);
    int removeAllObservers(Object* target);

    void postNotification(const std::string& name) { postNotification(name, nullptr); }
    void postNotification(const std::string& name, Object* object);

private:
    struct Observer {
        Object* target;
        CallFuncOSelector selector;
        std::string name;
        Object* object;
    };
    std::vector<Observer> observers_;
};

}  // namespace engine
