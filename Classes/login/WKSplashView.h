// The first screen over the login screens, until the platform login has finished.
#pragma once

#include "framework/WKView.h"

// NOTE: only what the platform bridge needs so far: the screen exists and can be found on the
// top layer; its picture and blinking start button come with the login screens.
class WKSplashView : public WKView {
public:
    static WKSplashView* create();
    const char* getClassName() const override;
};
