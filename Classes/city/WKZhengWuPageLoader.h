// The layout loader of the government affairs page ("ui/zhengwu").
#pragma once

#include "framework/WKPanelPageLoader.h"

class WKZhengWuPageLoader : public WKPanelPageLoader {
public:
    static WKZhengWuPageLoader* loader();

    // A new `WKZhengWuPage`; the page properties are read as for any page.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
