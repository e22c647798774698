// Which event buttons the activity list and its strip show, in their order, from the player
// record: each entry the decimal text of an activity type.
#pragma once

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class WKPlayerInfo;

// The list's buttons. `siteReply` is the activity site's answer (null allowed): its "opened", a
// string, "1" adds the double-recharge offer. `rushOpen` says the level-rush offer is still open.
// A null record lists the offers alone. Never null.
engine::Array* activityListEntries(const WKPlayerInfo* player, engine::Dictionary* siteReply, bool rushOpen);
// The strip's units; a null record lists none. Never null.
engine::Array* activityStripEntries(const WKPlayerInfo* player);
