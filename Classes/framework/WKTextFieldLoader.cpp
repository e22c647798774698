/*
 * Builds the layouts' text entries and sets the two properties they add to a data-bound control.
 * The node comes from createCCNode; each property handler then casts it back to a text field, and
 * hands names it does not know to WKControlLoader.
 */
#include "framework/WKTextFieldLoader.h"

#include "engine/base/String.h"
#include "framework/WKTextField.h"
#include "framework/CursorTextField.h"

WKTextFieldLoader* WKTextFieldLoader::loader()
{
    auto* made = new WKTextFieldLoader();
    made->autorelease();
    return made;
}

engine::Node* WKTextFieldLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKTextField::create(); }

void WKTextFieldLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                int number, engine::LayoutReader* reader)
{
    auto* field = dynamic_cast<WKTextField*>(node);
    // The cast belongs to the condition, so "limit num" on another kind of node still reaches the
    // base loader.
    if (named(propertyName, "limit num") && field) {
        if (field->getTextField()) field->getTextField()->setInputMaxLength(number);
        return;
    }
    WKControlLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
}

void WKTextFieldLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                               const char* text, engine::LayoutReader* reader)
{
    if (named(propertyName, "format")) {
        if (auto* field = dynamic_cast<WKTextField*>(node)) field->setFormat(engine::String::create(text ? text : ""));
        return;
    }
    WKControlLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
}
