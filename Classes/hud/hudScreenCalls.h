// What the HUD asks of the screens above it (the war maps it stands over, the city's wall panel):
// those folders add their entries when the shell starts. A name no folder added logs one line and
// answers false.
#pragma once

#include "core/namedCalls.h"

#include <string>

namespace engine {
class Dictionary;
}  // namespace engine

// A call with one argument text ("" when it takes none); true when the screen was there and acted.
using HudScreenCalls = NamedCalls<bool(const std::string& argument)>;

HudScreenCalls& hudScreenCalls();
// A call with a dictionary (null allowed); true when the screen was there and acted.
using HudDataScreenCalls = NamedCalls<bool(engine::Dictionary* data)>;
HudDataScreenCalls& hudDataScreenCalls();

bool callHudScreen(const char* call, const std::string& argument = std::string());
bool callHudScreenWithData(const char* call, engine::Dictionary* data);

namespace hudScreens {

// The older war map's army selection closes (warmap/).
constexpr const char kOldWarMapCloseArmy[] = "oldWarMap.closeArmy";
// The conquest war map, when it is the current scene, counts its orders anew (warmap/).
constexpr const char kWarMapRefreshToken[] = "warMap.refreshToken";
// The city wall's panel from "ui/chengfang" (city/).
constexpr const char kCityShowWallPanel[] = "city.showWallPanel";
// The activity centre list of the activity site's answer, created and shown (events/).
constexpr const char kEventsShowActivityList[] = "events.showActivityList";

}  // namespace hudScreens
