// Loads "CCMenuItemImage": its normal, selected and disabled frames (a missing one is ignored).
#pragma once

#include "engine/layout/MenuItemLoader.h"

namespace engine {

class MenuItemImageLoader : public MenuItemLoader {
public:
    static MenuItemImageLoader* loader();

    Node* createCCNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* propertyName, SpriteFrame* frame,
                                     LayoutReader* reader) override;
};

}  // namespace engine
