// The credits popup: its layout holds the names; taps on its content do nothing.
#pragma once

#include "framework/WKInfoPanel.h"

#include <string>

class WKDeveloperPanel : public WKInfoPanel {
public:
    static WKDeveloperPanel* create(const std::string& layoutFile, engine::Dictionary* data);
    const char* getClassName() const override;

    void controlAction(engine::Object* sender) override;
    void customDict() override;
    virtual void show();
    using WKInfoPanel::show;
};
