/*
 * Checks that ids are accepted only as plain decimal digits within the range of int. plainIdOf
 * reports acceptance and writes the number through a pointer, while plainIdText returns the id as
 * fresh text, or null with a log line.
 */
#include "framework/plainIds.h"

#include "engine/base/String.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PlainIdCase {
    const char* label;
    std::string text;
    bool plain;
    int value;
};

// 2147483647 is the largest 32-bit int; one more is refused, not wrapped to a negative number.
// Signs and spaces are refused even where a number follows.
const PlainIdCase kPlainIdCases[] = {
    {"Digits", "12", true, 12},
    {"Zero", "0", true, 0},
    {"LeadingZeros", "007", true, 7},
    {"LargestInteger", "2147483647", true, 2147483647},
    {"PastTheLargestInteger", "2147483648", false, 0},
    {"ElevenDigits", "99999999999", false, 0},
    {"Empty", "", false, 0},
    {"Negative", "-5", false, 0},
    {"Plus", "+5", false, 0},
    {"Space", " 5", false, 0},
    {"MoreParameters", "12&x=1", false, 0},
    {"PairOfIds", "1:12", false, 0},
    {"Fraction", "1.5", false, 0},
};

class PlainIdTest : public testing::TestWithParam<PlainIdCase> {};

TEST_P(PlainIdTest, OnlyDecimalDigitsOfAnIntegerPass)
{
    int value = -1;
    EXPECT_EQ(plainIdOf(GetParam().text, &value), GetParam().plain);
    // The value counts only for accepted texts; the 0 in refused rows is a filler that is not
    // compared.
    if (GetParam().plain) { EXPECT_EQ(value, GetParam().value); }
}

INSTANTIATE_TEST_SUITE_P(Texts, PlainIdTest, testing::ValuesIn(kPlainIdCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(PlainIdTextTest, AnIdIsWrittenAgainAndAnyOtherTextIsRefusedWithOneLine)
{
    support::Harness harness;
    engine::String* written = plainIdText(engine::String::create("0042"), "general id");
    ASSERT_NE(written, nullptr);
    // The id is written from its number and not copied, so "0042" loses its leading zeros.
    EXPECT_EQ(written->getString(), "42");
    // Drops what was logged so far, so the two lines counted below belong to the two refusals, one
    // of them for null.
    harness.clearLog();
    EXPECT_EQ(plainIdText(engine::String::create("1:12&x=1"), "general id"), nullptr);
    EXPECT_EQ(plainIdText(nullptr, "general id"), nullptr);
    EXPECT_EQ(harness.logLines().size(), 2u);
    EXPECT_TRUE(harness.logged("ids: general id is not a plain integer, nothing sent (1:12&x=1)"));
}

}  // namespace
