// Technology page layouts.
#include "city/WKTechPageLoader.h"

#include "city/WKTechPage.h"

// Supplies an autoreleased loader that differs from the ordinary page loader only in the page it
// creates.
WKTechPageLoader* WKTechPageLoader::loader()
{
    auto* made = new WKTechPageLoader();
    made->autorelease();
    return made;
}

engine::Node* WKTechPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKTechPage::create();
}
