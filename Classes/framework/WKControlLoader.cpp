// Routing of the data-bound controls' layout properties: binding part first, then the engine.
#include "framework/WKControlLoader.h"

#include "engine/ui/Control.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

void WKControlLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                             const char* text, engine::LayoutReader* reader)
{
    WKControlConfig* config = configOf(node);
    if (!config) return;
    if (config->onHandlePropTypeString(node, parent, propertyName, text, reader)) return;
    ControlLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
}

void WKControlLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName,
                                            bool flag, engine::LayoutReader* reader)
{
    WKControlConfig* config = configOf(node);
    if (config && config->onHandlePropTypeCheck(node, parent, propertyName, flag, reader)) return;
    ControlLoader::onHandlePropTypeCheck(node, parent, propertyName, flag, reader);
}

void WKControlLoader::onHandlePropTypePoint(engine::Node* node, engine::Node*, const char* propertyName,
                                            const engine::Point& point, engine::LayoutReader*)
{
    if (named(propertyName, "anchorPoint") && dynamic_cast<WKControl*>(node)) node->setAnchorPoint(point);
}

void WKControlLoader::onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const char* propertyName,
                                           const engine::Size& size, engine::LayoutReader* reader)
{
    if (!dynamic_cast<engine::Control*>(node)) return;
    if (named(propertyName, "preferedSize")) {
        node->setContentSize(size);
    } else {
        ControlLoader::onHandlePropTypeSize(node, parent, propertyName, size, reader);
    }
}

void WKControlLoader::onHandlePropTypeFontTTF(engine::Node*, engine::Node*, const char*, const char*,
                                              engine::LayoutReader*)
{
}

void WKControlLoader::onHandlePropTypeFloatScale(engine::Node*, engine::Node*, const char*, float,
                                                 engine::LayoutReader*)
{
}

void WKControlLoader::onHandlePropTypeSpriteFrame(engine::Node*, engine::Node*, const char*, engine::SpriteFrame*,
                                                  engine::LayoutReader*)
{
}

void WKControlLoader::onHandlePropTypeColor3(engine::Node*, engine::Node*, const char*, const engine::Color3B&,
                                             engine::LayoutReader*)
{
}
