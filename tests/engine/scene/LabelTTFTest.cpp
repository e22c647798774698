/*
 * Pins down how a text label gets its size from its text, font size and box, and when it measures
 * again. A table of hand-worked rows drives one parameterised test, which builds a label for each
 * row and compares the label's size and its texture's with the row. The tests after it change a
 * living label through its setters, through holds on rendering and by initialising it again, and
 * read the size between steps. The order of those calls is the point of several tests: an explicit
 * content size lasts only until the next render, and held changes take effect at the last release
 * or when the texture is asked for.
 */
#include "engine/scene/LabelTTF.h"

#include "engine/scene/Texture2D.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::LabelTTF;
using engine::Size;

// The inputs of one LabelTTF::create call and the size that both the label and its texture must
// then have.
struct MeasureCase {
    const char* name;
    // Measured by character, not by byte: "你好" is six bytes of UTF-8 but two wide glyphs, so at
    // size 20 it is 2 × 20 = 40 wide. Bytes that are not valid UTF-8 make the whole text measure 0
    // by 0, including any good characters before them.
    const char* text;
    // Rounding shows at odd sizes: at 15 the text "a" is 7.5 by 18.75 and comes out as 8 by 19.
    float size;
    // A 0 leaves that axis to be measured. With {30, 0} and size 20, "ab " fills the line exactly,
    // "c" would pass 30 and starts a second line, so the height is 2 × 25 = 50. The width is then
    // the one given, not the widest line, and is not rounded: 25.5 stays 25.5.
    Size dimensions;
    // Text that renders nothing expects {0, 0} even where the row asks for a fixed box of 100 by
    // 40.
    Size expected;
};

// Worked out by hand: ASCII advances 0.5 × size, anything else 1.0 × size, a line is
// 1.25 × size high, measured values round up.
const MeasureCase kMeasureCases[] = {
    // Natural size.
    {"Empty", "", 20, {0, 0}, {0, 0}},
    {"Ascii", "ab", 20, {0, 0}, {20, 25}},
    {"WideGlyphs", "你好", 20, {0, 0}, {40, 25}},
    {"MixedWidths", "Lv.10级", 12, {0, 0}, {42, 15}},  // 5 × 6 + 12
    {"FullWidthPunctuation", "，", 10, {0, 0}, {10, 13}},
    {"Emoji", "😀", 16, {0, 0}, {16, 20}},
    {"NewlineAddsALine", "a\nbc", 20, {0, 0}, {20, 50}},
    {"TrailingNewlineCountsALine", "ab\n", 20, {0, 0}, {20, 50}},
    {"OnlyANewline", "\n", 10, {0, 0}, {0, 25}},
    {"RoundsUpToWholePixels", "a", 15, {0, 0}, {8, 19}},
    {"RoundsUpOddSizes", "abc", 17, {0, 0}, {26, 22}},
    // Wrapping at w.
    {"WrapsAfterTheLastSpace", "ab cd", 20, {30, 0}, {30, 50}},
    {"WrapsWideGlyphsBeforeTheOneThatPasses", "你好世界", 20, {50, 0}, {50, 50}},
    {"SpaceThatWouldPassEndsTheLine", "abc def", 20, {30, 0}, {30, 50}},
    {"WordLongerThanTheLineBreaksInside", "abcdefg", 20, {30, 0}, {30, 75}},
    {"GlyphWiderThanTheBoxKeepsALine", "你", 20, {10, 0}, {10, 25}},
    {"WrapsEachParagraph", "ab cd\nef", 20, {30, 0}, {30, 75}},
    {"SpaceBeforeWideGlyphs", "ab 你好", 20, {40, 0}, {40, 50}},
    {"FractionalWidthKeptAsGiven", "abc", 20, {25.5f, 0}, {25.5f, 50}},
    {"ExactFitDoesNotWrap", "abc", 20, {30, 0}, {30, 25}},
    // Fixed boxes.
    {"FixedBox", "anything at all", 20, {100, 40}, {100, 40}},
    {"FixedHeightOnly", "ab", 20, {0, 40}, {20, 40}},
    // Text that cannot be rendered.
    {"InvalidUtf8", "ab\xff", 20, {0, 0}, {0, 0}},
    {"TruncatedSequence", "\xe4\xbd", 20, {0, 0}, {0, 0}},
    {"InvalidUtf8InAFixedBox", "\xc0\xaf", 20, {100, 40}, {0, 0}},
    {"EmptyInAFixedBox", "", 20, {100, 40}, {0, 0}},
};

