// One army slot of a single-battle report: the general, the portrait and the troop it leads.
#pragma once

#include <string>

class WKSingleBattleArmyInfo {
public:
    // The general's name; "0" marks an empty slot, "玩家" the player in person.
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    // A plain picture base name, or "null" for none.
    const std::string& getPic() const { return pic_; }
    void setPic(const std::string& pic) { pic_ = pic; }
    int getTroopType() const { return troopType_; }
    void setTroopType(int troopType) { troopType_ = troopType; }
    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    // Soldiers at the start of the battle.
    int getSoldiers() const { return soldiers_; }
    void setSoldiers(int soldiers) { soldiers_ = soldiers; }
    int getMaxSoldiers() const { return maxSoldiers_; }
    void setMaxSoldiers(int maxSoldiers) { maxSoldiers_ = maxSoldiers; }

private:
    std::string name_;
    std::string pic_;
    int troopType_ = 0;
    int level_ = 0;
    int soldiers_ = 0;
    int maxSoldiers_ = 0;
};
