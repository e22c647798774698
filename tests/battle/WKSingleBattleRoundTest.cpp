/*
 * Feeds round texts to WKSingleBattleRound::createRound and checks what comes back. Fields are
 * split at "|": the first picks the class, and the fields after the header are read as effects of
 * three fields, target, word and value. One table holds texts that give a round; the other holds
 * texts that give null, with the one log line expected or none. effectsOf brings the effects of
 * the different classes into one comparable form, so a single test body serves all kinds of round.
 * The last test fixes the ranges that count as army indices.
 */
#include "battle/WKSingleBattleRound.h"

#include "battle/WKSingleBattleRoundAttack.h"
#include "battle/WKSingleBattleRoundEffect.h"
#include "battle/WKSingleBattleRoundInit.h"
#include "battle/WKSingleBattleRoundState.h"
#include "battle/WKSingleBattleRoundZhanfa.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Effect {
    int target;
    std::string word;
    std::string value;
    bool operator==(const Effect& o) const { return target == o.target && word == o.word && value == o.value; }
};

// Tries the three classes that carry effects; a state round matches none of them and gives an
// empty list, which is why the state rows expect {}.
std::vector<Effect> effectsOf(const WKSingleBattleRound& round)
{
    std::vector<Effect> out;
    auto copy = [&out](const auto& effects) {
        for (const auto& effect : effects) out.push_back({effect->getTarget(), effect->getWord(), effect->getValue()});
    };
    if (auto* attack = dynamic_cast<const WKSingleBattleRoundAttack*>(&round)) copy(attack->getEffects());
    if (auto* tactic = dynamic_cast<const WKSingleBattleRoundZhanfa*>(&round)) copy(tactic->getEffects());
    if (auto* opening = dynamic_cast<const WKSingleBattleRoundInit*>(&round)) copy(opening->getEffects());
    return out;
}

// gtest finds this through argument-dependent lookup, so it has to stay in the namespace of
// Effect. A failed comparison then prints the three fields instead of raw bytes.
void PrintTo(const Effect& effect, std::ostream* os)
{
    *os << "(" << effect.target << ", " << effect.word << ", " << effect.value << ")";
}

struct RoundCase {
    const char* name;
    const char* text;
    // 0 is an attack, 1 a state, 2 a tactic and 3 an opening round.
    int kind;
    // 0 for an opening round, whose text names no actor.
    int actor;
    int targetIndex;   // attack and tactic rounds
    const char* word;  // skill, tactic id, or the state word
    const char* value; // state rounds
    std::vector<Effect> effects;
};

// Attack and tactic rounds have four fields before their effects, an opening round has one. In
// 攻击|12|21|普通|21|伤害|300|21 the header leaves 21, 伤害, 300 and 21: the first three make an effect
// and the last is dropped without a log line. A state round takes its fourth field as the value
// and ignores what follows.
const RoundCase kRoundCases[] = {
    {"TacticWithTwoEffects", "战法|15|22|2|22|伤害|8692|25|伤害|9872", 2, 15, 22, "2", "",
     {{22, "伤害", "8692"}, {25, "伤害", "9872"}}},
    {"OpeningWithOneEffect", "Init|21|守护|产生", 3, 0, 0, "", "", {{21, "守护", "产生"}}},
    {"AttackDropsLoneTrailingField", "攻击|12|21|普通|21|伤害|300|21", 0, 12, 21, "普通", "", {{21, "伤害", "300"}}},
    {"AttackDropsTrailingTargetAndWord", "攻击|12|21|火计|21|伤害|300|22|伤害", 0, 12, 21, "火计", "",
     {{21, "伤害", "300"}}},
    {"AttackWithoutEffects", "攻击|12|21|暴击", 0, 12, 21, "暴击", "", {}},
    {"AttackSignedSoldierChange", "攻击|29|13|治疗|29|士兵|-50|13|士气减少|20", 0, 29, 13, "治疗", "",
     {{29, "士兵", "-50"}, {13, "士气减少", "20"}}},
    {"StateEnds", "状态|23|混乱|消失", 1, 23, 0, "混乱", "消失", {}},
    {"StateWithExtraFields", "状态|11|伤害|120|x", 1, 11, 0, "伤害", "120", {}},
    {"OpeningWithoutEffects", "Init", 3, 0, 0, "", "", {}},
};

