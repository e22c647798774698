// A node of drawn shapes, kept as a list of polygons (the stencils of clipping nodes).
#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {

struct DrawnPolygon {
    std::vector<Point> points;
    Color4F fillColor;
    float borderWidth = 0;
    Color4F borderColor;
};

class DrawNode : public Node {
public:
    static DrawNode* create();

    const char* getClassName() const override;
    std::string describeForDump() const override;

    // Adds a polygon; null points or a count of zero add nothing (logged).
    void drawPolygon(const Point* points, unsigned count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    // Forgets every shape.
    void clear() { polygons_.clear(); }
    const std::vector<DrawnPolygon>& getPolygons() const { return polygons_; }

    void setBlendFunc(const BlendFunc& blendFunc) { blendFunc_ = blendFunc; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }

private:
    std::vector<DrawnPolygon> polygons_;
    BlendFunc blendFunc_;
};

}  // namespace engine
