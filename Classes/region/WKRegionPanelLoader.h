// The layout loader of the old-world area page ("ui/diquwanjia").
#pragma once

#include "framework/WKPanelPageLoader.h"

class WKRegionPanelLoader : public WKPanelPageLoader {
public:
    static WKRegionPanelLoader* loader();

    // A new `WKRegionPanel`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
