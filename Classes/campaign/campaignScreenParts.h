// What the campaign offers the folders below it: its battle record's unit move for the widgets.
#pragma once

// Fills the lower folders' entries for the campaign; the shell calls it once at start-up.
void registerCampaignScreenParts();
