// The shared helpers that keep outside numbers inside their types.
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

struct TruncateCase {
    const char* name;
    double value;
    int expected;
};

// Converting a double outside the int range, or NaN, to int is undefined in C++, so these rows pin
// the chosen answers: the nearer limit, and 0 for NaN. 2147483647.75 lies above INT_MAX but loses
// its fraction and lands on it. -29.9 gives -29, which tells cutting from rounding down.
const TruncateCase kTruncateCases[] = {
    {"Fraction", 29.9, 29},
    {"NegativeFraction", -29.9, -29},
    {"Largest", 2147483647.0, INT_MAX},
    {"JustBelowOnePastLargest", 2147483647.75, INT_MAX},
    {"PastLargest", 1e12, INT_MAX},
    {"Smallest", -2147483648.0, INT_MIN},
    {"JustAboveOnePastSmallest", -2147483648.75, INT_MIN},
    {"PastSmallest", -1e12, INT_MIN},
    {"Infinity", HUGE_VAL, INT_MAX},
    {"NegativeInfinity", -HUGE_VAL, INT_MIN},
    {"NotANumber", NAN, 0},
};

class NumbersTruncateTest : public testing::TestWithParam<TruncateCase> {};

TEST_P(NumbersTruncateTest, CutsTowardZeroWithinTheIntRange)
{
    EXPECT_EQ(truncateToInt(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, NumbersTruncateTest, testing::ValuesIn(kTruncateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NumbersTest, ClampToIntHoldsBothLimits)
{
    EXPECT_EQ(clampToInt(9999999999LL), INT_MAX);
    EXPECT_EQ(clampToInt(-9999999999LL), INT_MIN);
    EXPECT_EQ(clampToInt(-1), -1);
}

TEST(NumbersTest, SaturatingArithmeticStopsAtTheSixtyFourBitLimits)
{
    // Signed overflow is undefined in C++, so a saturating helper cannot compute first and inspect
    // the result afterwards.
    EXPECT_EQ(saturatingAdd(INT64_MAX, 1), INT64_MAX);
    EXPECT_EQ(saturatingAdd(INT64_MIN, -1), INT64_MIN);
    EXPECT_EQ(saturatingAdd(-5, 3), -2);
    EXPECT_EQ(saturatingSubtract(INT64_MIN, 1), INT64_MIN);
    // The true result is 2^63, one more than INT64_MAX; multiplying INT64_MIN by -1 below meets
    // the same limit.
    EXPECT_EQ(saturatingSubtract(0, INT64_MIN), INT64_MAX);
    EXPECT_EQ(saturatingSubtract(7, 9), -2);
    EXPECT_EQ(saturatingMultiply(INT64_MAX / 2, 3), INT64_MAX);
    EXPECT_EQ(saturatingMultiply(INT64_MIN, -1), INT64_MAX);
    // Factors of opposite sign overflow downward, so the lower limit is the answer.
    EXPECT_EQ(saturatingMultiply(INT64_MAX, -2), INT64_MIN);
    // Far beyond an int but well inside 64 bits, so the product is exact.
    EXPECT_EQ(saturatingMultiply(9999999999LL, 1000), 9999999999000LL);
}

}  // namespace
