/*
 * Checks the chat text helpers: cutting tagged text into coloured runs, reading hex colours,
 * formatting a time and breaking text into label lines. getHTMLColorTags fills two parallel lists,
 * and createChatLogLabel moves the caller's x and y on to where the text ended. The tag and hex
 * tests run without a Harness, while the time and label fixtures hold one; the time test uses it
 * to shift the clock's UTC offset.
 */
#include "social/chatColorTags.h"

#include "support/Harness.h"

#include "engine/base/Array.h"
#include "engine/scene/LabelTTF.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// A table row prints as its name when a parameterized test fails.
template <class Row>
auto operator<<(std::ostream& out, const Row& row) -> decltype(row.name, out)
{
    return out << row.name;
}

using engine::Color3B;

// Differs from the black that convertFromHexString returns for refused digits, so a row can tell a
// fall back to the base colour from a failed conversion that slipped through.
const Color3B kBase(1, 2, 3);
const Color3B kRed(255, 0, 0);

// Entry i of colours belongs to entry i of pieces, so both lists in a row have the same length.
struct TagCase {
    const char* name;
    const char* text;
    std::vector<Color3B> colours;
    std::vector<std::string> pieces;
};

// Empty runs are kept inside a font tag but not between tags: EmptyFontText expects "" paired with
// red, while TwoTagsInARow expects two runs and nothing for the gap between them.
const TagCase kTagCases[] = {
    {"PlainText", "hello", {kBase}, {"hello"}},
    {"EmptyText", "", {}, {}},
    {"OneFontTag", "a<font color='#FF0000'>b</font>c", {kBase, kRed, kBase}, {"a", "b", "c"}},
    {"LowerCaseDigits", "<font color='#0a0B0c'>x</font>", {Color3B(10, 11, 12)}, {"x"}},
    {"TwoTagsInARow", "<font color='#00FF00'>g</font><font color='#0000FF'>b</font>",
     {Color3B(0, 255, 0), Color3B(0, 0, 255)}, {"g", "b"}},
    // A colour that is not a quote, "#" and six hex digits gives the base colour, still paired.
    {"ShortColour", "<font color='#FF00'>x</font>", {kBase}, {"x"}},
    {"NoHash", "<font color='FF0000'>x</font>", {kBase}, {"x"}},
    {"NotHex", "<font color='#GG0000'>x</font>", {kBase}, {"x"}},
    {"DoubleQuotes", "<font color=\"#FF0000\">x</font>", {kBase}, {"x"}},
    {"QuoteAtTheTagsEnd", "<font color='>x</font>", {kBase}, {"x"}},
    {"OtherTagIsRemovedItsTextKept", "a<b>c", {kBase, kBase}, {"a", "c"}},
    {"OpenAngleWithoutCloseIsText", "a<b", {kBase}, {"a<b"}},
    {"CloseAngleBeforeTheTag", "1>2<font color='#FF0000'>r</font>", {kBase, kRed}, {"1>2", "r"}},
    {"UnclosedFontKeepsItsText", "<font color='#FF0000'>rest", {kRed}, {"rest"}},
    {"EmptyFontText", "<font color='#FF0000'></font>z", {kRed, kBase}, {"", "z"}},
};

class ChatColorTagsTest : public testing::TestWithParam<TagCase> {};

TEST_P(ChatColorTagsTest, CutsTheTextIntoPairedRuns)
{
    std::vector<Color3B> colours;
    std::vector<std::string> pieces;
    getHTMLColorTags(GetParam().text, colours, pieces, kBase);
    EXPECT_EQ(colours, GetParam().colours);
    EXPECT_EQ(pieces, GetParam().pieces);
}

INSTANTIATE_TEST_SUITE_P(Texts, ChatColorTagsTest, testing::ValuesIn(kTagCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChatColorTagsHexTest, ReadsSixDigitsAndRefusesTheRest)
{
    EXPECT_EQ(convertFromHexString("12AbfF"), Color3B(0x12, 0xAB, 0xFF));
    // Five digits, or six characters with one that is not hex, give black, so the result alone
    // does not tell refused input from a real black.
    EXPECT_EQ(convertFromHexString("12345"), Color3B(0, 0, 0));
    EXPECT_EQ(convertFromHexString("12345z"), Color3B(0, 0, 0));
    EXPECT_EQ(hexCharToInt('9'), 9);
    EXPECT_EQ(hexCharToInt('f'), 15);
    EXPECT_EQ(hexCharToInt('G'), -1);
}

class ChatTimeTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(ChatTimeTest, ShowsTheLocalHourAndMinute)
{
    // 1400000000 is 2014-05-13 16:53:20 UTC.
    EXPECT_EQ(stringFromTime(1400000000), "16:53");
    // The offset is in seconds. Eight hours after 16:53 is 24:53, which must wrap to 00:53.
    harness_.clock().setUtcOffset(8 * 3600);
    EXPECT_EQ(stringFromTime(1400000000), "00:53");
    EXPECT_EQ(stringFromTime(0), "08:00");
}

class ChatLogLabelTest : public testing::Test {
protected:
    // The cast is unchecked, so the array must hold nothing but LabelTTF objects.
    std::vector<std::string> texts(engine::Array* labels)
    {
        std::vector<std::string> out;
        for (engine::Object* object : *labels) out.push_back(static_cast<engine::LabelTTF*>(object)->getString());
        return out;
    }
    support::Harness harness_;
};

TEST_F(ChatLogLabelTest, BreaksLinesAtTheWidthByWholeCharacters)
{
    // Wide characters are 17 wide, ASCII 8.5: with x = 10 the first line closes when
    // 10 + width reaches 40 + 10.
    int x = 10;
    int y = 0;
    // Trace: after two wide characters 10 + 34 = 44 is still below 50, and the third gives 61, so
    // it stays on the first line and closes it. The second line holds 17 + 8.5 + 8.5 = 34.
    engine::Array* labels = createChatLogLabel(x, y, "你好世界ab", Color3B(9, 9, 9), engine::Size(40, 100));
    EXPECT_EQ(texts(labels), (std::vector<std::string>{"你好世", "界ab"}));
    // One break moves y by one line of 23; the last line, still open, adds nothing.
    EXPECT_EQ(y, 23);
    EXPECT_EQ(x, 10 + 34);
    auto* second = static_cast<engine::LabelTTF*>(labels->objectAtIndex(1));
    // y counts down from the top of the 100 high area, so the second line sits at 77 and starts
    // again at the x passed in.
    EXPECT_EQ(second->getPosition(), engine::Point(10, 100 - 23));
    EXPECT_EQ(second->getColor(), Color3B(9, 9, 9));
}

TEST_F(ChatLogLabelTest, StepsOverFourByteCharactersAndCutBytes)
{
    int x = 0;
    int y = 0;
    // An emoji (4 bytes), then a lead byte of three whose text ends after one.
    engine::Array* labels = createChatLogLabel(x, y, "\xF0\x9F\x98\x81z\xE4", Color3B(), engine::Size(500, 100));
    // The lone lead byte is kept as it came, and reading must stop at the end of the text although
    // that byte announces two more.
    EXPECT_EQ(texts(labels), (std::vector<std::string>{"\xF0\x9F\x98\x81z\xE4"}));
    EXPECT_EQ(y, 0);
}

}  // namespace
