/*
 * Checks how AffineTransform steps combine by applying the results to points and rects with easily
 * computed answers. Each test starts from identity_, whose translate, scale and rotate return a
 * new transform and leave identity_ unchanged. Values that pass through a rotation are compared
 * with a tolerance, the others exactly.
 */
#include "engine/math/AffineTransform.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using engine::AffineTransform;
using engine::Point;
using engine::Rect;

// Half of pi as a float is slightly rounded, so its cosine is not exactly zero.
constexpr float kQuarterTurn = 1.57079632679f;

class AffineTransformTest : public testing::Test {
protected:
    support::Harness harness_;
    const AffineTransform identity_ = AffineTransform::identity();
};

TEST_F(AffineTransformTest, EachStepAppliesInTheTransformsOwnSpace)
{
    EXPECT_EQ(identity_.apply(Point(3, 4)), Point(3, 4));
    EXPECT_EQ(identity_.translate(10, 20).apply(Point(1, 1)), Point(11, 21));
    EXPECT_EQ(identity_.scale(2, 3).apply(Point(1, 1)), Point(2, 3));
    // Scaled first, so the later translation is scaled too.
    EXPECT_EQ(identity_.scale(2, 2).translate(5, 0).apply(Point(0, 0)), Point(10, 0));
}

TEST_F(AffineTransformTest, RotationIsCounterClockwiseInRadians)
{
    Point turned = identity_.rotate(kQuarterTurn).apply(Point(1, 0));
    EXPECT_NEAR(turned.x, 0, 1e-6);
    EXPECT_NEAR(turned.y, 1, 1e-6);
}

// Order matters: shifting then doubling takes x = 1 to (1 + 10) * 2 = 22, doubling then shifting
// takes it to 1 * 2 + 10 = 12.
TEST_F(AffineTransformTest, ConcatAppliesThisTransformThenTheOther)
{
    const AffineTransform shift = identity_.translate(10, 0);
    const AffineTransform twice = identity_.scale(2, 2);
    EXPECT_EQ(shift.concat(twice).apply(Point(1, 0)), Point(22, 0));
    EXPECT_EQ(twice.concat(shift).apply(Point(1, 0)), Point(12, 0));
}

TEST_F(AffineTransformTest, InverseUndoesTheTransform)
{
    const AffineTransform transform = identity_.translate(10, 20).scale(2, 4);
    EXPECT_EQ(transform.apply(Point(1, 1)), Point(12, 24));
    EXPECT_EQ(transform.invert().apply(Point(12, 24)), Point(1, 1));
}

// A scale of 0 in x makes the determinant 0, so no inverse exists.
TEST_F(AffineTransformTest, TransformThatCannotBeInvertedGivesTheIdentity)
{
    EXPECT_EQ(identity_.scale(0, 1).invert(), identity_);
}

TEST_F(AffineTransformTest, RectBecomesTheBoundingBoxOfItsCorners)
{
    // Mirrored in x and stretched in y: corners x -1 and -4, y 4 and 12.
    EXPECT_EQ(identity_.scale(-1, 2).apply(Rect(1, 2, 3, 4)), Rect(-4, 4, 3, 8));

    // The turn maps (x, y) to (-y, x), so x runs from -20 to 0, y from 0 to 10, and width and
    // height swap.
    Rect turned = identity_.rotate(kQuarterTurn).apply(Rect(0, 0, 10, 20));
    EXPECT_NEAR(turned.origin.x, -20, 1e-5);
    EXPECT_NEAR(turned.origin.y, 0, 1e-5);
    EXPECT_NEAR(turned.size.width, 20, 1e-5);
    EXPECT_NEAR(turned.size.height, 10, 1e-5);
}

}  // namespace
