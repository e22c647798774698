// The page at the root of a popup's layout: it says whether the popup shows its close button,
// and whether its control actions and the replies to its requests are its own or the popup's.
#pragma once

#include "framework/WKPanelPage.h"

// A plain popup runs the page's actions itself and leaves the page its own replies; a detail
// panel takes both. Names the page does not know are looked up in the popup.
class WKInfoPanelPage : public WKPanelPage {
public:
    static WKInfoPanelPage* create();

    const char* getClassName() const override;

    // False: control actions go to the popup holding the page (nowhere without one).
    virtual bool getProceedControlActionBySelf() const { return proceedControlActionBySelf_; }
    virtual void setProceedControlActionBySelf(bool bySelf) { proceedControlActionBySelf_ = bySelf; }
    // False: after the current control is enabled again, replies go to the popup.
    virtual bool getProceedReloadingBySelf() const { return proceedReloadingBySelf_; }
    virtual void setProceedReloadingBySelf(bool bySelf) { proceedReloadingBySelf_ = bySelf; }
    // Whether the popup keeps its close button visible (layout check "show close").
    virtual bool getShowClose() const { return showClose_; }
    virtual void setShowClose(bool shown) { showClose_ = shown; }

    void controlAction(engine::Object* sender) override;
    // The page's own lookup, then the parent view's.
    WKControlConfig* findControlWithName(engine::Node* control, const std::string& name) override;
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

private:
    bool proceedControlActionBySelf_ = false;
    bool proceedReloadingBySelf_ = true;
    bool showClose_ = true;
};
