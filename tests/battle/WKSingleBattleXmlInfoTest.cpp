/*
 * Checks how a battle reply, parsed from XML into a dictionary, becomes a WKSingleBattleXmlInfo
 * record. Tests pass their text through replyOf, hand the dictionary to create and read the parts
 * of the record back. The replies run from a full fixture down to a bare state element, with a
 * malformed report and a null dictionary among them. The last test is about ownership, with the
 * player data manager holding the record.
 */
#include "battle/WKSingleBattleXmlInfo.h"

#include "battle/WKSingleBattleRoundZhanfa.h"
#include "core/WKPlayerBattleInfo.h"
#include "core/WKPlayerDataManager.h"
#include "core/XmlParser.h"
#include "support/Harness.h"

#include "engine/base/Dictionary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Gives null when the text doesn't parse, and create turns that into a null record, so a typo in
// an inline reply can't pass for an empty one. The parser ends with this call, so the dictionary
// has to outlive it.
engine::Dictionary* replyOf(const std::string& xml)
{
    XmlParser parser;
    return parser.parse(xml) ? parser.getDictionary() : nullptr;
}

class WKSingleBattleXmlInfoTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(WKSingleBattleXmlInfoTest, WholeReplyFillsEveryPart)
{
    engine::Dictionary* reply =
        replyOf(support::readFile(support::Harness::fixtureRoot() + "battle/singleBattleReply.xml"));
    ASSERT_NE(reply, nullptr);
    WKSingleBattleXmlInfo* record = WKSingleBattleXmlInfo::create(reply);
    ASSERT_NE(record, nullptr);

    EXPECT_EQ(record->getAttacker()->getPlayerId(), 1001);
    EXPECT_EQ(record->getAttacker()->getPlayerName(), "刘备");
    EXPECT_EQ(record->getAttacker()->getPlayerLevel(), 35);
    EXPECT_EQ(record->getDefender()->getPlayerId(), 2002);
    EXPECT_EQ(record->getDefender()->getPlayerName(), "曹操");
    EXPECT_EQ(record->getDefender()->getPlayerLevel(), 40);

    WKSingleBattleReport* report = record->getReport();
    EXPECT_EQ(report->getWinside(), 1);
    EXPECT_FLOAT_EQ(report->getWinp(), 0.8f);
    // The sizes are asserted because the fixed indexes 5, 8 and 10 below would run past a shorter
    // list.
    ASSERT_EQ(report->getAttackerArmies().size(), 9u);
    ASSERT_EQ(report->getDefenderArmies().size(), 9u);
    EXPECT_EQ(report->getAttackerArmies()[5]->getName(), "玩家");
    EXPECT_EQ(report->getDefenderArmies()[8]->getPic(), "yujin");
    ASSERT_EQ(report->getRounds().size(), 25u);
    EXPECT_EQ(report->getRounds()[0]->getKind(), 3);
    // Rounds are held by their base type; a null cast means that round 10 was built as another
    // kind.
    auto* tactic = dynamic_cast<WKSingleBattleRoundZhanfa*>(report->getRounds()[10].get());
    ASSERT_NE(tactic, nullptr);
    EXPECT_EQ(tactic->getTacticId(), "114");
    EXPECT_EQ(report->getTroopEquipFrom(), (std::vector<std::string>{"101:3", "205:1"}));

    ASSERT_NE(record->getItemName(), nullptr);
    EXPECT_STREQ(record->getItemName()->getCString(), "青龙刀");
    EXPECT_EQ(record->getItemColor(), engine::Color3B(97, 211, 135));
    EXPECT_EQ(record->getHdzz(), 7);
    ASSERT_NE(record->getPlayerBattleInfo(), nullptr);
    EXPECT_EQ(record->getPlayerBattleInfo()->getCopper(), 900);
    EXPECT_TRUE(harness_.logLines().empty());
}

