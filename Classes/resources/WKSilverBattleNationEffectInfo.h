// The bonus level of one nation in the silver-mine battle (0 = none, 1 to 3).
#pragma once

#include "engine/base/Object.h"

class WKSilverBattleNationEffectInfo : public engine::Object {
public:
    // A new record (numbers 0, texts "", lists empty), autoreleased.
    static WKSilverBattleNationEffectInfo* create();

    WKSilverBattleNationEffectInfo();
    ~WKSilverBattleNationEffectInfo() override;
    bool init();

    virtual int getNation() const { return nation_; }
    virtual void setNation(int value) { nation_ = value; }
    virtual int getEffect() const { return effect_; }
    virtual void setEffect(int value) { effect_ = value; }

private:
    int nation_ = 0;
    int effect_ = 0;
};
