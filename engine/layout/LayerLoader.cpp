#include "engine/layout/LayerLoader.h"

#include "engine/layout/layoutCast.h"
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"

namespace engine {

LayerLoader* LayerLoader::loader()
{
    auto* made = new LayerLoader();
    made->autorelease();
    return made;
}

Node* LayerLoader::createCCNode(Node*, LayoutReader*)
{
    return Layer::create();
}

void LayerLoader::onHandlePropTypeCheck(Node* node, Node* parent, const char* propertyName, bool flag,
                                        LayoutReader* reader)
{
    auto* layer = layoutCast<Layer>(node);
    if (layer && (named(propertyName, "touchEnabled") || named(propertyName, "isTouchEnabled"))) {
        layer->setTouchEnabled(flag);
    } else if (layer && (named(propertyName, "accelerometerEnabled") || named(propertyName, "isAccelerometerEnabled") ||
                         named(propertyName, "mouseEnabled") || named(propertyName, "isMouseEnabled") ||
                         named(propertyName, "keyboardEnabled") || named(propertyName, "isKeyboardEnabled"))) {
        if (flag) log("layout: layer flag \"%s\" is not supported (ignored)", propertyName);
    } else {
        NodeLoader::onHandlePropTypeCheck(node, parent, propertyName, flag, reader);
    }
}

}  // namespace engine
