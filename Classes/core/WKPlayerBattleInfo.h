// The player's values as a battle reply leaves them, kept with the battle's record and copied
// into the player record when the battle's result screen is left.
#pragma once

#include "engine/base/Object.h"

namespace engine {
class Dictionary;
}

class WKPlayerBattleInfo : public engine::Object {
public:
    // A snapshot filled from a reply's player-values dictionary, autoreleased.
    static WKPlayerBattleInfo* create(engine::Dictionary* values);

    WKPlayerBattleInfo();
    ~WKPlayerBattleInfo() override;
    // Every field takes its key's number; a key that is missing or not a text takes the player
    // record's current value (the zone state, which the record lacks, stays 0). Always true.
    bool init(engine::Dictionary* values);

    virtual int getSysGold() const { return sysGold_; }
    virtual void setSysGold(int value) { sysGold_ = value; }
    virtual int getUserGold() const { return userGold_; }
    virtual void setUserGold(int value) { userGold_ = value; }
    virtual int getCopper() const { return copper_; }
    virtual void setCopper(int value) { copper_ = value; }
    virtual int getPrestige() const { return prestige_; }
    virtual void setPrestige(int value) { prestige_ = value; }
    virtual int getForces() const { return forces_; }
    virtual void setForces(int value) { forces_ = value; }
    virtual int getJyungong() const { return jyungong_; }
    virtual void setJyungong(int value) { jyungong_ = value; }
    virtual int getTokencd() const { return tokencd_; }
    virtual void setTokencd(int value) { tokencd_ = value; }
    virtual int getToken() const { return token_; }
    virtual void setToken(int value) { token_ = value; }
    virtual int getTokencdflag() const { return tokencdflag_; }
    virtual void setTokencdflag(int value) { tokencdflag_ = value; }
    virtual int getExtrazhengzhan() const { return extrazhengzhan_; }
    virtual void setExtrazhengzhan(int value) { extrazhengzhan_ = value; }
    virtual int getExtranongtian() const { return extranongtian_; }
    virtual void setExtranongtian(int value) { extranongtian_ = value; }
    virtual int getExtragongji() const { return extragongji_; }
    virtual void setExtragongji(int value) { extragongji_ = value; }
    virtual int getExtrayinkuang() const { return extrayinkuang_; }
    virtual void setExtrayinkuang(int value) { extrayinkuang_ = value; }
    virtual int getCityHp() const { return cityHp_; }
    virtual void setCityHp(int value) { cityHp_ = value; }
    virtual int getAttackToken() const { return attackToken_; }
    virtual void setAttackToken(int value) { attackToken_ = value; }
    virtual int getKfzonestate() const { return kfzonestate_; }
    virtual void setKfzonestate(int value) { kfzonestate_ = value; }

private:
    int sysGold_ = 0;
    int userGold_ = 0;
    int copper_ = 0;
    int prestige_ = 0;
    int forces_ = 0;
    int jyungong_ = 0;
    int tokencd_ = 0;
    int token_ = 0;
    int tokencdflag_ = 0;
    int extrazhengzhan_ = 0;
    int extranongtian_ = 0;
    int extragongji_ = 0;
    int extrayinkuang_ = 0;
    int cityHp_ = 0;
    int attackToken_ = 0;
    int kfzonestate_ = 0;
};
