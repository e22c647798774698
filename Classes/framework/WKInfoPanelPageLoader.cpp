// Popup page layouts.
#include "framework/WKInfoPanelPageLoader.h"

#include "framework/WKInfoPanelPage.h"

#include <cstring>

WKInfoPanelPageLoader* WKInfoPanelPageLoader::loader()
{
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
    auto* page = dynamic_cast<WKInfoPanelPage*>(node);
    if (page && propertyName && std::strcmp(propertyName, "ShowClose") == 0) {
        page->setShowClose(flag);
        return;
    }
    WKViewLoader::onHandlePropTypeCheck(node, parent, propertyName, flag, reader);
}
