// The record of the war map currently loaded: its powers, stages and armies.
#pragma once

#include "engine/base/Object.h"

class WKWarMapInfo : public engine::Object {
public:
    // An empty record, autoreleased.
    static WKWarMapInfo* create();

    WKWarMapInfo();
    ~WKWarMapInfo() override;
    bool init();
};
