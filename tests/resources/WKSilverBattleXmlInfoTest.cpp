/*
 * Checks how server replies change the silver battle's state and which values each kind of reply
 * leaves alone. Most cases are rows of one table: a row may first load a full refresh, then hands
 * its own reply to the whole state or to one sub-record, and the part it names is rendered as text
 * and compared. The other tests cover what rows cannot show, such as a refresh keeping the
 * sub-record objects, or a reply with a battle report writing to the shared player data store.
 */
#include "resources/WKSilverBattleXmlInfo.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "battle/WKSingleBattleXmlInfo.h"
#include "core/WKPlayerDataManager.h"
#include "resources/WKSilverBattleInspireInfo.h"
#include "resources/WKSilverBattleSelfInfo.h"
#include "resources/WKSilverBattleUseDetectInfo.h"
#include "resources/WKSilverBattleUseShadowInfo.h"
#include "resources/silverBattleTestSupport.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using silvertest::describe;
using silvertest::Part;
using silvertest::reply;

// A full refresh that fills every part, applied before the reply under test where a case needs
// earlier values.
const char kFullRefresh[] =
    "<silver><x>0</x><y>0</y><nation>1</nation><desc>a</desc></silver>"
    "<silver><x>1</x><y>2</y><nation>3</nation><desc>b</desc></silver>"
    "<self><x>2</x><y>3</y><actioncd>4000</actioncd><miningcd>5000</miningcd><mnation>2</mnation>"
    "<defnum>6</defnum><mininginfo>采矿中</mininginfo><nation>1</nation><cancreateshadow>1</cancreateshadow>"
    "<token1>1</token1><token2>2</token2><token3>3</token3><token4>4</token4></self>"
    "<shadow><x>4</x><y>4</y></shadow><shadow><x>5</x><y>1</y></shadow>"
    "<buf><x>3</x><y>3</y></buf><buf><x>6</x><y>6</y></buf>"
    "<nations><nation>1</nation><effect>2</effect></nations><nations><nation>2</nation><effect>0</effect></nations>"
    "<message>开战</message>"
    "<inspiredto><ability>1,3</ability><deflv>2</deflv><attlv>3</attlv><succ>1</succ><cdflag>1</cdflag>"
    "<inspirecd>60000</inspirecd><gold>20</gold><jungong>100</jungong></inspiredto>";

// Picks the object that takes the reply: Refresh goes to the whole state through fetchData, the
// other values to the updateInfo of one sub-record. A new value needs its own case in
// ReplyFillsItsPart, or its rows would judge a state the reply never reached.
enum class Apply { Refresh, Mining, Inspiration, Detect, DecoyInfo };

struct RecordCase {
    const char* name;
    // When true, a row can tell a kept value from a reset one; when false, the reply meets a newly
    // created state.
    bool afterFullRefresh;
    Apply apply;
    const char* body;
    Part part;
    // Cells read as x,y:nation:desc, so "1,2:3:b" is x 1, y 2, nation 3 and text b, and "0,1:0:"
    // is a cell whose reply had neither nation nor desc.
    const char* expected;
};

