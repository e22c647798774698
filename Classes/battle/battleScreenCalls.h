// What the single battle asks of the screens above it (the conquest war map it was fought from,
// the region's challenge pages): those folders add their entries when the shell starts. A name no
// folder added logs one line and answers false (or 0).
#pragma once

#include "core/namedCalls.h"

#include <string>

// A call with one argument text ("" when it takes none); true when the screen was there and acted.
using BattleScreenCalls = NamedCalls<bool(const std::string& argument)>;
using BattleScreenNumbers = NamedCalls<int()>;

BattleScreenCalls& battleScreenCalls();
BattleScreenNumbers& battleScreenNumbers();

bool callBattleScreen(const char* call, const std::string& argument = std::string());
int battleScreenNumber(const char* number);

namespace battleScreens {

// The power of the war map record (warmap/); 0 without one.
constexpr const char kWarMapPowerId[] = "warMap.powerId";
// The conquest war map, when it is there: its units again with the busy indicator, the refused
// battle's error, and its resource panel's resources, cooldown and token counts.
constexpr const char kWarMapReload[] = "warMap.reload";
constexpr const char kWarMapBattleRefused[] = "warMap.battleRefused";
constexpr const char kWarMapRefreshResources[] = "warMap.refreshResources";
// Every open challenge page asks for a fresh list, the newest first (region/).
constexpr const char kRegionRefreshChallenges[] = "region.refreshChallenges";

}  // namespace battleScreens