TEST_F(WKSingleBattleXmlInfoTest, BareReplyLeavesEveryPartEmpty)
{
    // Absent parts come in two forms. Players and report still exist with zeros and empty lists,
    // while the item name and the player battle info are null and need a check before use.
    WKSingleBattleXmlInfo* record = WKSingleBattleXmlInfo::create(replyOf("<results><state>1</state></results>"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getAttacker()->getPlayerId(), 0);
    EXPECT_EQ(record->getAttacker()->getPlayerLevel(), 0);
    EXPECT_EQ(record->getAttacker()->getPlayerName(), "");
    EXPECT_EQ(record->getDefender()->getPlayerId(), 0);
    EXPECT_TRUE(record->getReport()->getAttackerArmies().empty());
    EXPECT_TRUE(record->getReport()->getRounds().empty());
    EXPECT_EQ(record->getItemName(), nullptr);
    EXPECT_EQ(record->getItemColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(record->getHdzz(), 0);
    EXPECT_EQ(record->getPlayerBattleInfo(), nullptr);
    EXPECT_TRUE(harness_.logLines().empty());
}

TEST_F(WKSingleBattleXmlInfoTest, HdzzIsReadOnlyFromAText)
{
    // In the last row the 7 sits one level too deep, so hdzz has a child element instead of a text
    // and reads as 0, as if missing.
    const struct {
        const char* name;
        const char* xml;
        int hdzz;
    } cases[] = {
        {"Text", "<results><hdzz>7</hdzz></results>", 7},
        {"Missing", "<results><state>1</state></results>", 0},
        {"NestedElement", "<results><hdzz><a>7</a></hdzz></results>", 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        WKSingleBattleXmlInfo* record = WKSingleBattleXmlInfo::create(replyOf(row.xml));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->getHdzz(), row.hdzz);
    }
}

TEST_F(WKSingleBattleXmlInfoTest, ItemsWithoutValueLeaveNoItem)
{
    WKSingleBattleXmlInfo* record =
        WKSingleBattleXmlInfo::create(replyOf("<results><items><list><count>1</count></list></items></results>"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getItemName(), nullptr);
    EXPECT_EQ(record->getItemColor(), engine::Color3B(0, 0, 0));
}

TEST_F(WKSingleBattleXmlInfoTest, BadReportLogsAndLeavesNothingToPlay)
{
    // The report text holds one record before its semicolon, one short of the two sides, so armies
    // and rounds stay empty. The attacker sits outside battlereport and is still read.
    WKSingleBattleXmlInfo* record = WKSingleBattleXmlInfo::create(
        replyOf("<results><attacker><playerid>5</playerid><playerlevel>9</playerlevel></attacker>"
                "<battlereport><winside>1</winside><report>Gong|x|1;</report></battlereport></results>"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getAttacker()->getPlayerId(), 5);
    EXPECT_TRUE(record->getReport()->getAttackerArmies().empty());
    EXPECT_TRUE(record->getReport()->getRounds().empty());
    EXPECT_EQ(harness_.logLines().size(), 1u);
    EXPECT_TRUE(harness_.logged("battle report: report has fewer than two side records"));
}

TEST_F(WKSingleBattleXmlInfoTest, NullReplyGivesNoRecord)
{
    EXPECT_EQ(WKSingleBattleXmlInfo::create(nullptr), nullptr);
}

TEST_F(WKSingleBattleXmlInfoTest, PlayerDataKeepsTheRecordAfterItsCreatorLetsGo)
{
    WKSingleBattleXmlInfo* record = WKSingleBattleXmlInfo::create(replyOf("<results><hdzz>3</hdzz></results>"));
    WKPlayerDataManager::sharedInstance()->setSingleBattleXmlInfo(record);
    // The 3 is read only after the drain, so it must come from a record the manager still holds.
    harness_.drain();
    ASSERT_EQ(WKPlayerDataManager::sharedInstance()->getSingleBattleXmlInfo(), record);
    EXPECT_EQ(record->getHdzz(), 3);
}

}  // namespace
