// The layout loader of the technology page ("ui/kejimokuai"): a page loader making `WKTechPage`.
#pragma once

#include "framework/WKPanelPageLoader.h"

class WKTechPageLoader : public WKPanelPageLoader {
public:
    static WKTechPageLoader* loader();

    // A new `WKTechPage`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
