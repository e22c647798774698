#include "engine/base/AutoreleasePool.h"

#include "engine/base/Object.h"

namespace engine {

AutoreleasePool* AutoreleasePool::current()
{
    static AutoreleasePool pool;
    return &pool;
}

void AutoreleasePool::addObject(Object* object)
{
    objects_.push_back(object);
}

void AutoreleasePool::clear()
{
    // A destructor may autorelease again; those entries stay for the next drain.
    std::vector<Object*> draining;
    draining.swap(objects_);
    for (Object* object : draining) object->release();
    // The next frame fills the same storage instead of growing a new list from nothing; an
    // unusually large one is let go.
    constexpr size_t kKeptCapacity = 1 << 16;
    if (objects_.empty() && draining.capacity() <= kKeptCapacity) {
        draining.clear();
        objects_.swap(draining);
    }
}

}  // namespace engine
