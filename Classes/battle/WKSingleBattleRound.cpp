/*
 * Turns one round text, split at "|", into a typed round object. createRound picks the subclass by
 * field 0, readActor checks the acting army for the kinds that have one, and the subclass or its
 * setters take the remaining fields. If a step fails, the half-filled round is destroyed and the
 * caller gets null. Effect lists go through the shared parseEffects, which takes the start field
 * because the kinds place their triples differently.
 */
#include "battle/WKSingleBattleRound.h"

#include "battle/WKSingleBattleRoundAttack.h"
#include "battle/WKSingleBattleRoundEffect.h"
#include "battle/WKSingleBattleRoundInit.h"
#include "battle/WKSingleBattleRoundState.h"
#include "battle/WKSingleBattleRoundZhanfa.h"
#include "core/textHelpers.h"

#include "engine/base/Log.h"
#include "engine/base/String.h"

bool isBattleArmyIndex(int index)
{
    // 20 lies between the two sides and belongs to neither, so 19 and 21 pass while 20 is refused.
    return (index >= 11 && index <= 19) || (index >= 21 && index <= 29);
}

bool isAttackerArmyIndex(int index)
{
    // False means the defending side only for an index that isBattleArmyIndex accepts; 0 or 35
    // also gives false.
    return index >= 11 && index <= 19;
}

WKSingleBattleRound::~WKSingleBattleRound() = default;

bool WKSingleBattleRound::isRoundWord(std::string_view word)
{
    // Exact, case-sensitive matches; the list has to stay in step with the branches of
    // createRound.
    return word == "攻击" || word == "状态" || word == "战法" || word == "Init";
}

// Effects read before a bad target stay in the list, so the caller must discard it on false. With
// start 4 and 9 fields, fields 4 to 6 form one effect and 7 and 8 are dropped.
bool WKSingleBattleRound::parseEffects(const std::vector<std::string>& fields, size_t start,
                                       std::vector<std::unique_ptr<WKSingleBattleRoundEffect>>& effects)
{
    // Whole triples only: a lone target or target and word at the end never becomes an effect.
    for (size_t i = start; i + 2 < fields.size(); i += 3) {
        int target = engine::textIntValue(fields[i].c_str());
        if (!isBattleArmyIndex(target)) {
            engine::log("battle report: effect target is no army index (%s)", fields[i].c_str());
            return false;
        }
        auto effect = std::make_unique<WKSingleBattleRoundEffect>();
        effect->setTarget(target);
        effect->setWord(fields[i + 1]);
        effect->setValue(fields[i + 2]);
        effects.push_back(std::move(effect));
    }
    // Also reached when there is no triple at all: a round without effects is valid.
    return true;
}

namespace {

// Attack, state and tactic rounds name their army in field 1 and need fields 0 to 3.
bool readActor(const std::vector<std::string>& fields, const std::string& text, WKSingleBattleRound& round)
{
    if (fields.size() < 4) {
        engine::log("battle report: round has fewer than 4 fields (%s)", text.c_str());
        return false;
    }
    int actor = engine::textIntValue(fields[1].c_str());
    if (!isBattleArmyIndex(actor)) {
        engine::log("battle report: round actor is no army index (%s)", text.c_str());
        return false;
    }
    round.setActor(actor);
    return true;
}

}  // namespace

std::unique_ptr<WKSingleBattleRound> WKSingleBattleRound::createRound(const std::string& text)
{
    std::vector<std::string> fields;
    split(text, "|", fields);
    const std::string word = fields.empty() ? std::string() : fields[0];

    if (word == "攻击") {
        auto round = std::make_unique<WKSingleBattleRoundAttack>();
        round->setText(text);
        round->setKind(KindAttack);
        // readActor goes first, so a short round or a bad actor is logged with its whole text and
        // parse is not reached.
        if (!readActor(fields, text, *round) || !round->parse(fields)) return nullptr;
        return round;
    }
    if (word == "状态") {
        auto round = std::make_unique<WKSingleBattleRoundState>();
        round->setText(text);
        round->setKind(KindState);
        if (!readActor(fields, text, *round)) return nullptr;
        // Fields 2 and 3 exist here because readActor has already insisted on four.
        round->setWord(fields[2]);
        round->setValue(fields[3]);
        return round;
    }
    if (word == "战法") {
        auto round = std::make_unique<WKSingleBattleRoundZhanfa>();
        round->setText(text);
        round->setKind(KindZhanfa);
        if (!readActor(fields, text, *round) || !round->parse(fields)) return nullptr;
        return round;
    }
    if (word == "Init") {
        auto round = std::make_unique<WKSingleBattleRoundInit>();
        round->setText(text);
        round->setKind(KindInit);
        // No readActor here: field 1 already begins the effects, and the actor keeps its default
        // 0.
        if (!round->parse(fields)) return nullptr;
        return round;
    }
    return nullptr;
}
