// The layout loaders of the mail screens, each registered under its class's name.
#pragma once

#include "framework/WKPanelPageLoader.h"
#include "framework/WKSubViewLoader.h"

class WKMailPageLoader : public WKPanelPageLoader {
public:
    static WKMailPageLoader* loader();
    // A new `WKMailPage`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

class WKZhanbaoMailCellLoader : public WKSubViewLoader {
public:
    static WKZhanbaoMailCellLoader* loader();
    // A new `WKZhanbaoMailCell`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
