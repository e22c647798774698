// A popup notice for events: an info panel of a layout and a dictionary that the player leaves
// only through its own "queding_btn".
#pragma once

#include "framework/WKInfoPanel.h"

#include <string>

class WKActivityAlertPanel : public WKInfoPanel {
public:
    // Its close button hidden; null when the layout does not load.
    static WKActivityAlertPanel* create(const std::string& layoutFile, engine::Dictionary* dictionary);

    const char* getClassName() const override;
    bool init(const std::string& layoutFile, engine::Dictionary* dictionary);
    using WKInfoPanel::init;

    // "queding_btn" plays the click and closes the panel; any other control does nothing.
    void controlAction(engine::Object* control) override;
    // An error text in a one-button alert; anything else is ignored. The tag may be null.
    void requestDidFinish(const char* tag, engine::Dictionary* dictionary, const char* error) override;
    using WKInfoPanel::requestDidFinish;
    void customDict() override;
    // On the panel layer.
    virtual void show();
    using WKInfoPanel::show;
};
