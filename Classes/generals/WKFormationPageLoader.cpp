// Formation pages in layouts.
#include "generals/WKFormationPageLoader.h"

#include "generals/WKFormationPage.h"

// Hands out autoreleased loaders, so whoever keeps one must retain it; createCCNode returns a
// fresh page, ignoring its arguments.
WKFormationPageLoader* WKFormationPageLoader::loader()
{
    auto* made = new WKFormationPageLoader();
    made->autorelease();
    return made;
}

engine::Node* WKFormationPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKFormationPage::create();
}
