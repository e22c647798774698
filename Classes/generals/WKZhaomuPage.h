// The recruit-generals page: its layout lists the recruitable generals with recruit and dismiss
// buttons; the page rewords the server's two refusals and closes the open picker after a
// recruit or dismissal.
#pragma once

#include "framework/WKPanelPage.h"

class WKZhaomuPage : public WKPanelPage {
public:
    // Null when the view does not initialise.
    static WKZhaomuPage* create();
    const char* getClassName() const override;

    // For the page itself: "controlAction" (the standard control action) and "upAction"; no
    // other name resolves on this page.
    engine::ControlSelector onResolveCCBCCControlSelector(engine::Object* target, const char* selectorName) override;
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // Explains, by the page data's "maxnum", how the next recruit slot is earned.
    void upAction();

private:
    void upActionForEvents(engine::Object* sender, unsigned controlEvents);
    // The picker of the list's selected card, closed when it is open.
    void closeOpenPicker();
};
