// One computer-controlled army of a war map, as the map reply describes it.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/math/Color.h"

class WkWarMapArmyInfo : public engine::Object {
public:
    // An empty record, autoreleased.
    static WkWarMapArmyInfo* create();
    bool init() { return true; }

    virtual int getArmyId() const { return armyId_; }
    virtual void setArmyId(int id) { armyId_ = id; }
    virtual engine::String* getArmyName() const { return armyName_; }
    virtual void setArmyName(engine::String* name) { armyName_ = name; }
    virtual int getArmyLevel() const { return armyLevel_; }
    virtual void setArmyLevel(int level) { armyLevel_ = level; }
    // Merit the army is worth.
    virtual int getJunGong() const { return junGong_; }
    virtual void setJunGong(int merit) { junGong_ = merit; }
    // 1 normal, 2 elite, 3 main general; 7 shows as a main general too.
    virtual int getType() const { return type_; }
    virtual void setType(int type) { type_ = type; }
    // 1 once the army is beaten.
    virtual int getComplete() const { return complete_; }
    virtual void setComplete(int complete) { complete_ = complete; }
    virtual int getAttackAble() const { return attackAble_; }
    virtual void setAttackAble(int attackable) { attackAble_ = attackable; }
    virtual int getPosition() const { return position_; }
    virtual void setPosition(int position) { position_ = position; }
    // The picture name of the army's general.
    virtual engine::String* getPic() const { return pic_; }
    virtual void setPic(engine::String* pic) { pic_ = pic; }
    // Gold a forced attack costs.
    virtual int getQgCost() const { return qgCost_; }
    virtual void setQgCost(int cost) { qgCost_ = cost; }
    virtual engine::String* getIntro() const { return intro_; }
    virtual void setIntro(engine::String* intro) { intro_ = intro; }
    virtual int getMaxWinNum() const { return maxWinNum_; }
    virtual void setMaxWinNum(int wins) { maxWinNum_ = wins; }
    virtual int getArmiesNum() const { return armiesNum_; }
    virtual void setArmiesNum(int armies) { armiesNum_ = armies; }
    // The drop item's quality colour, name and the text after the name (its drop chance).
    virtual engine::Color3B getItemColor() const { return itemColor_; }
    virtual void setItemColor(engine::Color3B colour) { itemColor_ = colour; }
    virtual engine::String* getItemName() const { return itemName_; }
    virtual void setItemName(engine::String* name) { itemName_ = name; }
    virtual engine::String* getProbability() const { return probability_; }
    virtual void setProbability(engine::String* text) { probability_ = text; }

private:
    int armyId_ = 0;
    engine::Ref<engine::String> armyName_;
    int armyLevel_ = 0;
    int junGong_ = 0;
    int type_ = 0;
    int complete_ = 0;
    int attackAble_ = 0;
    int position_ = 0;
    engine::Ref<engine::String> pic_;
    int qgCost_ = 0;
    engine::Ref<engine::String> intro_;
    int maxWinNum_ = 0;
    int armiesNum_ = 0;
    engine::Color3B itemColor_ = engine::Color3B(0, 0, 0);
    engine::Ref<engine::String> itemName_;
    engine::Ref<engine::String> probability_;
};
