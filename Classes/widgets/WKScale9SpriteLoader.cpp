/*
 * Creates the data-bound picture for a layout and routes its check and text properties. The touch
 * switch is set on the picture itself; other checks and the texts are offered to the node's
 * binding part first and reach the nine-slice loader only if that part does not take them.
 */
#include "widgets/WKScale9SpriteLoader.h"

#include "widgets/WKScale9Sprite.h"

// The loader comes back autoreleased, so a caller that keeps it has to retain it.
WKScale9SpriteLoader* WKScale9SpriteLoader::loader()
{
    auto* made = new WKScale9SpriteLoader();
    made->autorelease();
    return made;
}

engine::Node* WKScale9SpriteLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKScale9Sprite::create(); }

void WKScale9SpriteLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                 bool flag, engine::LayoutReader* reader)
{
    auto* picture = dynamic_cast<WKScale9Sprite*>(node);
    if (picture && named(propertyName, "touch enabled")) {
        picture->setTouchEnabled(flag);
        return;
    }
    WKControlConfig* config = configOf(node);
    // True means the binding part has used the property, and the base loader must not see it
    // again.
    if (config && config->onHandlePropTypeCheck(node, parent, propertyName, flag, reader)) return;
    Scale9SpriteLoader::onHandlePropTypeCheck(node, parent, propertyName, flag, reader);
}

void WKScale9SpriteLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                  const char* text, engine::LayoutReader* reader)
{
    WKControlConfig* config = configOf(node);
    if (config && config->onHandlePropTypeString(node, parent, propertyName, text, reader)) return;
    Scale9SpriteLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
}
