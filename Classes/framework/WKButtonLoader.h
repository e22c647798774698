// Loads "WKButton" and the buttons derived from it: the button's own repeat properties, then
// the binding part, then the engine's control-button loader.
#pragma once

#include "engine/layout/ControlButtonLoader.h"

class WKButtonLoader : public engine::ControlButtonLoader {
public:
    static WKButtonLoader* loader();

    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    // "continue btn image", "continue btn name", "continue keep ex" on a button; then every
    // text to the binding part, else the engine's control-button loader.
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
    // The binding part, else the generic node handling; "scheme", "continue" and "continue keep"
    // are applied to a button in either case.
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int number,
                                 engine::LayoutReader* reader) override;
    // The binding part, else the engine's control-button loader.
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool flag,
                               engine::LayoutReader* reader) override;
    // "backgroundSpriteFrame|1", "|2" and "|3": normal, highlighted and disabled backgrounds
    // (a missing frame changes nothing); other frames to the generic node handling.
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const char* propertyName,
                                     engine::SpriteFrame* frame, engine::LayoutReader* reader) override;
};
