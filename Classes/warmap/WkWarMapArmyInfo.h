// The record of one army on the older war map, as far as the tutorial reads it.
#pragma once

#include "engine/base/Object.h"

class WkWarMapArmyInfo : public engine::Object {
public:
    static WkWarMapArmyInfo* create();
    bool init() { return true; }

    virtual int getArmyid() const { return armyid_; }
    virtual void setArmyid(int id) { armyid_ = id; }
    // The picture number of the army's marker.
    virtual int getType() const { return type_; }
    virtual void setType(int type) { type_ = type; }
    // 1 once the army is beaten.
    virtual int getComplete() const { return complete_; }
    virtual void setComplete(int complete) { complete_ = complete; }

private:
    int armyid_ = 0;
    int type_ = 0;
    int complete_ = 0;
};
