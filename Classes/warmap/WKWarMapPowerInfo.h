// One power (chapter) of the war map as a map reply names it: id, name and whether it is open.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

namespace engine {
class Dictionary;
}

class WKWarMapPowerInfo : public engine::Object {
public:
    // An empty record (power 0), autoreleased.
    static WKWarMapPowerInfo* create();
    // A record of "powerid", "powername" and "attackable" of the dictionary.
    static WKWarMapPowerInfo* createFrom(engine::Dictionary* power);
    bool init() { return true; }

    virtual int getPowerId() const { return powerId_; }
    virtual void setPowerId(int id) { powerId_ = id; }
    virtual engine::String* getPowerName() const { return powerName_; }
    virtual void setPowerName(engine::String* name) { powerName_ = name; }
    // 1 when the player may fight in this power.
    virtual int getAttackAble() const { return attackAble_; }
    virtual void setAttackAble(int attackable) { attackAble_ = attackable; }

private:
    int powerId_ = 0;
    engine::Ref<engine::String> powerName_;
    int attackAble_ = 0;
};
