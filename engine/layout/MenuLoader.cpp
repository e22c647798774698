/*
 * Creates the Menu node; property handling is inherited from LayerLoader.
 */
#include "engine/layout/MenuLoader.h"

#include "engine/ui/Menu.h"

namespace engine {

MenuLoader* MenuLoader::loader()
{
    auto* made = new MenuLoader();
    made->autorelease();
    return made;
}

Node* MenuLoader::createCCNode(Node*, LayoutReader*)
{
    return Menu::create();
}

}  // namespace engine
