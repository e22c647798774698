// The record of the silver-mine battle being fought.
#pragma once

#include "engine/base/Object.h"

class WKSilverBattleXmlInfo : public engine::Object {
public:
    // An empty record, autoreleased.
    static WKSilverBattleXmlInfo* create();

    WKSilverBattleXmlInfo();
    ~WKSilverBattleXmlInfo() override;
    bool init();
};
