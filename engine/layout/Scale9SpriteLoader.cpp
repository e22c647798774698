/*
 * Builds Scale9Sprite nodes and routes their properties by name. A handler that needs a
 * Scale9Sprite setter casts the node first and falls back to NodeLoader when the cast fails or the
 * name is unknown; opacity and colour go through Node itself. Properties are applied as they
 * arrive, with nothing held back for a final step, so the frame has to be set before the size and
 * insets that refer to it.
 */
#include "engine/layout/Scale9SpriteLoader.h"

#include "engine/layout/layoutCast.h"
#include "engine/scene/Scale9Sprite.h"

namespace engine {

Scale9SpriteLoader* Scale9SpriteLoader::loader()
{
    auto* made = new Scale9SpriteLoader();
    made->autorelease();
    return made;
}

Node* Scale9SpriteLoader::createCCNode(Node*, LayoutReader*)
{
    return Scale9Sprite::create();
}

void Scale9SpriteLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* propertyName,
                                                     SpriteFrame* frame, LayoutReader* reader)
{
    auto* sprite = layoutCast<Scale9Sprite>(node);
    if (sprite && named(propertyName, "spriteFrame")) {
        // A null frame is treated as handled: the sprite keeps its present state and the base
        // handler is skipped.
        if (frame) sprite->setSpriteFrame(frame);
    } else {
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, frame, reader);
    }
}

void Scale9SpriteLoader::onHandlePropTypeSize(Node* node, Node* parent, const char* propertyName, const Size& size,
                                              LayoutReader* reader)
{
    auto* sprite = layoutCast<Scale9Sprite>(node);
    // The misspelt name is the one stored in layouts; correcting it here would stop the size from
    // being applied.
    if (sprite && named(propertyName, "preferedSize")) {
        sprite->setPreferredSize(size);
    } else if (!(sprite && named(propertyName, "contentSize"))) {
        NodeLoader::onHandlePropTypeSize(node, parent, propertyName, size, reader);
    }
}

void Scale9SpriteLoader::onHandlePropTypeByte(Node* node, Node* parent, const char* propertyName, unsigned char byte,
                                              LayoutReader* reader)
{
    if (named(propertyName, "opacity")) {
        // Set through Node, so no cast is needed, but the node must not be null.
        node->setOpacity(byte);
    } else {
        NodeLoader::onHandlePropTypeByte(node, parent, propertyName, byte, reader);
    }
}

void Scale9SpriteLoader::onHandlePropTypeColor3(Node* node, Node* parent, const char* propertyName,
                                                const Color3B& color, LayoutReader* reader)
{
    if (named(propertyName, "color")) {
        node->setColor(color);
    } else {
        NodeLoader::onHandlePropTypeColor3(node, parent, propertyName, color, reader);
    }
}

void Scale9SpriteLoader::onHandlePropTypeFloat(Node* node, Node* parent, const char* propertyName, float number,
                                               LayoutReader* reader)
{
    auto* sprite = layoutCast<Scale9Sprite>(node);
    // The four insets arrive as separate float properties, and each changes just its own side.
    if (sprite && named(propertyName, "insetLeft")) {
        sprite->setInsetLeft(number);
    } else if (sprite && named(propertyName, "insetTop")) {
        sprite->setInsetTop(number);
    } else if (sprite && named(propertyName, "insetRight")) {
        sprite->setInsetRight(number);
    } else if (sprite && named(propertyName, "insetBottom")) {
        sprite->setInsetBottom(number);
    } else {
        NodeLoader::onHandlePropTypeFloat(node, parent, propertyName, number, reader);
    }
}

void Scale9SpriteLoader::onHandlePropTypeBlendmode(Node* node, Node* parent, const char* propertyName,
                                                   const BlendFunc& blendFunc, LayoutReader* reader)
{
    // Matched by name alone, since nothing is set on the node.
    if (!named(propertyName, "blendFunc")) NodeLoader::onHandlePropTypeBlendmode(node, parent, propertyName, blendFunc, reader);
}

}  // namespace engine