// gtest builds a new fixture for each row, so no row sees labels or engine state left by another.
class LabelTTFMeasureTest : public testing::TestWithParam<MeasureCase> {
protected:
    support::Harness harness_;
};

TEST_P(LabelTTFMeasureTest, SizeFollowsTheTextMetricRule)
{
    const MeasureCase& c = GetParam();
    LabelTTF* label = LabelTTF::create(c.text, "Helvetica", c.size, c.dimensions, engine::TextAlignment::Left);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), c.expected);
    // Rows that render nothing still expect a texture, one of size 0 by 0.
    EXPECT_EQ(label->getTexture()->getContentSize(), c.expected);
}

// Rows print as their names in test output.
void PrintTo(const MeasureCase& row, std::ostream* out)
{
    *out << row.name;
}

// gtest makes these names part of the test names, so a row's name must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, LabelTTFMeasureTest, testing::ValuesIn(kMeasureCases),
                         [](const auto& info) { return std::string(info.param.name); });

class LabelTTFTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(LabelTTFTest, CreateWithoutArgumentsIsAnEmptyTwelvePointHelveticaLabel)
{
    LabelTTF* label = LabelTTF::create();
    EXPECT_EQ(label->getString(), "");
    EXPECT_EQ(label->getFontName(), "Helvetica");
    EXPECT_EQ(label->getFontSize(), 12);
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
}

TEST_F(LabelTTFTest, AnyFontNameIsKeptAndMeasuresTheSame)
{
    // The metric rule has no term for the font, so whatever the name, "ab" is 2 × 10 by 25, and
    // the name is given back unchanged.
    for (const char* font : {"Helvetica-Bold", "MarkerFelt-Thin", "Helvetice-Bold", "HelveticaBold", ""}) {
        // The loop runs the same checks for each font, so a failure needs the trace to tell which
        // one it was.
        SCOPED_TRACE(font);
        LabelTTF* label = LabelTTF::create("ab", font, 20);
        EXPECT_EQ(label->getFontName(), font);
        EXPECT_EQ(label->getContentSize(), Size(20, 25));
    }
}

TEST_F(LabelTTFTest, EveryChangeRendersAgain)
{
    LabelTTF* label = LabelTTF::create("ab", "Helvetica", 20);
    label->setString("abcd");
    EXPECT_EQ(label->getContentSize(), Size(40, 25));
    label->setFontSize(10);
    // Four glyphs of 5 make 20, and one line of 12.5 rounds up to 13.
    EXPECT_EQ(label->getContentSize(), Size(20, 13));
    label->setDimensions(Size(10, 0));
    // The height is rounded after the lines are added up: 2 × 12.5 = 25, where rounding each line
    // first would give 26.
    EXPECT_EQ(label->getContentSize(), Size(10, 25));  // "ab" and "cd"
    label->setDimensions(Size(0, 0));
    label->setFontName("MarkerFelt-Thin");
    EXPECT_EQ(label->getContentSize(), Size(20, 13));
}

TEST_F(LabelTTFTest, AlignmentChangeRestoresTheRenderedSize)
{
    LabelTTF* label = LabelTTF::create("ab", "Helvetica", 20);
    // A size that no render of "ab" could give, so that reading 20 by 25 afterwards proves a new
    // render took place.
    label->setContentSize(Size(0, 30));
    label->setVerticalAlignment(engine::VerticalTextAlignment::Center);
    EXPECT_EQ(label->getContentSize(), Size(20, 25));
    // Spoiled a second time, because the vertical change has already restored the size and would
    // hide a horizontal one that did nothing.
    label->setContentSize(Size(0, 30));
    label->setHorizontalAlignment(engine::TextAlignment::Right);
    EXPECT_EQ(label->getContentSize(), Size(20, 25));
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextAlignment::Right);
    EXPECT_EQ(label->getVerticalAlignment(), engine::VerticalTextAlignment::Center);
}

