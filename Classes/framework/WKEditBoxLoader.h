// Loads "WKEditBox": its background picture, fill keys, format and enabled state, then the
// binding part, then the plain node loader.
#pragma once

#include "engine/layout/NodeLoader.h"

class WKEditBoxLoader : public engine::NodeLoader {
public:
    static WKEditBoxLoader* loader();

    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    // "bg" builds the inner box at the panel scale (so it comes after the size and before
    // "enabled"), "textValue", "enabled" ("", "0" and "false" disable) and "format"; other texts
    // to the binding part, else the plain node loader.
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
};
