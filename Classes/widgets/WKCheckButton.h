// A toggle button placed by layouts: every tap flips its selected state and publishes it as
// "1" or "0" under the button's name in its value dictionary, where page requests find it.
#pragma once

#include "framework/WKButton.h"

namespace engine {
class Dictionary;
}

// 1 announces the switch of a general's automatic rebirth; every other value announces nothing.
typedef int WKCheckButtonScheme;

class WKCheckButton : public WKButton {
public:
    // Null when the button does not initialise.
    static WKCheckButton* create();
    WKCheckButton();
    ~WKCheckButton() override;
    // The button's own initialisation, its tap handler and a fresh empty value dictionary.
    bool init() override;
    const char* getClassName() const override;

    virtual WKCheckButtonScheme getScheme() const { return scheme_; }
    virtual void setScheme(WKCheckButtonScheme scheme) { scheme_ = scheme; }

    // The touch-up-inside handler: the tap sound, the flip, the published entry, the
    // value-changed event, then the scheme's message.
    void toggleCheck(engine::Object* sender, unsigned controlEvent);

    // Without a key nothing happens. Otherwise the state becomes the boolean reading of the
    // value at the key path ("", "0" and "false" are off; so is a path that leads nowhere), and
    // the data, with the state written under the button's name, becomes the value dictionary.
    // No display conditions apply.
    void reloadData(engine::Dictionary* data) override;
    using WKButton::reloadData;

    // Writes "1" or "0" under the button's name into the value dictionary; nothing without a
    // name or a dictionary.
    void publishState(bool selected);

private:
    WKCheckButtonScheme scheme_ = 0;
};
