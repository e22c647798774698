// The state of a running real-time campaign as last heard from the server: the grid of blocks
// (x-major, block (x, y) at x × height + y), the player's own status, the events of the latest
// reply that carried events, and the result once the campaign is decided.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {
class Array;
class Dictionary;
class String;
}  // namespace engine

class WKCampaignBattleSelfInfo;
class WKPlayerBattleInfo;

class WKCampaignBattleXmlInfo : public engine::Object {
public:
    // An empty record with a fresh own-status record and empty lists, autoreleased.
    static WKCampaignBattleXmlInfo* create();

    WKCampaignBattleXmlInfo();
    ~WKCampaignBattleXmlInfo() override;
    bool init();

    virtual engine::String* getId() const;
    virtual void setId(engine::String* id);
    virtual int getMaxarmynum() const { return maxarmynum_; }
    virtual void setMaxarmynum(int value) { maxarmynum_ = value; }
    virtual int getWidth() const { return width_; }
    virtual void setWidth(int value) { width_ = value; }
    virtual int getHeight() const { return height_; }
    virtual void setHeight(int value) { height_ = value; }
    // The time-rating thresholds in seconds, separated by ",".
    virtual engine::String* getSlice() const;
    virtual void setSlice(engine::String* slice);
    virtual int getInterval() const { return interval_; }
    virtual void setInterval(int value) { interval_ = value; }
    virtual int getArmynum() const { return armynum_; }
    virtual void setArmynum(int value) { armynum_ = value; }
    virtual int getBxnum() const { return bxnum_; }
    virtual void setBxnum(int value) { bxnum_ = value; }
    // Campaign time left, milliseconds.
    virtual int getRemaintime() const { return remaintime_; }
    virtual void setRemaintime(int value) { remaintime_ = value; }
    virtual engine::String* getPlayerlist() const;
    virtual void setPlayerlist(engine::String* list);
    // 1 once the server has ended the campaign.
    virtual int getCampaignstate() const { return campaignstate_; }
    virtual void setCampaignstate(int value) { campaignstate_ = value; }
    virtual WKCampaignBattleSelfInfo* getSelfInfo() const;
    virtual void setSelfInfo(WKCampaignBattleSelfInfo* info);
    // `WKCampaignBattleBlockInfo` records, x-major.
    virtual engine::Array* getBlockArray() const;
    virtual void setBlockArray(engine::Array* blocks);
    // `WKCampaignBattleEventInfo` records.
    virtual engine::Array* getEventArray() const;
    virtual void setEventArray(engine::Array* events);
    // "" until decided; "您在规定时间内没有赢得胜利！" for a lost campaign, else the lines of a
    // won result.
    virtual engine::String* getCampaignresult() const;
    virtual void setCampaignresult(engine::String* result);
    // Owned; null until a reply brings one.
    virtual WKPlayerBattleInfo* getPlayerBattleInfo() const;
    virtual void setPlayerBattleInfo(WKPlayerBattleInfo* snapshot);

    // Applies a team-info reply's "campaign" and top-level "campaignstate": the first reply with
    // blocks fills the grid, later ones replace blocks by place (inside the grid only).
    void fetchData(engine::Dictionary* reply);
    // Applies a reply's "playerupdateinfo": the snapshot, the result text and the "focus" blocks.
    void fetchPlayerUpdateInfo(engine::Dictionary* reply);

    // The block at x × height + y, or null outside the grid.
    engine::Object* blockAt(int x, int y) const;

private:
    // Replaces the block at its own place, when that place lies inside the grid.
    void placeBlocks(engine::Object* blocks);

    engine::Ref<engine::String> id_;
    int maxarmynum_ = 0;
    int width_ = 0;
    int height_ = 0;
    engine::Ref<engine::String> slice_;
    int interval_ = 0;
    int armynum_ = 0;
    int bxnum_ = 0;
    int remaintime_ = 0;
    engine::Ref<engine::String> playerlist_;
    int campaignstate_ = 0;
    engine::Ref<WKCampaignBattleSelfInfo> selfInfo_;
    engine::Ref<engine::Array> blockArray_;
    engine::Ref<engine::Array> eventArray_;
    engine::Ref<engine::String> campaignresult_;
    engine::Ref<WKPlayerBattleInfo> playerBattleInfo_;
};
