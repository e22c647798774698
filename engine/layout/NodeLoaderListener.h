// Told when a node and all its children have been read from a layout.
#pragma once

namespace engine {

class Node;
class NodeLoader;

class NodeLoaderListener {
public:
    virtual ~NodeLoaderListener() = default;
    // After the node's properties, its member assignment, its custom values and its children;
    // before its parent adds it.
    virtual void onNodeLoaded(Node* node, NodeLoader* nodeLoader) = 0;
};

}  // namespace engine
