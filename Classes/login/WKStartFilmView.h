// The server-choice screen shown after the splash screen.
#pragma once

#include "framework/WKView.h"

// NOTE: only what the platform bridge needs so far: the state of the start button. The
// screen's pictures, server lists and login-site requests come with the login screens.
class WKStartFilmView : public WKView {
public:
    static WKStartFilmView* create();
    const char* getClassName() const override;

    // Sets the start button's enabled state; the button starts disabled.
    virtual void enableStartBtn(bool flag);
    bool isStartBtnEnabled() const { return startBtnEnabled_; }

private:
    bool startBtnEnabled_ = false;
};
