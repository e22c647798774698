// The layout loader of popup pages: "ShowClose" sets whether the popup shows its close
// button; everything else goes to the base view loader.
#pragma once

#include "framework/WKViewLoader.h"

class WKInfoPanelPageLoader : public WKViewLoader {
public:
    static WKInfoPanelPageLoader* loader();

    // A new `WKInfoPanelPage`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool flag,
                               engine::LayoutReader* reader) override;
};
