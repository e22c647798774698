// What the legion battle offers the folders below it: its record's inspiration cooldown for the
// widgets and its battle view for the resource sites' wars.
#pragma once

// Fills the lower folders' entries for the legion battle; the shell calls it once at start-up.
void registerLegionBattleScreenParts();
