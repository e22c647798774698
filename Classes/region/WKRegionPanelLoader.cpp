/*
 * Makes the page nodes a layout asks for: each loader comes autoreleased from `loader()`, ignores
 * the parent and reader it is handed, and returns an empty page of its class.
 */
#include "region/WKRegionPanelLoader.h"

#include "region/WKRegionPanel.h"

WKRegionPanelLoader* WKRegionPanelLoader::loader()
{
    auto* made = new WKRegionPanelLoader();
    made->autorelease();
    return made;
}

engine::Node* WKRegionPanelLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKRegionPanel::create();
}

WKNewRegionPanelLoader* WKNewRegionPanelLoader::loader()
{
    auto* made = new WKNewRegionPanelLoader();
    made->autorelease();
    return made;
}

engine::Node* WKNewRegionPanelLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKNewRegionPanel::create();
}
