// The promotion page's layout loader.
#include "city/WKOfferPageLoader.h"

#include "city/WKOfferPage.h"

WKOfferPageLoader* WKOfferPageLoader::loader()
{
    // The loader is autoreleased, so a caller that needs it beyond the current pool must retain
    // it.
    auto* made = new WKOfferPageLoader();
    made->autorelease();
    return made;
}

engine::Node* WKOfferPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKOfferPage::create();
}
