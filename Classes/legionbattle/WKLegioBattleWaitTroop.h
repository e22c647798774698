// The marker of one team member on the legion-battle field: the side's army picture, the
// member's name and its attack and defence levels.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// The side a marker stands for.
enum class TroopType { Attacker = 0, Defender = 1 };

class WKLegioBattleWaitTroop : public engine::LayerColor {
public:
    // An initialised marker, autoreleased; null when the layer does not initialise.
    static WKLegioBattleWaitTroop* create();

    WKLegioBattleWaitTroop();
    ~WKLegioBattleWaitTroop() override;
    // A transparent 200x200 layer holding the picture, the two level markers and the labels.
    bool init() override;

    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    virtual TroopType getType() const { return type_; }
    virtual void setType(TroopType type) { type_ = type; }
    virtual int getAttLv() const { return attLv_; }
    virtual void setAttLv(int level) { attLv_ = level; }
    virtual int getDefLv() const { return defLv_; }
    virtual void setDefLv(int level) { defLv_ = level; }
    virtual engine::Sprite* getArmyImg() const;
    virtual void setArmyImg(engine::Sprite* sprite);
    virtual engine::Sprite* getAttImg() const;
    virtual void setAttImg(engine::Sprite* sprite);
    virtual engine::Sprite* getDefImg() const;
    virtual void setDefImg(engine::Sprite* sprite);
    virtual engine::LabelTTF* getNameLabel() const;
    virtual void setNameLabel(engine::LabelTTF* label);
    virtual engine::LabelTTF* getAttLvLabel() const;
    virtual void setAttLvLabel(engine::LabelTTF* label);
    virtual engine::LabelTTF* getDefLvLabel() const;
    virtual void setDefLvLabel(engine::LabelTTF* label);

    // Shows the side's army frame ("xiaozhu1.png" attacker, "xiaozhu2.png" otherwise), the
    // name and each level that is not 0.
    void setValue(TroopType type, const char* name, int attLv, int defLv);

private:
    int index_ = 0;
    TroopType type_ = TroopType::Attacker;
    int attLv_ = 0;
    int defLv_ = 0;
    engine::Ref<engine::Sprite> armyImg_;
    engine::Ref<engine::Sprite> attImg_;
    engine::Ref<engine::Sprite> defImg_;
    engine::Ref<engine::LabelTTF> nameLabel_;
    engine::Ref<engine::LabelTTF> attLvLabel_;
    engine::Ref<engine::LabelTTF> defLvLabel_;
};
