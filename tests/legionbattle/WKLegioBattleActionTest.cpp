/*
 * Checks how a battle report's text, fields parted by a bar with a keyword in front, becomes an
 * action object of the matching kind. WKLegioBattleAction::create picks the kind and fills it, and
 * describe() turns the object back into one line, so that a table of texts and expected lines
 * covers all kinds. Texts that give no action fall into two groups: unknown keywords pass
 * silently, and known ones with too few fields leave a log line. The position curve that attacks
 * apply to their move is tested on its own at the end.
 */
#include "legionbattle/WKLegioBattleAction.h"

#include "legionbattle/WKLegioBattleActionAttack.h"
#include "legionbattle/WKLegioBattleActionChange.h"
#include "legionbattle/WKLegioBattleActionEnter.h"
#include "legionbattle/WKLegioBattleActionWin.h"
#include "legionbattle/WKLegioBattleActionWinStreak.h"
#include "support/Harness.h"

#include "engine/base/String.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using Type = WKLegioBattleAction::Type;

// Every kind's values written as one text: "side index move", "index effect value move", ...
std::string describe(WKLegioBattleAction* action)
{
    // Keeps a missing string apart from an empty one, which would otherwise look the same in the
    // result.
    auto str = [](engine::String* s) { return s ? s->getString() : std::string("<null>"); };
    // getType() decides the cast, so a kind reporting the wrong type would be read as another
    // class.
    switch (action->getType()) {
    case Type::Enter: {
        auto* a = static_cast<WKLegioBattleActionEnter*>(action);
        return "enter " + str(a->getSide()) + " " + std::to_string(a->getIndex()) + " " + std::to_string(a->getMove());
    }
    case Type::Attack: {
        auto* a = static_cast<WKLegioBattleActionAttack*>(action);
        return "attack " + std::to_string(a->getIndex()) + " " + str(a->getAttType()) + " " + std::to_string(a->getValue()) +
               " " + std::to_string(a->getMove());
    }
    case Type::Win: {
        auto* a = static_cast<WKLegioBattleActionWin*>(action);
        return "win " + str(a->getSide()) + " " + std::to_string(a->getWinStreak());
    }
    // The values follow the order of the text: front index, move, then the index changed to.
    case Type::Change: {
        auto* a = static_cast<WKLegioBattleActionChange*>(action);
        return "change " + str(a->getSide()) + " " + std::to_string(a->getFrontIndex()) + " " + std::to_string(a->getMove()) +
               " " + std::to_string(a->getChangeIndex());
    }
    case Type::WinStreak:
        return "streak " + str(static_cast<WKLegioBattleActionWinStreak*>(action)->getSide());
    }
    return "?";
}

struct ActionCase {
    const char* name;
    const char* text;
    const char* expected;
};

// Only attacks bend their position: 150 stays 150 on entering but becomes 170 in an attack.
// Positions outside 0 to 200 are held at the ends, so -40 gives 0 and 300 gives 200. Empty fields
// still count as fields: three bars after the keyword make four, enough for an enter action.
// Numbers are read from their leading digits, so 7连胜 gives 7 and abc gives 0.
const ActionCase kActionCases[] = {
    {"EnterKeepsItsPosition", "上阵|攻方|2|150", "enter 攻方 2 150"},
    {"AttackTransformsItsPosition", "攻击|12|伤害|640|101", "attack 12 伤害 640 110"},
    {"AttackAtTheFarEnd", "攻击|21|士兵|30|150", "attack 21 士兵 30 170"},
    {"AttackAtZero", "攻击|21|伤害|5|0", "attack 21 伤害 5 0"},
    {"AttackAtANegativePosition", "攻击|21|伤害|5|-40", "attack 21 伤害 5 0"},
    {"AttackBeyondTheEnd", "攻击|21|伤害|5|300", "attack 21 伤害 5 200"},
    {"AttackIgnoresFurtherGroups", "攻击|12|伤害|640|101|13|伤害|20", "attack 12 伤害 640 110"},
    {"Win", "胜利|守方|3", "win 守方 3"},
    {"ChangeOfLane", "换路|攻方|2|100|4", "change 攻方 2 100 4"},
    {"WinStreakIgnoresExtraFields", "连胜|守方|x|y", "streak 守方"},
    {"EmptyFieldsReadEmptyAndZero", "上阵|||", "enter  0 0"},
    {"NumbersFromLeadingDigits", "胜利|攻方|7连胜", "win 攻方 7"},
    {"NonNumberReadsZero", "攻击|x|伤害|abc|100", "attack 0 伤害 0 100"},
};

