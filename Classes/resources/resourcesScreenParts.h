// What the farm, mine and silver-mine screens offer the folders below them: their plots and
// buttons for the tutorial.
#pragma once

// Fills the lower folders' entries for the resource screens; the shell calls it once at start-up.
void registerResourcesScreenParts();
