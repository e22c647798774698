/*
 * Makes the autoreleased placeholder node and keeps one nested root for it; setting another root,
 * or null, replaces the one held.
 */
#include "engine/layout/LayoutFileNode.h"

namespace engine {

LayoutFileNode* LayoutFileNode::create()
{
    return createAutoreleased<LayoutFileNode>();
}

LayoutFileNode::~LayoutFileNode() = default;

const char* LayoutFileNode::getClassName() const
{
    return "LayoutFileNode";
}

void LayoutFileNode::setCCBFileNode(Node* node)
{
    fileNode_ = node;
}

Node* LayoutFileNode::getCCBFileNode() const
{
    return fileNode_;
}

}  // namespace engine
