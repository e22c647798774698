// A purchase of a fixed amount: each control of the panel's layout carries its price
// ("chongzhi price"); a tap on one hands that amount to the platform.
#pragma once

#include "framework/WKInfoPanel.h"

class WKChongZhiChoosePanel : public WKInfoPanel {
public:
    // Null when the layout does not read.
    static WKChongZhiChoosePanel* create(const std::string& layoutFile, engine::Dictionary* data);
    const char* getClassName() const override;

    // A control with a price starts a purchase of it; one without does nothing.
    void controlAction(engine::Object* control) override;
    // On the panel layer.
    virtual void show();
    using WKInfoPanel::show;
};
