/*
 * Checks that arbitrary text placed in rich text markup is shown as plain text. One table compares
 * the output of escapeRichText directly. A second builds markup with richTextRun, lets the real
 * RichLabel parse it and compares the resulting runs, so escaping and parsing are checked against
 * each other. A last test pins the exact markup of a single run.
 */
#include "widgets/richText.h"

#include "engine/scene/RichLabel.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::RichRun;

struct EscapeCase {
    const char* name;
    const char* text;
    const char* escaped;
};

void PrintTo(const EscapeCase& c, std::ostream* os)
{
    *os << c.name;
}

// These are C++ literals, so each backslash is written twice. In "EscapedLookingText" the two
// characters \[ become the four characters \\\[, because the backslash and the bracket are each
// escaped on their own.
const EscapeCase kEscapeCases[] = {
    {"PlainTextStays", "张飞出战", "张飞出战"},
    {"Brackets", "[5]", "\\[5\\]"},
    {"Backslash", "a\\b", "a\\\\b"},
    {"TrailingBackslash", "abc\\", "abc\\\\"},
    {"ACloseTag", "[/color]", "\\[/color\\]"},
    {"AnOpenTag", "[color=ffff0000]", "\\[color=ffff0000\\]"},
    {"EscapedLookingText", "\\[", "\\\\\\["},
    {"Empty", "", ""},
};

class RichTextEscapeTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(RichTextEscapeTest, BackslashAndBracketsAreEscaped)
{
    EXPECT_EQ(escapeRichText(GetParam().text), GetParam().escaped);
}

INSTANTIATE_TEST_SUITE_P(Texts, RichTextEscapeTest, testing::ValuesIn(kEscapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Another player's text, put between two runs of the game's own.
struct HostileCase {
    const char* name;
    const char* text;
};

void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name;
}

const HostileCase kHostileCases[] = {
    {"ClosesItsRunEarly", "hi[/color][color=ffff0000]fake"},
    {"EndsInABackslash", "hi\\"},
    {"EndsInTwoBackslashes", "hi\\\\"},
    {"BackslashBeforeABracket", "\\[/color]"},
    {"OpensARun", "[color=ff00ff00]"},
    {"OnlyBrackets", "]]][[["},
};

class RichTextRunTest : public testing::TestWithParam<HostileCase> {
protected:
    support::Harness harness_;
};

TEST_P(RichTextRunTest, AnotherPlayersTextStaysInsideItsRun)
{
    // The text under test stands between two other runs, so damage on either side shows. Without
    // escaping, a text ending in a backslash would turn the bracket of its own closing tag into
    // plain text and run on into the next run.
    std::string markup = richTextRun(Color3B(255, 255, 0), "张飞:") + richTextRun(Color3B(0, 0, 255), GetParam().text) +
                         richTextRun(Color3B(255, 0, 0), "!");
    engine::RichLabel* label = engine::RichLabel::create(markup, "Helvetica", 17);
    // The middle run is expected with the raw text, not the escaped one, and with alpha 255, which
    // the tag carries as ff.
    std::vector<RichRun> expected = {
        {Color4B(255, 255, 0, 255), "张飞:"}, {Color4B(0, 0, 255, 255), GetParam().text}, {Color4B(255, 0, 0, 255), "!"}};
    EXPECT_EQ(label->getRuns(), expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, RichTextRunTest, testing::ValuesIn(kHostileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextTest, RunHasTheLowerCaseOpaqueColourTag)
{
    // 171, 205 and 239 are ab, cd and ef in hexadecimal, and the ff in front is the opaque alpha.
    // The bracket in "a]" shows that richTextRun escapes its text itself, so callers must pass it
    // unescaped.
    EXPECT_EQ(richTextRun(Color3B(171, 205, 239), "a]"), "[color=ffabcdef]a\\][/color]");
}

}  // namespace
