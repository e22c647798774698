// Loads "WKItemCellView": "ccb" and "key", then the control loader's path.
#pragma once

#include "framework/WKControlLoader.h"

class WKItemCellViewLoader : public WKControlLoader {
public:
    static WKItemCellViewLoader* loader();

    // A new view that reads its element's layout with the loaders of the layout being read.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    // "ccb" sets the layout; "key" sets the element's key and, like every other text, then goes
    // to the binding part (so it is also the data key) or the engine's loader.
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
};
