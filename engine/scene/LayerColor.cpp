/*
 * Splits a colour in two: red, green and blue become the node's colour, while alpha is kept apart
 * as the fill's own. The shorter forms pass through the one that takes a width and height, filling
 * in the window size where none is given.
 */
#include "engine/scene/LayerColor.h"

#include "engine/runtime/Director.h"

#include <cstdio>

namespace engine {

LayerColor* LayerColor::create()
{
    return createAutoreleased<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color)
{
    LayerColor* layer = new LayerColor();
    if (!layer->initWithColor(color)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    LayerColor* layer = new LayerColor();
    if (!layer->initWithColor(color, width, height)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::init()
{
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color)
{
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    // Has to come before setContentSize below, because it sets the window size and would overwrite
    // the requested one.
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    fillAlpha_ = color.a;
    setContentSize(Size(width, height));
    return true;
}

const char* LayerColor::getClassName() const
{
    return "LayerColor";
}

uint8_t LayerColor::getDisplayedFillAlpha() const
{
    // The product is computed as int, at most 255 x 255 = 65025, so it does not wrap at 8 bits.
    // The division rounds down: fill 128 at opacity 128 gives 64.
    return static_cast<uint8_t>(fillAlpha_ * getDisplayedOpacity() / 255);
}

std::string LayerColor::describeForDump() const
{
    const Color3B& color = getColor();
    char line[64];
    std::snprintf(line, sizeof line, "color=(%d,%d,%d) alpha=%d", color.r, color.g, color.b, fillAlpha_);
    return line;
}

}  // namespace engine
