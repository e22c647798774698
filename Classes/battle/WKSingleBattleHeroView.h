// The card shown when the player touches an army during a battle: the general's portrait, name
// and level, troop type, soldiers and morale with their bars.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class WKSingleBattleArmyInfo;

class WKSingleBattleHeroView : public engine::LayerColor {
public:
    // A card on the rectangle (0, 0, 250, 110); null when it does not initialise.
    static WKSingleBattleHeroView* create();

    WKSingleBattleHeroView();
    ~WKSingleBattleHeroView() override;
    bool init(const engine::Rect& rect);
    using engine::LayerColor::init;
    const char* getClassName() const override;

    // Fills the card for one army. A record without a portrait ("null", or a name that is no
    // plain picture name) shows this army's figures with an empty portrait, never the last one's.
    void setInfo(WKSingleBattleArmyInfo* armyInfo, int morale, int soldiers);
    // Every child takes the opacity; the layer itself stays transparent.
    void setOpacity(uint8_t opacity) override;

    virtual engine::Sprite* getImg() const;
    virtual void setImg(engine::Sprite* sprite);
    virtual engine::LabelTTF* getLv() const;
    virtual void setLv(engine::LabelTTF* label);
    virtual engine::LabelTTF* getName() const;
    virtual void setName(engine::LabelTTF* label);
    virtual engine::LabelTTF* getHp() const;
    virtual void setHp(engine::LabelTTF* label);
    virtual engine::LabelTTF* getMorale() const;
    virtual void setMorale(engine::LabelTTF* label);
    virtual engine::LabelTTF* getArmy() const;
    virtual void setArmy(engine::LabelTTF* label);
    virtual engine::Sprite* getHpBar() const;
    virtual void setHpBar(engine::Sprite* sprite);
    virtual engine::Sprite* getMoraleBar() const;
    virtual void setMoraleBar(engine::Sprite* sprite);
    virtual engine::LabelTTF* getArmyType() const;
    virtual void setArmyType(engine::LabelTTF* label);

private:
    engine::Ref<engine::Sprite> Img_;
    engine::Ref<engine::LabelTTF> Lv_;
    engine::Ref<engine::LabelTTF> Name_;
    engine::Ref<engine::LabelTTF> Hp_;
    engine::Ref<engine::LabelTTF> Morale_;
    engine::Ref<engine::LabelTTF> Army_;
    engine::Ref<engine::Sprite> HpBar_;
    engine::Ref<engine::Sprite> MoraleBar_;
    engine::Ref<engine::LabelTTF> ArmyType_;
};
