// The layout loader of the training pane.
#pragma once

#include "framework/WKSubViewLoader.h"

class WKTrainYou2ViewLoader : public WKSubViewLoader {
public:
    static WKTrainYou2ViewLoader* loader();

    // A new `WKTrainYou2View`; its properties are read as for any sub-view.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
