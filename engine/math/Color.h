// Colours in bytes and floats, and the blend function pair with its GL constant values.
#pragma once

#include <cstdint>

namespace engine {

// A default value is white, 255 in each channel, whereas the two four-channel types below start at
// zero.
struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    Color3B() = default;
    Color3B(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
};

// A default value is fully transparent black. Alpha has no default in the four-value constructor,
// so an opaque colour passes 255 explicitly.
struct Color4B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    Color4B() = default;
    Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }
};

// Values are stored as given, with no clamping and no conversion from bytes. Equality is exact, so
// colours reached by different float arithmetic can compare unequal.
struct Color4F {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
    Color4F() = default;
    Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4F& o) const { return !(*this == o); }
};

namespace blend {
constexpr unsigned kZero = 0;
constexpr unsigned kOne = 1;
constexpr unsigned kSrcAlpha = 770;
constexpr unsigned kOneMinusSrcAlpha = 771;
constexpr unsigned kDstAlpha = 772;
}  // namespace blend

// The default adds the source as it is to the destination scaled by one minus source alpha, which
// suits colours already multiplied by their alpha: a source alpha of 0.25 keeps 0.75 of the
// destination.
struct BlendFunc {
    unsigned src = blend::kOne;
    unsigned dst = blend::kOneMinusSrcAlpha;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }
};

}  // namespace engine
