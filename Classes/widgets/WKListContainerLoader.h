// Loads "WKListContainer" and the lists derived from it: the list's own properties, then the
// control loader's path (the binding part first) for other texts, the node loader for numbers.
#pragma once

#include "framework/WKControlLoader.h"

class WKListContainerLoader : public WKControlLoader {
public:
    static WKListContainerLoader* loader();

    // A new list that reads its row layouts with the loaders of the layout being read.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    // "ccb key" and "ccb" (both the row-layout key), "detail", "sort buttons" and "sort keys"
    // (comma lists), "sort path", "sort default key".
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
    // "cell height", "sort buttons height".
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* propertyName, float number,
                               engine::LayoutReader* reader) override;
    // "scheme", "defaultIdx", "selectPic" (1 on), "detailShowToParent", "isAlwayScroll" (1 on),
    // "columnCount".
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int number,
                                 engine::LayoutReader* reader) override;
};
