/*
 * Checks how engine::String reads numbers and truth values from its text, and how it formats,
 * measures and compares. A table of texts drives the reading checks, one test per row; the other
 * tests stand alone.
 */
#include "engine/base/String.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

struct ReadingCase {
    const char* name;
    const char* text;
    int intValue;
    // Also the source of the expected floatValue(), by a cast to float.
    double doubleValue;
    bool boolValue;
};

// intValue follows a 64-bit reading that clamps and then keeps the low 32 bits: 4294967297 is 2^32
// + 1 and gives 1; twenty nines clamp to 2^63 - 1, whose low bits are all ones, so -1; their
// negative clamps to -2^63 and gives 0. For boolValue the empty text, "0" and "false" are false by
// exact match, so " 0", "0.0" and "FALSE" are true.
const ReadingCase kReadingCases[] = {
    {"Empty", "", 0, 0, false},
    {"Zero", "0", 0, 0, false},
    {"FalseWord", "false", 0, 0, false},
    {"UpperFalseIsTrue", "FALSE", 0, 0, true},
    {"NoIsTrue", "no", 0, 0, true},
    {"ZeroPointZeroIsTrue", "0.0", 0, 0, true},
    {"SpaceZeroIsTrue", " 0", 0, 0, true},
    {"Plain", "42", 42, 42, true},
    {"LeadingBlanksAndSign", "  -17abc", -17, -17, true},
    {"PlusSign", "+8", 8, 8, true},
    {"StopsAtDot", "3.75", 3, 3.75, true},
    {"TrailingGarbage", "12px", 12, 12, true},
    {"NoDigits", "abc", 0, 0, true},
    {"Exponent", "1e3", 1, 1000, true},
    {"BeyondThirtyTwoBitsKeepsLowBits", "4294967297", 1, 4294967297.0, true},
    {"SaturatesAtSixtyFourBits", "99999999999999999999", -1, 1e20, true},
    {"NegativeSaturation", "-99999999999999999999", 0, -1e20, true},
    {"LargestSixtyFourBitValue", "9223372036854775807", -1, 9223372036854775807.0, true},
    {"OnePastTheLargestSaturates", "9223372036854775808", -1, 9223372036854775808.0, true},
    {"SmallestSixtyFourBitValue", "-9223372036854775808", 0, -9223372036854775808.0, true},
    {"NegativeLowBits", "-4294967297", -1, -4294967297.0, true},
    {"EveryBlankBeforeTheDigits", "\t\n\v\f\r 7", 7, 7, true},
    {"SignWithoutDigits", "-", 0, 0, true},
    {"TwoSigns", "+-3", 0, 0, true},
};

class StringReadingTest : public testing::TestWithParam<ReadingCase> {
protected:
    support::Harness harness_;
};

TEST_P(StringReadingTest, ReadsNumbersAndTruthFromText)
{
    const ReadingCase& row = GetParam();
    engine::String* text = engine::String::create(row.text);
    EXPECT_EQ(text->intValue(), row.intValue);
    EXPECT_DOUBLE_EQ(text->doubleValue(), row.doubleValue);
    EXPECT_FLOAT_EQ(text->floatValue(), static_cast<float>(row.doubleValue));
    EXPECT_EQ(text->boolValue(), row.boolValue);
}

// Rows print as their names in test output.
void PrintTo(const ReadingCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Texts, StringReadingTest, testing::ValuesIn(kReadingCases),
                         [](const auto& info) { return std::string(info.param.name); });

class StringTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(StringTest, FormatsInTheCLocale)
{
    EXPECT_STREQ(engine::String::createWithFormat("%.2d:%.2d", 5, 7)->getCString(), "05:07");
    // 2.25 is exact in binary and lies halfway, so it rounds to the even digit: 2.2 and not 2.3.
    EXPECT_STREQ(engine::String::createWithFormat("%.1f", 2.25)->getCString(), "2.2");
    EXPECT_STREQ(engine::String::createWithFormat("%02x", 10)->getCString(), "0a");
}

TEST_F(StringTest, LengthCountsBytes)
{
    // Two characters of three UTF-8 bytes each.
    EXPECT_EQ(engine::String::create("你好")->length(), 6u);
}

TEST_F(StringTest, EqualityIsByBytesAndOnlyWithStrings)
{
    engine::String* a = engine::String::create("x");
    EXPECT_TRUE(a->isEqual(engine::String::create("x")));
    EXPECT_FALSE(a->isEqual(engine::String::create("y")));
    // Null is accepted and compares as unequal.
    EXPECT_FALSE(a->isEqual(nullptr));
    EXPECT_LT(a->compare("y"), 0);
}

}  // namespace
