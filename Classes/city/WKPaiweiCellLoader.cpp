// Nobility card layouts.
#include "city/WKPaiweiCellLoader.h"

#include "city/WKPaiweiCell.h"

WKPaiweiCellLoader* WKPaiweiCellLoader::loader()
{
    // Autoreleased, so a caller that wants to keep the loader past the current pool must retain
    // it.
    auto* made = new WKPaiweiCellLoader();
    made->autorelease();
    return made;
}

engine::Node* WKPaiweiCellLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKPaiweiCell::create();
}
