/*
 * Hands out autoreleased number objects: a caller that keeps one retains it.
 */
#include "engine/base/Double.h"

namespace engine {

Double* Double::create(double value)
{
    Double* object = new Double(value);
    object->autorelease();
    return object;
}

}  // namespace engine
