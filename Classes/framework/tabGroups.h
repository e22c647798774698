// The tab groups built into the game: which pages a group-and-page key ("mail.youjian") opens.
#pragma once

#include <string>

namespace engine {
class Array;
}

// The entries (`WKPageItem`) of the group in tab order, each condition read from the player
// record now; level requirements are left to the tab panel. An empty array for a group the
// table does not hold (and for "troop", which has no entries). Autoreleased.
engine::Array* tabGroupItems(const std::string& group);
