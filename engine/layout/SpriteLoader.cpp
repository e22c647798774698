/*
 * Builds Sprite nodes and applies the properties a sprite adds to a plain node. Frame, flips and
 * blend function need a Sprite, so those handlers cast first and fall back to NodeLoader if that
 * fails; opacity and colour are set through Node. Unclaimed names are forwarded with all their
 * arguments unchanged.
 */
#include "engine/layout/SpriteLoader.h"

#include "engine/layout/layoutCast.h"
#include "engine/scene/Sprite.h"

namespace engine {

SpriteLoader* SpriteLoader::loader()
{
    auto* made = new SpriteLoader();
    made->autorelease();
    return made;
}

Node* SpriteLoader::createCCNode(Node*, LayoutReader*)
{
    return Sprite::create();
}

void SpriteLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* propertyName, SpriteFrame* frame,
                                               LayoutReader* reader)
{
    auto* sprite = layoutCast<Sprite>(node);
    // The name differs from the "spriteFrame" that Scale9SpriteLoader expects, so the two handlers
    // are not interchangeable.
    if (sprite && named(propertyName, "displayFrame")) {
        if (frame) sprite->setDisplayFrame(frame);
    } else {
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, frame, reader);
    }
}

void SpriteLoader::onHandlePropTypeByte(Node* node, Node* parent, const char* propertyName, unsigned char byte,
                                        LayoutReader* reader)
{
    // The name decides alone here and for colour; the node is used without a check and must not be
    // null.
    if (named(propertyName, "opacity")) {
        node->setOpacity(byte);
    } else {
        NodeLoader::onHandlePropTypeByte(node, parent, propertyName, byte, reader);
    }
}

void SpriteLoader::onHandlePropTypeColor3(Node* node, Node* parent, const char* propertyName, const Color3B& color,
                                          LayoutReader* reader)
{
    if (named(propertyName, "color")) {
        node->setColor(color);
    } else {
        NodeLoader::onHandlePropTypeColor3(node, parent, propertyName, color, reader);
    }
}

void SpriteLoader::onHandlePropTypeFlip(Node* node, Node* parent, const char* propertyName, const FlipXY& flip,
                                        LayoutReader* reader)
{
    auto* sprite = layoutCast<Sprite>(node);
    if (sprite && named(propertyName, "flip")) {
        // Both axes are written each time, so a false flag also clears an earlier flip.
        sprite->setFlipX(flip.x);
        sprite->setFlipY(flip.y);
    } else {
        NodeLoader::onHandlePropTypeFlip(node, parent, propertyName, flip, reader);
    }
}

void SpriteLoader::onHandlePropTypeBlendmode(Node* node, Node* parent, const char* propertyName,
                                             const BlendFunc& blendFunc, LayoutReader* reader)
{
    auto* sprite = layoutCast<Sprite>(node);
    if (sprite && named(propertyName, "blendFunc")) {
        // Applied to the sprite, whereas the particle and nine-slice loaders discard this
        // property.
        sprite->setBlendFunc(blendFunc);
    } else {
        NodeLoader::onHandlePropTypeBlendmode(node, parent, propertyName, blendFunc, reader);
    }
}

}  // namespace engine
