// What the legion battle asks of the screens above it (the war map that opens the team lobby):
// the war map adds its entries when the shell starts. A name no folder added logs one line.
#pragma once

#include "core/namedCalls.h"

#include <optional>

// The merit of the stored war map's army record of that id; nothing when there is none.
using LegionBattleArmyNumbers = NamedCalls<std::optional<int>(int armyId)>;

LegionBattleArmyNumbers& legionBattleArmyNumbers();

namespace legionBattleScreens {

constexpr const char kWarMapArmyMerit[] = "warMap.armyMerit";

}  // namespace legionBattleScreens
