// Recruit page layouts.
#include "generals/WKZhaomuPageLoader.h"

#include "generals/WKZhaomuPage.h"

// Hands the layout reader an autoreleased loader that builds the recruit page, null when the page
// does not initialise.
WKZhaomuPageLoader* WKZhaomuPageLoader::loader()
{
    auto* made = new WKZhaomuPageLoader();
    made->autorelease();
    return made;
}

engine::Node* WKZhaomuPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKZhaomuPage::create();
}
