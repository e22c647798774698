/*
 * Feeds WKSingleBattleReport::parseReport with dictionaries of strings and checks what the
 * report's getters return afterwards. The report text is built from shared constants: an attacker
 * record, a defender record and then round records, separated by semicolons, with bars between
 * fields; the portraits come separately as one bar-separated list. Good input must give nine
 * armies a side and the rounds in text order, while bad input must give false, one log line and
 * empty lists. The case tables are derived from the valid constants, so changing a constant can
 * shift the field counts and messages they expect.
 */
#include "battle/WKSingleBattleReport.h"

#include "battle/WKSingleBattleRoundAttack.h"
#include "support/Harness.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fields are name, level, troop type, maximum soldiers and soldiers. The parser does not skip
// an empty slot: it comes back as an army named "0" with zero figures.
const std::string kEmptySlot = "0|0|0|0|0";

// A side record: side word, formation, a number, then nine slots of five fields.
std::string sideRecord(const std::string& word, std::vector<std::string> slots)
{
    // Pads a short list to nine slots, so a caller gives only the leading ones; a longer list
    // would be cut. Three header fields plus 9 * 5 slot fields make the 48 that the error messages
    // in kBadReportCases quote.
    slots.resize(9, kEmptySlot);
    std::string record = word + "|锋矢阵|1";
    for (const std::string& slot : slots) record += "|" + slot;
    return record;
}

// The empty slot between two filled ones matters: a parser that packed the armies together would
// put 玩家 at index 1 instead of 2.
const std::string kAttacker = sideRecord("Gong", {"张飞|30|1302|1000|900", kEmptySlot, "玩家|12|2101|500|500"});
// The blank before 25 and the letters after 12 feed the number checks in the slot order test,
// which expects 25 and 12. Tidying them would leave that test passing without covering such input.
const std::string kDefender = sideRecord("Fang", {"黄巾兵| 25|1101|800|12abc"});
// The closing semicolon lets a case append rounds directly: in kSides + "Init|..." the round is
// the third piece.
const std::string kSides = kAttacker + ";" + kDefender + ";";
// Eighteen names, the attacker's nine first, so defender slot 0 takes piece 9, "huangjin". The
// first literal must end in a bar, or the halves would join as "nullhuangjin" and leave 17 pieces.
const std::string kPics = "zhangfei|null|wanjia|null|null|null|null|null|null|"
                          "huangjin|null|null|null|null|null|null|null|null";

engine::Dictionary* battleReport(std::initializer_list<std::pair<const char*, std::string>> entries)
{
    engine::Dictionary* values = engine::Dictionary::create();
    // setObject takes the value first and the key second, the reverse of the entry's order. A key
    // left out of the list is absent from the dictionary, which is how the tests model a missing
    // value.
    for (const auto& entry : entries) values->setObject(engine::String::create(entry.second), entry.first);
    return values;
}

class WKSingleBattleReportTest : public testing::Test {
protected:
    // Declared before the report, so it is constructed first and destroyed last.
    support::Harness harness_;
    WKSingleBattleReport report_;
};

TEST_F(WKSingleBattleReportTest, NewReportIsEmpty)
{
    EXPECT_EQ(report_.getWinp(), 0);
    EXPECT_EQ(report_.getWinside(), 0);
    EXPECT_TRUE(report_.getAttackerArmies().empty());
    EXPECT_TRUE(report_.getRounds().empty());
    EXPECT_TRUE(report_.getPics().empty());
}

TEST_F(WKSingleBattleReportTest, ReadsTheOutcomeKeys)
{
    ASSERT_TRUE(report_.parseReport(battleReport({{"winp", "0.75"}, {"winside", "2"}, {"attlost", "1200"},
                                                  {"deflost", "340"}, {"fround", "6"}, {"atttimes", "3"},
                                                  {"message", "获得铜钱100\n连胜3场"}, {"report", kSides},
                                                  {"pic", kPics}})));
    EXPECT_FLOAT_EQ(report_.getWinp(), 0.75f);
    EXPECT_EQ(report_.getWinside(), 2);
    EXPECT_EQ(report_.getAttlost(), 1200);
    EXPECT_EQ(report_.getDeflost(), 340);
    EXPECT_EQ(report_.getFround(), 6);
    EXPECT_EQ(report_.getAtttimes(), 3);
    EXPECT_EQ(report_.getMessage(), "获得铜钱100\n连胜3场");
    EXPECT_TRUE(harness_.logLines().empty());
}

