// Loads "WKFormationListControl": every property as for any data-bound control.
#pragma once

#include "framework/WKControlLoader.h"

class WKFormationListControlLoader : public WKControlLoader {
public:
    static WKFormationListControlLoader* loader();
    // A new `WKFormationListControl`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
