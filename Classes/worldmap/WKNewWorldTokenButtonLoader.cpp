// Personal-token slot layouts.
#include "worldmap/WKNewWorldTokenButtonLoader.h"

#include "worldmap/WKNewWorldTokenButton.h"

// Supplies the layout reader with autoreleased token buttons through createCCNode, which ignores
// both of its arguments and can return null.
WKNewWorldTokenButtonLoader* WKNewWorldTokenButtonLoader::loader()
{
    auto* made = new WKNewWorldTokenButtonLoader();
    made->autorelease();
    return made;
}

engine::Node* WKNewWorldTokenButtonLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKNewWorldTokenButton::create();
}