TEST_F(WKSingleBattleReportTest, MissingOutcomeKeysReadAsZeroAndEmpty)
{
    // The preset 5 shows that parsing writes zero for an absent key; on a new report the zero
    // would prove nothing.
    report_.setWinside(5);
    ASSERT_TRUE(report_.parseReport(battleReport({{"report", kSides}, {"pic", kPics}})));
    EXPECT_EQ(report_.getWinp(), 0);
    EXPECT_EQ(report_.getWinside(), 0);
    EXPECT_EQ(report_.getAtttimes(), 0);
    EXPECT_EQ(report_.getMessage(), "");
    EXPECT_TRUE(report_.getTroopEquipFrom().empty());
    EXPECT_TRUE(report_.getTroopEquipTo().empty());
}

TEST_F(WKSingleBattleReportTest, SideRecordsGiveNineArmiesASideInSlotOrder)
{
    ASSERT_TRUE(report_.parseReport(battleReport({{"report", kSides}, {"pic", kPics}})));
    // Asserted rather than expected, because the lines below index both lists directly, up to slot
    // 8.
    ASSERT_EQ(report_.getAttackerArmies().size(), 9u);
    ASSERT_EQ(report_.getDefenderArmies().size(), 9u);

    const WKSingleBattleArmyInfo& zhangfei = *report_.getAttackerArmies()[0];
    EXPECT_EQ(zhangfei.getName(), "张飞");
    EXPECT_EQ(zhangfei.getLevel(), 30);
    EXPECT_EQ(zhangfei.getTroopType(), 1302);
    EXPECT_EQ(zhangfei.getMaxSoldiers(), 1000);
    EXPECT_EQ(zhangfei.getSoldiers(), 900);
    EXPECT_EQ(zhangfei.getPic(), "zhangfei");

    const WKSingleBattleArmyInfo& empty = *report_.getAttackerArmies()[1];
    EXPECT_EQ(empty.getName(), "0");
    EXPECT_EQ(empty.getTroopType(), 0);
    EXPECT_EQ(empty.getMaxSoldiers(), 0);
    EXPECT_EQ(empty.getPic(), "null");

    EXPECT_EQ(report_.getAttackerArmies()[2]->getName(), "玩家");
    EXPECT_EQ(report_.getAttackerArmies()[2]->getPic(), "wanjia");

    // Numbers are read by their leading digits after blanks.
    const WKSingleBattleArmyInfo& huangjin = *report_.getDefenderArmies()[0];
    EXPECT_EQ(huangjin.getName(), "黄巾兵");
    EXPECT_EQ(huangjin.getLevel(), 25);
    EXPECT_EQ(huangjin.getSoldiers(), 12);
    EXPECT_EQ(huangjin.getPic(), "huangjin");
    EXPECT_EQ(report_.getDefenderArmies()[8]->getName(), "0");
}

TEST_F(WKSingleBattleReportTest, PortraitsWithATrailingBarKeepTheEmptyNineteenthPiece)
{
    // The extra bar adds an empty piece after the 18 names. It is kept in getPics() but shifts no
    // army: defender slot 8 still reads piece 17.
    ASSERT_TRUE(report_.parseReport(battleReport({{"report", kSides}, {"pic", kPics + "|"}})));
    ASSERT_EQ(report_.getPics().size(), 19u);
    EXPECT_EQ(report_.getPics()[18], "");
    EXPECT_EQ(report_.getDefenderArmies()[0]->getPic(), "huangjin");
    EXPECT_EQ(report_.getDefenderArmies()[8]->getPic(), "null");
}

