/*
 * Checks the arithmetic of Point and the edge, containment and overlap rules of Rect. A Rect is
 * built from x, y, width and height, so its far edges are sums: Rect(10, 20, 30, 40) ends at x 40
 * and y 60. The tests are independent and share no geometry.
 */
#include "engine/math/Geometry.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using engine::Point;
using engine::Rect;

class GeometryTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(GeometryTest, PointArithmetic)
{
    EXPECT_EQ(Point(1, 2) + Point(3, 5), Point(4, 7));
    EXPECT_EQ(Point(1, 2) - Point(3, 5), Point(-2, -3));
    EXPECT_EQ(Point(1, 2) * 2.5f, Point(2.5f, 5));
    EXPECT_FLOAT_EQ(Point(3, 4).getLength(), 5);
}

// The middle is the origin plus half the size: 10 + 30 / 2 = 25 and 20 + 40 / 2 = 40.
TEST_F(GeometryTest, RectEdgesAndMiddles)
{
    const Rect rect(10, 20, 30, 40);
    EXPECT_FLOAT_EQ(rect.getMinX(), 10);
    EXPECT_FLOAT_EQ(rect.getMidX(), 25);
    EXPECT_FLOAT_EQ(rect.getMaxX(), 40);
    EXPECT_FLOAT_EQ(rect.getMinY(), 20);
    EXPECT_FLOAT_EQ(rect.getMidY(), 40);
    EXPECT_FLOAT_EQ(rect.getMaxY(), 60);
}

// The corner and edge rows lie exactly on a limit and count as inside, while a step of 0.1 beyond
// any side is outside.
TEST_F(GeometryTest, ContainsPointCountsAllFourEdgesAsInside)
{
    const Rect rect(10, 20, 30, 40);
    struct Case {
        const char* name;
        Point point;
        bool inside;
    };
    const Case cases[] = {
        {"Middle", {25, 40}, true},
        {"LowerLeftCorner", {10, 20}, true},
        {"UpperRightCorner", {40, 60}, true},
        {"RightEdge", {40, 30}, true},
        {"TopEdge", {20, 60}, true},
        {"LeftOfIt", {9.9f, 30}, false},
        {"RightOfIt", {40.1f, 30}, false},
        {"AboveIt", {20, 60.1f}, false},
        {"BelowIt", {20, 19.9f}, false},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure message, since the loop shares one EXPECT line.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rect.containsPoint(c.point), c.inside);
    }
}

TEST_F(GeometryTest, IntersectsOverlappingRectsOnly)
{
    const Rect rect(0, 0, 10, 10);
    EXPECT_TRUE(rect.intersectsRect(Rect(5, 5, 10, 10)));
    EXPECT_TRUE(rect.intersectsRect(Rect(2, 2, 3, 3)));  // inside
    EXPECT_TRUE(Rect(2, 2, 3, 3).intersectsRect(rect));  // around
    EXPECT_FALSE(rect.intersectsRect(Rect(11, 0, 5, 5)));
    // This rect spans y from -6 to -1, leaving a gap of 1 below the other.
    EXPECT_FALSE(rect.intersectsRect(Rect(0, -6, 5, 5)));
}

}  // namespace
