/*
 * Reads the opening round, whose effect triples follow the kind word directly.
 */
#include "battle/WKSingleBattleRoundInit.h"

WKSingleBattleRoundInit::~WKSingleBattleRoundInit() = default;

bool WKSingleBattleRoundInit::parse(const std::vector<std::string>& fields)
{
    return parseEffects(fields, 1, effects_);
}