struct ReportCase {
    // Becomes the test name's suffix, so it must be unique in its table and hold no blanks or
    // punctuation.
    const char* name;
    std::string report;
    std::vector<std::string> roundTexts;
};

// An empty piece, or one starting with 胜利, gives neither a round nor a log line, and the rounds
// around it are kept. A missing last semicolon loses nothing, whether it follows the defender or a
// round.
const ReportCase kReportCases[] = {
    {"SidesOnly", kSides, {}},
    {"SidesWithoutClosingSeparator", kAttacker + ";" + kDefender, {}},
    {"EveryRoundClosed", kSides + "Init|21|守护|产生;攻击|11|21|普通|21|伤害|300;",
     {"Init|21|守护|产生", "攻击|11|21|普通|21|伤害|300"}},
    {"LastRoundWithoutSeparatorIsKept", kSides + "Init|21|守护|产生;状态|21|守护|消失",
     {"Init|21|守护|产生", "状态|21|守护|消失"}},
    {"EmptyPieceBetweenRoundsIsSkipped", kSides + ";状态|21|守护|消失;", {"状态|21|守护|消失"}},
    {"WordOfAnotherBattleKindIsSkipped", kSides + "胜利|攻方|1;战法|13|22|114|22|伤害|50;",
     {"战法|13|22|114|22|伤害|50"}},
};

