// Loads "WKCommonProgressBar": its picture, total key and scheme, then the control loader's.
#pragma once

#include "framework/WKControlLoader.h"

class WKCommonProgressBarLoader : public WKControlLoader {
public:
    static WKCommonProgressBarLoader* loader();

    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    // "pic" (the bar's picture) and "total key"; other texts as for any data-bound control.
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
    // "scheme"; other integers to the plain node loader.
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int number,
                                 engine::LayoutReader* reader) override;
};
