// Loads "WKPifuControl"; every property goes as for any data-bound control.
#pragma once

#include "framework/WKControlLoader.h"

class WKPifuControlLoader : public WKControlLoader {
public:
    static WKPifuControlLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
