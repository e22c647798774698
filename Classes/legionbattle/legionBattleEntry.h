// Opening the legion-battle view on the main scene's top layer, as every creator does.
#pragma once

#include "legionbattle/WKLegioBattleView.h"

// The view of that mode with the window size and 1024x768, added to the top layer. A war mode
// whose view is already there opens no second one: that view is returned. Null without a main
// scene or when the view does not initialise.
WKLegioBattleView* openLegioBattleView(LegioBattleType mode);
// The view of that war mode already on the main scene's top layer, or null (always null for a
// replay mode, of which any number may be open).
WKLegioBattleView* findOpenWarView(LegioBattleType mode);
