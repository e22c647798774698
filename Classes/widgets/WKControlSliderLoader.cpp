/*
 * Builds a slider from a layout in two stages: createCCNode makes it with its built-in pictures,
 * then the property handlers put the data keys and the step on it. Each handler takes a property
 * only when the node is a WKControlSlider and the name matches; otherwise it hands the property to
 * a base loader. The class adds no fields, so what is read lives in the slider alone.
 */
#include "widgets/WKControlSliderLoader.h"

#include "engine/base/String.h"
#include "widgets/WKControlSlider.h"

WKControlSliderLoader* WKControlSliderLoader::loader()
{
    auto* made = new WKControlSliderLoader();
    made->autorelease();
    return made;
}

engine::Node* WKControlSliderLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKControlSlider::create();
}

void WKControlSliderLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                   const char* text, engine::LayoutReader* reader)
{
    auto* slider = dynamic_cast<WKControlSlider*>(node);
    // Null text becomes an empty string object, so the key setters are handed an object in that
    // case too.
    engine::String* value = engine::String::create(text ? text : "");
    if (slider && named(propertyName, "min key")) {
        slider->setMinimumKey(value);
    } else if (slider && named(propertyName, "max key")) {
        slider->setMaximumKey(value);
    } else if (slider && named(propertyName, "price key")) {
        slider->setPriceKey(value);
    } else {
        WKControlLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
    }
}

void WKControlSliderLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                    int number, engine::LayoutReader* reader)
{
    auto* slider = dynamic_cast<WKControlSlider*>(node);
    if (slider && named(propertyName, "step")) {
        slider->setStep(number);
        return;
    }
    NodeLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
}

void WKControlSliderLoader::onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                  const engine::Point& point, engine::LayoutReader* reader)
{
    // The anchor is set on the node here because the base handling drops points, which would leave
    // the slider at the anchor it was made with.
    if (dynamic_cast<WKControlSlider*>(node) && named(propertyName, "anchorPoint")) {
        node->setAnchorPoint(point);
        return;
    }
    WKControlLoader::onHandlePropTypePoint(node, parent, propertyName, point, reader);
}
