// What the region offers the folders below it: its challenge pages' refresh for the single battle.
#pragma once

// Fills the lower folders' entries for the region; the shell calls it once at start-up.
void registerRegionScreenParts();
