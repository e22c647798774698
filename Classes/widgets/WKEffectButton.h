// The main HUD's highlighted buttons (task guide, pack guide, activities) as a class of their
// own; on screen they behave as plain game buttons.
#pragma once

#include "framework/WKButton.h"

class WKEffectButton : public WKButton {
public:
    // Autoreleased; null when the button does not initialise.
    static WKEffectButton* create();

    WKEffectButton();
    ~WKEffectButton() override;
    bool init() override;
    const char* getClassName() const override;
};
