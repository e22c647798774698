// Loads "CCLayer": the layer's input flags, in both the old ("isTouchEnabled") and the new
// ("touchEnabled") spelling.
#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

class LayerLoader : public NodeLoader {
public:
    static LayerLoader* loader();

    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    // touchEnabled switches touch input; accelerometerEnabled, mouseEnabled and keyboardEnabled
    // are not supported and are logged when true.
    void onHandlePropTypeCheck(Node* node, Node* parent, const char* propertyName, bool flag,
                               LayoutReader* reader) override;
};

}  // namespace engine
