/*
 * Checks how marked-up text becomes coloured runs, what remains once the tags are gone, and how
 * large the label measures. A table of markup strings goes through one parameterised test, and two
 * further tests cover measuring and the label's own colour. A colour tag holds eight hex digits,
 * and text outside tags takes the label's colour, white at first.
 */
#include "engine/scene/RichLabel.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Color4B;
using engine::RichLabel;
using engine::RichRun;
using engine::Size;

const Color4B kWhite(255, 255, 255, 255);
const Color4B kRed(255, 0, 0, 255);
// The tag writes 8000ff00 with alpha first: 80 hex is 128, then red 0, green 255, blue 0. Color4B
// takes the alpha last.
const Color4B kHalfGreen(0, 255, 0, 128);

// The original markup needs no field for itself as an expected value, since getString must return
// it unchanged.
struct RunCase {
    const char* name;
    const char* markup;
    std::vector<RichRun> runs;
    const char* plain;
};

// Backslashes are doubled for C++: "a\\\\b" reaches the parser with two and yields one. A tag that
// does not parse stays in the text whole, as with ff00, which has four digits instead of eight.
// Adjacent plain text forms a single run, and a run without text is dropped.
const RunCase kRunCases[] = {
    {"PlainText", "abc", {{kWhite, "abc"}}, "abc"},
    {"Empty", "", {}, ""},
    {"OneRun", "[color=ffff0000]red[/color]", {{kRed, "red"}}, "red"},
    {"AlphaComesFirst", "[color=8000ff00]g[/color]", {{kHalfGreen, "g"}}, "g"},
    {"UpperCaseHex", "[color=FFFF0000]r[/color]", {{kRed, "r"}}, "r"},
    {"TextAroundARun", "a[color=ffff0000]b[/color]c", {{kWhite, "a"}, {kRed, "b"}, {kWhite, "c"}}, "abc"},
    {"EscapedBracketsInsideARun", "[color=ffff0000]\\[5\\][/color]", {{kRed, "[5]"}}, "[5]"},
    {"EscapedBracketsOutside", "\\[x\\]", {{kWhite, "[x]"}}, "[x]"},
    {"OtherBackslashesStay", "a\\b", {{kWhite, "a\\b"}}, "a\\b"},
    {"EscapedBackslash", "a\\\\b", {{kWhite, "a\\b"}}, "a\\b"},
    {"EscapedBackslashBeforeACloseTag", "[color=ffff0000]x\\\\[/color]y", {{kRed, "x\\"}, {kWhite, "y"}}, "x\\y"},
    {"OpenRunEndsWithTheText", "[color=ffff0000]open", {{kRed, "open"}}, "open"},
    {"NewTagClosesTheOpenRun", "[color=ffff0000]a[color=8000ff00]b[/color]", {{kRed, "a"}, {kHalfGreen, "b"}}, "ab"},
    {"MalformedTagIsText", "[color=ff00]x", {{kWhite, "[color=ff00]x"}}, "[color=ff00]x"},
    {"NonHexTagIsText", "[color=ffzz0000]x", {{kWhite, "[color=ffzz0000]x"}}, "[color=ffzz0000]x"},
    {"StrayCloseTagIsText", "a[/color]", {{kWhite, "a[/color]"}}, "a[/color]"},
    {"EmptyRunsAreLeftOut", "[color=ffff0000][/color]b", {{kWhite, "b"}}, "b"},
    {"Chinese", "[color=ffff0000]张飞[/color]：出战", {{kRed, "张飞"}, {kWhite, "：出战"}}, "张飞：出战"},
};

class RichLabelRunsTest : public testing::TestWithParam<RunCase> {
protected:
    support::Harness harness_;
};

TEST_P(RichLabelRunsTest, ParsesColourRuns)
{
    const RunCase& c = GetParam();
    RichLabel* label = RichLabel::create(c.markup, "Helvetica", 17);
    // Compares the whole list, so an extra empty run or a run split in two fails as much as a
    // wrong colour.
    EXPECT_EQ(label->getRuns(), c.runs);
    EXPECT_EQ(label->getPlainText(), c.plain);
    EXPECT_EQ(label->getString(), c.markup);
}

// Rows print as their names in test output.
void PrintTo(const RunCase& row, std::ostream* out)
{
    *out << row.name;
}

// The row name becomes part of the test name, so it must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Markup, RichLabelRunsTest, testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

class RichLabelTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(RichLabelTest, SizeIsMeasuredWithoutTheMarkup)
{
    RichLabel* label = RichLabel::create("[color=ffff0000]ab[/color]你", "Helvetica", 20);
    // The three visible characters measure 40 wide on one line of 25; counting the tag's
    // characters would make the label wider.
    EXPECT_EQ(label->getContentSize(), Size(40, 25));
    // Dimensions above zero are taken as they are, even where the text needs less room.
    label->setDimensions(Size(175, 30));
    EXPECT_EQ(label->getContentSize(), Size(175, 30));
    // A height of 0 leaves the height to the text: 40 does not fit into 30, so it wraps into two
    // lines, 2 × 25 = 50.
    label->setDimensions(Size(30, 0));
    EXPECT_EQ(label->getContentSize(), Size(30, 50));  // "ab", then "你"
}

TEST_F(RichLabelTest, TextOutsideRunsTakesTheLabelColour)
{
    RichLabel* label = RichLabel::create("a[color=ffff0000]b[/color]", "Helvetica", 20, Size(175, 30),
                                         engine::TextAlignment::Center);
    label->setColor(engine::Color3B(1, 2, 3));
    // The colour set after parsing reaches only the untagged "a"; the tagged "b" stays red.
    EXPECT_EQ(label->getRuns(), (std::vector<RichRun>{{Color4B(1, 2, 3, 255), "a"}, {kRed, "b"}}));
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextAlignment::Center);
}

}  // namespace
