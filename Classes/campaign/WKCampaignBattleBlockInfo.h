// One block of a real-time campaign grid: its place, terrain, side, token, chest and army.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

class WKCampaignBattleSoliderInfo;

class WKCampaignBattleBlockInfo : public engine::Object {
public:
    // Every number 0 and no army, autoreleased.
    static WKCampaignBattleBlockInfo* create();

    WKCampaignBattleBlockInfo();
    ~WKCampaignBattleBlockInfo() override;
    bool init();

    virtual int getX() const { return x_; }
    virtual void setX(int value) { x_ = value; }
    virtual int getY() const { return y_; }
    virtual void setY(int value) { y_ = value; }
    virtual int getDx() const { return dx_; }
    virtual void setDx(int value) { dx_ = value; }
    virtual int getFlag() const { return flag_; }
    virtual void setFlag(int value) { flag_ = value; }
    virtual int getToken() const { return token_; }
    virtual void setToken(int value) { token_ = value; }
    virtual int getBx() const { return bx_; }
    virtual void setBx(int value) { bx_ = value; }
    virtual int getH() const { return h_; }
    virtual void setH(int value) { h_ = value; }
    // The army on the block (owned), or null for an empty block.
    virtual WKCampaignBattleSoliderInfo* getSolider() const;
    virtual void setSolider(WKCampaignBattleSoliderInfo* solider);

    // True when an army with a non-empty owner name stands here.
    bool hasNamedArmy() const;

private:
    int x_ = 0;
    int y_ = 0;
    int dx_ = 0;
    int flag_ = 0;
    int token_ = 0;
    int bx_ = 0;
    int h_ = 0;
    engine::Ref<WKCampaignBattleSoliderInfo> solider_;
};
