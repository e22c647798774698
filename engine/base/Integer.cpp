/*
 * Hands out autoreleased integer objects: a caller that keeps one retains it.
 */
#include "engine/base/Integer.h"

namespace engine {

Integer* Integer::create(int value)
{
    Integer* object = new Integer(value);
    object->autorelease();
    return object;
}

}  // namespace engine
