/*
 * Gives layouts an autoreleased loader that answers a node request with a new rating control.
 */
#include "framework/WKRateControlLoader.h"

#include "framework/WKRateControl.h"

WKRateControlLoader* WKRateControlLoader::loader()
{
    auto* made = new WKRateControlLoader();
    made->autorelease();
    return made;
}

engine::Node* WKRateControlLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKRateControl::create();
}
