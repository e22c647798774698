// The application to move to the new world: the typed text sent as "appInfo".
#pragma once

#include "framework/WKInfoPanel.h"

class WKApplyToNewWorldOKPanel : public WKInfoPanel {
public:
    // Null when the layout cannot be built.
    static WKApplyToNewWorldOKPanel* create(const char* layout, engine::Dictionary* data);

    const char* getClassName() const override;
    // "queding_btn" sends the text of "msg_edit"; an empty text sends nothing.
    void controlAction(engine::Object* control) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    void customDict() override;
    virtual void show();
    using WKInfoPanel::show;
};
