// Layout loader of `WKValueLabel`: its format, tables, range, dot, limit and general-name
// properties, the binding part's properties, and the game label's scheme.
#pragma once

#include "framework/WKLabelLoader.h"

class WKValueLabelLoader : public WKLabelLoader {
public:
    static WKValueLabelLoader* loader();

    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    // "format", "replaces", "replace format" and "range" ("copper", "food" or "forces": the
    // player's capacity at load time); then every string goes to the binding part, else the
    // engine's node loader.
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
    // "have dot" and "limit"; other integers go to the game label's loader.
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int number,
                                 engine::LayoutReader* reader) override;
    // "is general"; other checks go to the binding part, else the engine's loader.
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool flag,
                               engine::LayoutReader* reader) override;
};
