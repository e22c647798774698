/*
 * Creates the countdown label and sets its templates, commands and hour switch by property name. A
 * string stops at the first name that matches, whereas an integer goes on to the binding part even
 * after the label has used it.
 */
#include "widgets/WKTimerLabelLoader.h"

#include "engine/base/String.h"
#include "widgets/WKTimerLabel.h"

WKTimerLabelLoader* WKTimerLabelLoader::loader()
{
    auto* made = new WKTimerLabelLoader();
    made->autorelease();
    return made;
}

engine::Node* WKTimerLabelLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKTimerLabel::create();
}

void WKTimerLabelLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                const char* text, engine::LayoutReader* reader)
{
    auto* label = dynamic_cast<WKTimerLabel*>(node);
    // Another kind of node takes the common controls' way with its text untouched.
    if (!label) {
        WKControlLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
        return;
    }
    // A null text becomes an empty string, so the setters get an object either way. An empty
    // "clear" builds no button; an empty "format1" leaves no place for the time, since only an
    // unset template falls back to "&".
    engine::String* value = engine::String::create(text ? text : "");
    if (named(propertyName, "format1")) {
        label->setFormat1(value);
    } else if (named(propertyName, "format2")) {
        label->setFormat2(value);
    } else if (named(propertyName, "pre clear")) {
        label->setPreClear(value);
    } else if (named(propertyName, "clear")) {
        label->setClear(value);
    } else if (named(propertyName, "alert msg")) {
        label->setAlertMsg(value);
    } else {
        WKControlLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
    }
}

void WKTimerLabelLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                 int number, engine::LayoutReader* reader)
{
    auto* label = dynamic_cast<WKTimerLabel*>(node);
    if (label && named(propertyName, "no hour")) label->setNoHour(number);
    WKControlConfig* config = configOf(node);
    if (config && config->onHandlePropTypeInteger(node, parent, propertyName, number, reader)) return;
    // The binding part has already been asked above, so the call goes directly to the node loader.
    NodeLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
}
