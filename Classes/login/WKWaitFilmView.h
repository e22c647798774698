// The wait screen shown on the top layer while the game prepares the player's city.
#pragma once

#include "framework/WKView.h"

// NOTE: only what the main scene needs so far: the screen exists and can be found on the top
// layer; its pictures and animation come with the login screens.
class WKWaitFilmView : public WKView {
public:
    static WKWaitFilmView* create();
    const char* getClassName() const override;
};
