// Loads "CCLayerGradient": start and end colours and opacities, direction and blend function.
#pragma once

#include "engine/layout/LayerLoader.h"

namespace engine {

class LayerGradientLoader : public LayerLoader {
public:
    static LayerGradientLoader* loader();

    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeColor3(Node* node, Node* parent, const char* propertyName, const Color3B& color,
                                LayoutReader* reader) override;
    void onHandlePropTypeByte(Node* node, Node* parent, const char* propertyName, unsigned char byte,
                              LayoutReader* reader) override;
    void onHandlePropTypePoint(Node* node, Node* parent, const char* propertyName, const Point& point,
                               LayoutReader* reader) override;
    void onHandlePropTypeBlendmode(Node* node, Node* parent, const char* propertyName, const BlendFunc& blendFunc,
                                   LayoutReader* reader) override;
};

}  // namespace engine
