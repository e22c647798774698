// What the world maps offer the folders below them: the old world map's cities and buttons and the
// nation chooser for the tutorial.
#pragma once

// Fills the lower folders' entries for the world maps; the shell calls it once at start-up.
void registerWorldMapScreenParts();
