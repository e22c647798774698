// Loads "WKChangeCityskinPage"; it reads the properties of every page and builds the rest in code.
#pragma once

#include "framework/WKPanelPageLoader.h"

class WKChangeCityskinPageLoader : public WKPanelPageLoader {
public:
    static WKChangeCityskinPageLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
