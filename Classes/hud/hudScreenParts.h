// What the HUD offers the folders below it: its buttons, cells and pictures for the tutorial.
#pragma once

// Fills the tutorial's entries for the HUD; the shell calls it once at start-up.
void registerHudScreenParts();
