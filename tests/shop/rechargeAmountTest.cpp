/*
 * Runs `rechargeAmountOf` over a table of texts and compares each result with the expected number:
 * digit strings up to 214748364 come back as their value, and the other texts give 0.
 */
#include "shop/rechargeAmount.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct AmountCase {
    const char* name;
    const char* text;
    int expected;
};

// An expected 0 covers a refused text as well as the text "0", so a caller cannot tell the two
// apart.
const AmountCase kAmountCases[] = {
    {"Plain", "12", 12},
    {"LeadingZeros", "007", 7},
    {"Largest", "214748364", 214748364},
    {"OnePastTheLargest", "214748365", 0},
    {"FarTooLarge", "99999999999999999999", 0},
    {"Empty", "", 0},
    {"Zero", "0", 0},
    {"Negative", "-5", 0},
    {"PlusSign", "+5", 0},
    {"TrailingLetters", "12abc", 0},
    {"Blanks", " 12", 0},
    {"Decimal", "1.5", 0},
};

class RechargeAmountTest : public testing::TestWithParam<AmountCase> {};

TEST_P(RechargeAmountTest, OnlyDigitsWithinTheBoundMakeAnAmount)
{
    EXPECT_EQ(rechargeAmountOf(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, RechargeAmountTest, testing::ValuesIn(kAmountCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
