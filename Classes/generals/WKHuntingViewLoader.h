// Loads "WKHuntingView"; every property goes as for any data-bound control.
#pragma once

#include "framework/WKControlLoader.h"

class WKHuntingViewLoader : public WKControlLoader {
public:
    static WKHuntingViewLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
