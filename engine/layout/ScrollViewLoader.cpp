/*
 * Builds ScrollView nodes and translates layout properties into the view's own settings. The
 * nested file's root becomes the container, the layout's content size becomes the size of the
 * visible area, and direction, clipping and bounce map to their setters. Names that are not
 * claimed, and nodes that are not a ScrollView, go to NodeLoader, except that "scale" is set on
 * any node.
 */
#include "engine/layout/ScrollViewLoader.h"

#include "engine/layout/layoutCast.h"
#include "engine/ui/ScrollView.h"

namespace engine {

ScrollViewLoader* ScrollViewLoader::loader()
{
    auto* made = new ScrollViewLoader();
    made->autorelease();
    return made;
}

Node* ScrollViewLoader::createCCNode(Node*, LayoutReader*)
{
    return ScrollView::create();
}

void ScrollViewLoader::onHandlePropTypeCCBFile(Node* node, Node* parent, const char* propertyName, Node* fileNode,
                                               LayoutReader* reader)
{
    auto* view = layoutCast<ScrollView>(node);
    if (view && named(propertyName, "container")) {
        // Without a nested node the view keeps its current container, and the property still
        // counts as handled.
        if (fileNode) view->setContainer(fileNode);
    } else {
        NodeLoader::onHandlePropTypeCCBFile(node, parent, propertyName, fileNode, reader);
    }
}

void ScrollViewLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const char* propertyName, int number,
                                                      LayoutReader* reader)
{
    auto* view = layoutCast<ScrollView>(node);
    // The range is checked before the cast to the enum, so only 0 to 3 become a direction. A value
    // of 4 goes to the base handler and the view's direction is not set here.
    if (view && named(propertyName, "direction") && number >= 0 && number <= 3) {
        view->setDirection(static_cast<ScrollViewDirection>(number));
    } else {
        NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, propertyName, number, reader);
    }
}

void ScrollViewLoader::onHandlePropTypeCheck(Node* node, Node* parent, const char* propertyName, bool flag,
                                             LayoutReader* reader)
{
    auto* view = layoutCast<ScrollView>(node);
    if (view && named(propertyName, "clipsToBounds")) {
        view->setClippingToBounds(flag);
    } else if (view && named(propertyName, "bounces")) {
        view->setBounceable(flag);
    } else {
        NodeLoader::onHandlePropTypeCheck(node, parent, propertyName, flag, reader);
    }
}

void ScrollViewLoader::onHandlePropTypeSize(Node* node, Node* parent, const char* propertyName, const Size& size,
                                            LayoutReader* reader)
{
    auto* view = layoutCast<ScrollView>(node);
    if (view && named(propertyName, "contentSize")) {
        // This is the size of the window onto the content. Passing the property to the base
        // handler instead would bypass setViewSize.
        view->setViewSize(size);
    } else {
        NodeLoader::onHandlePropTypeSize(node, parent, propertyName, size, reader);
    }
}

void ScrollViewLoader::onHandlePropTypeFloat(Node* node, Node* parent, const char* propertyName, float number,
                                             LayoutReader* reader)
{
    if (named(propertyName, "scale")) {
        // One number scales the whole node, through Node and without a cast.
        node->setScale(number);
    } else {
        NodeLoader::onHandlePropTypeFloat(node, parent, propertyName, number, reader);
    }
}

}  // namespace engine
