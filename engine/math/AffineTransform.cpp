/*
 * Builds and combines 2D transforms that take x to a*x + c*y + tx and y to b*x + d*y + ty, with
 * each operation returning a new value.
 */
#include "engine/math/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

AffineTransform AffineTransform::make(float a, float b, float c, float d, float tx, float ty)
{
    AffineTransform t;
    t.a = a;
    t.b = b;
    t.c = c;
    t.d = d;
    t.tx = tx;
    t.ty = ty;
    return t;
}

// The offset passes through a, b, c and d, so points are shifted before this transform applies;
// rotate() and scale() compose in the same order.
AffineTransform AffineTransform::translate(float x, float y) const
{
    return make(a, b, c, d, tx + a * x + c * y, ty + b * x + d * y);
}

AffineTransform AffineTransform::rotate(float radians) const
{
    float s = std::sin(radians);
    float co = std::cos(radians);
    return make(a * co + c * s, b * co + d * s, c * co - a * s, d * co - b * s, tx, ty);
}

AffineTransform AffineTransform::scale(float sx, float sy) const
{
    return make(a * sx, b * sx, c * sy, d * sy, tx, ty);
}

// The result applies this transform first and o second.
AffineTransform AffineTransform::concat(const AffineTransform& o) const
{
    return make(a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
                tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty);
}

AffineTransform AffineTransform::invert() const
{
    float det = a * d - b * c;
    // A zero determinant has no inverse, and dividing by it is avoided. For a = d = 2, tx = 10,
    // the inverse has a = 0.5, tx = -5.
    if (det == 0) return identity();
    float inv = 1.0f / det;
    return make(inv * d, -inv * b, -inv * c, inv * a, inv * (c * ty - d * tx), inv * (b * tx - a * ty));
}

Point AffineTransform::apply(const Point& p) const
{
    return Point(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty);
}

// The translation is left out, since a size has no position.
Size AffineTransform::apply(const Size& s) const
{
    return Size(a * s.width + c * s.height, b * s.width + d * s.height);
}

Rect AffineTransform::apply(const Rect& r) const
{
    // After a rotation any corner can be the extreme one, so all four are needed.
    Point corners[4] = {apply(Point(r.getMinX(), r.getMinY())), apply(Point(r.getMaxX(), r.getMinY())),
                        apply(Point(r.getMinX(), r.getMaxY())), apply(Point(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine
