/*
 * Creates image menu items and gives them their three named sprite frames; all else goes to
 * MenuItemLoader.
 */
#include "engine/layout/MenuItemImageLoader.h"

#include "engine/layout/layoutCast.h"
#include "engine/ui/MenuItemImage.h"

namespace engine {

MenuItemImageLoader* MenuItemImageLoader::loader()
{
    auto* made = new MenuItemImageLoader();
    made->autorelease();
    return made;
}

Node* MenuItemImageLoader::createCCNode(Node*, LayoutReader*)
{
    return MenuItemImage::create();
}

void MenuItemImageLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* propertyName,
                                                      SpriteFrame* frame, LayoutReader* reader)
{
    auto* item = layoutCast<MenuItemImage>(node);
    // A null item fails all three tests, so even a known name then goes to the base.
    if (item && named(propertyName, "normalSpriteFrame")) {
        item->setNormalSpriteFrame(frame);
    } else if (item && named(propertyName, "selectedSpriteFrame")) {
        item->setSelectedSpriteFrame(frame);
    } else if (item && named(propertyName, "disabledSpriteFrame")) {
        item->setDisabledSpriteFrame(frame);
    } else {
        // MenuItemLoader does not override this handler, so the call lands in NodeLoader, which
        // logs the property and drops it.
        MenuItemLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, frame, reader);
    }
}

}  // namespace engine
