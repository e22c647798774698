// Government affairs page layouts.
#include "city/WKZhengWuPageLoader.h"

#include "city/WKZhengWuPage.h"

WKZhengWuPageLoader* WKZhengWuPageLoader::loader()
{
    auto* made = new WKZhengWuPageLoader();
    made->autorelease();
    return made;
}

// Both arguments go unused: the page comes back without a parent, and null when its view does not
// initialise.
engine::Node* WKZhengWuPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKZhengWuPage::create();
}
