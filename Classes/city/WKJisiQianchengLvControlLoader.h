// Loads "WKJisiQianchengLvControl": the integer "index" names the level and adds its greyed
// picture; other integers go to the engine's loader, everything else as for any data-bound control.
#pragma once

#include "framework/WKControlLoader.h"

class WKJisiQianchengLvControlLoader : public WKControlLoader {
public:
    static WKJisiQianchengLvControlLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int number,
                                 engine::LayoutReader* reader) override;
};
