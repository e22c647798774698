// The main HUD over the scenes: bars, menus and countdowns of the player in the game.
#pragma once

#include "framework/WKView.h"

// NOTE: only what the main scene reaches so far: the HUD exists on the UI layer under its tag
// and takes the refresh calls; its bars, menus and timers come with the HUD screens.
class WKMainUIView : public WKView {
public:
    // A full-window HUD carrying tag 10000; null when it cannot be made.
    static WKMainUIView* create();
    bool init() override;
    const char* getClassName() const override;

    // Refreshes the player values shown.
    virtual void updateInfo();
    // Refreshes the build-queue countdowns.
    virtual void updateCDLables();
    // Closes the military menu when it is open.
    virtual void closeBtnView();
    // The notice bubble's type (2 after login, 1 in the city); kept until the bubble exists.
    virtual void setBubbleInfo(int type) { bubbleType_ = type; }
    virtual int getBubbleType() const { return bubbleType_; }
    // The war notices of the bubble.
    virtual void setBattleBubbleInfo() {}

private:
    int bubbleType_ = 0;
};
