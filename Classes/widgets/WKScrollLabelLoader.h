// Layout loader of `WKScrollLabel`: "font size" builds the scroll view, "font color" ("r,g,b")
// tints the text; every other string, integer and check goes to the inner label's binding part
// (and is dropped when it does not take it).
#pragma once

#include "framework/WKControlLoader.h"

class WKScrollLabelLoader : public WKControlLoader {
public:
    static WKScrollLabelLoader* loader();

    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    // A "font color" without three numbers changes nothing (logged).
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int number,
                                 engine::LayoutReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool flag,
                               engine::LayoutReader* reader) override;
};