class WKSingleBattleReportRoundsTest : public testing::TestWithParam<ReportCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKSingleBattleReportRoundsTest, KeepsTheRoundsInReportOrder)
{
    WKSingleBattleReport report;
    ASSERT_TRUE(report.parseReport(battleReport({{"report", GetParam().report}, {"pic", kPics}})));
    EXPECT_EQ(report.getAttackerArmies().size(), 9u);
    EXPECT_EQ(report.getDefenderArmies().size(), 9u);
    std::vector<std::string> texts;
    for (const auto& round : report.getRounds()) texts.push_back(round->getText());
    EXPECT_EQ(texts, GetParam().roundTexts);
    EXPECT_TRUE(harness_.logLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Reports, WKSingleBattleReportRoundsTest, testing::ValuesIn(kReportCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadReportCase {
    const char* name;
    std::string report;
    std::string pic;
    // The message without its "battle report: " prefix, which the test adds.
    const char* logged;
};

// Cutting kDefender at its last bar removes one of 48 fields, hence 47. Side records are numbered
// from 0, the attacker. An empty portrait text still splits into one empty piece, so the message
// says 1. In the last two rows both sides are valid, yet one bad round discards them too.
const BadReportCase kBadReportCases[] = {
    {"EmptyReport", "", kPics, "report has fewer than two side records"},
    {"AttackerOnly", kAttacker + ";", kPics, "report has fewer than two side records"},
    {"ShortDefenderRecord", kAttacker + ";" + kDefender.substr(0, kDefender.rfind('|')) + ";", kPics,
     "side record 1 has 47 fields, not 48"},
    {"ShortAttackerRecord", "Gong|x|1|张飞|30;" + kDefender + ";", kPics, "side record 0 has 5 fields, not 48"},
    {"SeventeenPortraits", kSides, kPics.substr(0, kPics.rfind('|')), "\"pic\" has 17 portraits, not 18"},
    {"NoPortraits", kSides, "", "\"pic\" has 1 portraits, not 18"},
    {"ShortRound", kSides + "Init|21|守护|产生;攻击|11;", kPics, "round has fewer than 4 fields (攻击|11)"},
    {"RoundActorOutsideTheSlots", kSides + "状态|31|守护|消失;", kPics, "round actor is no army index"},
};

class WKSingleBattleReportBadTest : public testing::TestWithParam<BadReportCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKSingleBattleReportBadTest, LogsAndLeavesNothingToPlay)
{
    WKSingleBattleReport report;
    // Troop equipment goes in with each bad report, so the empty getTroopEquipFrom() below shows
    // that a failure leaves none of it behind.
    EXPECT_FALSE(report.parseReport(battleReport({{"winside", "1"}, {"report", GetParam().report},
                                                  {"pic", GetParam().pic}, {"troopequipinfofrom", "a,b,"}})));
    EXPECT_TRUE(report.getAttackerArmies().empty());
    EXPECT_TRUE(report.getDefenderArmies().empty());
    EXPECT_TRUE(report.getRounds().empty());
    EXPECT_TRUE(report.getPics().empty());
    EXPECT_TRUE(report.getTroopEquipFrom().empty());
    // Must stop the test on failure, since the next line reads logLines()[0] for its message.
    ASSERT_EQ(harness_.logLines().size(), 1u);
    EXPECT_TRUE(harness_.logged(std::string("battle report: ") + GetParam().logged)) << harness_.logLines()[0];
}

INSTANTIATE_TEST_SUITE_P(Reports, WKSingleBattleReportBadTest, testing::ValuesIn(kBadReportCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKSingleBattleReportTest, NullDictionaryIsRefused)
{
    EXPECT_FALSE(report_.parseReport(nullptr));
    EXPECT_TRUE(harness_.logged("battle report: no report dictionary"));
}

TEST_F(WKSingleBattleReportTest, PortraitThatIsNoPlainNameBecomesNull)
{
    // A slash, a dot or 65 characters make a name "null", while zhao_yun2 passes. Unlike a wrong
    // count, a bad name does not fail the report; it costs one log line each, four here. The text
    // must still hold 18 pieces: five names and four nulls, then nine for the defender.
    std::string pics = "../../../data/secret|a/b|x.png|" + std::string(65, 'a') + "|zhao_yun2|null|null|null|null|"
                       "null|null|null|null|null|null|null|null|null";
    ASSERT_TRUE(report_.parseReport(battleReport({{"report", kSides}, {"pic", pics}})));
    std::vector<std::string> firstFive;
    for (int i = 0; i < 5; ++i) firstFive.push_back(report_.getAttackerArmies()[i]->getPic());
    EXPECT_EQ(firstFive, (std::vector<std::string>{"null", "null", "null", "null", "zhao_yun2"}));
    EXPECT_EQ(harness_.logLines().size(), 4u);
    EXPECT_TRUE(harness_.logged("battle report: portrait is no plain picture name (../../../data/secret)"));
}

struct TroopEquipCase {
    const char* name;
    const char* text;
    std::vector<std::string> entries;
};

// A closing comma adds no empty entry, and an empty text gives no entries, unlike the portrait
// list, where it counts as one piece.
const TroopEquipCase kTroopEquipCases[] = {
    {"TwoClosedEntries", "101:3,205:1,", {"101:3", "205:1"}},
    {"LastEntryWithoutCommaIsKept", "101:3,205:1", {"101:3", "205:1"}},
    {"OneEntry", "101:3,", {"101:3"}},
    {"EmptyText", "", {}},
};

class WKSingleBattleReportTroopEquipTest : public testing::TestWithParam<TroopEquipCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKSingleBattleReportTroopEquipTest, SplitsTheEntriesOfBothSides)
{
    WKSingleBattleReport report;
    ASSERT_TRUE(report.parseReport(battleReport({{"report", kSides}, {"pic", kPics},
                                                 {"troopequipinfofrom", GetParam().text},
                                                 {"troopequipinfoto", GetParam().text}})));
    EXPECT_EQ(report.getTroopEquipFrom(), GetParam().entries);
    EXPECT_EQ(report.getTroopEquipTo(), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(Entries, WKSingleBattleReportTroopEquipTest, testing::ValuesIn(kTroopEquipCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKSingleBattleReportTest, ParsingAgainReplacesTheFormerBattle)
{
    // The first text has one round and the second none, so a leftover would show in getRounds();
    // armies appended instead of replaced would make 18.
    ASSERT_TRUE(report_.parseReport(battleReport({{"report", kSides + "Init|21|守护|产生;"}, {"pic", kPics}})));
    ASSERT_TRUE(report_.parseReport(battleReport({{"report", kSides}, {"pic", kPics}})));
    EXPECT_EQ(report_.getAttackerArmies().size(), 9u);
    EXPECT_TRUE(report_.getRounds().empty());
}

}  // namespace
