// The layout loader of the general cultivation page.
#pragma once

#include "framework/WKPanelPageLoader.h"

class WKGeneralCultivatePageLoader : public WKPanelPageLoader {
public:
    static WKGeneralCultivatePageLoader* loader();

    // A new `WKGeneralCultivatePage`; the page properties are read as for any page.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
