// The reference-counted base of every engine object and of many game classes.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>

namespace engine {

struct WeakControl;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void retain();
    // Destroys the object when the count reaches 0.
    void release();
    // Adds the object to the current autorelease pool: one release per call at the drain.
    Object* autorelease();
    unsigned retainCount() const { return count_; }

    // The shared block weak references watch; created on first use.
    const std::shared_ptr<WeakControl>& weakControl();

    // Objects alive in the process (tests check it returns to its start).
    static long liveCount();

    // While tracking is on, every object made is listed until it dies, so a leak check can name
    // what was left alive. Turning it on or off empties the list; off (the default) costs nothing.
    static void setLiveTracking(bool on);
    // The listed objects alive now, counted by class name ("engine::String"); empty when off.
    static std::map<std::string, long> liveClassCounts();

private:
    unsigned count_ = 1;
    std::shared_ptr<WeakControl> weak_;
};

// Filled while the object lives, cleared by its destructor.
struct WeakControl {
    Object* object = nullptr;
};

}  // namespace engine
