// What the legion battle offers the folders below it: its record's inspiration cooldown and the
// replay of a listed legion report for the widgets, its battle view for the resource sites' wars.
#pragma once

// Fills the lower folders' entries for the legion battle; the shell calls it once at start-up.
void registerLegionBattleScreenParts();
