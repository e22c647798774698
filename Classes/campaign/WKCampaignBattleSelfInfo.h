// The player's own status in a real-time campaign, updated in place by every team-info reply.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {
class String;
}

class WKCampaignBattleSelfInfo : public engine::Object {
public:
    // Token list "" and every number 0, autoreleased.
    static WKCampaignBattleSelfInfo* create();

    WKCampaignBattleSelfInfo();
    ~WKCampaignBattleSelfInfo() override;
    bool init();

    // Durations in milliseconds.
    virtual int getMinustime() const { return minustime_; }
    virtual void setMinustime(int value) { minustime_ = value; }
    virtual int getMinuscost() const { return minuscost_; }
    virtual void setMinuscost(int value) { minuscost_ = value; }
    virtual int getMinustimes() const { return minustimes_; }
    virtual void setMinustimes(int value) { minustimes_ = value; }
    virtual int getNextactiontime() const { return nextactiontime_; }
    virtual void setNextactiontime(int value) { nextactiontime_ = value; }
    virtual int getNexttokentime() const { return nexttokentime_; }
    virtual void setNexttokentime(int value) { nexttokentime_ = value; }
    // The held token numbers, each followed by ","; "", "null" or "(null)" for none.
    virtual engine::String* getToken() const;
    virtual void setToken(engine::String* tokens);
    virtual int getCurrenttoken() const { return currenttoken_; }
    virtual void setCurrenttoken(int value) { currenttoken_ = value; }
    // 1 when the unit may move now.
    virtual int getCanmove() const { return canmove_; }
    virtual void setCanmove(int value) { canmove_ = value; }

private:
    int minustime_ = 0;
    int minuscost_ = 0;
    int minustimes_ = 0;
    int nextactiontime_ = 0;
    int nexttokentime_ = 0;
    engine::Ref<engine::String> token_;
    int currenttoken_ = 0;
    int canmove_ = 0;
};
