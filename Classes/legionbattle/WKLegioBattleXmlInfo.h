// The record of a legion-battle report ("sceneevent" of a reply), with the player values of
// its "playerbattleinfo" to apply when the result is left.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
}

class WKPlayerBattleInfo;

class WKLegioBattleXmlInfo : public engine::Object {
public:
    // Stores a record of the reply's "sceneevent" dictionary as the player's current legion
    // report; without one the previous report stays.
    static void fetchDataFromXmlDict(engine::Dictionary* reply);
    // A record of a "sceneevent" dictionary, however empty; autoreleased.
    static WKLegioBattleXmlInfo* create(engine::Dictionary* sceneEvent);

    WKLegioBattleXmlInfo();
    ~WKLegioBattleXmlInfo() override;
    bool init(engine::Dictionary* sceneEvent);

    // Owned; null when the report carried no player values.
    virtual WKPlayerBattleInfo* getPlayerBattleInfo() const;
    virtual void setPlayerBattleInfo(WKPlayerBattleInfo* snapshot);

private:
    engine::Ref<WKPlayerBattleInfo> playerBattleInfo_;
};
