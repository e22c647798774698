// Loads "WKTextField": its input limit ("limit num") and format ("format"); the rest as for
// every data-bound control.
#pragma once

#include "framework/WKControlLoader.h"

class WKTextFieldLoader : public WKControlLoader {
public:
    static WKTextFieldLoader* loader();

    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int number,
                                 engine::LayoutReader* reader) override;
    // "format" only on a text field (dropped elsewhere); other strings as `WKControlLoader`.
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
};
