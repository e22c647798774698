/*
 * Checks the text helpers for splitting, placeholder filling, replacement, trimming and tag
 * stripping. One table of split rows drives both componentsOfString, which returns an engine
 * array, and split, which appends to a caller's vector, so the two are held to the same pieces.
 * Several helpers edit their argument and return it too, so those tests look at the variable as
 * well as the result. The fixtures hold a Harness, whose log the null text tests read.
 */
#include "core/textHelpers.h"

#include "support/Harness.h"
#include "support/ReplyBuilder.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SplitCase {
    const char* name;
    const char* text;
    const char* separator;
    std::vector<std::string> expected;
};

// A text holding n separators gives n + 1 pieces: "a,b," has two commas and so three pieces, the
// last one empty. An empty or null separator cuts nothing and leaves one piece, the whole text.
const SplitCase kSplitCases[] = {
    {"EmptyPieceInTheMiddle", "a,,b", ",", {"a", "", "b"}},
    {"EmptyPieceAtTheEnd", "a,", ",", {"a", ""}},
    {"EmptyPieceAtTheStart", ",a", ",", {"", "a"}},
    {"EmptyTextGivesOneEmptyPiece", "", ",", {""}},
    {"TrailingSeparator", "a,b,", ",", {"a", "b", ""}},
    {"SeparatorOfSeveralBytes", "a::b:c", "::", {"a", "b:c"}},
    {"Utf8Separator", "甲，乙", "，", {"甲", "乙"}},
    {"NoSeparatorInText", "abc", ",", {"abc"}},
    {"EmptySeparatorGivesTheWholeText", "a,b", "", {"a,b"}},
    {"NullSeparatorGivesTheWholeText", "a,b", nullptr, {"a,b"}},
};

// Copies the texts out so that the comparison is by value and not by pointer. The cast is
// unchecked, so the array must hold engine::String objects and nothing else.
std::vector<std::string> piecesOf(engine::Array* array)
{
    std::vector<std::string> pieces;
    for (engine::Object* piece : *array) pieces.push_back(static_cast<engine::String*>(piece)->getString());
    return pieces;
}

class TextHelpersSplitTest : public testing::TestWithParam<SplitCase> {
protected:
    support::Harness harness_;
};

TEST_P(TextHelpersSplitTest, ComponentsOfStringKeepsEveryPiece)
{
    engine::Array* pieces = componentsOfString(GetParam().text, GetParam().separator);
    // Stops the test here on null, because piecesOf dereferences the pointer.
    ASSERT_NE(pieces, nullptr);
    EXPECT_EQ(piecesOf(pieces), GetParam().expected);
}

TEST_P(TextHelpersSplitTest, SplitCutsTheSameWay)
{
    std::vector<std::string> out;
    split(GetParam().text, GetParam().separator, out);
    EXPECT_EQ(out, GetParam().expected);
}

// Rows print as their names in test output.
void PrintTo(const SplitCase& row, std::ostream* out)
{
    *out << row.name;
}

// The row name becomes part of the test name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Texts, TextHelpersSplitTest, testing::ValuesIn(kSplitCases),
                         [](const auto& info) { return std::string(info.param.name); });

class TextHelpersTest : public testing::Test {
protected:
    support::Harness harness_;
};

// Null text differs from empty text: "" gives one empty piece, while null gives no piece and a log
// line.
TEST_F(TextHelpersTest, ComponentsOfNullTextIsAnEmptyArray)
{
    engine::Array* pieces = componentsOfString(nullptr, ",");
    ASSERT_NE(pieces, nullptr);
    EXPECT_EQ(pieces->count(), 0u);
    EXPECT_TRUE(harness_.logged("text: componentsOfString given no text"));
}