TEST_F(LabelTTFTest, TextureSizeTellsWhetherTheTextRenders)
{
    LabelTTF* label = LabelTTF::create("确定", "", 24);
    engine::Texture2D* texture = label->getTexture();
    EXPECT_EQ(texture->getContentSize(), Size(48, 30));
    EXPECT_EQ(texture->getPixelsWide(), 48u);
    label->setString("\xe7\xa1");  // the first character cut in half
    // The label updates its texture in place, so a pointer taken before the text changed still
    // sees the new size.
    EXPECT_EQ(label->getTexture(), texture);
    EXPECT_EQ(texture->getContentSize(), Size(0, 0));
}

TEST_F(LabelTTFTest, TextureFirstAskedForAfterChangesHasTheLastRenderedSize)
{
    LabelTTF* label = LabelTTF::create("确定", "", 24);
    label->setString("\xe7\xa1");
    label->setString("胜利");
    label->setFontSize(12);
    // Nothing asked for a texture until now, so it must come out right after one failed render and
    // two good ones: 2 × 12 by 1.25 × 12.
    engine::Texture2D* texture = label->getTexture();
    EXPECT_EQ(texture->getContentSize(), Size(24, 15));
    EXPECT_EQ(texture->getPixelsWide(), 24u);
    EXPECT_EQ(texture->getPixelsHigh(), 15u);
    EXPECT_EQ(label->getContentSize(), Size(24, 15));
}

TEST_F(LabelTTFTest, HeldLabelMeasuresOnceAtTheLastRelease)
{
    LabelTTF* label = LabelTTF::create("ab", "Helvetica", 20);
    label->holdRender();
    // Holds are counted: two of them need two releases, and the first release below changes
    // nothing.
    label->holdRender();
    label->setString("abcd");
    label->setFontSize(10);
    EXPECT_EQ(label->getContentSize(), Size(20, 25));  // as before the hold
    label->releaseRender();
    EXPECT_EQ(label->getContentSize(), Size(20, 25));
    label->releaseRender();
    EXPECT_EQ(label->getContentSize(), Size(20, 13));
    label->releaseRender();  // no hold left: nothing happens
    EXPECT_EQ(label->getContentSize(), Size(20, 13));
}

// What a held change is followed by comes out as it would have without the hold.
TEST_F(LabelTTFTest, ContentSizeOrTextureAskedForWhileHeldSeesTheChangesBefore)
{
    LabelTTF* label = LabelTTF::create("ab", "Helvetica", 20);
    label->holdRender();
    label->setString("abcd");
    label->setContentSize(Size(5, 5));  // after the text: the size given wins
    label->releaseRender();
    // The explicit size must settle the held text first. Were that left to the release, the render
    // would replace 5 by 5 with 40 by 25.
    EXPECT_EQ(label->getContentSize(), Size(5, 5));

    label->holdRender();
    label->setFontSize(10);
    // Asking for the texture renders at once, hold or no hold, and the label's own size follows: 4
    // × 5 by 12.5 rounded up.
    EXPECT_EQ(label->getTexture()->getContentSize(), Size(20, 13));
    EXPECT_EQ(label->getContentSize(), Size(20, 13));
    label->releaseRender();
    EXPECT_EQ(label->getContentSize(), Size(20, 13));
}

TEST_F(LabelTTFTest, ReinitialisingWithAnEmptyTextEmptiesTheLabel)
{
    LabelTTF* label = LabelTTF::create("胜利", "Helvetica", 20);
    label->initWithString("", "Helvetica", 20);
    EXPECT_EQ(label->getString(), "");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
}

TEST_F(LabelTTFTest, DumpShowsTextAndFont)
{
    LabelTTF* label = LabelTTF::create("ab", "Helvetica-Bold", 18);
    // Wrapped in a string so that the characters are compared, not two pointers.
    EXPECT_EQ(label->getClassName(), std::string("LabelTTF"));
    EXPECT_EQ(label->describeForDump(), "text=\"ab\" font=\"Helvetica-Bold\" fontSize=18");
}

}  // namespace
