/*
 * Hands out a new autoreleased object per call, not a shared one.
 */
#include "engine/base/Null.h"

namespace engine {

Null* Null::create()
{
    Null* object = new Null();
    object->autorelease();
    return object;
}

}  // namespace engine
