// Taps that go the player's way: one finger through the window at a node's centre, so the
// touch dispatcher's hit testing decides what is tapped.
#pragma once

#include "support/Harness.h"

#include "engine/math/Geometry.h"
#include "engine/scene/Node.h"

namespace support {

// The node's centre in window (GL) coordinates.
inline engine::Point windowCentreOf(engine::Node* node)
{
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

// One finger (platform id 1, the first touch) down and up at the node's centre; false (nothing
// touched) for a null node.
inline bool tapNode(Harness& harness, engine::Node* node, int finger = 1)
{
    if (!node) return false;
    const engine::Point at = windowCentreOf(node);
    harness.touchBegan(finger, at.x, at.y);
    harness.touchEnded(finger, at.x, at.y);
    return true;
}

}  // namespace support
