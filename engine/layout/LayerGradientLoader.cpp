#include "engine/layout/LayerGradientLoader.h"

#include "engine/layout/layoutCast.h"
#include "engine/layout/LayerGradient.h"

namespace engine {

LayerGradientLoader* LayerGradientLoader::loader()
{
    auto* made = new LayerGradientLoader();
    made->autorelease();
    return made;
}

Node* LayerGradientLoader::createCCNode(Node*, LayoutReader*)
{
    return LayerGradient::create();
}

void LayerGradientLoader::onHandlePropTypeColor3(Node* node, Node* parent, const char* propertyName,
                                                 const Color3B& color, LayoutReader* reader)
{
    auto* layer = layoutCast<LayerGradient>(node);
    if (layer && named(propertyName, "startColor")) {
        layer->setStartColor(color);
    } else if (layer && named(propertyName, "endColor")) {
        layer->setEndColor(color);
    } else {
        LayerLoader::onHandlePropTypeColor3(node, parent, propertyName, color, reader);
    }
}

void LayerGradientLoader::onHandlePropTypeByte(Node* node, Node* parent, const char* propertyName, unsigned char byte,
                                               LayoutReader* reader)
{
    auto* layer = layoutCast<LayerGradient>(node);
    if (layer && named(propertyName, "startOpacity")) {
        layer->setStartOpacity(byte);
    } else if (layer && named(propertyName, "endOpacity")) {
        layer->setEndOpacity(byte);
    } else {
        LayerLoader::onHandlePropTypeByte(node, parent, propertyName, byte, reader);
    }
}

void LayerGradientLoader::onHandlePropTypePoint(Node* node, Node* parent, const char* propertyName, const Point& point,
                                                LayoutReader* reader)
{
    auto* layer = layoutCast<LayerGradient>(node);
    if (layer && named(propertyName, "vector")) {
        layer->setVector(point);
    } else {
        LayerLoader::onHandlePropTypePoint(node, parent, propertyName, point, reader);
    }
}

void LayerGradientLoader::onHandlePropTypeBlendmode(Node* node, Node* parent, const char* propertyName,
                                                    const BlendFunc& blendFunc, LayoutReader* reader)
{
    auto* layer = layoutCast<LayerGradient>(node);
    if (layer && named(propertyName, "blendFunc")) {
        layer->setBlendFunc(blendFunc);
    } else {
        LayerLoader::onHandlePropTypeBlendmode(node, parent, propertyName, blendFunc, reader);
    }
}

}  // namespace engine
