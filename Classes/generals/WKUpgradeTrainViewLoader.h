// Loads "WKUpgradeTrainView"; every property as for any data-bound control.
#pragma once

#include "framework/WKControlLoader.h"

class WKUpgradeTrainViewLoader : public WKControlLoader {
public:
    static WKUpgradeTrainViewLoader* loader();
    // A new `WKUpgradeTrainView`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
