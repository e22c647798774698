/*
 * Creates the page for the layout system: loader gives an autoreleased loader, whose createCCNode
 * ignores its arguments and builds the page.
 */
#include "city/WKChangeCityskinPageLoader.h"

#include "city/WKChangeCityskinPage.h"

WKChangeCityskinPageLoader* WKChangeCityskinPageLoader::loader()
{
    auto* made = new WKChangeCityskinPageLoader();
    made->autorelease();
    return made;
}

engine::Node* WKChangeCityskinPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKChangeCityskinPage::create();
}
