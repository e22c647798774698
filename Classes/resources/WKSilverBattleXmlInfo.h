// The client's copy of one silver-mine battle state: own state, inspiration, cells, decoys,
// bonus cells, nation bonuses, detection and decoy prices.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {
class Array;
class Dictionary;
class String;
}

class WKSilverBattleInspireInfo;
class WKSilverBattleSelfInfo;
class WKSilverBattleUseDetectInfo;
class WKSilverBattleUseShadowInfo;

class WKSilverBattleXmlInfo : public engine::Object {
public:
    // A new state with its four sub-records made and its lists empty, autoreleased.
    static WKSilverBattleXmlInfo* create();
    // A reply holding "battlereport" becomes the player's current fight ("singleBattle_s");
    // without one nothing happens.
    static void fetchDataFromXmlDict(engine::Dictionary* reply);

    WKSilverBattleXmlInfo();
    ~WKSilverBattleXmlInfo() override;
    bool init();

    // Fills the state from a full refresh reply, in this order: cells, own state, decoys, bonus
    // cells, nation bonuses, message, inspiration. A part whose element is missing (or, for the
    // cells and nation bonuses, an empty list) stays as it was; `SelfInfo` and `InspireInfo`
    // are filled in place. A lone repeated element counts as a list of one.
    void fetchData(engine::Dictionary* reply);

    virtual engine::String* getMessage() const;
    virtual void setMessage(engine::String* value);
    virtual WKSilverBattleSelfInfo* getSelfInfo() const;
    virtual void setSelfInfo(WKSilverBattleSelfInfo* value);
    virtual WKSilverBattleInspireInfo* getInspireInfo() const;
    virtual void setInspireInfo(WKSilverBattleInspireInfo* value);
    // Of `WKSilverBattleUnitInfo`, in reply order.
    virtual engine::Array* getUnitArray() const;
    virtual void setUnitArray(engine::Array* value);
    // Of `WKSilverBattleShadowInfo`.
    virtual engine::Array* getShadowArray() const;
    virtual void setShadowArray(engine::Array* value);
    // Of `WKSilverBattleBuffInfo`.
    virtual engine::Array* getBuffArray() const;
    virtual void setBuffArray(engine::Array* value);
    // Of `WKSilverBattleNationEffectInfo`.
    virtual engine::Array* getNationEffectArray() const;
    virtual void setNationEffectArray(engine::Array* value);
    virtual engine::String* getBattleMsg() const;
    virtual void setBattleMsg(engine::String* value);
    // The win side of the last fight shown.
    virtual int getWinSide() const { return winSide_; }
    virtual void setWinSide(int value) { winSide_ = value; }
    virtual WKSilverBattleUseDetectInfo* getUseDetectInfo() const;
    virtual void setUseDetectInfo(WKSilverBattleUseDetectInfo* value);
    virtual WKSilverBattleUseShadowInfo* getUseShadowInfo() const;
    virtual void setUseShadowInfo(WKSilverBattleUseShadowInfo* value);

private:
    engine::Ref<engine::String> message_;
    engine::Ref<WKSilverBattleSelfInfo> selfInfo_;
    engine::Ref<WKSilverBattleInspireInfo> inspireInfo_;
    engine::Ref<engine::Array> unitArray_;
    engine::Ref<engine::Array> shadowArray_;
    engine::Ref<engine::Array> buffArray_;
    engine::Ref<engine::Array> nationEffectArray_;
    engine::Ref<engine::String> battleMsg_;
    int winSide_ = 0;
    engine::Ref<WKSilverBattleUseDetectInfo> useDetectInfo_;
    engine::Ref<WKSilverBattleUseShadowInfo> useShadowInfo_;
};
