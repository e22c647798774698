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
}

}  // namespace engine
