// One buff of a campaign event: the army that receives it and its amount.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {
class String;
}

class WKCampaignBattleBuffInfo : public engine::Object {
public:
    // Empty name, amount 0, autoreleased.
    static WKCampaignBattleBuffInfo* create();

    WKCampaignBattleBuffInfo();
    ~WKCampaignBattleBuffInfo() override;
    bool init();

    virtual engine::String* getName() const;
    virtual void setName(engine::String* name);
    virtual int getNum() const { return num_; }
    virtual void setNum(int value) { num_ = value; }

private:
    engine::Ref<engine::String> name_;
    int num_ = 0;
};
