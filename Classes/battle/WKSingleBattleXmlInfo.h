// The record of one single battle made from a battle reply: both players, the parsed report,
// the reward item and the player values to apply when its result screen is left.
#pragma once

#include "battle/WKSingleBattlePlayerInfo.h"
#include "battle/WKSingleBattleReport.h"

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/math/Color.h"

#include <memory>

namespace engine {
class Dictionary;
}

class WKPlayerBattleInfo;

class WKSingleBattleXmlInfo : public engine::Object {
public:
    // A record of the reply (the dictionary that holds "battlereport" at its top level),
    // autoreleased; null only for a null reply. A missing or malformed element leaves its part
    // empty: a bad "battlereport" leaves a report with no armies and no rounds.
    static WKSingleBattleXmlInfo* create(engine::Dictionary* reply);

    WKSingleBattleXmlInfo();
    ~WKSingleBattleXmlInfo() override;
    bool init(engine::Dictionary* reply);

    // The reward item's name, or null when the reply named none (owned).
    virtual engine::String* getItemName() const;
    virtual void setItemName(engine::String* name);
    // Black until the reply names an item.
    virtual engine::Color3B getItemColor() const;
    virtual void setItemColor(engine::Color3B colour);
    virtual int getHdzz() const;
    virtual void setHdzz(int hdzz);
    // The player values of the battle, or null when the reply had none (owned).
    virtual WKPlayerBattleInfo* getPlayerBattleInfo() const;
    virtual void setPlayerBattleInfo(WKPlayerBattleInfo* snapshot);

    // Owned by the record, never null.
    WKSingleBattleReport* getReport() const { return report_.get(); }
    WKSingleBattlePlayerInfo* getAttacker() const { return attacker_.get(); }
    WKSingleBattlePlayerInfo* getDefender() const { return defender_.get(); }

private:
    std::unique_ptr<WKSingleBattleReport> report_;
    std::unique_ptr<WKSingleBattlePlayerInfo> attacker_;
    std::unique_ptr<WKSingleBattlePlayerInfo> defender_;
    engine::Ref<engine::String> itemName_;
    engine::Color3B itemColor_{0, 0, 0};
    int hdzz_ = 0;
    engine::Ref<WKPlayerBattleInfo> playerBattleInfo_;
};
