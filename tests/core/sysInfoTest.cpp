/*
 * Checks a small list of on/off switches that is kept as one text under one UserDefault key. Lists
 * are built by initSysInfoForLocal, written by saveSysInfoToLocal and read back either whole or
 * one switch at a time by id. The tests reach into the same key directly, to see the exact text
 * written and to plant texts that the save function would not produce. An empty store and a stored
 * text that lacks an entry behave differently: the first reads as on, the second as off.
 */
#include "core/sysInfo.h"

#include "support/Harness.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/UserDefault.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Must equal the key used by the functions under test; otherwise planted texts would go unread and
// stored() would miss what was saved.
const char kKey[] = "sysInfo_LocalSave";
// An entry is name, id and state, each followed by a comma, and a semicolon closes the entry.
const char kAllOn[] = "主城建筑名,1,1,;外城建筑名,2,1,;新世界城市名,3,1,;新世界路线图,4,1,;";

// Each entry as "name id state", in order.
std::vector<std::string> entries(engine::Array* list)
{
    std::vector<std::string> seen;
    for (unsigned i = 0; i < list->count(); ++i) {
        auto* entry = dynamic_cast<engine::Dictionary*>(list->objectAtIndex(i));
        // Items that are no dictionary are left out, so such a list shows fewer entries than its
        // count.
        if (!entry) continue;
        std::string line;
        for (const char* key : {"name", "id", "state"}) {
            auto* value = dynamic_cast<engine::String*>(entry->objectForKey(key));
            // A missing or non-string field shows as "?", which keeps the other fields in place
            // when a comparison fails.
            line += (line.empty() ? "" : " ") + std::string(value ? value->getCString() : "?");
        }
        seen.push_back(line);
    }
    return seen;
}

class SysInfoTest : public testing::Test {
protected:
    static void store(const std::string& text)
    {
        engine::UserDefault::sharedUserDefault()->setStringForKey(kKey, text);
    }
    static std::string stored() { return engine::UserDefault::sharedUserDefault()->getStringForKey(kKey); }

    support::Harness harness_;
};

TEST_F(SysInfoTest, FreshInstallHasEverySwitchOnWithoutWritingIt)
{
    EXPECT_THAT(entries(getSysInfoFromLocal()),
                testing::ElementsAre("主城建筑名 1 1", "外城建筑名 2 1", "新世界城市名 3 1", "新世界路线图 4 1"));
    for (int id = 1; id <= 4; ++id) EXPECT_TRUE(getSysInfoFromLocalWithId(static_cast<sysInfoID>(id))) << id;
    // Checked after both ways of reading, so neither of them stores the defaults it answers with.
    EXPECT_EQ(stored(), "");
}

TEST_F(SysInfoTest, SavedListReadsBackAsWritten)
{
    // The argument becomes the state of each of the four entries, so 1 builds the list that kAllOn
    // spells out.
    engine::Array* list = initSysInfoForLocal(1);
    saveSysInfoToLocal(list);
    EXPECT_EQ(stored(), kAllOn);
    EXPECT_THAT(entries(getSysInfoFromLocal()), testing::ElementsAreArray(entries(list)));
}

TEST_F(SysInfoTest, AllOffIsStoredAndReadAsOff)
{
    saveSysInfoToLocal(initSysInfoForLocal(0));
    EXPECT_EQ(stored(), "主城建筑名,1,0,;外城建筑名,2,0,;新世界城市名,3,0,;新世界路线图,4,0,;");
    for (int id = 1; id <= 4; ++id) EXPECT_FALSE(getSysInfoFromLocalWithId(static_cast<sysInfoID>(id))) << id;
}

struct ReadCase {
    const char* name;
    const char* storedText;
    int id;
    bool on;
};

// Once a text is stored, the on-by-default rule no longer applies: with only entry 2 present,
// switch 1 reads off. A piece with two fields is skipped, so its switch is off as well. As for the
// state itself, 0 and "false" mean off, while "yes" counts as on just like 1.
const ReadCase kReadCases[] = {
    {"OneEntryOnlyReadsItsOwnSwitch", "外城建筑名,2,1,;", 2, true},
    {"OneEntryOnlyLeavesTheOthersOff", "外城建筑名,2,1,;", 1, false},
    {"RouteMapSwitchedOff", "主城建筑名,1,1,;外城建筑名,2,1,;新世界城市名,3,1,;新世界路线图,4,0,;", 4, false},
    {"IdThatNoEntryHasIsOff", kAllOn, 0, false},
    {"PieceWithTooFewFieldsIsSkipped", "主城建筑名,1;外城建筑名,2,1,;", 1, false},
    {"StateFalseReadsOff", "主城建筑名,1,false,;", 1, false},
    {"AnyOtherStateReadsOn", "主城建筑名,1,yes,;", 1, true},
};

class SysInfoReadTest : public testing::TestWithParam<ReadCase> {
protected:
    support::Harness harness_;
};

TEST_P(SysInfoReadTest, StoredTextGivesTheSwitchState)
{
    // Written straight to the store, so a row can hold text that is incomplete or malformed.
    engine::UserDefault::sharedUserDefault()->setStringForKey(kKey, GetParam().storedText);
    EXPECT_EQ(getSysInfoFromLocalWithId(static_cast<sysInfoID>(GetParam().id)), GetParam().on);
}

INSTANTIATE_TEST_SUITE_P(Texts, SysInfoReadTest, testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SysInfoTest, ItemThatIsNoEntryStillGetsItsSeparator)
{
    engine::Array* list = engine::Array::create();
    // A string has no name, id or state to write, so it adds nothing but its semicolon, which is
    // why the stored text begins with one.
    list->addObject(engine::String::create("x"));
    list->addObject(initSysInfoForLocal(1)->objectAtIndex(0));
    saveSysInfoToLocal(list);
    EXPECT_EQ(stored(), ";主城建筑名,1,1,;");
    saveSysInfoToLocal(nullptr);
    EXPECT_EQ(stored(), ";主城建筑名,1,1,;") << "a null list writes nothing";
}

}  // namespace
