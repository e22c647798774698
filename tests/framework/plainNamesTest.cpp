/*
 * Checks isPlainName with its default punctuation, for file names, and with kBaseNamePunctuation,
 * for base names, giving each name to both.
 */
#include "framework/plainNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PlainNameCase {
    const char* label;
    std::string name;
    bool plainFileName;
    bool plainBaseName;
};

// The limit is 64 bytes. A dot or dash passes in file names only, and two dots in a row are
// refused in both. The last row passes the length 3 explicitly: without it the string would end at
// the zero byte and be the valid name "a".
const PlainNameCase kPlainNameCases[] = {
    {"Letters", "zhangfei", true, true},
    {"LettersDigitsUnderscore", "Guan_Yu2", true, true},
    {"LongestName", std::string(64, 'a'), true, true},
    {"OneByteTooLong", std::string(65, 'a'), false, false},
    {"Empty", "", false, false},
    {"Extension", "sword.png", true, false},
    {"Dash", "item-1", true, false},
    {"LoneDot", ".", false, false},
    {"ParentFolder", "..", false, false},
    {"DotsInside", "a..b", false, false},
    {"Folder", "wujiang/zhangfei", false, false},
    {"Backslash", "a\\b", false, false},
    {"Space", "zhang fei", false, false},
    {"WideCharacters", "张飞", false, false},
    {"ControlCharacter", std::string("a\0b", 3), false, false},
};

class PlainNameTest : public testing::TestWithParam<PlainNameCase> {};

TEST_P(PlainNameTest, FileAndBaseNameRules)
{
    EXPECT_EQ(isPlainName(GetParam().name), GetParam().plainFileName);
    EXPECT_EQ(isPlainName(GetParam().name, kBaseNamePunctuation), GetParam().plainBaseName);
}

INSTANTIATE_TEST_SUITE_P(Names, PlainNameTest, testing::ValuesIn(kPlainNameCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
