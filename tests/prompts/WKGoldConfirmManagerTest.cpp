/*
 * Tests the table that decides whether a kind of gold spending asks the player first, and the
 * entries it holds. Replies are parsed from XML fixtures into the shared manager, and the tests
 * then read the table, the player record or the log. The server round trip is driven by hand: a
 * request method is called, its URL may be checked, and requestDidFinish is called with an answer.
 * A stored state of 1 means the question is switched off, so getState() and needsConfirm() give
 * opposite results for a listed entry. The last part builds entries straight from dictionaries,
 * without the manager's filter on states.
 */
#include "prompts/WKGoldConfirmManager.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "prompts/WKGoldConfirmInfo.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Turns "extraInfo.xml" into prompts/goldConfirm/extraInfo.xml. The temporary string lives until
// the full expression ends, so its c_str() stays valid while dictFromXml runs.
engine::Dictionary* reply(const char* name)
{
    return dictFromXml((std::string("prompts/goldConfirm/") + name).c_str());
}

// The manager and the player record are shared singletons, yet the first test expects no table at
// all, so the tests rely on nothing being carried over from one to the next.
class WKGoldConfirmManagerTest : public testing::Test {
protected:
    WKGoldConfirmManager* manager() { return WKGoldConfirmManager::sharedInstance(); }
    WKPlayerInfo* player() { return WKPlayerDataManager::sharedInstance()->getPlayerInfo(); }
    // The URL of the only request sent so far.
    std::string sentURL()
    {
        // EXPECT is used because the ASSERT macros only work in functions that return void.
        EXPECT_TRUE(harness_.http().waitForRequests(1));
        auto requests = harness_.http().requests();
        // front() on an empty vector is undefined, so a request that did not arrive gives an empty
        // URL, in which the callers' find() matches nothing.
        return requests.empty() ? std::string() : requests.front().url;
    }

    support::Harness harness_;
};

// Before a load the table is null, while a reply without entries gives an empty table. Both make
// needsConfirm answer true.
TEST_F(WKGoldConfirmManagerTest, BeforeTheFirstLoadEverySpendingAsks)
{
    EXPECT_EQ(manager()->getGcInfos(), nullptr);
    EXPECT_EQ(manager()->getGoldConfirmInfoByID(5), nullptr);
    EXPECT_TRUE(manager()->needsConfirm(5));
}

TEST_F(WKGoldConfirmManagerTest, EntryKeepsIdNameAndState)
{
    manager()->loadData(reply("extraInfo.xml"));
    WKGoldConfirmInfo* info = manager()->getGoldConfirmInfoByID(7);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getGcID(), 7);
    ASSERT_NE(info->getName(), nullptr);
    EXPECT_EQ(info->getName()->getString(), "刷新任务");
    EXPECT_TRUE(info->getState());
}

// One id of extraInfo.xml and the expected answer. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores.
struct AskCase {
    const char* name;
    int id;
    bool asks;
};

// Ids 9 and 11 fail on their states and 99 is not in the reply. None of the three has an entry,
// and a missing entry asks.
const AskCase kAskCases[] = {
    {"StateZeroAsks", 5, true},
    {"StateOneGoesAhead", 7, false},
    {"StateTwoIsLeftOutAndAsks", 9, true},
    {"StateThatIsNoNumberIsLeftOutAndAsks", 11, true},
    {"IdTheReplyDoesNotListAsks", 99, true},
};

// The base already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class WKGoldConfirmManagerAskTest : public WKGoldConfirmManagerTest, public testing::WithParamInterface<AskCase> {};

TEST_P(WKGoldConfirmManagerAskTest, NeedsConfirmFollowsTheLoadedEntry)
{
    manager()->loadData(reply("extraInfo.xml"));
    EXPECT_EQ(manager()->needsConfirm(GetParam().id), GetParam().asks);
}