// A list absent from a refresh stays as it was, while a single element replaces it whole: after
// the two cells of the full refresh, one silver element leaves one cell, not three. The message
// differs and turns empty when absent. A self or inspiredto element that is present but incomplete
// resets its missing values to zero or empty text. Mining and inspiration replies change only what
// they carry, and the inspiration reply never touches the prices: gold stays 20 and jungong 100
// although the reply says 99.
const RecordCase kRecordCases[] = {
    // Cells.
    {"CellsInReplyOrder", false, Apply::Refresh,
     "<silver><x>6</x><y>6</y><nation>2</nation><desc>d</desc></silver><silver><x>0</x><y>1</y></silver>",
     Part::Cells, "[6,6:2:d 0,1:0:]"},
    {"LoneCellIsAListOfOne", true, Apply::Refresh, "<silver><x>3</x><y>4</y><nation>2</nation></silver>",
     Part::Cells, "[3,4:2:]"},
    {"NoCellsKeepTheCells", true, Apply::Refresh, "<message>m</message>", Part::Cells, "[0,0:1:a 1,2:3:b]"},
    {"CellsAsATextKeepTheCells", true, Apply::Refresh, "<silver>x</silver>", Part::Cells, "[0,0:1:a 1,2:3:b]"},
    // Own state.
    {"SelfFilledInOrder", false, Apply::Refresh, kFullRefresh, Part::Self,
     "2,3 cd 4000/5000 ally 2 def 6 info '采矿中' nation 1 decoy 1 tokens 1234 copper 0"},
    {"SelfWithoutAllyGivesNoAlly", true, Apply::Refresh, "<self><x>1</x><y>1</y></self>", Part::Self,
     "1,1 cd 0/0 ally 0 def 0 info '' nation 0 decoy 0 tokens 0000 copper 0"},
    {"NoSelfKeepsTheOwnState", true, Apply::Refresh, "<message>m</message>", Part::Self,
     "2,3 cd 4000/5000 ally 2 def 6 info '采矿中' nation 1 decoy 1 tokens 1234 copper 0"},
    // Decoys and bonus cells.
    {"DecoysReplaced", true, Apply::Refresh, "<shadow><x>0</x><y>6</y></shadow><shadow><x>1</x><y>1</y></shadow>",
     Part::Shadows, "[0,6 1,1]"},
    {"LoneDecoyLeavesExactlyOne", true, Apply::Refresh, "<shadow><x>0</x><y>6</y></shadow>", Part::Shadows, "[0,6]"},
    {"NoDecoysKeepTheDecoys", true, Apply::Refresh, "<message>m</message>", Part::Shadows, "[4,4 5,1]"},
    {"LoneBonusCell", true, Apply::Refresh, "<buf><x>2</x><y>5</y></buf>", Part::Buffs, "[2,5]"},
    {"NoBonusCellsKeepThem", true, Apply::Refresh, "<message>m</message>", Part::Buffs, "[3,3 6,6]"},
    // Nation bonuses.
    {"NationBonusesReplaced", true, Apply::Refresh,
     "<nations><nation>3</nation><effect>3</effect></nations><nations><nation>1</nation><effect>1</effect></nations>",
     Part::Nations, "[3:3 1:1]"},
    {"LoneNationBonusIsAListOfOne", true, Apply::Refresh, "<nations><nation>3</nation><effect>1</effect></nations>",
     Part::Nations, "[3:1]"},
    {"NoNationBonusesKeepThem", true, Apply::Refresh, "<message>m</message>", Part::Nations, "[1:2 2:0]"},
    // Message.
    {"MessageSet", false, Apply::Refresh, kFullRefresh, Part::Message, "开战"},
    {"NoMessageGivesEmpty", true, Apply::Refresh, "<shadow><x>0</x><y>6</y></shadow>", Part::Message, ""},
    // Inspiration.
    {"InspirationFilledInOrder", false, Apply::Refresh, kFullRefresh, Part::Inspire,
     "'1,3' def 2 att 3 succ 1 flag 1 cd 60000 gold 20 merit 100"},
    {"InspirationWithoutPricesGivesZero", true, Apply::Refresh, "<inspiredto><deflv>1</deflv><attlv>1</attlv></inspiredto>",
     Part::Inspire, "'' def 1 att 1 succ 0 flag 0 cd 0 gold 0 merit 0"},
    {"NoInspirationKeepsIt", true, Apply::Refresh, "<message>m</message>", Part::Inspire,
     "'1,3' def 2 att 3 succ 1 flag 1 cd 60000 gold 20 merit 100"},
    // Mining reply.
    {"MiningSetsCooldownAndCopper", true, Apply::Mining, "<miningcd>30000</miningcd><copper>180</copper>", Part::Self,
     "2,3 cd 4000/30000 ally 2 def 6 info '采矿中' nation 1 decoy 1 tokens 1234 copper 180"},
    {"MiningWithoutCopperKeepsCopper", true, Apply::Mining, "<miningcd>1000</miningcd><state>1</state>", Part::Self,
     "2,3 cd 4000/1000 ally 2 def 6 info '采矿中' nation 1 decoy 1 tokens 1234 copper 0"},
    {"RefreshNeverChangesCopper", false, Apply::Mining, "<copper>77</copper><state>1</state>", Part::Self,
     "0,0 cd 0/0 ally 0 def 0 info '' nation 0 decoy 0 tokens 0000 copper 77"},
    // Inspiration reply.
    {"InspirationReplyKeepsThePrices", true, Apply::Inspiration,
     "<ability>2</ability><deflv>3</deflv><attlv>4</attlv><succ>1</succ><cdflag>0</cdflag><inspirecd>90000</inspirecd>"
     "<gold>99</gold><jungong>99</jungong>",
     Part::Inspire, "'2' def 3 att 4 succ 1 flag 0 cd 90000 gold 20 merit 100"},
    {"InspirationReplyOnlyWhatIsPresent", true, Apply::Inspiration, "<attlv>5</attlv><succ>1</succ>", Part::Inspire,
     "'1,3' def 2 att 5 succ 1 flag 1 cd 60000 gold 20 merit 100"},
    // Detect replies.
    {"DetectFindingsInOrder", false, Apply::Detect,
     "<cost>10</cost><state>1</state><silver><x>1</x><y>1</y><count>2</count></silver>"
     "<silver><x>2</x><y>1</y><count>0</count></silver>",
     Part::Detect, "[1,1x2 2,1x0]"},
    {"DetectRowWithoutCountGivesZero", false, Apply::Detect,
     "<silver><x>1</x><y>1</y></silver><silver><x>3</x><y>2</y><count>4</count></silver>", Part::Detect, "[1,1x0 3,2x4]"},
    {"DetectLoneFindingIsAListOfOne", false, Apply::Detect, "<cost>10</cost><silver><x>1</x><y>2</y><count>3</count></silver>",
     Part::Detect, "[1,2x3]"},
    {"DetectCostAndState", false, Apply::Detect, "<cost>96</cost><state>1</state>", Part::DetectCost, "96/1"},
    // Decoy-information reply.
    {"DecoyCostAndState", false, Apply::DecoyInfo, "<cost>92</cost><state>1</state>", Part::ShadowCost, "92/1"},
    {"DecoyReplyOnlyWhatIsPresent", false, Apply::DecoyInfo, "<state>2</state>", Part::ShadowCost, "0/2"},
};

