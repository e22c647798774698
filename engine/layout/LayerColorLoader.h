// Loads "CCLayerColor": colour, opacity and blend function.
#pragma once

#include "engine/layout/LayerLoader.h"

namespace engine {

// Refines `LayerLoader` for a layer with a fill of its own; names the overrides don't match go
// back to that base.
class LayerColorLoader : public LayerLoader {
public:
    static LayerColorLoader* loader();

    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeColor3(Node* node, Node* parent, const char* propertyName, const Color3B& color,
                                LayoutReader* reader) override;
    // "opacity" sets the fill's alpha on a `LayerColor` and the node's opacity on other types.
    void onHandlePropTypeByte(Node* node, Node* parent, const char* propertyName, unsigned char byte,
                              LayoutReader* reader) override;
    void onHandlePropTypeBlendmode(Node* node, Node* parent, const char* propertyName, const BlendFunc& blendFunc,
                                   LayoutReader* reader) override;
};

}  // namespace engine
