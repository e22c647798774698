/*
 * Keeps the two ends of a gradient and its direction, and prints them for dumps. The
 * three-argument `create` and `init` both go through `initWithColor`, which initialises the
 * `LayerColor` base before it fills the fields.
 */
#include "engine/layout/LayerGradient.h"

#include <cstdio>

namespace engine {

LayerGradient* LayerGradient::create()
{
    return createAutoreleased<LayerGradient>();
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end)
{
    return create(start, end, Point(0, -1));
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Point& vector)
{
    auto* layer = new LayerGradient();
    if (!layer->initWithColor(start, end, vector)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerGradient::init()
{
    return initWithColor(Color4B(0, 0, 0, 0), Color4B(0, 0, 0, 0), Point(0, -1));
}

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end, const Point& vector)
{
    // The base fill is made opaque and the start alpha is kept apart: start (10,20,30,128) gives
    // the base (10,20,30,255), `startColor_` (10,20,30) and `startOpacity_` 128.
    if (!LayerColor::initWithColor(Color4B(start.r, start.g, start.b, 255))) return false;
    startColor_ = Color3B(start.r, start.g, start.b);
    endColor_ = Color3B(end.r, end.g, end.b);
    startOpacity_ = start.a;
    endOpacity_ = end.a;
    vector_ = vector;
    return true;
}

const char* LayerGradient::getClassName() const
{
    return "LayerGradient";
}

std::string LayerGradient::describeForDump() const
{
    char line[128];
    // The buffer is large enough: with components at 255 and the longest `%g` floats the text is
    // 80 characters.
    std::snprintf(line, sizeof line, "start=(%d,%d,%d,%d) end=(%d,%d,%d,%d) vector=(%g,%g)", startColor_.r, startColor_.g,
                  startColor_.b, startOpacity_, endColor_.r, endColor_.g, endColor_.b, endOpacity_,
                  static_cast<double>(vector_.x), static_cast<double>(vector_.y));
    return line;
}

}  // namespace engine
