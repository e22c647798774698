// What the region map asks of the screens above it (the new world map it lies over): those
// folders add their entries when the shell starts. A name no folder added logs one line and
// answers false.
#pragma once

#include "core/namedCalls.h"

#include <string>

// A call with one argument text ("" when it takes none); true when the screen was there and acted.
using RegionScreenCalls = NamedCalls<bool(const std::string& argument)>;

RegionScreenCalls& regionScreenCalls();

bool callRegionScreen(const char* call, const std::string& argument = std::string());

namespace regionScreens {

// The new world map, when it is the current scene, lets its areas stop waiting for a token
// (worldmap/).
constexpr const char kNewWorldClearActionModes[] = "newWorld.clearActionModes";

}  // namespace regionScreens
