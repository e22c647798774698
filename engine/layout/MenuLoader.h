// Loads "CCMenu": a layer of menu items with no properties of its own.
#pragma once

#include "engine/layout/LayerLoader.h"

namespace engine {

class MenuLoader : public LayerLoader {
public:
    static MenuLoader* loader();

    Node* createCCNode(Node* parent, LayoutReader* reader) override;
};

}  // namespace engine
