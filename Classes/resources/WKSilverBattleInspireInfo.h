// The inspiration state of the silver-mine battle; its countdown in milliseconds.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
class String;
}

class WKSilverBattleInspireInfo : public engine::Object {
public:
    // A new record (numbers 0, texts "", lists empty), autoreleased.
    static WKSilverBattleInspireInfo* create();

    WKSilverBattleInspireInfo();
    ~WKSilverBattleInspireInfo() override;
    bool init();

    // The inspiration reply: every value but `Gold` and `Jungong`, each only when present.
    void updateInfo(engine::Dictionary* reply);

    // The numbers of the abilities held, separated by ",".
    virtual engine::String* getAbility() const;
    virtual void setAbility(engine::String* value);
    // Defence level.
    virtual int getDeflv() const { return deflv_; }
    virtual void setDeflv(int value) { deflv_ = value; }
    // Attack level.
    virtual int getAttlv() const { return attlv_; }
    virtual void setAttlv(int value) { attlv_ = value; }
    // 1 = the last inspiration succeeded.
    virtual int getSucc() const { return succ_; }
    virtual void setSucc(int value) { succ_ = value; }
    // 1 = the countdown shows in its other colour.
    virtual int getCdflag() const { return cdflag_; }
    virtual void setCdflag(int value) { cdflag_ = value; }
    // Milliseconds until the next inspiration.
    virtual int getInspirecd() const { return inspirecd_; }
    virtual void setInspirecd(int value) { inspirecd_ = value; }
    // Gold price of an inspiration.
    virtual int getGold() const { return gold_; }
    virtual void setGold(int value) { gold_ = value; }
    // Merit price of an inspiration.
    virtual int getJungong() const { return jungong_; }
    virtual void setJungong(int value) { jungong_ = value; }

private:
    engine::Ref<engine::String> ability_;
    int deflv_ = 0;
    int attlv_ = 0;
    int succ_ = 0;
    int cdflag_ = 0;
    int inspirecd_ = 0;
    int gold_ = 0;
    int jungong_ = 0;
};
