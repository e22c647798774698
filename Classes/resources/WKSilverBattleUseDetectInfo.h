// The detection of the silver-mine battle: its gold price and the last detection's findings.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {
class Array;
class Dictionary;
}

class WKSilverBattleUseDetectInfo : public engine::Object {
public:
    // A new record (numbers 0, texts "", lists empty), autoreleased.
    static WKSilverBattleUseDetectInfo* create();

    WKSilverBattleUseDetectInfo();
    ~WKSilverBattleUseDetectInfo() override;
    bool init();

    // A detect reply: the findings always start again; "cost" and "state" only when present;
    // each finding's values only when present. A lone "silver" element is a list of one.
    void updateInfo(engine::Dictionary* reply);

    // Gold price of one detection.
    virtual int getCost() const { return cost_; }
    virtual void setCost(int value) { cost_ = value; }
    virtual int getState() const { return state_; }
    virtual void setState(int value) { state_ = value; }
    // Of `WKSilverBattleDetectRoundInfo`, in reply order.
    virtual engine::Array* getRoundArray() const;
    virtual void setRoundArray(engine::Array* value);

private:
    int cost_ = 0;
    int state_ = 0;
    engine::Ref<engine::Array> roundArray_;
};
