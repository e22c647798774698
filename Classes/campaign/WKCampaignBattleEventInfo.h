// One event since the last campaign poll: the army that fired a skill and the buffs it gave.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {
class Array;
class String;
}  // namespace engine

class WKCampaignBattleEventInfo : public engine::Object {
public:
    // Empty name, skill 0 and an empty buff list, autoreleased.
    static WKCampaignBattleEventInfo* create();

    WKCampaignBattleEventInfo();
    ~WKCampaignBattleEventInfo() override;
    bool init();

    virtual engine::String* getName() const;
    virtual void setName(engine::String* name);
    virtual int getSkill() const { return skill_; }
    virtual void setSkill(int value) { skill_ = value; }
    // `WKCampaignBattleBuffInfo` records (owned).
    virtual engine::Array* getBuffArray() const;
    virtual void setBuffArray(engine::Array* buffs);

private:
    engine::Ref<engine::String> name_;
    int skill_ = 0;
    engine::Ref<engine::Array> buffArray_;
};
