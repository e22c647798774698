/*
 * Makes a progress bar from a layout and hands it the picture, total key and scheme found there,
 * passing whatever it does not recognise to the more general loaders.
 */
#include "widgets/WKCommonProgressBarLoader.h"

#include "engine/base/String.h"
#include "widgets/WKCommonProgressBar.h"

WKCommonProgressBarLoader* WKCommonProgressBarLoader::loader()
{
    auto* made = new WKCommonProgressBarLoader();
    made->autorelease();
    return made;
}

engine::Node* WKCommonProgressBarLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKCommonProgressBar::create();
}

void WKCommonProgressBarLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                                       const char* propertyName, const char* text,
                                                       engine::LayoutReader* reader)
{
    auto* bar = dynamic_cast<WKCommonProgressBar*>(node);
    const char* value = text ? text : "";
    if (bar && named(propertyName, "pic")) {
        // The name is only kept on record; the next call is what makes the display. Its result is
        // not used: a picture that does not load is logged by buildBar, and loading of the layout
        // goes on.
        bar->setPicString(engine::String::create(value));
        bar->buildBar(value);
    } else if (bar && named(propertyName, "total key")) {
        bar->setTotalKey(engine::String::create(value));
    } else {
        // Gets the text as it came, null included; only the bar's own two properties have null
        // turned into "".
        WKControlLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
    }
}

void WKCommonProgressBarLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                                        const char* propertyName, int number,
                                                        engine::LayoutReader* reader)
{
    auto* bar = dynamic_cast<WKCommonProgressBar*>(node);
    if (bar && named(propertyName, "scheme")) {
        bar->setScheme(number);
        return;
    }
    NodeLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
}
