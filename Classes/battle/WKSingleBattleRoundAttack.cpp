/*
 * Fills an attack round from its split fields: target index and skill first, then the effects
 * through the base class's parseEffects.
 */
#include "battle/WKSingleBattleRoundAttack.h"

#include "engine/base/Log.h"
#include "engine/base/String.h"

WKSingleBattleRoundAttack::~WKSingleBattleRoundAttack() = default;

bool WKSingleBattleRoundAttack::parse(const std::vector<std::string>& fields)
{
    if (fields.size() < 4) {
        engine::log("battle report: round has fewer than 4 fields (%zu)", fields.size());
        return false;
    }
    // Stored without a range check, unlike the effect targets.
    setTargetIndex(engine::textIntValue(fields[2].c_str()));
    setSkill(fields[3]);
    return parseEffects(fields, 4, effects_);
}
