// Loads "CCLabelBMFont": font file, opacity, colour, blend function and text.
#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// The label's own properties are taken by the overrides below; a property they don't match is left
// to `NodeLoader`.
class LabelBMFontLoader : public NodeLoader {
public:
    // Autoreleased: take a reference to keep it past the pool.
    static LabelBMFontLoader* loader();

    // Ignores both arguments; the label starts with empty strings.
    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeFntFile(Node* node, Node* parent, const char* propertyName, const char* fntFile,
                                 LayoutReader* reader) override;
    // Takes "opacity" for any node, without checking for a label; "color" below works the same
    // way.
    void onHandlePropTypeByte(Node* node, Node* parent, const char* propertyName, unsigned char byte,
                              LayoutReader* reader) override;
    void onHandlePropTypeColor3(Node* node, Node* parent, const char* propertyName, const Color3B& color,
                                LayoutReader* reader) override;
    void onHandlePropTypeBlendmode(Node* node, Node* parent, const char* propertyName, const BlendFunc& blendFunc,
                                   LayoutReader* reader) override;
    void onHandlePropTypeText(Node* node, Node* parent, const char* propertyName, const char* text,
                              LayoutReader* reader) override;
};

}  // namespace engine
