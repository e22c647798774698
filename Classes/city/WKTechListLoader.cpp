// Technology grids in layouts.
#include "city/WKTechListLoader.h"

#include "city/WKTechList.h"

// Builds the technology grid for a layout and passes it the properties read there. Both property
// handlers test the node's type and the property name first; whatever does not match goes on to a
// base loader, so the usual properties keep working.
WKTechListLoader* WKTechListLoader::loader()
{
    auto* made = new WKTechListLoader();
    made->autorelease();
    return made;
}

engine::Node* WKTechListLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKTechList::create();
}

void WKTechListLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                              const char* text, engine::LayoutReader* reader)
{
    auto* list = dynamic_cast<WKTechList*>(node);
    if (list && named(propertyName, "pic key")) {
        // A null text becomes an empty string, because std::string must not be built from a null
        // pointer.
        list->setPicKey(text ? text : "");
    } else if (list && named(propertyName, "pic path")) {
        list->setPicPath(text ? text : "");
    } else {
        WKControlLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
    }
}

void WKTechListLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                               int number, engine::LayoutReader* reader)
{
    auto* list = dynamic_cast<WKTechList*>(node);
    // The cast gives null for any node that is not a grid, and such a node takes the base path.
    if (list && named(propertyName, "column num")) {
        list->setColumnNum(number);
        return;
    }
    engine::NodeLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
}
