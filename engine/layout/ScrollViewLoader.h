// Loads "CCScrollView": the nested file shown as content ("container"), direction, clipping,
// bounce, the view size (given as "contentSize") and the uniform "scale" of older files.
#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

class ScrollViewLoader : public NodeLoader {
public:
    static ScrollViewLoader* loader();

    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeCCBFile(Node* node, Node* parent, const char* propertyName, Node* fileNode,
                                 LayoutReader* reader) override;
    // 0 horizontal, 1 vertical, 2 both, 3 none.
    void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const char* propertyName, int number,
                                        LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const char* propertyName, bool flag,
                               LayoutReader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const char* propertyName, const Size& size,
                              LayoutReader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const char* propertyName, float number,
                               LayoutReader* reader) override;
};

}  // namespace engine
