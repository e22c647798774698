/*
 * Makes an autoreleased loader whose node hook returns a new WKHuntingView and uses neither parent
 * nor reader.
 */
#include "generals/WKHuntingViewLoader.h"

#include "generals/WKHuntingView.h"

WKHuntingViewLoader* WKHuntingViewLoader::loader()
{
    auto* made = new WKHuntingViewLoader();
    made->autorelease();
    return made;
}

engine::Node* WKHuntingViewLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKHuntingView::create(); }
