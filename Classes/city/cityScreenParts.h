// What the city offers the folders below it: its buildings and buttons for the tutorial.
#pragma once

// Fills the tutorial's entries for the city; the shell calls it once at start-up.
void registerCityScreenParts();
