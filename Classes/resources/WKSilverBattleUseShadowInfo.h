// The decoy of the silver-mine battle: its gold price.
#pragma once

#include "engine/base/Object.h"

namespace engine {
class Dictionary;
}

class WKSilverBattleUseShadowInfo : public engine::Object {
public:
    // A new record (numbers 0, texts "", lists empty), autoreleased.
    static WKSilverBattleUseShadowInfo* create();

    WKSilverBattleUseShadowInfo();
    ~WKSilverBattleUseShadowInfo() override;
    bool init();

    // The decoy-information reply: "cost" and "state", each only when present.
    void updateInfo(engine::Dictionary* reply);

    // Gold price of one decoy.
    virtual int getCost() const { return cost_; }
    virtual void setCost(int value) { cost_ = value; }
    virtual int getState() const { return state_; }
    virtual void setState(int value) { state_ = value; }

private:
    int cost_ = 0;
    int state_ = 0;
};
