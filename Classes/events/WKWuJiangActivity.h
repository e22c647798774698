// The generals event's notice panel: the event-time reply as its layout shows it, and buttons to
// general training and the war map.
#pragma once

#include "framework/WKInfoPanel.h"

#include <string>

class WKWuJiangActivity : public WKInfoPanel {
public:
    // Not exclusive, with the event pack loaded; null when the layout does not load.
    static WKWuJiangActivity* create(const std::string& layoutFile, engine::Dictionary* dictionary);

    const char* getClassName() const override;
    bool init(const std::string& layoutFile, engine::Dictionary* dictionary);
    using WKInfoPanel::init;

    // Each navigation button opens its screen and closes this panel; other controls do nothing.
    void controlAction(engine::Object* control) override;
    // On the panel layer.
    virtual void show();
    using WKInfoPanel::show;
};
