// Loads "WKRateControl"; its properties go as for every data-bound control.
#pragma once

#include "framework/WKControlLoader.h"

class WKRateControlLoader : public WKControlLoader {
public:
    static WKRateControlLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
