/*
 * Holds only the destructor; createRound fills word and value through the setters.
 */
#include "battle/WKSingleBattleRoundState.h"

WKSingleBattleRoundState::~WKSingleBattleRoundState() = default;
