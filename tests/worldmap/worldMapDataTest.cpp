/*
 * Checks that sharePercent drops any part of a percent, holds the result within 0 to 100, and does
 * not lose a percent to binary rounding.
 */
#include "worldmap/worldMapData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ShareCase {
    const char* name;
    double fraction;
    int percent;
};

// 1e10 times 100 does not fit a 32-bit int, so the limit has to come before the conversion.
const ShareCase kShareCases[] = {
    {"BinaryErrorBelowTheWholePercent", 0.29, 29},  // 0.29 x 100 is 28.999999999999996
    {"AnotherBinaryError", 0.57, 57},               // 56.99999999999999
    {"FractionOfAPercentIsDropped", 0.456, 45},
    {"Nothing", 0, 0},
    {"Whole", 1, 100},
    {"PastWholeShowsWhole", 1e10, 100},
    {"NegativeShowsNothing", -1, 0},
};

class sharePercentTest : public testing::TestWithParam<ShareCase> {};

TEST_P(sharePercentTest, AShareShowsItsWholePercent)
{
    EXPECT_EQ(sharePercent(GetParam().fraction), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(Shares, sharePercentTest, testing::ValuesIn(kShareCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
