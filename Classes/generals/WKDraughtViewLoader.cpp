// Conscription page layouts.
#include "generals/WKDraughtViewLoader.h"

#include "generals/WKDraughtView.h"

WKDraughtViewLoader* WKDraughtViewLoader::loader()
{
    auto* made = new WKDraughtViewLoader();
    // The caller gets no ownership and must retain the loader to keep it.
    made->autorelease();
    return made;
}

engine::Node* WKDraughtViewLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    // A page that fails to initialise is passed on as null.
    return WKDraughtView::create();
}
