/*
 * Checks the strict UTF-8 test and the rule that turns text and font size into a pixel size. The
 * measuring tests use sizes where rounding matters, so they would notice sums that drift upwards
 * or a change of method for long texts.
 */
#include "engine/scene/textMetrics.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Size;

class TextMetricsTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(TextMetricsTest, Utf8ValidityIsStrict)
{
    struct Case {
        const char* name;
        std::string text;
        bool valid;
    };
    // The text with an embedded NUL is given its length, since a plain literal would end at that
    // byte. In the row with the ASCII follower the literal is split, because "\xe4a" would be read
    // as one longer hex escape.
    const Case cases[] = {
        {"Empty", "", true},
        {"Ascii", "abc", true},
        {"TwoThreeAndFourBytes", "é你😀", true},
        {"LastCodePoint", "\xf4\x8f\xbf\xbf", true},
        {"EmbeddedNul", std::string("a\0b", 3), true},
        {"LoneContinuation", "\x80", false},
        {"OverlongSlash", "\xc0\xaf", false},
        {"OverlongThreeBytes", "\xe0\x80\xaf", false},
        {"Surrogate", "\xed\xa0\x80", false},
        {"PastTheLastCodePoint", "\xf4\x90\x80\x80", false},
        {"CutShort", "\xe4\xbd", false},
        {"LeadFollowedByAscii", "\xe4" "a" "\xa0", false},
        {"FiveByteLead", "\xf8\x88\x80\x80\x80", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::isValidUtf8(c.text), c.valid);
    }
}

TEST_F(TextMetricsTest, NonPositiveSizesMeasureAsNothing)
{
    EXPECT_EQ(engine::measureText("ab", 0), Size(0, 0));
    EXPECT_EQ(engine::measureText("ab", -20), Size(0, 0));
    // Negative dimensions count as "not given".
    EXPECT_EQ(engine::measureText("ab", 20, Size(-5, -5)), Size(20, 25));
}

TEST_F(TextMetricsTest, ManyFractionalAdvancesDoNotGainAPixel)
{
    // 40 ASCII characters at 12.3: exactly 246 wide, 15.375 high.
    EXPECT_EQ(engine::measureText(std::string(40, 'x'), 12.3f), Size(246, 16));
}

TEST_F(TextMetricsTest, LongTextsMeasureAsShortOnesDo)
{
    // Half an em a letter, an em and a quarter a line, at 12.3: however long the text.
    struct Case {
        const char* name;
        std::string text;
        Size size;
    };
    // Sizes round up once, at the end: 64 × 6.15 = 393.6 gives 394, and 65 × 6.15 = 399.75 gives
    // 400. With two lines the longer one sets the width, 70 × 6.15 = 430.5, so 431. Their height
    // is 2 × 15.375 = 30.75, so 31, where rounding line by line would give 32. Broken UTF-8 at the
    // very end still makes the whole text measure as nothing.
    const Case cases[] = {
        {"SixtyFourLetters", std::string(64, 'x'), Size(394, 16)},
        {"SixtyFiveLetters", std::string(65, 'x'), Size(400, 16)},
        {"AHundredLetters", std::string(100, 'x'), Size(615, 16)},
        {"TwoLongLines", std::string(70, 'x') + "\n" + std::string(30, 'x'), Size(431, 31)},
        {"LongAndBrokenAtTheEnd", std::string(100, 'x') + "\xe4\xbd", Size(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::measureText(c.text, 12.3f), c.size);
    }
}

}  // namespace
