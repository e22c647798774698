// What the single battle offers the folders below it: its report record for the widgets.
#pragma once

// Fills the lower folders' entries for the single battle; the shell calls it once at start-up.
void registerBattleScreenParts();
