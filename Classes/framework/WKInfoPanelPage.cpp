// Popup pages: where their control actions and replies go.
#include "framework/WKInfoPanelPage.h"

#include "engine/base/Ref.h"

WKInfoPanelPage* WKInfoPanelPage::create()
{
    return engine::createAutoreleased<WKInfoPanelPage>();
}

const char* WKInfoPanelPage::getClassName() const
{
    return "WKInfoPanelPage";
}

WKView* WKInfoPanelPage::parentView() const
{
    return dynamic_cast<WKView*>(getParent());
}

void WKInfoPanelPage::controlAction(engine::Object* sender)
{
    WKView* parent = proceedControlActionBySelf_ ? nullptr : parentView();
    if (parent) {
        parent->controlAction(sender);
    } else {
        WKView::controlAction(sender);
    }
}

void WKInfoPanelPage::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (proceedReloadingBySelf_) {
        WKView::__requestDidFinish(tag, data, error);
        return;
    }
    // The popup may close (and let go of this page) while it handles the reply.
    engine::Ref<WKInfoPanelPage> keep(this);
    setCurrentControlEnabled(true);
    if (WKView* parent = parentView()) parent->__requestDidFinish(tag, data, error);
}
