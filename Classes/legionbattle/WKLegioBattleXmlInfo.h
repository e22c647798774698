// The parsed legion-battle report ("sceneevent" of a reply, or a dictionary holding
// "battlereport"): sides, player lines, troops, lanes, result, gains and the player values to
// apply when the result is left.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Array;
class Dictionary;
class String;
}

class WKPlayerBattleInfo;

class WKLegioBattleXmlInfo : public engine::Object {
public:
    // Stores a record of the reply's "sceneevent" element as the player's current legion report;
    // without one (or when it is a text) the previous report stays.
    static void fetchDataFromXmlDict(engine::Dictionary* reply);
    // A record of a report dictionary, however empty; autoreleased.
    static WKLegioBattleXmlInfo* create(engine::Dictionary* report);

    WKLegioBattleXmlInfo();
    ~WKLegioBattleXmlInfo() override;
    // Player lines under nine fields and troop lines under 34 are skipped with one log line
    // each. Always true.
    bool init(engine::Dictionary* report);

    virtual int getAttBasciType() const { return attBasciType_; }
    virtual void setAttBasciType(int value) { attBasciType_ = value; }
    virtual engine::String* getAttName() const;
    virtual void setAttName(engine::String* value);
    virtual engine::String* getDefName() const;
    virtual void setDefName(engine::String* value);
    virtual int getAttNum() const { return attNum_; }
    virtual void setAttNum(int value) { attNum_ = value; }
    virtual int getDefNum() const { return defNum_; }
    virtual void setDefNum(int value) { defNum_ = value; }
    // The result; "守方胜利" when the defender wins.
    virtual engine::String* getDescribe() const;
    virtual void setDescribe(engine::String* value);
    virtual engine::String* getGainNormal() const;
    virtual void setGainNormal(engine::String* value);
    virtual engine::String* getGainItemName() const;
    virtual void setGainItemName(engine::String* value);
    virtual engine::Color3B getGainItemColor() const { return gainItemColor_; }
    virtual void setGainItemColor(const engine::Color3B& value) { gainItemColor_ = value; }
    // Of `WKLegioBattlePlayerInfo`; null without "battlereport".
    virtual engine::Array* getPlayerInfos() const;
    virtual void setPlayerInfos(engine::Array* value);
    // Of `WKLegioBattleTroopInfo`, in line order; null without "battlereport".
    virtual engine::Array* getAttArmyInfos() const;
    virtual void setAttArmyInfos(engine::Array* value);
    virtual engine::Array* getDefArmyInfos() const;
    virtual void setDefArmyInfos(engine::Array* value);
    // Of `WKLegioBattleFieldReport`, lanes in order.
    virtual engine::Array* getFieldReports() const;
    virtual void setFieldReports(engine::Array* value);
    // False for a record of a dictionary without a "battlereport" element: it holds no battle to
    // play.
    bool hasBattle() const { return fieldReports_ != nullptr; }
    // Null when the report carried no player values.
    virtual WKPlayerBattleInfo* getPlayerBattleInfo() const;
    virtual void setPlayerBattleInfo(WKPlayerBattleInfo* value);
    // The player values as the report carried them (null without any): a value it did not carry
    // is absent here, while the snapshot above holds the player record's value of the moment the
    // report was parsed.
    engine::Dictionary* getPlayerBattleValues() const { return playerBattleValues_; }

private:
    void readBattleReport(engine::Dictionary* battle);
    void readResult(engine::Dictionary* result);
    
    int attBasciType_ = 0;
    engine::Ref<engine::String> attName_;
    engine::Ref<engine::String> defName_;
    int attNum_ = 0;
    int defNum_ = 0;
    engine::Ref<engine::String> describe_;
    engine::Ref<engine::String> gainNormal_;
    engine::Ref<engine::String> gainItemName_;
    engine::Color3B gainItemColor_{0, 0, 0};
    engine::Ref<engine::Array> playerInfos_;
    engine::Ref<engine::Array> attArmyInfos_;
    engine::Ref<engine::Array> defArmyInfos_;
    engine::Ref<engine::Array> fieldReports_;
    engine::Ref<WKPlayerBattleInfo> playerBattleInfo_;
    engine::Ref<engine::Dictionary> playerBattleValues_;
};