class WKSilverBattleXmlInfoReplyTest : public testing::TestWithParam<RecordCase> {
protected:
    // gtest builds a new fixture for each row, so the harness stands before the body creates
    // anything.
    support::Harness harness_;
};

TEST_P(WKSilverBattleXmlInfoReplyTest, ReplyFillsItsPart)
{
    const RecordCase& row = GetParam();
    WKSilverBattleXmlInfo* state = WKSilverBattleXmlInfo::create();
    ASSERT_NE(state, nullptr);
    // Has to run before the row's own reply, which is judged by what it changes: in
    // MiningSetsCooldownAndCopper the cooldowns go from 4000/5000 to 4000/30000.
    if (row.afterFullRefresh) state->fetchData(reply(kFullRefresh));
    engine::Dictionary* data = reply(row.body);
    switch (row.apply) {
    case Apply::Refresh: state->fetchData(data); break;
    case Apply::Mining: state->getSelfInfo()->updateInfo(data); break;
    case Apply::Inspiration: state->getInspireInfo()->updateInfo(data); break;
    case Apply::Detect: state->getUseDetectInfo()->updateInfo(data); break;
    case Apply::DecoyInfo: state->getUseShadowInfo()->updateInfo(data); break;
    }
    EXPECT_EQ(describe(state, row.part), row.expected);
}

// gtest needs these names to be unique and made of letters, digits and underscores, so a row's
// name may hold no spaces.
INSTANTIATE_TEST_SUITE_P(Replies, WKSilverBattleXmlInfoReplyTest, testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return std::string(info.param.name); });

