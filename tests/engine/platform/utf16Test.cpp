/*
 * Runs the engine's UTF-8 and UTF-16 conversions over two tables of texts, one for each direction,
 * and compares the whole result with the row's expected string. Malformed input stands beside good
 * input: its expected text holds U+FFFD, so a conversion has to replace and carry on instead of
 * failing. Row names become part of the test names, so within a table they must be unique and hold
 * only letters, digits or underscores.
 */
#include "engine/platform/utf16.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Utf8Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

// Some literals are split, as in "a\x80" "b", because a hex escape takes in every hex digit that
// follows it: unsplit, the b would belong to the escape.
const Utf8Case kUtf8Cases[] = {
    {"Empty", "", u""},
    {"Ascii", "abc", u"abc"},
    {"TwoByte", "\xC3\xA9", u"\u00E9"},
    {"Cjk", "\xE5\x85\xB3\xE7\xBE\xBD", u"\u5173\u7FBD"},
    {"OutsideTheBmp", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
    // Each malformed sequence becomes one U+FFFD and reading goes on after it.
    {"StrayContinuation", "a\x80" "b", u"a\uFFFD" "b"},
    {"InvalidLead", "\xFF", u"\uFFFD"},
    {"TruncatedAtTheEnd", "a\xE5\x85", u"a\uFFFD"},
    {"TruncatedBeforeAscii", "\xE5" "a", u"\uFFFD" "a"},
    {"Overlong", "\xC0\xAF", u"\uFFFD"},
    {"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD"},
    {"BeyondUnicode", "\xF4\x90\x80\x80", u"\uFFFD"},
};

class Utf8ToUtf16Test : public testing::TestWithParam<Utf8Case> {
protected:
    support::Harness harness_;
};

TEST_P(Utf8ToUtf16Test, ConvertsOrReplaces)
{
    EXPECT_EQ(engine::utf8ToUtf16(GetParam().utf8), GetParam().utf16);
}

// Rows print as their names in test output.
void PrintTo(const Utf8Case& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf8ToUtf16Test, testing::ValuesIn(kUtf8Cases),
                         [](const auto& info) { return std::string(info.param.name); });

struct Utf16Case {
    const char* name;
    std::u16string utf16;
    std::string utf8;
};

// The pair D83D DE00 stands for 0x10000 + (0x3D << 10) + 0x200 = U+1F600, four bytes in UTF-8. A
// half without its partner gives EF BF BD, the UTF-8 form of U+FFFD.
const Utf16Case kUtf16Cases[] = {
    {"Ascii", u"abc", "abc"},
    {"Cjk", u"\u5173\u7FBD", "\xE5\x85\xB3\xE7\xBE\xBD"},
    {"SurrogatePair", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
    {"LoneHighSurrogate", u"\xD83D" "a", "\xEF\xBF\xBD" "a"},
    {"LoneLowSurrogate", u"\xDE00", "\xEF\xBF\xBD"},
    {"HighSurrogateAtTheEnd", u"a\xD83D", "a\xEF\xBF\xBD"},
};

class Utf16ToUtf8Test : public testing::TestWithParam<Utf16Case> {
protected:
    support::Harness harness_;
};

TEST_P(Utf16ToUtf8Test, ConvertsOrReplaces)
{
    EXPECT_EQ(engine::utf16ToUtf8(GetParam().utf16.data(), GetParam().utf16.size()), GetParam().utf8);
}

// Rows print as their names in test output.
void PrintTo(const Utf16Case& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf16ToUtf8Test, testing::ValuesIn(kUtf16Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
