// The layout loader of plain base views, and the base of the page and sub-view loaders.
#pragma once

#include "engine/layout/LayerColorLoader.h"

// No property of its own: everything goes to the colour-layer loader.
class WKViewLoader : public engine::LayerColorLoader {
public:
    static WKViewLoader* loader();

    // A new `WKView`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
