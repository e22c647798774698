/*
 * Lets the layout reader create the city frame control, through an autoreleased loader that
 * overrides only node creation.
 */
#include "city/WKPifuControlLoader.h"

#include "city/WKPifuControl.h"

WKPifuControlLoader* WKPifuControlLoader::loader()
{
    auto* made = new WKPifuControlLoader();
    made->autorelease();
    return made;
}

engine::Node* WKPifuControlLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKPifuControl::create(); }
