// The base loader of the data-bound controls: custom strings and checks go to the control's
// binding part before the engine's loader sees them; the look stays the one set in code.
#pragma once

#include "engine/layout/ControlLoader.h"

// Concrete loaders derive from it and create their own control; this one makes no node of its
// own kind (the engine's control loader's plain control).
class WKControlLoader : public engine::ControlLoader {
public:
    // To the binding part; what it does not take goes to the engine's loader. Dropped when the
    // node has no binding part.
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
    // To the binding part, else the engine's control loader.
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool flag,
                               engine::LayoutReader* reader) override;
    // Only "anchorPoint" on a `WKControl`; every other point is dropped.
    void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const char* propertyName,
                               const engine::Point& point, engine::LayoutReader* reader) override;
    // On an engine control "preferedSize" sets the content size and other sizes go to the engine's
    // loader; on any other node sizes are dropped.
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const char* propertyName,
                              const engine::Size& size, engine::LayoutReader* reader) override;
    // Dropped: data-bound controls keep the fonts, scales, frames and colours set in code.
    void onHandlePropTypeFontTTF(engine::Node* node, engine::Node* parent, const char* propertyName,
                                 const char* fontTTF, engine::LayoutReader* reader) override;
    void onHandlePropTypeFloatScale(engine::Node* node, engine::Node* parent, const char* propertyName, float number,
                                    engine::LayoutReader* reader) override;
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const char* propertyName,
                                     engine::SpriteFrame* frame, engine::LayoutReader* reader) override;
    void onHandlePropTypeColor3(engine::Node* node, engine::Node* parent, const char* propertyName,
                                const engine::Color3B& color, engine::LayoutReader* reader) override;
};
