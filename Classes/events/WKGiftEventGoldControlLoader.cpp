/*
 * Creates the gift box node for a layout and hands it its "id", the one property treated specially
 * here, while other integers go on to the engine's loader.
 */
#include "events/WKGiftEventGoldControlLoader.h"

#include "events/WKGiftEventGoldControl.h"

#include <cstring>

WKGiftEventGoldControlLoader* WKGiftEventGoldControlLoader::loader()
{
    auto* made = new WKGiftEventGoldControlLoader();
    made->autorelease();
    return made;
}

engine::Node* WKGiftEventGoldControlLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKGiftEventGoldControl::create();
}

void WKGiftEventGoldControlLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                                           const char* propertyName, int number,
                                                           engine::LayoutReader* reader)
{
    auto* box = dynamic_cast<WKGiftEventGoldControl*>(node);
    if (!box || std::strcmp(propertyName, "id") != 0) {
        engine::NodeLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
        return;
    }
    // The id is stored before initControl builds the children, so the box already knows which one
    // it is while they are made.
    box->setId(number);
    box->initControl();
}
