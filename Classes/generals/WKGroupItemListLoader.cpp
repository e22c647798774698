// General strips in layouts.
#include "generals/WKGroupItemListLoader.h"

#include "generals/WKGroupItemList.h"

WKGroupItemListLoader* WKGroupItemListLoader::loader()
{
    // The new list loader starts with one reference, which autorelease hands to the pool; a caller
    // that keeps the loader longer must retain it.
    auto* made = new WKGroupItemListLoader();
    made->autorelease();
    return made;
}

engine::Node* WKGroupItemListLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKGroupItemList::create();
}

void WKGroupItemListLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                  bool flag, engine::LayoutReader* reader)
{
    // The cast gives null for a node that is not a WKGroupItemList, so even a matching property
    // name then falls through to the base loader.
    auto* list = dynamic_cast<WKGroupItemList*>(node);
    if (list && named(propertyName, "auto select")) {
        list->setAutoSelect(flag);
    } else if (list && named(propertyName, "show add")) {
        list->setAddShow(flag);
    } else {
        WKControlLoader::onHandlePropTypeCheck(node, parent, propertyName, flag, reader);
    }
}

void WKGroupItemListLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                                    const char* propertyName, int number,
                                                    engine::LayoutReader* reader)
{
    auto* list = dynamic_cast<WKGroupItemList*>(node);
    if (list && named(propertyName, "scheme")) {
        // The layout's number becomes the enum value directly, 0 giving General and 1 TrainGround,
        // so renumbering the enum would change what existing layouts mean.
        list->setScheme(static_cast<WKGroupItemListScheme>(number));
        return;
    }
    engine::NodeLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
}
