// Tax page layouts.
#include "city/WKZhengShouPageLoader.h"

#include "city/WKZhengShouPage.h"

// Hands layouts an autoreleased loader whose only difference from the page loader is that it makes
// tax pages.
WKZhengShouPageLoader* WKZhengShouPageLoader::loader()
{
    auto* made = new WKZhengShouPageLoader();
    made->autorelease();
    return made;
}

engine::Node* WKZhengShouPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKZhengShouPage::create();
}
