// Loads "CCScale9Sprite": frame, preferred size ("preferedSize", spelt so), opacity, colour and
// the four insets. The frame comes before the size and insets in every file, so they apply to it.
#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

class Scale9SpriteLoader : public NodeLoader {
public:
    static Scale9SpriteLoader* loader();

    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* propertyName, SpriteFrame* frame,
                                     LayoutReader* reader) override;
    // "contentSize" is ignored: the preferred size sets it.
    void onHandlePropTypeSize(Node* node, Node* parent, const char* propertyName, const Size& size,
                              LayoutReader* reader) override;
    void onHandlePropTypeByte(Node* node, Node* parent, const char* propertyName, unsigned char byte,
                              LayoutReader* reader) override;
    void onHandlePropTypeColor3(Node* node, Node* parent, const char* propertyName, const Color3B& color,
                                LayoutReader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const char* propertyName, float number,
                               LayoutReader* reader) override;
    // Accepted and dropped.
    void onHandlePropTypeBlendmode(Node* node, Node* parent, const char* propertyName, const BlendFunc& blendFunc,
                                   LayoutReader* reader) override;
};

}  // namespace engine
