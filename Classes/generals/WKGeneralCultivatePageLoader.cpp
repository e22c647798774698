// General cultivation page layouts.
#include "generals/WKGeneralCultivatePageLoader.h"

#include "generals/WKGeneralCultivatePage.h"

// Makes the objects the layout reader asks for: an autoreleased loader, and through it a fresh
// cultivate page, null if creation fails.
WKGeneralCultivatePageLoader* WKGeneralCultivatePageLoader::loader()
{
    auto* made = new WKGeneralCultivatePageLoader();
    made->autorelease();
    return made;
}

engine::Node* WKGeneralCultivatePageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKGeneralCultivatePage::create();
}
