// Loads "WKFormationControl": every property as for any data-bound control.
#pragma once

#include "framework/WKControlLoader.h"

class WKFormationControlLoader : public WKControlLoader {
public:
    static WKFormationControlLoader* loader();
    // A new `WKFormationControl`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
