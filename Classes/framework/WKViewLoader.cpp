// The loader whose node is a plain base view.
#include "framework/WKViewLoader.h"

#include "framework/WKView.h"

WKViewLoader* WKViewLoader::loader()
{
    auto* made = new WKViewLoader();
    made->autorelease();
    return made;
}

engine::Node* WKViewLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKView::create();
}
