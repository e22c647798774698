// The reference-counted base of every engine object and of many game classes.
// Counts are not atomic: an object is used on one thread at a time (one made on a worker is handed
// over whole, and the worker lets go of it before the hand-over).
#pragma once

#include <atomic>
#include <cassert>
#include <map>
#include <string>
#include <typeinfo>

namespace engine {

class Carver;
struct WeakControl;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void retain()
    {
        assert((count_ & kCountMask) > 0 && "retain of a destroyed object");
        ++count_;
    }
    // Destroys the object when the count reaches 0 (in place when it was carved, see `Carver`).
    void release()
    {
        assert((count_ & kCountMask) > 0 && "release of a destroyed object");
        if ((--count_ & kCountMask) == 0) destroy();
    }
    // Adds the object to the current autorelease pool: one release per call at the drain.
    Object* autorelease();
    unsigned retainCount() const { return count_ & kCountMask; }

    // The block weak references watch, created on first use; the caller that keeps it takes a
    // hold with `WeakControl::hold` and gives it back with `WeakControl::drop`.
    WeakControl* weakControl();

    // Objects alive in the process (tests check it returns to its start).
    static long liveCount();

    // While tracking is on, every object made is listed until it dies, so a leak check can name
    // what was left alive. Turning it on or off empties the list; off (the default) costs nothing.
    static void setLiveTracking(bool on);
    // The listed objects alive now, counted by class name ("engine::String"); empty when off.
    static std::map<std::string, long> liveClassCounts();

private:
    friend class Carver;
    // The count's top bit marks an object carved from a block rather than allocated on its own.
    static constexpr unsigned kCarved = 1u << 31;
    static constexpr unsigned kCountMask = kCarved - 1;

    // Out of line: only the last release pays for the call.
    void destroy();

    // The count last: a subclass's first small field fills the space after it.
    WeakControl* weak_ = nullptr;  // one hold of its own while the object lives
    unsigned count_ = 1;
};

// Filled while the object lives, cleared by its destructor; freed when the last hold is dropped.
// The holds are atomic: a weak reference may be let go of on another thread than the object.
struct WeakControl {
    Object* object = nullptr;
    std::atomic<unsigned> holds{1};

    void hold() { holds.fetch_add(1, std::memory_order_relaxed); }
    static void drop(WeakControl* control)
    {
        if (control && control->holds.fetch_sub(1, std::memory_order_acq_rel) == 1) delete control;
    }
};

// `object` as a `T`, or null: what dynamic_cast answers, answered at once when the object is
// exactly a `T`, as nearly every value read from a reply is.
template <class T>
T* objectAs(Object* object)
{
    if (!object) return nullptr;
    if (typeid(*object) == typeid(T)) return static_cast<T*>(object);
    return dynamic_cast<T*>(object);
}

}  // namespace engine
