// What the generals' screens ask of the screens above them (the conquest war map's resource
// counts): those folders add their entries when the shell starts. A name no folder added logs one
// line and answers false.
#pragma once

#include "core/namedCalls.h"

#include <string>

// A call with one argument text ("" when it takes none); true when the screen was there and acted.
using GeneralsScreenCalls = NamedCalls<bool(const std::string& argument)>;

GeneralsScreenCalls& generalsScreenCalls();

bool callGeneralsScreen(const char* call, const std::string& argument = std::string());

namespace generalsScreens {

// The conquest war map's resource panel counts its resources anew (warmap/).
constexpr const char kWarMapRefreshResource[] = "warMap.refreshResource";

}  // namespace generalsScreens
