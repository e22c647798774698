// The player's own unit in the campaign battle.
#pragma once

#include "engine/base/Object.h"

class WKCampaignBattleSelfInfo : public engine::Object {
public:
    // An empty record (every value 0), autoreleased.
    static WKCampaignBattleSelfInfo* create();

    WKCampaignBattleSelfInfo();
    ~WKCampaignBattleSelfInfo() override;
    bool init();

    // 1 when the unit may move now.
    virtual int getCanmove() const { return canmove_; }
    virtual void setCanmove(int value) { canmove_ = value; }

private:
    int canmove_ = 0;
};
