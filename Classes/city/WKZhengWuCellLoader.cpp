// Government affairs row layouts.
#include "city/WKZhengWuCellLoader.h"

#include "city/WKZhengWuCell.h"

// Gives layouts an autoreleased loader that creates government affairs rows and leaves all else to
// the sub-view loader.
WKZhengWuCellLoader* WKZhengWuCellLoader::loader()
{
    auto* made = new WKZhengWuCellLoader();
    made->autorelease();
    return made;
}

engine::Node* WKZhengWuCellLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKZhengWuCell::create();
}
