// The registries of the lower folders filled with the screens above them, at start-up.
#pragma once

// Calls every screen folder's registration (the tutorial's node finders and actions, the list
// containers' cells, the battle's and the HUD's calls up); a second call changes nothing.
void registerScreenParts();
