// The record of the silver-mine battle being fought.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

class WKSilverBattleInspireInfo;
class WKSilverBattleSelfInfo;

class WKSilverBattleXmlInfo : public engine::Object {
public:
    // An empty record, autoreleased.
    static WKSilverBattleXmlInfo* create();

    WKSilverBattleXmlInfo();
    ~WKSilverBattleXmlInfo() override;
    bool init();

    // The player's own unit (owned), or null.
    virtual WKSilverBattleSelfInfo* getSelfInfo() const;
    virtual void setSelfInfo(WKSilverBattleSelfInfo* info);
    // The inspiration state (owned), or null.
    virtual WKSilverBattleInspireInfo* getInspireInfo() const;
    virtual void setInspireInfo(WKSilverBattleInspireInfo* info);

private:
    engine::Ref<WKSilverBattleSelfInfo> selfInfo_;
    engine::Ref<WKSilverBattleInspireInfo> inspireInfo_;
};
