// Layout loader of `WKTechList`: "pic key", "pic path" and "column num" on the list, every
// other property as for any data-bound control.
#pragma once

#include "framework/WKControlLoader.h"

class WKTechListLoader : public WKControlLoader {
public:
    static WKTechListLoader* loader();

    // A new `WKTechList`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
    // Integers other than "column num" go straight to the engine's node loader.
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int number,
                                 engine::LayoutReader* reader) override;
};
