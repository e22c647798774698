// A growing list of points; reads outside it take the nearest end.
#pragma once

#include "engine/base/Object.h"
#include "engine/math/Geometry.h"

#include <vector>

namespace engine {

class PointArray : public Object {
public:
    static PointArray* create(unsigned capacity);
    void addControlPoint(const Point& point) { points_.push_back(point); }
    unsigned count() const { return static_cast<unsigned>(points_.size()); }
    // Clamped to 0..count-1; (0, 0) when empty.
    Point getControlPointAtIndex(int index) const;

private:
    std::vector<Point> points_;
};

}  // namespace engine
