// The layout loader of the confirmation settings page ("ui/xiaofeitishi").
#pragma once

#include "framework/WKViewLoader.h"

class WKGoldPromptPageLoader : public WKViewLoader {
public:
    static WKGoldPromptPageLoader* loader();

    // A new `WKGoldPromptPage`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
