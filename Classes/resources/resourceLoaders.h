// The layout loaders of the resource tab pages, each registered under its class's name.
#pragma once

#include "framework/WKPanelPageLoader.h"

class WKMinePanelLoader : public WKPanelPageLoader {
public:
    static WKMinePanelLoader* loader();
    // A new `WKMinePanel`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKFarmPanelLoader : public WKPanelPageLoader {
public:
    static WKFarmPanelLoader* loader();
    // A new `WKFarmPanel`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKCaijiPageLoader : public WKPanelPageLoader {
public:
    static WKCaijiPageLoader* loader();
    // A new `WKCaijiPage`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
