// Nobility page layouts.
#include "city/WKPaiweiPageLoader.h"

#include "city/WKPaiweiPage.h"

WKPaiweiPageLoader* WKPaiweiPageLoader::loader()
{
    // Autoreleased, so a caller that wants to keep the loader past the current pool must retain
    // it.
    auto* made = new WKPaiweiPageLoader();
    made->autorelease();
    return made;
}

engine::Node* WKPaiweiPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKPaiweiPage::create();
}