class WKSingleBattleRoundCreateTest : public testing::TestWithParam<RoundCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKSingleBattleRoundCreateTest, ReadsTheRoundText)
{
    const RoundCase& row = GetParam();
    std::unique_ptr<WKSingleBattleRound> round = WKSingleBattleRound::createRound(row.text);
    // Ends the test on null, because the lines below dereference the round.
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->getKind(), row.kind);
    EXPECT_EQ(round->getActor(), row.actor);
    EXPECT_EQ(round->getText(), row.text);
    EXPECT_FALSE(round->getSplashShown());
    // The row's word is compared with a different getter for each class: the skill, the tactic id
    // or the state word.
    if (auto* attack = dynamic_cast<WKSingleBattleRoundAttack*>(round.get())) {
        EXPECT_EQ(attack->getTargetIndex(), row.targetIndex);
        EXPECT_EQ(attack->getSkill(), row.word);
    } else if (auto* tactic = dynamic_cast<WKSingleBattleRoundZhanfa*>(round.get())) {
        EXPECT_EQ(tactic->getTargetIndex(), row.targetIndex);
        EXPECT_EQ(tactic->getTacticId(), row.word);
    } else if (auto* state = dynamic_cast<WKSingleBattleRoundState*>(round.get())) {
        EXPECT_EQ(state->getWord(), row.word);
        EXPECT_EQ(state->getValue(), row.value);
    } else {
        auto* opening = dynamic_cast<WKSingleBattleRoundInit*>(round.get());
        ASSERT_NE(opening, nullptr);
        EXPECT_FALSE(opening->getIsInit());
    }
    EXPECT_EQ(effectsOf(*round), row.effects);
    EXPECT_TRUE(harness_.logLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Rounds, WKSingleBattleRoundCreateTest, testing::ValuesIn(kRoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    const char* text;
    const char* logged;  // "" when the round is skipped silently
};

// Actors and targets must lie in 11 to 19 or 21 to 29, so 20 is refused just as 30 is. One bad
// target refuses the whole round: in the last row the effect on 22 is good, yet the 30 in the
// second effect gives null. A bad header logs the whole text, a bad effect target just the number.
const RefusedCase kRefusedCases[] = {
    {"WordOfAnotherBattleKind", "胜利|攻方|1", ""},
    {"EmptyText", "", ""},
    {"StateWithThreeFields", "状态|23|混乱", "round has fewer than 4 fields (状态|23|混乱)"},
    {"AttackWithoutSkill", "攻击|12|21", "round has fewer than 4 fields (攻击|12|21)"},
    {"TacticWithActorOnly", "战法|15", "round has fewer than 4 fields (战法|15)"},
    {"ActorOutsideTheSlots", "攻击|30|21|普通", "round actor is no army index (攻击|30|21|普通)"},
    {"ActorNotANumber", "状态|abc|混乱|消失", "round actor is no army index (状态|abc|混乱|消失)"},
    {"ActorBetweenTheSides", "状态|20|混乱|消失", "round actor is no army index (状态|20|混乱|消失)"},
    {"EffectTargetOutsideTheSlots", "Init|9|守护|产生", "effect target is no army index (9)"},
    {"TacticEffectTargetOutsideTheSlots", "战法|15|22|2|22|伤害|1|30|伤害|2", "effect target is no army index (30)"},
};

class WKSingleBattleRoundRefusedTest : public testing::TestWithParam<RefusedCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKSingleBattleRoundRefusedTest, GivesNoRound)
{
    EXPECT_EQ(WKSingleBattleRound::createRound(GetParam().text), nullptr);
    if (*GetParam().logged) {
        EXPECT_TRUE(harness_.logged(std::string("battle report: ") + GetParam().logged)) << harness_.logLines().size();
        // A refused text is reported once, not once per field.
        EXPECT_EQ(harness_.logLines().size(), 1u);
    } else {
        EXPECT_TRUE(harness_.logLines().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Rounds, WKSingleBattleRoundRefusedTest, testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WKSingleBattleRoundTest, ArmyIndicesAreTheNineSlotsOfEachSide)
{
    // 10, 20 and 30 border the two ranges from outside, while 11, 19, 21 and 29 are their ends.
    const struct {
        int index;
        bool army;
        bool attacker;
    } cases[] = {{10, false, false}, {11, true, true}, {19, true, true},   {20, false, false},
                 {21, true, false},  {29, true, false}, {30, false, false}, {0, false, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(isBattleArmyIndex(row.index), row.army);
        EXPECT_EQ(isAttackerArmyIndex(row.index), row.attacker);
    }
}

}  // namespace
