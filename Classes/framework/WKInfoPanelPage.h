// The page at the root of a popup's layout: it hands its control actions and the replies to
// them to the popup that holds it, unless its flags say it acts by itself.
#pragma once

#include "framework/WKPanelPage.h"

class WKInfoPanelPage : public WKPanelPage {
public:
    static WKInfoPanelPage* create();

    const char* getClassName() const override;

    // False: control actions go to the parent view's `controlAction`.
    virtual bool getProceedControlActionBySelf() const { return proceedControlActionBySelf_; }
    virtual void setProceedControlActionBySelf(bool bySelf) { proceedControlActionBySelf_ = bySelf; }
    // False: after the control is enabled again, replies go to the parent view's
    // `__requestDidFinish`.
    virtual bool getProceedReloadingBySelf() const { return proceedReloadingBySelf_; }
    virtual void setProceedReloadingBySelf(bool bySelf) { proceedReloadingBySelf_ = bySelf; }
    // Whether the popup shows its close button (layout property "ShowClose").
    virtual bool getShowClose() const { return showClose_; }
    virtual void setShowClose(bool shown) { showClose_ = shown; }

    void controlAction(engine::Object* sender) override;
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

private:
    WKView* parentView() const;

    bool proceedControlActionBySelf_ = false;
    bool proceedReloadingBySelf_ = true;
    bool showClose_ = true;
};
