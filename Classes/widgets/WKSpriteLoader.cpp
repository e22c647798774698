/*
 * Creates the bound picture and passes its checks and texts down a chain of takers, where a
 * handler that returns true ends the chain and a node without a binding part goes straight on to
 * the engine's loader.
 */
#include "widgets/WKSpriteLoader.h"

#include "widgets/WKSprite.h"

WKSpriteLoader* WKSpriteLoader::loader()
{
    auto* made = new WKSpriteLoader();
    made->autorelease();
    return made;
}

engine::Node* WKSpriteLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKSprite::create(); }

void WKSpriteLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName,
                                           bool flag, engine::LayoutReader* reader)
{
    auto* picture = dynamic_cast<WKSprite*>(node);
    // Tested before the binding part, which is therefore not asked about this name for a WKSprite;
    // on another kind of node the name goes down the chain like the rest.
    if (picture && named(propertyName, "touch enabled")) {
        picture->setTouchEnabled(flag);
        return;
    }
    WKControlConfig* config = configOf(node);
    if (config && config->onHandlePropTypeCheck(node, parent, propertyName, flag, reader)) return;
    SpriteLoader::onHandlePropTypeCheck(node, parent, propertyName, flag, reader);
}

void WKSpriteLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                            const char* text, engine::LayoutReader* reader)
{
    WKControlConfig* config = configOf(node);
    if (config && config->onHandlePropTypeString(node, parent, propertyName, text, reader)) return;
    SpriteLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
}
