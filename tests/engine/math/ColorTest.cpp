/*
 * Pins a default-built BlendFunc to source factor 1 (GL_ONE) and destination factor 771
 * (GL_ONE_MINUS_SRC_ALPHA).
 */
#include "engine/math/Color.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

class ColorTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(ColorTest, DefaultBlendIsOneAndOneMinusSourceAlpha)
{
    const engine::BlendFunc blend;
    EXPECT_EQ(blend.src, 1u);
    EXPECT_EQ(blend.dst, 771u);
}

}  // namespace
