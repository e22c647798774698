// Loads "WKNationSign"; its properties go as for every data-bound control.
#pragma once

#include "framework/WKControlLoader.h"

class WKNationSignLoader : public WKControlLoader {
public:
    static WKNationSignLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
