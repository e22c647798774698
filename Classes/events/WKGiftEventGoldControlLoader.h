// Loads "WKGiftEventGoldControl": the integer "id" names the box and builds its children; other
// integers go to the engine's node handling, everything else as for any data-bound control.
#pragma once

#include "framework/WKControlLoader.h"

class WKGiftEventGoldControlLoader : public WKControlLoader {
public:
    static WKGiftEventGoldControlLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int number,
                                 engine::LayoutReader* reader) override;
};
