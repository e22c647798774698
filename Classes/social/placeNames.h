// The two place names a mail or chat text may not carry, masked by asterisks.
#pragma once

#include <string>

// Every "钓鱼岛" becomes "***" and every "尖阁列岛" "****", scanning on after each replacement.
std::string maskPlaceNames(std::string text);
