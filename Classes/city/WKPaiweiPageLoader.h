// The layout loader of the nation nobility page.
#pragma once

#include "framework/WKPanelPageLoader.h"

class WKPaiweiPageLoader : public WKPanelPageLoader {
public:
    static WKPaiweiPageLoader* loader();

    // A new `WKPaiweiPage`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
