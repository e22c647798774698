// The layout loader of the formation page ("ui/wujiangbuzhen"): a page loader making
// `WKFormationPage`.
#pragma once

#include "framework/WKPanelPageLoader.h"

class WKFormationPageLoader : public WKPanelPageLoader {
public:
    static WKFormationPageLoader* loader();
    // A new `WKFormationPage`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
