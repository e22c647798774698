/*
 * Uses the node's content size as the clip size and keeps no copy, so a later setContentSize
 * changes the clip rectangle as well.
 */
#include "engine/scene/ClippingRectNode.h"

#include <cstdio>

namespace engine {

ClippingRectNode* ClippingRectNode::create(const Size& size)
{
    auto* node = new ClippingRectNode();
    node->initWithSize(size);
    node->autorelease();
    return node;
}

bool ClippingRectNode::initWithSize(const Size& size)
{
    setContentSize(size);
    return true;
}

const char* ClippingRectNode::getClassName() const
{
    return "ClippingRectNode";
}

std::string ClippingRectNode::describeForDump() const
{
    char line[64];
    // %g drops trailing zeros: 100 by 50.5 prints clip=(100,50.5).
    std::snprintf(line, sizeof line, "clip=(%g,%g)", static_cast<double>(getContentSize().width),
                  static_cast<double>(getContentSize().height));
    return line;
}

}  // namespace engine
