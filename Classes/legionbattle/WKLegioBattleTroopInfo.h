// One troop of a legion-battle report (a player or a commander) with its nine armies.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {
class Array;
class String;
}

class WKLegioBattleTroopInfo : public engine::Object {
public:
    // A troop with empty texts and no armies, autoreleased.
    static WKLegioBattleTroopInfo* create();

    WKLegioBattleTroopInfo();
    ~WKLegioBattleTroopInfo() override;
    bool init();

    // "攻方" or "守方".
    virtual engine::String* getType() const;
    virtual void setType(engine::String* value);
    // The troop's number within its side, from 1.
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int value) { index_ = value; }
    virtual engine::String* getArmyName() const;
    virtual void setArmyName(engine::String* value);
    virtual engine::String* getFlagName() const;
    virtual void setFlagName(engine::String* value);
    // The picture name of the troop's general, as sent.
    virtual engine::String* getPic() const;
    virtual void setPic(engine::String* value);
    // Of `WKLegioBattleArmyInfo`, in line order.
    virtual engine::Array* getSoldiers() const;
    virtual void setSoldiers(engine::Array* value);

private:
    engine::Ref<engine::String> type_;
    int index_ = 0;
    engine::Ref<engine::String> armyName_;
    engine::Ref<engine::String> flagName_;
    engine::Ref<engine::String> pic_;
    engine::Ref<engine::Array> soldiers_;
};