class WKSilverBattleXmlInfoTest : public testing::Test {
protected:
    support::Harness harness_;
};

// The getters must be usable right after create, before any reply. The texts are dereferenced
// without a null check, so they have to exist and be empty, not be missing.
TEST_F(WKSilverBattleXmlInfoTest, CreateMakesEverySubRecordAndEmptyTexts)
{
    WKSilverBattleXmlInfo* state = WKSilverBattleXmlInfo::create();
    ASSERT_NE(state, nullptr);
    EXPECT_NE(state->getSelfInfo(), nullptr);
    EXPECT_NE(state->getInspireInfo(), nullptr);
    EXPECT_NE(state->getUseDetectInfo(), nullptr);
    EXPECT_NE(state->getUseShadowInfo(), nullptr);
    EXPECT_EQ(state->getMessage()->getString(), "");
    EXPECT_EQ(state->getSelfInfo()->getMininginfo()->getString(), "");
    EXPECT_EQ(state->getInspireInfo()->getAbility()->getString(), "");
    EXPECT_EQ(describe(state, Part::Cells), "[]");
}

TEST_F(WKSilverBattleXmlInfoTest, RefreshFillsTheSubRecordsInPlace)
{
    WKSilverBattleXmlInfo* state = WKSilverBattleXmlInfo::create();
    // Both pointers are taken before the refresh. Code that holds them must see the new values
    // afterwards, so fetchData has to fill the existing records and not swap in new ones.
    WKSilverBattleSelfInfo* self = state->getSelfInfo();
    WKSilverBattleInspireInfo* inspire = state->getInspireInfo();
    state->fetchData(reply(kFullRefresh));
    EXPECT_EQ(state->getSelfInfo(), self);
    EXPECT_EQ(state->getInspireInfo(), inspire);
    // Read through the old pointer; 4000 is the actioncd of kFullRefresh.
    EXPECT_EQ(self->getActioncd(), 4000);
}

TEST_F(WKSilverBattleXmlInfoTest, DetectReplyAlwaysEmptiesTheFindings)
{
    WKSilverBattleXmlInfo* state = WKSilverBattleXmlInfo::create();
    state->getUseDetectInfo()->updateInfo(reply("<silver><x>1</x><y>1</y><count>2</count></silver><cost>1</cost>"));
    // Without a silver element the findings are emptied, unlike the cells of a refresh, which stay
    // when absent. The cost moves from 1 to 96; the state 1 expected with it stands in neither of
    // the two bodies.
    state->getUseDetectInfo()->updateInfo(reply("<cost>96</cost>"));
    EXPECT_EQ(describe(state, Part::Detect), "[]");
    EXPECT_EQ(describe(state, Part::DetectCost), "96/1");
}

// The battlereport element decides: with it, a single battle record lands in the shared store and
// two entries are set in its temporary info. Both are compared as texts, so "true" is a string
// here.
TEST_F(WKSilverBattleXmlInfoTest, ReplyWithReportBecomesTheSilverFight)
{
    WKSilverBattleXmlInfo::fetchDataFromXmlDict(reply("<battlereport>r</battlereport><message>m</message>"));
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    EXPECT_NE(store->getSingleBattleXmlInfo(), nullptr);
    EXPECT_EQ(store->getTempInfo()->valueForKey("battleType")->getString(), "singleBattle_s");
    EXPECT_EQ(store->getTempInfo()->valueForKey("hasSilverBattle")->getString(), "true");
}

// The null expected here also needs a store that holds no single battle when the test starts; one
// left over from another test would fail it.
TEST_F(WKSilverBattleXmlInfoTest, ReplyWithoutReportChangesNothing)
{
    WKSilverBattleXmlInfo::fetchDataFromXmlDict(reply("<message>m</message>"));
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    EXPECT_EQ(store->getSingleBattleXmlInfo(), nullptr);
    // Asks for the object itself, so a key set to an empty text would fail as well.
    EXPECT_EQ(store->getTempInfo()->objectForKey("battleType"), nullptr);
}

}  // namespace
