/*
 * Turns named layout properties into settings on a WKButton. Each typed handler is given a node
 * and one property, and finds the button or the binding part by itself, so a node lacking either
 * still passes through. For texts and flags, a true from the binding part ends the handling; an
 * integer goes on to the button's own names whatever the answer was. The loader keeps no state
 * between calls: all results live on the node.
 */
#include "framework/WKButtonLoader.h"

#include "engine/base/String.h"
#include "core/textHelpers.h"
#include "framework/WKButton.h"
#include "framework/WKControlConfig.h"

WKButtonLoader* WKButtonLoader::loader()
{
    auto* made = new WKButtonLoader();
    made->autorelease();
    return made;
}

engine::Node* WKButtonLoader::createCCNode(engine::Node*, engine::LayoutReader*) { return WKButton::create(); }

void WKButtonLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                            const char* text, engine::LayoutReader* reader)
{
    // Only the button's own setters get this replacement for null; the binding part and the
    // engine's loader receive the text as it came.
    const char* value = text ? text : "";
    if (auto* button = dynamic_cast<WKButton*>(node)) {
        // None of these three branches returns, so the same property is still offered to the
        // binding part below.
        if (named(propertyName, "continue btn image")) {
            button->setBtnImageFile(engine::String::create(value));
        } else if (named(propertyName, "continue btn name")) {
            button->setBtnName(engine::String::create(value));
        } else if (named(propertyName, "continue keep ex")) {
            // Splits at commas: "a,b" gives two stop texts. WKContinueControl ends a run when an
            // error contains one of them.
            button->setContinueKeepExArray(componentsOfString(value, ","));
        }
    }
    WKControlConfig* config = configOf(node);
    if (config && config->onHandlePropTypeString(node, parent, propertyName, text, reader)) return;
    ControlButtonLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
}

void WKButtonLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                             int number, engine::LayoutReader* reader)
{
    WKControlConfig* config = configOf(node);
    if (!config || !config->onHandlePropTypeInteger(node, parent, propertyName, number, reader)) {
        NodeLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
    }
    auto* button = dynamic_cast<WKButton*>(node);
    if (!button) return;
    if (named(propertyName, "scheme")) {
        button->setBtnScheme(number);
    } else if (named(propertyName, "continue")) {
        button->setContinue(number);
    } else if (named(propertyName, "continue keep")) {
        button->setContinueKeep(number);
    }
}

void WKButtonLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName,
                                           bool flag, engine::LayoutReader* reader)
{
    WKControlConfig* config = configOf(node);
    if (config && config->onHandlePropTypeCheck(node, parent, propertyName, flag, reader)) return;
    ControlButtonLoader::onHandlePropTypeCheck(node, parent, propertyName, flag, reader);
}

void WKButtonLoader::onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const char* propertyName,
                                                 engine::SpriteFrame* frame, engine::LayoutReader* reader)
{
    if (named(propertyName, "backgroundSpriteFrame|1") || named(propertyName, "backgroundSpriteFrame|2") ||
        named(propertyName, "backgroundSpriteFrame|3")) {
        // Only the three state backgrounds reach the control-button loader; the other branch names
        // NodeLoader explicitly and so bypasses it.
        ControlButtonLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, frame, reader);
    } else {
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, frame, reader);
    }
}
