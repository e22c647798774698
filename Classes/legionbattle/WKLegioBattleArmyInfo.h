// One army of a legion-battle troop: its number (11 to 19 attacking, 21 to 29 defending),
// its kind (0 an empty slot) and its hit points at the start of the battle.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

class WKLegioBattleArmyInfo : public engine::Object {
public:
    // An army with every value 0, autoreleased.
    static WKLegioBattleArmyInfo* create();

    WKLegioBattleArmyInfo();
    ~WKLegioBattleArmyInfo() override;
    bool init();

    virtual int getIndex() const { return index_; }
    virtual void setIndex(int value) { index_ = value; }
    virtual int getType() const { return type_; }
    virtual void setType(int value) { type_ = value; }
    virtual int getCurHp() const { return curHp_; }
    virtual void setCurHp(int value) { curHp_ = value; }
    virtual int getMaxHp() const { return maxHp_; }
    virtual void setMaxHp(int value) { maxHp_ = value; }

private:
    int index_ = 0;
    int type_ = 0;
    int curHp_ = 0;
    int maxHp_ = 0;
};
