// The layout loader of the recruit page ("ui/wujiangzhaomu").
#pragma once

#include "framework/WKPanelPageLoader.h"

class WKZhaomuPageLoader : public WKPanelPageLoader {
public:
    static WKZhaomuPageLoader* loader();
    // A new `WKZhaomuPage`; the page properties are read as for any page.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
