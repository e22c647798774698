/*
 * Checks how a WKCampaignBattleXmlInfo record turns parsed server replies into its block grid,
 * campaign fields, own status, event list and player result. Most tests build a reply from XML
 * text, pass it to fetchData or fetchPlayerUpdateInfo, then read the record back through its
 * getters. The record keeps state between calls, so many cases send two replies: the first fills
 * it and the second shows what is replaced, kept or ignored. The order matters most for blocks,
 * which are appended while the grid is empty and placed by coordinates afterwards. The last two
 * tests call createBlockInfo directly on a single block.
 */
#include "campaign/WKCampaignBattleXmlInfo.h"

#include "campaign/WKCampaignBattleBlockInfo.h"
#include "campaign/WKCampaignBattleBuffInfo.h"
#include "campaign/WKCampaignBattleEventInfo.h"
#include "campaign/WKCampaignBattleSelfInfo.h"
#include "campaign/WKCampaignBattleSoliderInfo.h"
#include "campaign/campaignReplies.h"
#include "campaign/campaignTestSupport.h"
#include "core/WKPlayerBattleInfo.h"
#include "core/keyPaths.h"
#include "support/Harness.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using campaigntest::blockXml;
using campaigntest::reply;

// "x,y" of every block, in array order.
std::vector<std::string> places(WKCampaignBattleXmlInfo* record)
{
    std::vector<std::string> out;
    for (engine::Object* object : *record->getBlockArray()) {
        // The cast is unchecked, so it relies on the block array holding nothing but block
        // objects.
        auto* block = static_cast<WKCampaignBattleBlockInfo*>(object);
        out.push_back(std::to_string(block->getX()) + "," + std::to_string(block->getY()));
    }
    return out;
}

// Gives the army name in one slot, or "-" when the slot has no block or the block has no army. An
// army without a name gives an empty string instead, so the two states stay distinguishable.
std::string armyAt(WKCampaignBattleXmlInfo* record, unsigned index)
{
    auto* block = static_cast<WKCampaignBattleBlockInfo*>(record->getBlockArray()->objectAtIndex(index));
    return block && block->getSolider() ? block->getSolider()->getName()->getString() : "-";
}

// A 2 × 2 grid, x-major.
std::string fullGrid(const std::string& fields = "<width>2</width><height>2</height>")
{
    // The blocks land at x × height + y, so (0,0), (0,1), (1,0) and (1,1) take indexes 0 to 3, and
    // 甲 at index 1 is the one army. The fields argument replaces the default size, so a caller
    // that passes its own must repeat width and height if later replies are to place blocks.
    return "<campaign>" + blockXml(0, 0) + blockXml(0, 1, "甲") + blockXml(1, 0) + blockXml(1, 1) + fields +
           "</campaign>";
}

class WKCampaignBattleXmlInfoTest : public testing::Test {
protected:
    WKCampaignBattleXmlInfoTest() : record_(WKCampaignBattleXmlInfo::create()) {}

    // Members are initialised in declaration order, so harness_ is set up before record_ calls
    // create(). Keep it declared first, even though the constructor's initialiser list does not
    // mention it.
    support::Harness harness_;
    WKCampaignBattleXmlInfo* record_;
};

TEST_F(WKCampaignBattleXmlInfoTest, StartsEmptyWithAFreshOwnStatus)
{
    EXPECT_EQ(record_->getId()->getString(), "");
    EXPECT_EQ(record_->getCampaignresult()->getString(), "");
    EXPECT_EQ(record_->getBlockArray()->count(), 0u);
    EXPECT_EQ(record_->getEventArray()->count(), 0u);
    // The own status exists from creation, whereas the player battle info stays null until a
    // player update arrives. The ASSERT ends the test here, before the next line would dereference
    // a null pointer.
    ASSERT_NE(record_->getSelfInfo(), nullptr);
    EXPECT_EQ(record_->getSelfInfo()->getToken()->getString(), "");
    EXPECT_EQ(record_->getPlayerBattleInfo(), nullptr);
}

// --- First load and updates -------------------------------------------------------------------

struct LoadCase {
    // Becomes the suffix of the generated test name, so it must be unique within the suite and
    // made of letters, digits or underscores.
    const char* name;
    std::string blocks;
    std::vector<std::string> expected;
};

