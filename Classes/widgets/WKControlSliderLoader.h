// Loads "WKControlSlider" with its built-in pictures: the data keys and the step, then the
// control loader's handling.
#pragma once

#include "framework/WKControlLoader.h"

class WKControlSliderLoader : public WKControlLoader {
public:
    static WKControlSliderLoader* loader();

    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    // "min key", "max key", "price key"; other texts as for any data-bound control.
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
    // "step"; other integers to the plain node loader.
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int number,
                                 engine::LayoutReader* reader) override;
    // "anchorPoint" places the slider by its anchor like any control of a layout; other points
    // are dropped.
    void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const char* propertyName,
                               const engine::Point& point, engine::LayoutReader* reader) override;
};
