// Loads "CCBFile", the placeholder of a nested layout file: its "ccbFile" property carries the
// nested root, which the reader then puts in the placeholder's place.
#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

class FileLoader : public NodeLoader {
public:
    static FileLoader* loader();

    // A `LayoutFileNode`.
    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeCCBFile(Node* node, Node* parent, const char* propertyName, Node* fileNode,
                                 LayoutReader* reader) override;
};

}  // namespace engine
