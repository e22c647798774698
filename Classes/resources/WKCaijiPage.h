// The jade gathering page, first of the jade tabs: the gathering event now in force on the
// quarries, or a notice that there is none. Its layout names the data command and binds the
// keys the page completes ("pickevent", "pickeventintro", "pickeventid_new", "default",
// "lock", "allowlock").
#pragma once

#include "framework/WKPanelPage.h"

class WKCaijiPage : public WKPanelPage {
public:
    // Null when the view does not initialise.
    static WKCaijiPage* create();
    const char* getClassName() const override;

    // The page data completed before the controls are bound; a control's reply goes to the
    // standard handling and the control comes back.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
};
