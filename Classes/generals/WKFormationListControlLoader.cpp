// Formation lists in layouts.
#include "generals/WKFormationListControlLoader.h"

#include "generals/WKFormationListControl.h"

// Hands out autoreleased loaders, so whoever keeps one must retain it; createCCNode returns a
// fresh list, ignoring parent and reader.
WKFormationListControlLoader* WKFormationListControlLoader::loader()
{
    auto* made = new WKFormationListControlLoader();
    made->autorelease();
    return made;
}

engine::Node* WKFormationListControlLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKFormationListControl::create();
}
