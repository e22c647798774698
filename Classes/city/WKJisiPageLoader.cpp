/*
 * Creates the sacrifice page for a layout; property handling is inherited unchanged from the page
 * loader.
 */
#include "city/WKJisiPageLoader.h"

#include "city/WKJisiPage.h"

WKJisiPageLoader* WKJisiPageLoader::loader()
{
    auto* made = new WKJisiPageLoader();
    made->autorelease();
    return made;
}

engine::Node* WKJisiPageLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKJisiPage::create(); }
