// The way of an old-world player into the new world: moving over at once, or opening the
// application panel.
#pragma once

#include "framework/WKInfoPanel.h"

class WKApplyToNewWorldPanel : public WKInfoPanel {
public:
    // The layout's panel with {"applystate"}; null when the layout cannot be built.
    static WKApplyToNewWorldPanel* create(const char* layout, engine::Dictionary* data);

    const char* getClassName() const override;
    // "quxinshijie_btn" moves over; "shengqingqianyi_btn" opens the application panel and
    // closes this one. Other controls do nothing.
    void controlAction(engine::Object* control) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    void customDict() override;
    virtual void show();
    using WKInfoPanel::show;
};
