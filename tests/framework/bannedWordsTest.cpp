/*
 * Runs maskBannedWords over a table of texts and compares each whole result, including untouched
 * and empty text.
 */
#include "framework/bannedWords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MaskCase {
    const char* name;
    const char* text;
    const char* masked;
};

// Row order matters where words overlap: "阁列岛" contains both "阁列" and "列岛", and the result "阁**"
// shows that "列岛" was replaced first, leaving no "阁列" to match.
const MaskCase kMaskCases[] = {
    {"CleanTextStays", "我在城里", "我在城里"},
    {"WholeNameFirst", "我在钓鱼岛", "我在***"},
    {"PartsOnTheirOwn", "钓鱼和鱼岛", "**和**"},
    {"EveryOccurrence", "尖阁尖阁", "****"},
    {"LongNameBeforeItsParts", "尖阁列岛", "****"},
    {"OverlapMaskedByTheEarlierRow", "阁列岛", "阁**"},
    {"PartsOfOtherWords", "列岛阁列", "****"},
    {"Empty", "", ""},
};

class MaskBannedWordsTest : public testing::TestWithParam<MaskCase> {};

TEST_P(MaskBannedWordsTest, EachWordBecomesOneAsteriskPerCharacter)
{
    EXPECT_EQ(maskBannedWords(GetParam().text), GetParam().masked);
}

INSTANTIATE_TEST_SUITE_P(Texts, MaskBannedWordsTest, testing::ValuesIn(kMaskCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
