// The resource tab pages' layout loaders.
#include "resources/resourceLoaders.h"

#include "resources/WKCaijiPage.h"
#include "resources/WKFarmPanel.h"
#include "resources/WKMinePanel.h"

// The loader is autoreleased, so whoever registers it must retain it to keep it past the current
// pool.
WKMinePanelLoader* WKMinePanelLoader::loader()
{
    auto* made = new WKMinePanelLoader();
    made->autorelease();
    return made;
}

// Parent and reader are ignored; a null from `create` is passed on to the caller.
engine::Node* WKMinePanelLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKMinePanel::create(); }

// Same ownership as the mine loader: autoreleased, with no reference left to the caller.
WKFarmPanelLoader* WKFarmPanelLoader::loader()
{
    auto* made = new WKFarmPanelLoader();
    made->autorelease();
    return made;
}

engine::Node* WKFarmPanelLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKFarmPanel::create(); }

WKCaijiPageLoader* WKCaijiPageLoader::loader()
{
    auto* made = new WKCaijiPageLoader();
    made->autorelease();
    return made;
}

engine::Node* WKCaijiPageLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKCaijiPage::create(); }
