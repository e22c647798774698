// The layout loader of personal-token slots ("WKNewWorldTokenButton").
#pragma once

#include "framework/WKButtonLoader.h"

class WKNewWorldTokenButtonLoader : public WKButtonLoader {
public:
    static WKNewWorldTokenButtonLoader* loader();

    // A new `WKNewWorldTokenButton`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
