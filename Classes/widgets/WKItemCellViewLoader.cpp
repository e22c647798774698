// The item cell view loader.
#include "widgets/WKItemCellViewLoader.h"

#include "widgets/WKItemCellView.h"

#include "engine/layout/LayoutReader.h"

WKItemCellViewLoader* WKItemCellViewLoader::loader()
{
    auto* made = new WKItemCellViewLoader();
    made->autorelease();
    return made;
}

engine::Node* WKItemCellViewLoader::createCCNode(engine::Node*, engine::LayoutReader* reader)
{
    WKItemCellView* view = WKItemCellView::create();
    // Set after create, so it serves the element layouts read on reload but not the start layout
    // that init has already shown.
    if (view && reader) view->setLoaderLibrary(reader->getNodeLoaderLibrary());
    return view;
}

void WKItemCellViewLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                  const char* text, engine::LayoutReader* reader)
{
    auto* view = dynamic_cast<WKItemCellView*>(node);
    // The layout name ends here, whereas "key" below carries on to the base loader, because the
    // binding part needs the same text as its data key.
    if (view && named(propertyName, "ccb")) {
        view->setCcb(text ? text : "");
        return;
    }
    if (view && named(propertyName, "key")) view->setItemkey(text ? text : "");
    WKControlLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
}
