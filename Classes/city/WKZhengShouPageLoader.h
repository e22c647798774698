// The layout loader of the tax page ("ui/zhengshou").
#pragma once

#include "framework/WKPanelPageLoader.h"

class WKZhengShouPageLoader : public WKPanelPageLoader {
public:
    static WKZhengShouPageLoader* loader();

    // A new `WKZhengShouPage`; the page properties are read as for any page.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
