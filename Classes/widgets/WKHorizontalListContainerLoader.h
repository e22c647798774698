// Loads "WKHorizontalListContainer": its own layout properties, then the control loader's path.
#pragma once

#include "framework/WKControlLoader.h"

// "ccb", "selected frame", "cell height" and "cell width"; other texts take the control
// loader's path, other numbers the node loader's.
class WKHorizontalListContainerLoader : public WKControlLoader {
public:
    static WKHorizontalListContainerLoader* loader();

    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* propertyName, float number,
                               engine::LayoutReader* reader) override;
};
