// The battle-history rows of a site list: the report link taken out of a row's content.
#pragma once

namespace engine {
class Dictionary;
}

namespace sites {

// Rewrites the row in place. "isFight" becomes "1" and "fightStr" the report id when the content
// holds "event:fight|", then the id (digits only) and two more characters, then "[战报]", which
// is taken out; otherwise "isFight" is "0" and no "fightStr" is set. "content" loses its markup
// either way. A null row is left alone.
void convertHistoryRow(engine::Dictionary* row);

}  // namespace sites
