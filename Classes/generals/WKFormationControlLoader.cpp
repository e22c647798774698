// Formation boards in layouts.
#include "generals/WKFormationControlLoader.h"

#include "generals/WKFormationControl.h"

// Hands layouts an autoreleased loader whose createCCNode makes a formation board, or null when
// the board does not initialise.
WKFormationControlLoader* WKFormationControlLoader::loader()
{
    auto* made = new WKFormationControlLoader();
    made->autorelease();
    return made;
}

engine::Node* WKFormationControlLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKFormationControl::create();
}
