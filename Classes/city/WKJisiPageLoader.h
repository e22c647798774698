// Loads "WKJisiPage" with the properties of every page.
#pragma once

#include "framework/WKPanelPageLoader.h"

class WKJisiPageLoader : public WKPanelPageLoader {
public:
    static WKJisiPageLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
