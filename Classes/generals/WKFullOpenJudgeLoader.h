// The layout loader of the training page ("ui/wujiangxunlian").
#pragma once

#include "framework/WKPanelPageLoader.h"

class WKFullOpenJudgeLoader : public WKPanelPageLoader {
public:
    static WKFullOpenJudgeLoader* loader();

    // A new `WKFullOpenJudge`; the page properties are read as for any page.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
