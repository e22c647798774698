// Training grounds in layouts.
#include "generals/WKUpgradeTrainViewLoader.h"

#include "generals/WKUpgradeTrainView.h"

// Hands the layout reader an autoreleased loader whose node is a new training ground, or null when
// that control does not initialise.
WKUpgradeTrainViewLoader* WKUpgradeTrainViewLoader::loader()
{
    auto* made = new WKUpgradeTrainViewLoader();
    made->autorelease();
    return made;
}

engine::Node* WKUpgradeTrainViewLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKUpgradeTrainView::create();
}
