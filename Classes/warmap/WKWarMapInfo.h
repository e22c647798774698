// The record of one war-map reply: the power shown, the powers around it, its conquest state,
// its campaign links and its armies.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class WKWarMapPowerInfo;

class WKWarMapInfo : public engine::Object {
public:
    // The record of a map reply (the dictionary below the reply's root); a null reply gives an
    // empty record. Autoreleased.
    static WKWarMapInfo* create(engine::Dictionary* reply);
    // An empty record.
    static WKWarMapInfo* create() { return create(nullptr); }

    // The main stages of the war map.
    static bool isMainStage(int id);
    // Main stages of the player's own nation: the three nation stages 18 to 20 are one per
    // nation (19 for Wei and any unknown nation, 18 for Shu and Wu, 20 for none).
    static bool isNationMainStage(int id);

    WKWarMapInfo();
    ~WKWarMapInfo() override;
    // Reads the reply; never fails.
    bool init(engine::Dictionary* reply);

    // The power shown: never null, an empty power (id 0) when the reply named none.
    virtual WKWarMapPowerInfo* getCurPower() const;
    virtual void setCurPower(WKWarMapPowerInfo* power);
    // Null when the power has none before it.
    virtual WKWarMapPowerInfo* getPrePower() const;
    virtual void setPrePower(WKWarMapPowerInfo* power);
    // The powers after it (`WKWarMapPowerInfo`), in reply order.
    virtual engine::Array* getNextPowers() const;
    virtual void setNextPowers(engine::Array* powers);
    virtual int getRatio() const { return ratio_; }
    virtual void setRatio(int ratio) { ratio_ = ratio; }
    virtual int getRewardState() const { return rewardState_; }
    virtual void setRewardState(int state) { rewardState_ = state; }
    virtual int getPic() const { return pic_; }
    virtual void setPic(int pic) { pic_ = pic; }
    // "id:name" entries separated by ","; null when the power has none.
    virtual engine::String* getCampaign() const { return campaign_; }
    virtual void setCampaign(engine::String* campaign) { campaign_ = campaign; }
    virtual engine::String* getNextRefreshLimitSoliderTime() const { return nextRefreshLimitSoliderTime_; }
    virtual void setNextRefreshLimitSoliderTime(engine::String* time) { nextRefreshLimitSoliderTime_ = time; }
    virtual int getIsInRefreshTime() const { return isInRefreshTime_; }
    virtual void setIsInRefreshTime(int running) { isInRefreshTime_ = running; }
    virtual int getAchId() const { return achId_; }
    virtual void setAchId(int id) { achId_ = id; }
    virtual engine::String* getAchName() const { return achName_; }
    virtual void setAchName(engine::String* name) { achName_ = name; }
    virtual engine::String* getAchIntro() const { return achIntro_; }
    virtual void setAchIntro(engine::String* intro) { achIntro_ = intro; }
    virtual engine::String* getAchPic() const { return achPic_; }
    virtual void setAchPic(engine::String* pic) { achPic_ = pic; }
    // The armies (`WkWarMapArmyInfo`), in reply order.
    virtual engine::Array* getArmyInfos() const;
    virtual void setArmyInfos(engine::Array* armies);

private:
    engine::Ref<WKWarMapPowerInfo> curPower_;
    engine::Ref<WKWarMapPowerInfo> prePower_;
    engine::Ref<engine::Array> nextPowers_;
    int ratio_ = 0;
    int rewardState_ = 0;
    int pic_ = 0;
    engine::Ref<engine::String> campaign_;
    engine::Ref<engine::String> nextRefreshLimitSoliderTime_;
    int isInRefreshTime_ = 0;
    int achId_ = 0;
    engine::Ref<engine::String> achName_;
    engine::Ref<engine::String> achIntro_;
    engine::Ref<engine::String> achPic_;
    engine::Ref<engine::Array> armyInfos_;
};
