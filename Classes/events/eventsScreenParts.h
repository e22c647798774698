// What the events offer the folders below them: the activity centre list for the HUD's activity
// button, and the event panels by class name.
#pragma once

// Fills those entries; the shell calls it once at start-up.
void registerEventsScreenParts();
