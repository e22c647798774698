/*
 * Sets colour, fill alpha and blend function on a `LayerColor` made for a layout, and leaves other
 * properties to `LayerLoader`. Opacity is the special case: it goes to the fill, not to the node,
 * when the node is a `LayerColor`.
 */
#include "engine/layout/LayerColorLoader.h"

#include "engine/layout/layoutCast.h"
#include "engine/scene/LayerColor.h"

namespace engine {

LayerColorLoader* LayerColorLoader::loader()
{
    auto* made = new LayerColorLoader();
    made->autorelease();
    return made;
}

Node* LayerColorLoader::createCCNode(Node*, LayoutReader*)
{
    return LayerColor::create();
}

void LayerColorLoader::onHandlePropTypeColor3(Node* node, Node* parent, const char* propertyName, const Color3B& color,
                                              LayoutReader* reader)
{
    if (named(propertyName, "color")) {
        node->setColor(color);
    } else {
        LayerLoader::onHandlePropTypeColor3(node, parent, propertyName, color, reader);
    }
}

void LayerColorLoader::onHandlePropTypeByte(Node* node, Node* parent, const char* propertyName, unsigned char byte,
                                            LayoutReader* reader)
{
    // A colour layer's opacity in a layout is its fill's alpha, as in the colour it is made with;
    // what the layer holds keeps its own.
    if (named(propertyName, "opacity")) {
        // With an "opacity" of 128 a `LayerColor` gets fill alpha 128 and `setOpacity` isn't
        // called; another node type gets node opacity 128.
        if (auto* layer = layoutCast<LayerColor>(node)) {
            layer->setFillAlpha(byte);
        } else {
            node->setOpacity(byte);
        }
    } else {
        LayerLoader::onHandlePropTypeByte(node, parent, propertyName, byte, reader);
    }
}

void LayerColorLoader::onHandlePropTypeBlendmode(Node* node, Node* parent, const char* propertyName,
                                                 const BlendFunc& blendFunc, LayoutReader* reader)
{
    auto* layer = layoutCast<LayerColor>(node);
    // The blend function is set on `LayerColor` itself, so a failed cast sends even "blendFunc" to
    // the base.
    if (layer && named(propertyName, "blendFunc")) {
        layer->setBlendFunc(blendFunc);
    } else {
        LayerLoader::onHandlePropTypeBlendmode(node, parent, propertyName, blendFunc, reader);
    }
}

}  // namespace engine
