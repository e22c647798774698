// Layout loader of `WKValueLabelAtlas`: "range" ("copper", "food" or "forces": the player's
// capacity at load time) and "limit"; other strings and checks go the data-bound controls' way,
// other integers to the engine's node loader.
#pragma once

#include "framework/WKControlLoader.h"

class WKValueLabelAtlasLoader : public WKControlLoader {
public:
    static WKValueLabelAtlasLoader* loader();

    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int number,
                                 engine::LayoutReader* reader) override;
};
