// A developer's check of delayed display in a popup: three pictures revealed half a second apart.
#pragma once

#include "framework/WKInfoPanel.h"

#include <string>

class WKTestDelayPanel : public WKInfoPanel {
public:
    static constexpr int kRevealActionTag = 1;

    // The popup of `layout` with "pic1" to "pic3" hidden and revealed 0.5, 1.0 and 1.5 s later;
    // null when the info panel does not initialise.
    static WKTestDelayPanel* create(const std::string& layout, engine::Dictionary* data);
    const char* getClassName() const override { return "WKTestDelayPanel"; }

    // "dengchu" clicks; other controls do nothing.
    void controlAction(engine::Object* control) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    void customDict() override {}
    virtual void show();
    using WKInfoPanel::show;

    void delayShowPanel1();
    void delayShowPanel2();
    void delayShowPanel3();

private:
    void reveal(const char* name, bool visible);
};
