/*
 * These tests pin down the manager's emoji list and the text cleaning built on it. One fixture
 * reads the old and new arrays as parallel lists, where the same index gives an emoji's bytes and
 * its name. The other runs a table of texts through replaceEmoji and checks both the result flag
 * and the string it changed in place. Each test reaches the manager through sharedInstance while
 * its fixture holds a harness.
 */
#include "social/WKEmojiManager.h"

#include "support/Harness.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// A table row prints as its name when a parameterized test fails.
template <class Row>
auto operator<<(std::ostream& out, const Row& row) -> decltype(row.name, out)
{
    // The comma expression in the return type removes this overload for types without a name
    // member, and otherwise yields the stream reference.
    return out << row.name;
}

class WKEmojiManagerTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(WKEmojiManagerTest, ReadsEveryEntryOfTheListWithItsName)
{
    WKEmojiManager* manager = WKEmojiManager::sharedInstance();
    // The counts must hold before entries are read, because index 710 is the last valid one of
    // 711.
    ASSERT_EQ(manager->getOldEmojiArray()->count(), 711u);
    ASSERT_EQ(manager->getNewEmojiArray()->count(), 711u);
    auto text = [](engine::Array* array, unsigned i) {
        return static_cast<engine::String*>(array->objectAtIndex(i))->getString();
    };
    EXPECT_EQ(text(manager->getOldEmojiArray(), 0), "\xC2\xA9");
    EXPECT_EQ(text(manager->getNewEmojiArray(), 0), "COPYRIGHT SIGN");
    // The keycap mark stands twice, under its two names.
    EXPECT_EQ(text(manager->getOldEmojiArray(), 4), "\xE2\x83\xA3");
    EXPECT_EQ(text(manager->getNewEmojiArray(), 4), "HASH KEY");
    EXPECT_EQ(text(manager->getOldEmojiArray(), 710), "\xE2\x83\xA3");
    EXPECT_EQ(text(manager->getNewEmojiArray(), 710), "KEYCAP");
    EXPECT_EQ(text(manager->getOldEmojiArray(), 709), "\xF0\x9F\x87\xBA\xF0\x9F\x87\xB8");
    EXPECT_EQ(text(manager->getNewEmojiArray(), 709), "REGIONAL INDICATOR SYMBOL LETTERS US");
}

struct EmojiCase {
    const char* name;
    const char* typed;
    const char* expected;
    bool found;
};

// Literals are split before "b" and "c" because a hex escape would otherwise take those letters as
// further digits. In the JoinedBytesGoToo row, taking out the middle emoji leaves C2 A9, which is
// entry 0, so matching works on bytes and must look again after a removal.
const EmojiCase kEmojiCases[] = {
    {"PlainTextStays", "abc 你好", "abc 你好", false},
    {"EmptyTextStays", "", "", false},
    {"OnlyEmojiBecomesEmpty", "\xE2\x98\x80\xF0\x9F\x98\x81\xF0\x9F\x98\x81", "", true},
    {"EveryOccurrenceGoes", "a\xF0\x9F\x98\x81" "b\xF0\x9F\x98\x81" "c", "abc", true},
    {"FirstAndLastOfTheListGo", "\xC2\xA9x\xF0\x9F\x9B\x80", "x", true},
    {"ListedFlagGoes", "\xF0\x9F\x87\xA8\xF0\x9F\x87\xB3!", "!", true},
    // Single regional indicators are not listed: an unlisted flag (CA) stays.
    {"UnlistedFlagStays", "\xF0\x9F\x87\xA8\xF0\x9F\x87\xA6", "\xF0\x9F\x87\xA8\xF0\x9F\x87\xA6", false},
    // U+1F600 and U+1F923 lie outside the list.
    {"UnlistedEmojiStays", "\xF0\x9F\x98\x80\xF0\x9F\xA4\xA3", "\xF0\x9F\x98\x80\xF0\x9F\xA4\xA3", false},
    {"KeycapLeavesItsDigit", "1\xE2\x83\xA3", "1", true},
    // Removing RU joins the halves around it into CN, which the list holds before RU.
    {"JoinedFlagGoesToo", "\xF0\x9F\x87\xA8\xF0\x9F\x87\xB7\xF0\x9F\x87\xBA\xF0\x9F\x87\xB3", "", true},
    {"JoinedBytesGoToo", "\xC2\xF0\x9F\x98\x81\xA9", "", true},
    {"GapInARangeStays", "\xF0\x9F\x8C\x8D", "\xF0\x9F\x8C\x8D", false},
};

class WKEmojiManagerReplaceTest : public testing::TestWithParam<EmojiCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKEmojiManagerReplaceTest, RemovesTheListedEmojiOnly)
{
    // replaceEmoji edits its argument, so it gets a copy of the row's text.
    std::string text = GetParam().typed;
    EXPECT_EQ(WKEmojiManager::sharedInstance()->replaceEmoji(text), GetParam().found);
    EXPECT_EQ(text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, WKEmojiManagerReplaceTest, testing::ValuesIn(kEmojiCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
