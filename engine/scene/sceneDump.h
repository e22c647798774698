// The scene-tree dump: one line per node (hidden ones too), indented by depth.
#pragma once

#include <string>

namespace engine {

class Node;

// Each line: class, tag, name if any, position, size, anchor, scale, visible, displayed opacity,
// then the node's own details (`describeForDump`), e.g.
// `Sprite tag=3 name="icon" pos=(10,20) size=(64,64) anchor=(0.5,0.5) scale=(1,1) visible=1 opacity=255 frame="a.png"`.
// Children follow their parent, two spaces deeper, in child order. Empty for null.
std::string dumpSceneTree(const Node* root);
// The line of one node, without indentation or newline.
std::string describeNode(const Node* node);

}  // namespace engine
