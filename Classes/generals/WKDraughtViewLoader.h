// The layout loader of the conscription page ("ui/zhengbing", or "zhengbing" in overlays).
#pragma once

#include "framework/WKPanelPageLoader.h"

class WKDraughtViewLoader : public WKPanelPageLoader {
public:
    static WKDraughtViewLoader* loader();

    // A new `WKDraughtView`; the page properties are read as for any page.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
