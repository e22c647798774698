// The layout loaders of the area player-city pages ("ui/diquwanjia", "ui/newWorld_diqu").
#pragma once

#include "framework/WKPanelPageLoader.h"

class WKRegionPanelLoader : public WKPanelPageLoader {
public:
    static WKRegionPanelLoader* loader();

    // A new `WKRegionPanel`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKNewRegionPanelLoader : public WKPanelPageLoader {
public:
    static WKNewRegionPanelLoader* loader();

    // A new `WKNewRegionPanel`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
