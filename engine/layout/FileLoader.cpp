/*
 * Makes a `LayoutFileNode` as the placeholder of a nested layout and stores the nested root on it
 * when "ccbFile" arrives.
 */
#include "engine/layout/FileLoader.h"

#include "engine/layout/layoutCast.h"
#include "engine/layout/LayoutFileNode.h"

namespace engine {

FileLoader* FileLoader::loader()
{
    auto* made = new FileLoader();
    made->autorelease();
    return made;
}

Node* FileLoader::createCCNode(Node*, LayoutReader*)
{
    return LayoutFileNode::create();
}

void FileLoader::onHandlePropTypeCCBFile(Node* node, Node* parent, const char* propertyName, Node* fileNode,
                                         LayoutReader* reader)
{
    auto* placeholder = layoutCast<LayoutFileNode>(node);
    // Both tests must hold; another node type or another name goes to `NodeLoader` with the
    // arguments unchanged.
    if (placeholder && named(propertyName, "ccbFile")) {
        placeholder->setCCBFileNode(fileNode);
    } else {
        NodeLoader::onHandlePropTypeCCBFile(node, parent, propertyName, fileNode, reader);
    }
}

}  // namespace engine