// Holds just the harness; each test body creates its own record, so no blocks carry over from one
// case to the next.
class WKCampaignBattleXmlInfoFirstLoadTest : public testing::TestWithParam<LoadCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKCampaignBattleXmlInfoFirstLoadTest, AppendsTheBlocksInReplyOrder)
{
    WKCampaignBattleXmlInfo* record = WKCampaignBattleXmlInfo::create();
    // A first load does not place by coordinates: in the OneElement case the block (1,0) ends up
    // at index 0, although its place in a grid of height 2 would be 1 × 2 + 0 = 2. The size
    // follows the blocks in the reply.
    record->fetchData(reply("<campaign>" + GetParam().blocks + "<width>2</width><height>2</height></campaign>"));
    EXPECT_EQ(places(record), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, WKCampaignBattleXmlInfoFirstLoadTest,
    testing::Values(LoadCase{"OneElement", blockXml(1, 0), {"1,0"}},
                    LoadCase{"Several", blockXml(0, 0) + blockXml(0, 1) + blockXml(1, 0), {"0,0", "0,1", "1,0"}},
                    LoadCase{"NoBlock", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// One block sent to an already loaded 2 × 2 grid, with the index it should overwrite.
struct UpdateCase {
    const char* name;
    int x;
    int y;
    int replacedIndex;  // -1: nothing changes
};

class WKCampaignBattleXmlInfoUpdateTest : public testing::TestWithParam<UpdateCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKCampaignBattleXmlInfoUpdateTest, ReplacesOnlyTheBlockAtItsPlaceInsideTheGrid)
{
    WKCampaignBattleXmlInfo* record = WKCampaignBattleXmlInfo::create();
    record->fetchData(reply(fullGrid()));
    // This reply carries no size, so the index is worked out with the height of 2 kept from the
    // first reply.
    record->fetchData(reply("<campaign>" + blockXml(GetParam().x, GetParam().y, "乙") + "</campaign>"));
    // Shows that a block outside the grid is not appended, and guards the loop below, which reads
    // indexes 0 to 3.
    ASSERT_EQ(record->getBlockArray()->count(), 4u);
    for (unsigned i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The replaced slot shows 乙; of the others, index 1 keeps 甲 from the full grid and the
        // rest have no army. With replacedIndex -1 no slot matches, so the original grid is
        // expected throughout.
        const char* expected = static_cast<int>(i) == GetParam().replacedIndex ? "乙" : (i == 1 ? "甲" : "-");
        EXPECT_EQ(armyAt(record, i), expected);
    }
}

// With height 2, (1,0) gives 2 and (1,1) gives 3, the last slot. (2,0) gives 4, (7,9) gives 23 and
// (0,-1) gives -1, all outside 0 to 3. For the huge x, 1073741824 × 2 is 2147483648, one more than
// a 32-bit signed int can hold, and that result must not reach a slot either.
INSTANTIATE_TEST_SUITE_P(Places, WKCampaignBattleXmlInfoUpdateTest,
                         testing::Values(UpdateCase{"FirstBlock", 0, 0, 0}, UpdateCase{"XMajor", 1, 0, 2},
                                         UpdateCase{"LastBlock", 1, 1, 3}, UpdateCase{"JustPastTheEnd", 2, 0, -1},
                                         UpdateCase{"FarPastTheEnd", 7, 9, -1}, UpdateCase{"BelowZero", 0, -1, -1},
                                         UpdateCase{"HugeXWraps", 1073741824, 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKCampaignBattleXmlInfoTest, AnUpdatePlacesItsBlocksWithTheHeightOfThePreviousReply)
{
    record_->fetchData(reply(fullGrid()));
    // The same reply makes the grid 1 high: (1, 0) still lands at 1 × 2 + 0.
    record_->fetchData(reply("<campaign>" + blockXml(1, 0, "乙") + "<height>1</height></campaign>"));
    // With the new height the index would have been 1 × 1 + 0 = 1, overwriting 甲 and leaving this
    // slot without an army.
    EXPECT_EQ(armyAt(record_, 2), "乙");
    EXPECT_EQ(record_->getHeight(), 1);
}

TEST_F(WKCampaignBattleXmlInfoTest, AFirstReplyWithoutBlocksLeavesTheNextOneAFirstLoad)
{
    // Sets the size but stores no block. A known size alone therefore does not switch the record
    // to placing by coordinates: the next blocks are appended in reply order, with (1,1) at index
    // 0 rather than 3.
    record_->fetchData(reply("<campaign><width>2</width><height>2</height></campaign>"));
    record_->fetchData(reply("<campaign>" + blockXml(1, 1) + blockXml(0, 0) + "</campaign>"));
    EXPECT_EQ(places(record_), (std::vector<std::string>{"1,1", "0,0"}));
}

// --- Fields -----------------------------------------------------------------------------------

TEST_F(WKCampaignBattleXmlInfoTest, ReadsTheCampaignFields)
{
    record_->fetchData(reply(fullGrid("<id>7</id><maxarmynum>4</maxarmynum><width>2</width><height>2</height>"
                                      "<slice>80,100,120,140,160</slice><interval>65000</interval>"
                                      "<armynum>3</armynum><bxnum>2</bxnum><remaintime>158000</remaintime>"
                                      "<playerlist>a,b</playerlist>")));
    EXPECT_EQ(record_->getId()->getString(), "7");
    EXPECT_EQ(record_->getMaxarmynum(), 4);
    EXPECT_EQ(record_->getWidth(), 2);
    EXPECT_EQ(record_->getHeight(), 2);
    // The list is kept as the raw comma-separated text, as is playerlist; splitting it is left to
    // whoever reads it.
    EXPECT_EQ(record_->getSlice()->getString(), "80,100,120,140,160");
    EXPECT_EQ(record_->getInterval(), 65000);
    EXPECT_EQ(record_->getArmynum(), 3);
    EXPECT_EQ(record_->getBxnum(), 2);
    EXPECT_EQ(record_->getRemaintime(), 158000);
    EXPECT_EQ(record_->getPlayerlist()->getString(), "a,b");
}

TEST_F(WKCampaignBattleXmlInfoTest, AMissingFieldKeepsItsValue)
{
    record_->fetchData(reply(fullGrid("<width>2</width><height>2</height><bxnum>2</bxnum>")));
    // Leaves out bxnum and the size. Keeping the old size matters beyond display, because later
    // block updates compute their index from the stored height.
    record_->fetchData(reply("<campaign><remaintime>5000</remaintime><armynum>1</armynum></campaign>"));
    EXPECT_EQ(record_->getBxnum(), 2);
    EXPECT_EQ(record_->getWidth(), 2);
    EXPECT_EQ(record_->getRemaintime(), 5000);
}

TEST_F(WKCampaignBattleXmlInfoTest, OwnStatusTakesOnlyTheKeysPresent)
{
    record_->fetchData(reply("<campaign><self><minustime>30000</minustime><minuscost>20</minuscost>"
                             "<minustimes>3</minustimes><nextactiontime>4000</nextactiontime>"
                             "<nexttokentime>9000</nexttokentime><token>2,7,</token><currenttoken>7</currenttoken>"
                             "<canmove>1</canmove></self></campaign>"));
    // Built by hand so that self holds the token key and nothing else. The nesting is the same as
    // in a parsed reply: campaign, then self, then token.
    engine::Dictionary* onlyToken = engine::Dictionary::create();
    engine::Dictionary* self = engine::Dictionary::create();
    self->setObject(engine::String::create("5,"), "token");
    engine::Dictionary* campaign = engine::Dictionary::create();
    campaign->setObject(self, "self");
    onlyToken->setObject(campaign, "campaign");
    record_->fetchData(onlyToken);

    WKCampaignBattleSelfInfo* info = record_->getSelfInfo();
    // The new text replaces "2,7," instead of being added to it, and its trailing comma is kept.
    // The numbers below still come from the first reply.
    EXPECT_EQ(info->getToken()->getString(), "5,");
    EXPECT_EQ(info->getMinustime(), 30000);
    EXPECT_EQ(info->getMinuscost(), 20);
    EXPECT_EQ(info->getMinustimes(), 3);
    EXPECT_EQ(info->getNextactiontime(), 4000);
    EXPECT_EQ(info->getNexttokentime(), 9000);
    EXPECT_EQ(info->getCurrenttoken(), 7);
    EXPECT_EQ(info->getCanmove(), 1);
}

TEST_F(WKCampaignBattleXmlInfoTest, CampaignStateIsReadAtTheTopLevelOnly)
{
    // The key sits beside campaign, not inside it, and is read even though this reply has no
    // campaign element.
    record_->fetchData(reply("<campaignstate>1</campaignstate>"));
    EXPECT_EQ(record_->getCampaignstate(), 1);
    // Here the key is nested, so its 0 is ignored and the state stays 1, while other campaign
    // fields are still looked up at this level.
    record_->fetchData(reply("<campaign><campaignstate>0</campaignstate><bxnum>1</bxnum></campaign>"));
    EXPECT_EQ(record_->getCampaignstate(), 1);
}

TEST_F(WKCampaignBattleXmlInfoTest, WrongTypesAreSkipped)
{
    record_->fetchData(reply("<campaign>text</campaign>"));
    // Text where self and events should be nested elements skips just those two parts; bxnum in
    // the same reply is still read.
    record_->fetchData(reply("<campaign><self>text</self><events>text</events><bxnum>1</bxnum></campaign>"));
    EXPECT_EQ(record_->getBxnum(), 1);
    EXPECT_EQ(record_->getEventArray()->count(), 0u);
    // Null data must be accepted by both entry points. Nothing is asserted afterwards, so the
    // check is that the calls return.
    record_->fetchData(nullptr);
    record_->fetchPlayerUpdateInfo(nullptr);
}

// --- Events -----------------------------------------------------------------------------------

struct EventCase {
    const char* name;
    std::string events;
    std::vector<std::string> expected;  // "name/skill/buff names"
};

class WKCampaignBattleXmlInfoEventTest : public testing::TestWithParam<EventCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKCampaignBattleXmlInfoEventTest, ReadsTheEventList)
{
    WKCampaignBattleXmlInfo* record = WKCampaignBattleXmlInfo::create();
    // Seeds two events that share a name and differ in skill, which shows that equal names are not
    // merged and lets the expected lines tell them apart.
    record->fetchData(reply("<campaign><events><event><name>旧</name><skill>1</skill></event><event><name>旧</name>"
                            "<skill>2</skill></event></events></campaign>"));
    // The bxnum element keeps campaign from being empty in the case that sends no events at all.
    record->fetchData(reply("<campaign>" + GetParam().events + "<bxnum>0</bxnum></campaign>"));
    std::vector<std::string> seen;
    for (engine::Object* object : *record->getEventArray()) {
        auto* event = static_cast<WKCampaignBattleEventInfo*>(object);
        std::string line = event->getName()->getString() + "/" + std::to_string(event->getSkill()) + "/";
        for (engine::Object* buff : *event->getBuffArray()) {
            auto* b = static_cast<WKCampaignBattleBuffInfo*>(buff);
            // Each buff adds its name, its number and a semicolon, so 甲 with 1 and 丙 with 2 give
            // "甲1;丙2;". An event without buffs ends at the second slash, as in "丁/6/".
            line += b->getName()->getString() + std::to_string(b->getNum()) + ";";
        }
        seen.push_back(line);
    }
    EXPECT_EQ(seen, GetParam().expected);
}

// A reply without events keeps the two seeded entries, while an events element with no event
// inside clears them. When events are sent, they replace the list rather than extend it.
INSTANTIATE_TEST_SUITE_P(
    Lists, WKCampaignBattleXmlInfoEventTest,
    testing::Values(
        EventCase{"NoEventsKeepsThePrevious", "", {"旧/1/", "旧/2/"}},
        EventCase{"EventsWithoutEventEmpties", "<events><x>1</x><y>2</y></events>", {}},
        EventCase{"OneEventOneBuff",
                  "<events><event><name>乙</name><skill>7</skill><buff><name>曹操</name><num>3</num></buff></event>"
                  "</events>",
                  {"乙/7/曹操3;"}},
        EventCase{"SeveralBuffs",
                  "<events><event><name>乙</name><skill>3</skill><buff><name>甲</name><num>1</num></buff>"
                  "<buff><name>丙</name><num>2</num></buff></event><event><name>丁</name><skill>6</skill></event>"
                  "</events>",
                  {"乙/3/甲1;丙2;", "丁/6/"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKCampaignBattleXmlInfoTest, AnEventThatIsTextAddsNothing)
{
    engine::Array* events = engine::Array::create();
    // The list entry is a string where a dictionary is expected; it must be skipped, not turned
    // into a blank event.
    events->addObject(engine::String::create("text"));
    engine::Dictionary* holder = engine::Dictionary::create();
    holder->setObject(events, "event");
    engine::Dictionary* campaign = engine::Dictionary::create();
    campaign->setObject(holder, "events");
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(campaign, "campaign");
    record_->fetchData(data);
    EXPECT_EQ(record_->getEventArray()->count(), 0u);
}

// --- Player updates ---------------------------------------------------------------------------

TEST_F(WKCampaignBattleXmlInfoTest, PlayerUpdateTakesTheResultAndKeepsItWhenAbsent)
{
    // One reply feeds two places: campaignresult is stored on the record itself, prestige on the
    // player battle info.
    record_->fetchPlayerUpdateInfo(reply("<playerupdateinfo><campaignresult>胜利</campaignresult><prestige>5"
                                         "</prestige></playerupdateinfo>"));
    ASSERT_NE(record_->getPlayerBattleInfo(), nullptr);
    EXPECT_EQ(record_->getPlayerBattleInfo()->getPrestige(), 5);
    // Without a campaignresult element the earlier result survives, while prestige is overwritten
    // with 6.
    record_->fetchPlayerUpdateInfo(reply("<playerupdateinfo><prestige>6</prestige><forces>1</forces>"
                                         "</playerupdateinfo>"));
    EXPECT_EQ(record_->getCampaignresult()->getString(), "胜利");
    EXPECT_EQ(record_->getPlayerBattleInfo()->getPrestige(), 6);
}

TEST_F(WKCampaignBattleXmlInfoTest, FocusBlocksReplaceByPlaceAndAreDroppedOnAnEmptyGrid)
{
    const std::string focus =
        "<playerupdateinfo><prestige>1</prestige><focus>" + blockXml(1, 1, "丙") + "</focus></playerupdateinfo>";
    record_->fetchPlayerUpdateInfo(reply(focus));
    // Unlike fetchData, a player update does not append to an empty grid. The list stays empty, so
    // the full grid sent next still counts as a first load and gets its four blocks in order.
    EXPECT_EQ(record_->getBlockArray()->count(), 0u);

    record_->fetchData(reply(fullGrid()));
    record_->fetchPlayerUpdateInfo(reply(focus));
    // With the grid loaded, the same focus block goes to 1 × 2 + 1 = 3, and the other army at
    // index 1 is untouched.
    EXPECT_EQ(armyAt(record_, 3), "丙");
    EXPECT_EQ(armyAt(record_, 1), "甲");
}

// --- One block --------------------------------------------------------------------------------

TEST_F(WKCampaignBattleXmlInfoTest, CreateBlockInfoReadsEveryKey)
{
    engine::Dictionary* d = reply("<block><x>3</x><y>1</y><dx>6</dx><flag>2</flag><token>7</token><bx>1</bx>"
                                  "<h>2</h><solider><id>9</id><name>乙</name><level>3</level><fx>4</fx><konum>5"
                                  "</konum><maxforcesnum>900</maxforcesnum><currforcesnum>450</currforcesnum>"
                                  "<trapcd>1000</trapcd><dizzinesscd>2000</dizzinesscd><actioncd>3000</actioncd>"
                                  "<cityskin>2</cityskin><skin>1</skin><skillid>6</skillid><skillcd>8000</skillcd>"
                                  "</solider></block>");
    // createBlockInfo takes the contents of the block element, so dictForKey first steps inside
    // the wrapper.
    WKCampaignBattleBlockInfo* block = createBlockInfo(dictForKey(d, "block"));
    EXPECT_EQ(std::vector<int>({block->getX(), block->getY(), block->getDx(), block->getFlag(), block->getToken(),
                                block->getBx(), block->getH()}),
              std::vector<int>({3, 1, 6, 2, 7, 1, 2}));
    WKCampaignBattleSoliderInfo* army = block->getSolider();
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->getName()->getString(), "乙");
    // The thirteen army values all differ, so two keys read into each other's fields would show
    // up. Getters and expected numbers are matched by position; add new ones to both lists at the
    // same place.
    EXPECT_EQ(std::vector<int>({army->getId(), army->getLevel(), army->getFx(), army->getKonum(),
                                army->getMaxforcesnum(), army->getCurrforcesnum(), army->getTrapcd(),
                                army->getDizzinesscd(), army->getActioncd(), army->getCityskin(), army->getSkin(),
                                army->getSkillid(), army->getSkillcd()}),
              std::vector<int>({9, 3, 4, 5, 900, 450, 1000, 2000, 3000, 2, 1, 6, 8000}));
}

TEST_F(WKCampaignBattleXmlInfoTest, CreateBlockInfoWithoutArmyOrName)
{
    // An x that is not a number reads as 0, and a block without a solider element has a null army,
    // which callers have to check for.
    WKCampaignBattleBlockInfo* empty = createBlockInfo(dictForKey(reply("<block><x>a</x><y>1</y></block>"), "block"));
    EXPECT_EQ(empty->getX(), 0);
    EXPECT_EQ(empty->getSolider(), nullptr);
    WKCampaignBattleBlockInfo* unnamed = createBlockInfo(
        dictForKey(reply("<block><x>1</x><solider><id>2</id><level>3</level></solider></block>"), "block"));
    // An army element without a name still creates an army, and its name is an empty string rather
    // than null, so it can be read directly. hasNamedArmy is therefore a stricter test than a
    // non-null getSolider.
    ASSERT_NE(unnamed->getSolider(), nullptr);
    EXPECT_EQ(unnamed->getSolider()->getName()->getString(), "");
    EXPECT_FALSE(unnamed->hasNamedArmy());
}

}  // namespace
