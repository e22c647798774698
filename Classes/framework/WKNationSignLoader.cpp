/*
 * Supplies nation portrait controls to the layout reader and leaves their properties to the
 * inherited loader.
 */
#include "framework/WKNationSignLoader.h"

#include "framework/WKNationSign.h"

WKNationSignLoader* WKNationSignLoader::loader()
{
    auto* made = new WKNationSignLoader();
    made->autorelease();
    return made;
}

engine::Node* WKNationSignLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKNationSign::create(); }
