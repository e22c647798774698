// Popup pages: where their control actions, name lookups and replies go.
#include "framework/WKInfoPanelPage.h"

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

WKInfoPanelPage* WKInfoPanelPage::create()
{
    return engine::createAutoreleased<WKInfoPanelPage>();
}

const char* WKInfoPanelPage::getClassName() const
{
    return "WKInfoPanelPage";
}

void WKInfoPanelPage::controlAction(engine::Object* sender)
{
    if (proceedControlActionBySelf_) {
        WKView::controlAction(sender);
    } else if (auto* popup = dynamic_cast<WKInfoPanel*>(getParent())) {
        popup->controlAction(sender);
    }
}

WKControlConfig* WKInfoPanelPage::findControlWithName(engine::Node* control, const std::string& name)
{
    if (WKControlConfig* found = WKPanelPage::findControlWithName(control, name)) return found;
    auto* parent = dynamic_cast<WKView*>(getParent());
    return parent ? parent->findControlWithName(control, name) : nullptr;
}

void WKInfoPanelPage::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // The popup may close (and let go of this page) while it handles the reply.
    engine::Ref<WKInfoPanelPage> keep(this);
    setCurrentControlEnabled(true);
    if (proceedReloadingBySelf_) {
        WKPanelPage::__requestDidFinish(tag, data, error);
    } else if (auto* popup = dynamic_cast<WKInfoPanel*>(getParent())) {
        popup->__requestDidFinish(tag, data, error);
    }
}
