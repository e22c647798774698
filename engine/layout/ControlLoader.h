// Loads the control properties every control shares: its selector ("ccControl"), enabled, selected.
#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

class ControlLoader : public NodeLoader {
public:
    static ControlLoader* loader();

    // The base: a plain `Control`.
    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    // A resolved "ccControl" selector is registered for the events of its mask.
    void onHandlePropTypeBlockCCControl(Node* node, Node* parent, const char* propertyName, BlockControlData* block,
                                        LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const char* propertyName, bool flag,
                               LayoutReader* reader) override;
};

}  // namespace engine
