// Objects handed back autoreleased: released once per entry when the pool is drained.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Object;

class AutoreleasePool {
public:
    // The pool `autorelease` adds to; the director drains it at the end of every step.
    static AutoreleasePool* current();

    void addObject(Object* object);
    // Releases every entry once; objects autoreleased while draining wait for the next drain.
    void clear();
    size_t count() const { return objects_.size(); }

private:
    std::vector<Object*> objects_;
};

}  // namespace engine
