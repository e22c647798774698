// Layout loader of `WKLabel`: the engine text label's properties, plus the integer "scheme"
// (or its older name "format") that sets the label's scheme.
#pragma once

#include "engine/layout/LabelTTFLoader.h"

class WKLabelLoader : public engine::LabelTTFLoader {
public:
    static WKLabelLoader* loader();

    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    // On a node that is not a `WKLabel`, integer properties are dropped.
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int number,
                                 engine::LayoutReader* reader) override;
};
