// The record of the running campaign battle: its outcome text and the player values to apply
// after the playback.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {
class String;
}

class WKCampaignBattleSelfInfo;
class WKPlayerBattleInfo;

class WKCampaignBattleXmlInfo : public engine::Object {
public:
    // An empty record, autoreleased.
    static WKCampaignBattleXmlInfo* create();

    WKCampaignBattleXmlInfo();
    ~WKCampaignBattleXmlInfo() override;
    bool init();

    // Owned; null until a campaign reply brings one.
    virtual WKPlayerBattleInfo* getPlayerBattleInfo() const;
    virtual void setPlayerBattleInfo(WKPlayerBattleInfo* snapshot);
    // The outcome text of the battle being played back (owned), or null.
    virtual engine::String* getCampaignresult() const;
    virtual void setCampaignresult(engine::String* result);
    // The player's own unit (owned), or null.
    virtual WKCampaignBattleSelfInfo* getSelfInfo() const;
    virtual void setSelfInfo(WKCampaignBattleSelfInfo* info);

private:
    engine::Ref<WKPlayerBattleInfo> playerBattleInfo_;
    engine::Ref<engine::String> campaignresult_;
    engine::Ref<WKCampaignBattleSelfInfo> selfInfo_;
};
