// Loads "WKListControl": its integer properties (scheme, columns, cell-size presets, hold and
// scroll switches); texts and checks take the control loader's path.
#pragma once

#include "framework/WKControlLoader.h"

class WKListControlLoader : public WKControlLoader {
public:
    static WKListControlLoader* loader();

    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    // "scheme", "column count", the presets "wuqigezi" (90 x 90), "small cell" (152 x 40),
    // "big cell" (220 x 72), "more big cell" (234 x 80) and "more wide cell" (266 x 80), "not
    // hold" (1: nothing held), "IsAlwayScroll" (1 on) and "CellSize" (width x 1000 + height);
    // others the node loader.
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int number,
                                 engine::LayoutReader* reader) override;
};
