/*
 * Creates the god control for a layout and handles one integer property itself, "index"; other
 * integer properties pass on to the base loader.
 */
#include "city/WKJisiGodControlLoader.h"

#include "city/WKJisiGodControl.h"

#include "engine/base/String.h"

#include <cstring>

WKJisiGodControlLoader* WKJisiGodControlLoader::loader()
{
    auto* made = new WKJisiGodControlLoader();
    made->autorelease();
    return made;
}

engine::Node* WKJisiGodControlLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKJisiGodControl::create();
}

void WKJisiGodControlLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                                     const char* propertyName, int number,
                                                     engine::LayoutReader* reader)
{
    auto* god = dynamic_cast<WKJisiGodControl*>(node);
    if (!god || std::strcmp(propertyName, "index") != 0) {
        WKControlLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
        return;
    }
    // The number is stored even outside 1 to 5, but the reward text then stays as it was: 5 sets
    // "宝石", 6 leaves it alone.
    god->setIndex(number);
    if (number >= 1 && number <= 5) god->setAwardType(engine::String::create(WKJisiGodControl::awardTypeOf(number)));
}
