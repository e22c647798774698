// Popup page layouts.
#include "framework/WKInfoPanelPageLoader.h"

#include "framework/WKInfoPanelPage.h"

WKInfoPanelPageLoader* WKInfoPanelPageLoader::loader()
{
    // The loader is handed to the autorelease pool, so a caller that keeps it must retain it.
    auto* made = new WKInfoPanelPageLoader();
    made->autorelease();
    return made;
}

engine::Node* WKInfoPanelPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKInfoPanelPage::create();
}

void WKInfoPanelPageLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                  bool flag, engine::LayoutReader* reader)
{
    // The name is consumed even when the node is not a popup page, so the base loader does not see
    // it. The panel reads the flag in its init, after the whole layout has been read.
    if (named(propertyName, "show close")) {
        if (auto* page = dynamic_cast<WKInfoPanelPage*>(node)) page->setShowClose(flag);
        return;
    }
    WKPanelPageLoader::onHandlePropTypeCheck(node, parent, propertyName, flag, reader);
}