class WKLegioBattleActionCreateTest : public testing::TestWithParam<ActionCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKLegioBattleActionCreateTest, TextBecomesItsKindWithItsValues)
{
    WKLegioBattleAction* action = WKLegioBattleAction::create(GetParam().text);
    // Must stop the test, since describe() dereferences the action.
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(describe(action), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, WKLegioBattleActionCreateTest, testing::ValuesIn(kActionCases),
                         [](const auto& info) { return std::string(info.param.name); });

class WKLegioBattleActionTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(WKLegioBattleActionTest, UnknownKeywordGivesNoActionAndNoLogLine)
{
    // The keyword has to match exactly: a space before or after it is enough to make it unknown.
    for (const char* text : {"", "撤退|攻方", " 上阵|攻方|1|100", "上阵 |攻方|1|100", "attack|1|a|2|3"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(WKLegioBattleAction::create(text), nullptr);
    }
    EXPECT_EQ(WKLegioBattleAction::create(nullptr), nullptr);
    // Checked once after all the texts, so a line logged for any of them fails.
    EXPECT_TRUE(harness_.logLines().empty());
}

TEST_F(WKLegioBattleActionTest, TextShorterThanItsKindIsSkippedWithOneLogLine)
{
    // Each text is one field short. Counting the keyword, the kinds need 4, 5, 3, 5 and 2 fields
    // in the order given.
    for (const char* text : {"上阵|攻方|1", "攻击|12|伤害|640", "胜利|攻方", "换路|攻方|2|100", "连胜"}) {
        SCOPED_TRACE(text);
        // Emptied for each text, so the check below sees one line per text and not a growing list.
        harness_.clearLog();
        EXPECT_EQ(WKLegioBattleAction::create(text), nullptr);
        EXPECT_THAT(harness_.logLines(), testing::ElementsAre(testing::HasSubstr("too few fields")));
    }
}

TEST_F(WKLegioBattleActionTest, EachKindStartsWithEmptyTextAndZeros)
{
    WKLegioBattleActionChange* change = WKLegioBattleActionChange::create();
    EXPECT_EQ(change->getType(), Type::Change);
    // The double space is an empty side; a null one would read <null>.
    EXPECT_EQ(describe(change), "change  0 0 0");
    EXPECT_EQ(describe(WKLegioBattleActionAttack::create()), "attack 0  0 0");
    EXPECT_EQ(WKLegioBattleActionWinStreak::create()->getType(), Type::WinStreak);
}

struct MoveCase {
    int in;
    int out;
};

TEST(WKLegioBattleActionAttackTest, TranMoveSpreadsTheMiddleAndHoldsTheEnds)
{
    // The expected values fit a square root curve around 100: a distance d from the centre becomes
    // 10 times its root, cut to a whole number. For 36, d is 64, the root 8, and the result 100 -
    // 80 = 20; for 104, d is 4 and the result 100 + 20 = 120. Cutting makes the halves differ
    // slightly: 50 gives 29, but 150 gives 170. The smallest int is written as a subtraction
    // because 2147483648 does not fit an int literal.
    const MoveCase cases[] = {{-2147483647 - 1, 0}, {-5, 0}, {0, 0}, {1, 0}, {36, 20}, {50, 29}, {64, 40}, {75, 50},
                              {91, 70}, {99, 90}, {100, 100}, {101, 110}, {104, 120}, {125, 150}, {150, 170},
                              {164, 180}, {200, 200}, {201, 200}, {2147483647, 200}};
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(WKLegioBattleActionAttack::tranMove(c.in), c.out);
    }
}

}  // namespace
