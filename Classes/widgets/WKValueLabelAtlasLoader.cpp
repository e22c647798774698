/*
 * Builds the digit control for a layout and sets its range and limit, handing other strings and
 * integers to the base loaders.
 */
#include "widgets/WKValueLabelAtlasLoader.h"

#include "widgets/WKValueLabelAtlas.h"
#include "widgets/valueFormat.h"

WKValueLabelAtlasLoader* WKValueLabelAtlasLoader::loader()
{
    // The new object's one count goes to the autorelease pool, so a caller that keeps the loader
    // must retain it.
    auto* made = new WKValueLabelAtlasLoader();
    made->autorelease();
    return made;
}

engine::Node* WKValueLabelAtlasLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKValueLabelAtlas::create();
}

void WKValueLabelAtlasLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                                     const char* propertyName, const char* text,
                                                     engine::LayoutReader* reader)
{
    auto* label = dynamic_cast<WKValueLabelAtlas*>(node);
    if (label && named(propertyName, "range")) {
        int capacity = 0;
        // A text that rangeCapacity rejects leaves the range as it was, but the property still
        // counts as handled and does not reach the base loader.
        if (rangeCapacity(text, &capacity)) label->setRange(capacity);
        return;
    }
    WKControlLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
}

void WKValueLabelAtlasLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                                      const char* propertyName, int number,
                                                      engine::LayoutReader* reader)
{
    // A node of another type gives null here and takes the base path.
    auto* label = dynamic_cast<WKValueLabelAtlas*>(node);
    if (label && named(propertyName, "limit")) {
        label->setLimit(number);
        return;
    }
    NodeLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
}
