// The properties every menu item shares: its selector ("block") and "isEnabled".
#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

class MenuItemLoader : public NodeLoader {
public:
    static MenuItemLoader* loader();

    // The base: a plain `MenuItem`.
    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    // A resolved "block" becomes the item's target and selector; an unresolved one sets nothing.
    void onHandlePropTypeBlock(Node* node, Node* parent, const char* propertyName, BlockData* block,
                               LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const char* propertyName, bool flag,
                               LayoutReader* reader) override;
};

}  // namespace engine
