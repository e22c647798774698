/*
 * Creates plain menu items and applies their selector and enabled state, passing other names on to
 * NodeLoader.
 */
#include "engine/layout/MenuItemLoader.h"

#include "engine/layout/layoutCast.h"
#include "engine/ui/MenuItem.h"

namespace engine {

MenuItemLoader* MenuItemLoader::loader()
{
    auto* made = new MenuItemLoader();
    made->autorelease();
    return made;
}

Node* MenuItemLoader::createCCNode(Node*, LayoutReader*)
{
    return MenuItem::create();
}

void MenuItemLoader::onHandlePropTypeBlock(Node* node, Node* parent, const char* propertyName, BlockData* block,
                                           LayoutReader* reader)
{
    auto* item = layoutCast<MenuItem>(node);
    if (item && named(propertyName, "block")) {
        // The name counts as handled even when nothing is set, so an unresolved selector leaves
        // the item as it was and causes no "unexpected property" line.
        if (block && block->selector && block->target) item->setTarget(block->target, block->selector);
    } else {
        NodeLoader::onHandlePropTypeBlock(node, parent, propertyName, block, reader);
    }
}

void MenuItemLoader::onHandlePropTypeCheck(Node* node, Node* parent, const char* propertyName, bool flag,
                                           LayoutReader* reader)
{
    auto* item = layoutCast<MenuItem>(node);
    if (item && named(propertyName, "isEnabled")) {
        item->setEnabled(flag);
    } else {
        // NodeLoader applies its own flags here, such as "visible", and keeps an unknown one as a
        // custom value.
        NodeLoader::onHandlePropTypeCheck(node, parent, propertyName, flag, reader);
    }
}

}  // namespace engine
