// What the battle-report screens compute from their replies: an army's stored reports sorted
// into the three nations' lists, and the counting-up step of the result figures.
#pragma once

namespace engine {
class Dictionary;
}

// The rows of an army's report reply ("playername", "playerlevel", "reportid" and "nation", one
// entry each or arrays): a new dictionary holding the arrays "wei", "shu" and "wu". A row takes
// "playername", "playerlv" and "reportid" where the reply has that entry; nation 1, 2 and 3 pick
// their list, any other nation goes round "wei", "shu", "wu" in turn; a report without a nation
// entry is left out. Autoreleased; empty lists for a null reply.
engine::Dictionary* battleReportLists(engine::Dictionary* reply);

// The next figure shown while counting from `current` up (or down) to `target`: a fifth of the
// way while more than 10 remain, a third while more than 2 remain, then the target itself.
int countUpStep(int current, int target);