TEST_F(TextHelpersTest, SplitAppendsToWhatIsThere)
{
    std::vector<std::string> out;
    split("a,b", ",", out);
    split("c", ",", out);
    EXPECT_EQ(out, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(TextHelpersTest, SplitOfNullTextAppendsNothing)
{
    std::vector<std::string> out{"kept"};
    // The cast gives the null the type const char*, as a null C string from a caller would have.
    split(static_cast<const char*>(nullptr), ",", out);
    EXPECT_EQ(out, (std::vector<std::string>{"kept"}));
    EXPECT_TRUE(harness_.logged("text: split given no text (null)"));
}

TEST_F(TextHelpersTest, ReplaceNextFormatFillsOnePlaceholder)
{
    struct Case {
        const char* pattern;
        const char* value;
        const char* expected;
    };
    // One call fills the first "&" and then turns the first "^" into a line break; later ones
    // stay. For "&&" with "^" the text becomes "^&" and then "\n&", which shows that the value
    // goes in before the "^" is looked for.
    const Case cases[] = {
        {"&^", "x", "x\n"},
        {"^&", "x", "\nx"},
        {"a^b^c", "x", "a\nb^c"},
        {"&&", "^", "\n&"},  // a "^" brought in by the value counts
        {"共&个", "3", "共3个"},
        {"none", "x", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        // A fresh std::string is needed because the call edits its argument; the two checks below
        // cover the returned text and the edited one.
        std::string pattern = c.pattern;
        EXPECT_EQ(replaceNextFormat(pattern, c.value), c.expected);
        EXPECT_EQ(pattern, c.expected);
    }
}

// The search goes on behind the inserted text. In "aba" the first "a" becomes "aa", the next match
// is the old last "a", and the result is "aabaa". Looking again inside "aa" would find a match
// each time and not end.
TEST_F(TextHelpersTest, ReplaceAllNeverSearchesInsertedText)
{
    std::string text = "aba";
    EXPECT_EQ(replace_all(text, "a", "aa"), "aabaa");
    EXPECT_EQ(text, "aabaa");
    std::string other = "x-y-z";
    // Comparing addresses shows that the result is a reference to the argument and not a copy.
    EXPECT_EQ(&replaceAll(other, std::string("-"), std::string("--")), &other);
    EXPECT_EQ(other, "x--y--z");
}

TEST_F(TextHelpersTest, ReplaceAllWithEmptyOrNullInputsChangesNothingOrRemoves)
{
    // The same string runs through the four calls: the first two leave "abc", the third takes out
    // the "b" because a null replacement counts as empty, and the last therefore starts from "ac".
    std::string text = "abc";
    EXPECT_EQ(replace_all(text, "", "x"), "abc");
    EXPECT_EQ(replace_all(text, static_cast<const char*>(nullptr), "x"), "abc");
    EXPECT_EQ(replace_all(text, "b", static_cast<const char*>(nullptr)), "ac");
    EXPECT_EQ(replaceAll(text, std::string(), std::string("y")), "ac");
}

TEST_F(TextHelpersTest, TrimmingTouchesOnlyAsciiWhiteSpace)
{
    std::string both = " \t\n\v\f\rab c \r\n";
    // Copies are taken before the first call, so that each function starts from the untrimmed
    // text.
    std::string left = both;
    std::string right = both;
    EXPECT_EQ(trim(both), "ab c");
    EXPECT_EQ(ltrim(left), "ab c \r\n");
    EXPECT_EQ(left, "ab c \r\n");
    EXPECT_EQ(rtrim(right), " \t\n\v\f\rab c");
    EXPECT_EQ(trim("\xE3\x80\x80曹\xE3\x80\x80"), "\xE3\x80\x80曹\xE3\x80\x80");  // full-width spaces stay
    EXPECT_EQ(trim("   "), "");
}

TEST_F(TextHelpersTest, StripHTMLTagsRemovesTagsThenDecodes)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // Tags go first and entities are decoded after, so "&lt;b&gt;" ends as "<b>" instead of
    // vanishing as a tag. Decoding is a single pass: "&amp;lt;" gives "&lt;" and not "<". A lone
    // ">" is plain text, while a "<" that is not closed drops the rest of the text.
    const Case cases[] = {
        {"<b>x</b>", "x"},
        {"1 > 0 <i>", "1 > 0 "},
        {"<font color='#AB558C'>玉玺</font>x1", "玉玺x1"},
        {"&amp;lt;", "&lt;"},
        {"&lt;b&gt;", "<b>"},
        {"a&nbsp;b", "a b"},
        {"a<b", "a"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        EXPECT_EQ(&stripHTMLTags(text), &text);
        EXPECT_EQ(text, c.expected);
    }
}

TEST_F(TextHelpersTest, StripHTMLTagsCarriesNothingToTheNextText)
{
    // The first text ends inside an open tag. If that state lasted into the next call, "c>d" would
    // lose its "c>".
    std::string open = "a<b";
    stripHTMLTags(open);
    std::string next = "c>d";
    EXPECT_EQ(stripHTMLTags(next), "c>d");
}

}  // namespace
