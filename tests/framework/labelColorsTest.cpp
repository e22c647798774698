/*
 * Pins the colours that label numbers map to, mainly at the edges where one colour gives way to
 * the next. baoshiColor, itemTypeColor and RenwuColor share a signature, so one table and one
 * parameterized test cover them through a function pointer. labelSchemeColor writes through a
 * pointer and reports whether it did, so it has a test of its own.
 */
#include "framework/labelColors.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using engine::Color3B;

// Written out here instead of being taken from the tested code, so a changed table shows as a
// failure. Gem and grade rows share the green, red and purple; grade 4 expects (233, 134, 47),
// which is near kOrange but not equal to it.
const Color3B kGreen(97, 211, 135);
const Color3B kOrange(241, 160, 15);
const Color3B kRed(221, 77, 91);
const Color3B kPurple(232, 77, 172);
const Color3B kWhite(255, 255, 255);

struct ColorCase {
    const char* name;
    // Any function from int to Color3B fits, so a further table needs rows but no new test.
    Color3B (*colorOf)(int);
    int value;
    Color3B expected;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of ColorCase;
// without it a row would be printed as raw bytes.
void PrintTo(const ColorCase& c, std::ostream* os)
{
    *os << c.name;
}

// The gem rows sit on both sides of each step: green up to 8, orange from 9 to 12, red from 13 to
// 16, purple at 17.
const ColorCase kColorCases[] = {
    // Gem levels.
    {"GemLevelNegativeIsGreen", baoshiColor, -3, kGreen},
    {"GemLevel0IsGreen", baoshiColor, 0, kGreen},
    {"GemLevel8IsGreen", baoshiColor, 8, kGreen},
    {"GemLevel9IsOrange", baoshiColor, 9, kOrange},
    {"GemLevel12IsOrange", baoshiColor, 12, kOrange},
    {"GemLevel13IsRed", baoshiColor, 13, kRed},
    {"GemLevel16IsRed", baoshiColor, 16, kRed},
    {"GemLevel17IsPurple", baoshiColor, 17, kPurple},
    // Equipment types.
    {"Type0IsTheDefaultGreen", itemTypeColor, 0, {128, 181, 96}},
    {"Type1IsTheDefaultGreen", itemTypeColor, 1, {128, 181, 96}},
    {"Type2IsTheDefaultGreen", itemTypeColor, 2, {128, 181, 96}},
    {"Type3IsCopper", itemTypeColor, 3, {232, 119, 44}},
    {"Type4IsCopper", itemTypeColor, 4, {232, 119, 44}},
    {"Type5IsTeal", itemTypeColor, 5, {69, 182, 186}},
    {"Type6IsLime", itemTypeColor, 6, {186, 217, 117}},
    {"Type7IsTeal", itemTypeColor, 7, {69, 182, 186}},
    {"Type8IsLime", itemTypeColor, 8, {186, 217, 117}},
    {"Type9IsTheDefaultGreen", itemTypeColor, 9, {128, 181, 96}},
    // Quality grades: grade 4 and the grades outside 2 to 6 differ from the item palette.
    {"Grade0IsWhite", RenwuColor, 0, kWhite},
    {"Grade1IsWhite", RenwuColor, 1, kWhite},
    {"Grade2IsBlue", RenwuColor, 2, {80, 169, 226}},
    {"Grade3IsGreen", RenwuColor, 3, kGreen},
    {"Grade4IsItsOwnOrange", RenwuColor, 4, {233, 134, 47}},
    {"Grade5IsRed", RenwuColor, 5, kRed},
    {"Grade6IsPurple", RenwuColor, 6, kPurple},
    {"Grade7IsWhite", RenwuColor, 7, kWhite},
};

class LabelColorsTest : public testing::TestWithParam<ColorCase> {};

TEST_P(LabelColorsTest, ValueMapsToItsTableColour)
{
    EXPECT_EQ(GetParam().colorOf(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Tables, LabelColorsTest, testing::ValuesIn(kColorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LabelSchemeColorTest, NumberWithoutAFixedColourLeavesTheColourAlone)
{
    // A colour that neither call is expected to produce, so an unwanted write for 5 would show.
    // The same variable is then overwritten for 35.
    Color3B color(1, 2, 3);
    EXPECT_FALSE(labelSchemeColor(5, &color));
    EXPECT_EQ(color, Color3B(1, 2, 3));
    EXPECT_TRUE(labelSchemeColor(35, &color));
    EXPECT_EQ(color, Color3B(2, 225, 255));
}

}  // namespace
