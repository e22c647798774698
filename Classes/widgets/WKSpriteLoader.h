// Loads "WKSprite": "touch enabled", then the binding part for the other texts and checks, then
// the engine's loader of the picture.
#pragma once

#include "engine/layout/SpriteLoader.h"

class WKSpriteLoader : public engine::SpriteLoader {
public:
    static WKSpriteLoader* loader();

    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool flag,
                               engine::LayoutReader* reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
};