INSTANTIATE_TEST_SUITE_P(Entries, WKGoldConfirmManagerAskTest, testing::ValuesIn(kAskCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The reply's entries 5 and 7 survive, which makes the count 2. One bad entry does not stop the
// others from loading.
TEST_F(WKGoldConfirmManagerTest, UnexpectedStatesAreLeftOutWithALogLineEach)
{
    manager()->loadData(reply("extraInfo.xml"));
    EXPECT_EQ(manager()->getGcInfos()->count(), 2u);
    EXPECT_EQ(manager()->getGoldConfirmInfoByID(9), nullptr);
    EXPECT_TRUE(harness_.logged("gold confirm: entry with an unexpected state left out (id 9, state \"2\")"));
    // Only the end of the line is given here, so this check relies on logged() matching part of a
    // line.
    EXPECT_TRUE(harness_.logged("(id 11, state \"yes\")"));
}

// Id 5 goes from asking to going ahead, and id 7 drops out. Merging the two replies would keep the
// old entry 7 and with it needsConfirm(7) == false.
TEST_F(WKGoldConfirmManagerTest, LoadReplacesTheWholeTable)
{
    manager()->loadData(reply("extraInfo.xml"));
    manager()->loadData(reply("extraInfoSingle.xml"));
    EXPECT_EQ(manager()->getGcInfos()->count(), 1u);
    EXPECT_FALSE(manager()->needsConfirm(5));
    EXPECT_EQ(manager()->getGoldConfirmInfoByID(7), nullptr);
    EXPECT_TRUE(manager()->needsConfirm(7));
}

TEST_F(WKGoldConfirmManagerTest, ReplyWithoutEntriesLeavesAnEmptyTableThatAsks)
{
    manager()->loadData(reply("extraInfo.xml"));
    manager()->loadData(reply("extraInfoEmpty.xml"));
    // Stops the test here if the table is null, since the next line dereferences it.
    ASSERT_NE(manager()->getGcInfos(), nullptr);
    EXPECT_EQ(manager()->getGcInfos()->count(), 0u);
    EXPECT_TRUE(manager()->needsConfirm(7));
}

TEST_F(WKGoldConfirmManagerTest, SetNeedsConfirmChangesOnlyListedEntries)
{
    manager()->loadData(reply("extraInfo.xml"));
    // The flag is the answer needsConfirm should give, not the stored state: entry 7 starts with
    // state 1, and true makes it ask.
    manager()->setNeedsConfirm(7, true);
    EXPECT_TRUE(manager()->needsConfirm(7));
    manager()->setNeedsConfirm(5, false);
    EXPECT_FALSE(manager()->needsConfirm(5));
    // Must not create an entry. The false is dropped, so 99 still asks.
    manager()->setNeedsConfirm(99, false);
    EXPECT_EQ(manager()->getGoldConfirmInfoByID(99), nullptr);
    EXPECT_TRUE(manager()->needsConfirm(99));
}

TEST_F(WKGoldConfirmManagerTest, PlayerFlagsAreCopiedToThePlayerRecord)
{
    // Set to the opposite of what the reply carries, so the false checked below can only come from
    // the load.
    player()->setHasNewMail(true);
    manager()->loadData(reply("extraInfo.xml"));
    ASSERT_NE(player()->getResState(), nullptr);
    EXPECT_EQ(player()->getResState()->getString(), "1");
    ASSERT_NE(player()->getAreaBattle(), nullptr);
    EXPECT_EQ(player()->getAreaBattle()->getString(), "2");
    EXPECT_EQ(player()->getXinshou(), 3);
    EXPECT_FALSE(player()->getHasNewMail());
    EXPECT_EQ(player()->getNationtaskreward(), 4);
    EXPECT_EQ(player()->getNationbowlderresbattleinfo(), 6);
}

TEST_F(WKGoldConfirmManagerTest, EmptyPlayerFlagsLeaveTheRecordAsItWas)
{
    // Values other than false and 0, so that a load which overwrote the record with blanks would
    // show.
    player()->setHasNewMail(true);
    player()->setXinshou(8);
    manager()->loadData(reply("extraInfoSingle.xml"));
    EXPECT_TRUE(player()->getHasNewMail());
    EXPECT_EQ(player()->getXinshou(), 8);
}

TEST_F(WKGoldConfirmManagerTest, RequestDataAsksForTheExtraInfoAndLoadsItsReply)
{
    manager()->requestData();
    EXPECT_NE(sentURL().find("root/server!getExtraInfo.action?"), std::string::npos);
    manager()->requestDidFinish("getExtraInfo", reply("extraInfo.xml"), nullptr);
    EXPECT_FALSE(manager()->needsConfirm(7));
}

TEST_F(WKGoldConfirmManagerTest, FailedExtraInfoKeepsTheTable)
{
    manager()->loadData(reply("extraInfo.xml"));
    // A null dictionary with an error text marks a failure. Id 7 is the telling one to check,
    // because a cleared table would make it ask.
    manager()->requestDidFinish("getExtraInfo", nullptr, "网络错误");
    EXPECT_FALSE(manager()->needsConfirm(7));
    EXPECT_TRUE(harness_.logged("gold confirm: extra info failed"));
}

TEST_F(WKGoldConfirmManagerTest, SwitchChangeIsStoredOnTheServerBeforeTheEntryChanges)
{
    manager()->loadData(reply("extraInfo.xml"));
    // The second argument is the stored state: true is sent as goldConfirmState=1 and, once
    // accepted, makes needsConfirm(5) false.
    manager()->requestStateChange(5, true);
    EXPECT_NE(sentURL().find("root/server!goldConfirmShowChange.action?goldConfirmState=1&goldConfirmId=5&"),
              std::string::npos);
    EXPECT_TRUE(manager()->needsConfirm(5)) << "nothing changes before the server accepts";
    // The reply is empty and names neither id nor state, so the manager has to remember the change
    // it asked for.
    manager()->requestDidFinish("goldConfirmShowChange", engine::Dictionary::create(), nullptr);
    EXPECT_FALSE(manager()->needsConfirm(5));
}

TEST_F(WKGoldConfirmManagerTest, RefusedSwitchChangeKeepsTheEntry)
{
    manager()->loadData(reply("extraInfo.xml"));
    manager()->requestStateChange(7, false);
    EXPECT_NE(sentURL().find("goldConfirmState=0&goldConfirmId=7&"), std::string::npos);
    manager()->requestDidFinish("goldConfirmShowChange", nullptr, "金币不足");
    EXPECT_FALSE(manager()->needsConfirm(7));
    EXPECT_TRUE(harness_.logged("gold confirm: switch change refused (id 7: 金币不足)"));
}

TEST_F(WKGoldConfirmManagerTest, FailedTransferDropsItsChangeSoTheNextAnswerMeetsItsOwn)
{
    manager()->loadData(reply("extraInfo.xml"));
    manager()->requestStateChange(7, false);
    // A failed transfer comes without a tag, and its pending change must be dropped all the same.
    // If it stayed, the answer meant for 5 would be applied to 7, which would start to ask.
    manager()->requestDidFinish(nullptr, nullptr, "HTTP status 500");
    EXPECT_TRUE(harness_.logged("gold confirm: switch change failed (id 7: HTTP status 500)"));
    manager()->requestStateChange(5, true);
    manager()->requestDidFinish("goldConfirmShowChange", engine::Dictionary::create(), nullptr);
    EXPECT_FALSE(manager()->needsConfirm(7)) << "the failed change left the entry alone";
    EXPECT_FALSE(manager()->needsConfirm(5));
}

}  // namespace

namespace {

struct InfoStateCase {
    const char* name;
    const char* state;
    bool switchedOff;
};

// The entry does not filter states as loadData does: "2" counts as true here, while the manager
// leaves such an entry out of its table.
const InfoStateCase kInfoStateCases[] = {
    {"ZeroAsks", "0", false},      {"OneIsSwitchedOff", "1", true},       {"EmptyAsks", "", false},
    {"FalseAsks", "false", false}, {"OtherTextIsSwitchedOff", "2", true},
};

class WKGoldConfirmInfoTest : public testing::TestWithParam<InfoStateCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKGoldConfirmInfoTest, StateIsTheTruthOfTheStateText)
{
    engine::Dictionary* element = engine::Dictionary::create();
    element->setObject(engine::String::create("12"), "id");
    element->setObject(engine::String::create("加速"), "name");
    element->setObject(engine::String::create(GetParam().state), "state");
    WKGoldConfirmInfo* info = WKGoldConfirmInfo::create(element);
    EXPECT_EQ(info->getGcID(), 12);
    EXPECT_EQ(info->getName()->getString(), "加速");
    EXPECT_EQ(info->getState(), GetParam().switchedOff);
}

INSTANTIATE_TEST_SUITE_P(States, WKGoldConfirmInfoTest, testing::ValuesIn(kInfoStateCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
