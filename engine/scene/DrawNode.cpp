/*
 * Collects polygons in the order they are drawn and reports their number in the dump.
 */
#include "engine/scene/DrawNode.h"

#include "engine/base/Log.h"

namespace engine {

DrawNode* DrawNode::create()
{
    return createAutoreleased<DrawNode>();
}

const char* DrawNode::getClassName() const
{
    return "DrawNode";
}

std::string DrawNode::describeForDump() const
{
    return "polygons=" + std::to_string(polygons_.size());
}

void DrawNode::drawPolygon(const Point* points, unsigned count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor)
{
    if (!points || count == 0) {
        log("draw node: polygon without points (%u)", count);
        return;
    }
    DrawnPolygon polygon;
    // Copies the points, so the caller may reuse or free its array after the call.
    polygon.points.assign(points, points + count);
    polygon.fillColor = fillColor;
    polygon.borderWidth = borderWidth;
    polygon.borderColor = borderColor;
    // Moving hands the point buffer to the list instead of copying it a second time.
    polygons_.push_back(std::move(polygon));
}

}  // namespace engine
