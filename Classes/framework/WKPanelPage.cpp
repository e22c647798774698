// Pages: the controls their layout adds, and the layout file they came from.
#include "framework/WKPanelPage.h"

#include "engine/base/Dictionary.h"

WKPanelPage* WKPanelPage::create()
{
    return engine::createAutoreleased<WKPanelPage>();
}

const char* WKPanelPage::getClassName() const
{
    return "WKPanelPage";
}

engine::Node* WKPanelPage::controlByName(const std::string& name, int)
{
    engine::Dictionary* controls = getControls();
    return controls ? dynamic_cast<engine::Node*>(controls->objectForKey(name)) : nullptr;
}

void WKPanelPage::addChild(engine::Node* child, int zOrder, int tag)
{
    WKView::addChild(child, zOrder, tag);
    if (child && child->getParent() == this) registerControl(child);
}
