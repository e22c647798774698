/*
 * Turns the string properties of a layout's edit box node into calls on the control. Four names
 * are handled here and end the call; other names, and nodes of another type, go first to the
 * node's binding part and then to the plain node loader. Properties take effect in the order they
 * arrive, so the background, which creates the inner box, must precede anything that acts on that
 * box.
 */
#include "framework/WKEditBoxLoader.h"

#include "engine/base/String.h"
#include "engine/ui/EditBox.h"
#include "core/screenScale.h"
#include "framework/WKEditBox.h"

WKEditBoxLoader* WKEditBoxLoader::loader()
{
    auto* made = new WKEditBoxLoader();
    made->autorelease();
    return made;
}

engine::Node* WKEditBoxLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKEditBox::create(); }

void WKEditBoxLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                             const char* text, engine::LayoutReader* reader)
{
    const char* value = text ? text : "";
    if (auto* box = dynamic_cast<WKEditBox*>(node)) {
        if (named(propertyName, "bg")) {
            box->initWithFile(value, getPanelWinScaleSize());
            return;
        }
        if (named(propertyName, "textValue")) {
            box->setTextValue(engine::String::create(value));
            return;
        }
        if (named(propertyName, "enabled")) {
            // The flag arrives as text and is converted by the engine string. With no inner box
            // yet, the property is dropped and not remembered.
            if (engine::EditBox* inner = box->getEditBox()) inner->setEnabled(engine::String::create(value)->boolValue());
            return;
        }
        if (named(propertyName, "format")) {
            box->setFormat(engine::String::create(value));
            return;
        }
    }
    WKControlConfig* config = configOf(node);
    // A true result means the binding part took the property, so the plain loader is not asked as
    // well.
    if (config && config->onHandlePropTypeString(node, parent, propertyName, text, reader)) return;
    NodeLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
}
