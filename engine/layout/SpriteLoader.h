// Loads "CCSprite": frame, opacity, colour, flips and blend function.
#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Each override handles the names it knows and leaves the rest to NodeLoader; a replacement
// handler should keep that fallback, or the common properties of its type are lost.
class SpriteLoader : public NodeLoader {
public:
    // The new loader is autoreleased, so it must be retained to be kept.
    static SpriteLoader* loader();

    // Takes neither parent nor reader into account.
    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    // A missing frame leaves the sprite as it is.
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* propertyName, SpriteFrame* frame,
                                     LayoutReader* reader) override;
    // Handles "opacity".
    void onHandlePropTypeByte(Node* node, Node* parent, const char* propertyName, unsigned char byte,
                              LayoutReader* reader) override;
    void onHandlePropTypeColor3(Node* node, Node* parent, const char* propertyName, const Color3B& color,
                                LayoutReader* reader) override;
    // Sets horizontal and vertical flip together.
    void onHandlePropTypeFlip(Node* node, Node* parent, const char* propertyName, const FlipXY& flip,
                              LayoutReader* reader) override;
    // Handles "blendFunc".
    void onHandlePropTypeBlendmode(Node* node, Node* parent, const char* propertyName, const BlendFunc& blendFunc,
                                   LayoutReader* reader) override;
};

}  // namespace engine
