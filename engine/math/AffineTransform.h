// 2D affine transforms: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#pragma once

#include "engine/math/Geometry.h"

namespace engine {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static AffineTransform identity() { return {}; }
    static AffineTransform make(float a, float b, float c, float d, float tx, float ty);

    AffineTransform translate(float x, float y) const;
    // Radians, counter-clockwise positive (nodes rotate clockwise and pass the negated angle).
    AffineTransform rotate(float radians) const;
    AffineTransform scale(float sx, float sy) const;
    // This transform followed by `other`.
    AffineTransform concat(const AffineTransform& other) const;
    // The identity for a transform that cannot be inverted.
    AffineTransform invert() const;

    Point apply(const Point& p) const;
    Size apply(const Size& s) const;
    // The bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const;

    bool operator==(const AffineTransform& o) const
    {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
};

}  // namespace engine
