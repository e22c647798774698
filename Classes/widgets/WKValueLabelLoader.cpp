/*
 * Creates the value label for a layout and routes each property by its type and name. Strings are
 * offered to the label, then to the node's binding part, and reach the engine's loader only if
 * that part does not take them. Integers and checks stop at the first taker, with the game label's
 * loader last.
 */
#include "widgets/WKValueLabelLoader.h"

#include "engine/base/String.h"
#include "widgets/WKValueLabel.h"
#include "widgets/valueFormat.h"

WKValueLabelLoader* WKValueLabelLoader::loader()
{
    auto* made = new WKValueLabelLoader();
    made->autorelease();
    return made;
}

engine::Node* WKValueLabelLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKValueLabel::create();
}

void WKValueLabelLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                const char* text, engine::LayoutReader* reader)
{
    if (auto* label = dynamic_cast<WKValueLabel*>(node)) {
        // A null text becomes an empty string for the label's own properties, while the later
        // handlers receive the original pointer.
        const char* value = text ? text : "";
        int capacity = 0;
        if (named(propertyName, "format")) {
            label->setFormat(engine::String::create(value));
        } else if (named(propertyName, "replaces")) {
            label->setReplaces(parseValueTables(value));
        } else if (named(propertyName, "replace format")) {
            label->setReplaceFormat(parseValueTables(value));
        } else if (named(propertyName, "range") && rangeCapacity(value, &capacity)) {
            label->setRange(capacity);
        }
    }
    WKControlConfig* config = configOf(node);
    // No return follows the label's own properties, so "format" and the others come here too; the
    // binding part's result decides whether the engine's loader sees them.
    if (config && config->onHandlePropTypeString(node, parent, propertyName, text, reader)) return;
    NodeLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
}

void WKValueLabelLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                 int number, engine::LayoutReader* reader)
{
    auto* label = dynamic_cast<WKValueLabel*>(node);
    if (label && named(propertyName, "have dot")) {
        label->setHaveDot(number);
    } else if (label && named(propertyName, "limit")) {
        label->setLimit(number);
    } else {
        WKLabelLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
    }
}

void WKValueLabelLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName,
                                               bool flag, engine::LayoutReader* reader)
{
    auto* label = dynamic_cast<WKValueLabel*>(node);
    if (label && named(propertyName, "is general")) {
        label->setIsGeneral(flag);
        return;
    }
    WKControlConfig* config = configOf(node);
    // A node without a binding part, or a check which that part does not take, falls through to
    // the game label's loader.
    if (config && config->onHandlePropTypeCheck(node, parent, propertyName, flag, reader)) return;
    WKLabelLoader::onHandlePropTypeCheck(node, parent, propertyName, flag, reader);
}
