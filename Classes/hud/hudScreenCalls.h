// What the HUD asks of the screens above it (the war maps it stands over, the city's wall panel):
// those folders add their entries when the shell starts. A name no folder added logs one line and
// answers false.
#pragma once

#include "core/namedCalls.h"

#include <string>

// A call with one argument text ("" when it takes none); true when the screen was there and acted.
using HudScreenCalls = NamedCalls<bool(const std::string& argument)>;

HudScreenCalls& hudScreenCalls();

bool callHudScreen(const char* call, const std::string& argument = std::string());

namespace hudScreens {

// The older war map's army selection closes (warmap/).
constexpr const char kOldWarMapCloseArmy[] = "oldWarMap.closeArmy";
// The conquest war map, when it is the current scene, counts its orders anew (warmap/).
constexpr const char kWarMapRefreshToken[] = "warMap.refreshToken";
// The city wall's panel from "ui/chengfang" (city/).
constexpr const char kCityShowWallPanel[] = "city.showWallPanel";

}  // namespace hudScreens
