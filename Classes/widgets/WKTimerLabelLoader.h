// Layout loader of `WKTimerLabel`: "no hour", "format1", "format2", "pre clear", "clear" and
// "alert msg"; other strings and checks go the data-bound controls' way; every integer, "no
// hour" included, is then offered to the binding part, else to the engine's node loader.
#pragma once

#include "framework/WKControlLoader.h"

class WKTimerLabelLoader : public WKControlLoader {
public:
    static WKTimerLabelLoader* loader();

    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int number,
                                 engine::LayoutReader* reader) override;
};
