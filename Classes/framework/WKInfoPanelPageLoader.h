// The layout loader of popup pages: the check "show close", and the page's properties.
#pragma once

#include "framework/WKPanelPageLoader.h"

class WKInfoPanelPageLoader : public WKPanelPageLoader {
public:
    static WKInfoPanelPageLoader* loader();

    // A new `WKInfoPanelPage`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    // "show close" on a popup page; every other check to the engine's layer loader.
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool flag,
                               engine::LayoutReader* reader) override;
};
