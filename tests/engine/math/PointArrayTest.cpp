/*
 * Checks that PointArray reads never fail on a bad index: they fall back to the nearest end, or to
 * (0, 0) when the array is empty.
 */
#include "engine/math/PointArray.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using engine::Point;
using engine::PointArray;

class PointArrayTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(PointArrayTest, IndexOutsideTheArrayTakesTheNearestEnd)
{
    // The 9 given to create does not count as content: count() follows the points added, 3 here
    // and 0 in the empty case.
    PointArray* places = PointArray::create(9);
    places->addControlPoint(Point(1, 1));
    places->addControlPoint(Point(2, 2));
    places->addControlPoint(Point(3, 3));
    EXPECT_EQ(places->count(), 3u);
    EXPECT_EQ(places->getControlPointAtIndex(1), Point(2, 2));
    EXPECT_EQ(places->getControlPointAtIndex(-1), Point(1, 1));
    EXPECT_EQ(places->getControlPointAtIndex(2), Point(3, 3));
    EXPECT_EQ(places->getControlPointAtIndex(7), Point(3, 3));
}

TEST_F(PointArrayTest, EmptyArrayReadsTheOrigin)
{
    PointArray* places = PointArray::create(9);
    EXPECT_EQ(places->count(), 0u);
    EXPECT_EQ(places->getControlPointAtIndex(0), Point(0, 0));
}

}  // namespace
