// Loads "WKCheckButton": its two state pictures and its scheme; the rest as for any button,
// without the hold-to-repeat texts.
#pragma once

#include "framework/WKButtonLoader.h"

class WKCheckButtonLoader : public WKButtonLoader {
public:
    static WKCheckButtonLoader* loader();

    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    // "normal image" and "selected image" (a frame name without "/" from the loaded sheets,
    // else a file) set the state's picture and the preferred size; other texts go to the
    // binding part, else the engine's control-button loader. After each text, a named button
    // publishes "1".
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
    // "scheme" is the check button's own; other integers as for any button.
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int number,
                                 engine::LayoutReader* reader) override;
    // The engine's three background frames are ignored; other frames to the plain node loader.
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const char* propertyName,
                                     engine::SpriteFrame* frame, engine::LayoutReader* reader) override;
};
