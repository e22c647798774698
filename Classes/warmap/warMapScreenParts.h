// What the war maps offer the folders below them: their markers and controls for the tutorial,
// and the conquest map's refreshes after a battle or a purchase.
#pragma once

// Fills the lower folders' entries for the war maps; the shell calls it once at start-up.
void registerWarMapScreenParts();
