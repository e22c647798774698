// The inspiration state of the silver-mine battle.
#pragma once

#include "engine/base/Object.h"

class WKSilverBattleInspireInfo : public engine::Object {
public:
    // An empty record (every value 0), autoreleased.
    static WKSilverBattleInspireInfo* create();

    WKSilverBattleInspireInfo();
    ~WKSilverBattleInspireInfo() override;
    bool init();

    // 1 while inspiration cools down.
    virtual int getCdflag() const { return cdflag_; }
    virtual void setCdflag(int value) { cdflag_ = value; }

private:
    int cdflag_ = 0;
};
