/*
 * Makes autoreleased bool objects; a caller that keeps one must retain it.
 */
#include "engine/base/Bool.h"

namespace engine {

Bool* Bool::create(bool value)
{
    Bool* object = new Bool(value);
    object->autorelease();
    return object;
}

}  // namespace engine
