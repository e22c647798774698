// The player's own unit in the silver-mine battle: its move-or-attack and mining cooldowns in seconds.
#pragma once

#include "engine/base/Object.h"

class WKSilverBattleSelfInfo : public engine::Object {
public:
    // An empty record (every value 0), autoreleased.
    static WKSilverBattleSelfInfo* create();

    WKSilverBattleSelfInfo();
    ~WKSilverBattleSelfInfo() override;
    bool init();

    // The move-or-attack cooldown.
    virtual int getActioncd() const { return actioncd_; }
    virtual void setActioncd(int value) { actioncd_ = value; }
    // The mining cooldown.
    virtual int getMiningcd() const { return miningcd_; }
    virtual void setMiningcd(int value) { miningcd_ = value; }

private:
    int actioncd_ = 0;
    int miningcd_ = 0;
};
