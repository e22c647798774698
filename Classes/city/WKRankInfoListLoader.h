// Loads "WKRankInfoList" from the promotion page's layout; its texts and checks go to the
// ladder's binding part through the control loader.
#pragma once

#include "framework/WKControlLoader.h"

class WKRankInfoListLoader : public WKControlLoader {
public:
    static WKRankInfoListLoader* loader();

    // A new `WKRankInfoList`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
