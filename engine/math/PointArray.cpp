/*
 * Creates autoreleased point lists and clamps reads to their ends.
 */
#include "engine/math/PointArray.h"

#include <algorithm>

namespace engine {

PointArray* PointArray::create(unsigned capacity)
{
    auto* array = new PointArray();
    // Reserves memory only; the count stays 0.
    array->points_.reserve(capacity);
    array->autorelease();
    return array;
}

Point PointArray::getControlPointAtIndex(int index) const
{
    // Without this, `last` would be -1, an invalid upper bound for the clamp.
    if (points_.empty()) return Point();
    int last = static_cast<int>(points_.size()) - 1;
    return points_[static_cast<size_t>(std::clamp(index, 0, last))];
}

}  // namespace engine
