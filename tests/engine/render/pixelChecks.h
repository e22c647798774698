// What the drawing tests share: reading the picture in world coordinates and printing colours.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/CairoRenderer.h"

#include <cstdlib>
#include <ostream>

namespace engine {

inline void PrintTo(const Color4B& color, std::ostream* out)
{
    *out << "(" << int(color.r) << ", " << int(color.g) << ", " << int(color.b) << ", " << int(color.a) << ")";
}

}  // namespace engine

namespace render_test {

// The pixel that covers world point (x, y) (origin at the picture's lower-left corner).
inline engine::Color4B worldPixel(const engine::CairoRenderer& renderer, float x, float y)
{
    return renderer.pixelAt(static_cast<int>(x), renderer.getHeight() - 1 - static_cast<int>(y));
}

// Colours equal to within `slack` per channel (blending rounds).
inline bool near(const engine::Color4B& a, const engine::Color4B& b, int slack = 2)
{
    return std::abs(a.r - b.r) <= slack && std::abs(a.g - b.g) <= slack && std::abs(a.b - b.b) <= slack &&
           std::abs(a.a - b.a) <= slack;
}

const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kRed(255, 0, 0, 255);
const engine::Color4B kGreen(0, 255, 0, 255);
const engine::Color4B kBlue(0, 0, 255, 255);
const engine::Color4B kYellow(255, 255, 0, 255);

}  // namespace render_test
