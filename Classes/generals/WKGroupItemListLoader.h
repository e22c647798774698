// Layout loader of `WKGroupItemList`: "auto select", "show add" and "scheme" on the list, every
// other property as for any data-bound control.
#pragma once

#include "framework/WKControlLoader.h"

class WKGroupItemListLoader : public WKControlLoader {
public:
    static WKGroupItemListLoader* loader();

    // A new `WKGroupItemList`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool flag,
                               engine::LayoutReader* reader) override;
    // Integers other than "scheme" go straight to the engine's node loader.
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int number,
                                 engine::LayoutReader* reader) override;
};
