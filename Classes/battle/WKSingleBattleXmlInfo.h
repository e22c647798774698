// The record of one single battle made from a battle reply; carries the player values to apply
// when its result screen is left.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
}

class WKPlayerBattleInfo;

class WKSingleBattleXmlInfo : public engine::Object {
public:
    // A record of the reply, autoreleased; null only for a null reply. A "playerbattleinfo"
    // dictionary in the reply becomes its snapshot.
    static WKSingleBattleXmlInfo* create(engine::Dictionary* reply);

    WKSingleBattleXmlInfo();
    ~WKSingleBattleXmlInfo() override;
    bool init(engine::Dictionary* reply);

    // The player values of the battle, or null when the reply had none (owned).
    virtual WKPlayerBattleInfo* getPlayerBattleInfo() const;
    virtual void setPlayerBattleInfo(WKPlayerBattleInfo* snapshot);

private:
    engine::Ref<WKPlayerBattleInfo> playerBattleInfo_;
};
