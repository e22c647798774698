// The reference-counted base of every engine object and of many game classes.
#pragma once

#include <atomic>
#include <memory>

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

private:
    unsigned count_ = 1;
    std::shared_ptr<WeakControl> weak_;
};

// Filled while the object lives, cleared by its destructor.
struct WeakControl {
    Object* object = nullptr;
};

}  // namespace engine
