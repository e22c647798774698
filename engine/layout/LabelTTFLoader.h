// Loads "CCLabelTTF": font, size, colour, opacity, wrapping box, alignments and text.
#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

class LabelTTFLoader : public NodeLoader {
public:
    static LabelTTFLoader* loader();

    // A label made here is measured once, after its properties, not after each of them.
    Node* loadCCNode(Node* parent, LayoutReader* reader) override;
    void onPropertiesApplied(Node* node, LayoutReader* reader) override;
    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeFontTTF(Node* node, Node* parent, const char* propertyName, const char* fontTTF,
                                 LayoutReader* reader) override;
    void onHandlePropTypeFloatScale(Node* node, Node* parent, const char* propertyName, float number,
                                    LayoutReader* reader) override;
    void onHandlePropTypeByte(Node* node, Node* parent, const char* propertyName, unsigned char byte,
                              LayoutReader* reader) override;
    void onHandlePropTypeColor3(Node* node, Node* parent, const char* propertyName, const Color3B& color,
                                LayoutReader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const char* propertyName, const Size& size,
                              LayoutReader* reader) override;
    // horizontalAlignment 0 left, 1 centre, 2 right; verticalAlignment 0 top, 1 centre, 2 bottom.
    void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const char* propertyName, int number,
                                        LayoutReader* reader) override;
    void onHandlePropTypeText(Node* node, Node* parent, const char* propertyName, const char* text,
                              LayoutReader* reader) override;
    // Accepted and dropped: a text label has no blend function of its own.
    void onHandlePropTypeBlendmode(Node* node, Node* parent, const char* propertyName, const BlendFunc& blendFunc,
                                   LayoutReader* reader) override;
};

}  // namespace engine
