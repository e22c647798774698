// One army of a single-battle playback: a general's troop on its slot of the battlefield, with
// its soldiers, head-up bar, turn circle, lasting effects, morale and the pop-ups of the fight.
// What it does in each round of the report lives in WKSingleBattleArmyRound.cpp.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class LabelTTF;
class Object;
class Sprite;
}  // namespace engine

class WKSingleBattleArmyInfo;
class WKSingleBattleEffect;
class WKSingleBattleHeroView;
class WKSingleBattleRound;
class WKSingleBattleRoundEffect;
class WKSingleBattleView;

class WKSingleBattleArmy : public engine::Node {
public:
    static WKSingleBattleArmy* create();

    // Report word or tactic id to a picture base name (".png" is added where it is used).
    static engine::Dictionary* getpicDict();
    // Troop type in decimal to the word of its siege engine.
    static engine::Dictionary* getTypeDict();
    // 16 for the troop types that stand in the wide formation, 9 for every other.
    static int getSoldierCount(int troopType);
    // The picture shown for a tactic id (its "zhanfa_" base name), or empty.
    static std::string picNameOf(const std::string& word);

    WKSingleBattleArmy();
    ~WKSingleBattleArmy() override;
    const char* getClassName() const override;

    virtual engine::Array* getSoldiers() const;
    virtual void setSoldiers(engine::Array* soldiers);
    virtual engine::Array* getHoldEffects() const;
    virtual void setHoldEffects(engine::Array* effects);
    virtual engine::Sprite* getFlag() const;
    virtual void setFlag(engine::Sprite* flag);
    virtual engine::LabelTTF* getFlagDesc() const;
    virtual void setFlagDesc(engine::LabelTTF* label);
    virtual engine::Sprite* getInfoBg() const;
    virtual void setInfoBg(engine::Sprite* sprite);
    virtual engine::Sprite* getMoraleImg() const;
    virtual void setMoraleImg(engine::Sprite* sprite);
    virtual engine::Sprite* getHpImg() const;
    virtual void setHpImg(engine::Sprite* sprite);
    virtual int getHp() const { return Hp_; }
    virtual void setHp(int hp) { Hp_ = hp; }
    virtual engine::Sprite* getHudView() const;
    virtual void setHudView(engine::Sprite* sprite);
    virtual engine::Sprite* getHudView2() const;
    virtual void setHudView2(engine::Sprite* sprite);
    virtual int getAttackFrameCount() const { return AttackFrameCount_; }
    virtual void setAttackFrameCount(int count) { AttackFrameCount_ = count; }
    virtual engine::Sprite* getImg2() const;
    virtual void setImg2(engine::Sprite* sprite);
    virtual WKSingleBattleHeroView* getHeroView() const { return HeroView_; }
    virtual void setHeroView(WKSingleBattleHeroView* view) { HeroView_ = view; }
    virtual bool getHasTurn() const { return HasTurn_; }
    virtual void setHasTurn(bool hasTurn) { HasTurn_ = hasTurn; }
    virtual engine::Sprite* getCircle() const;
    virtual void setCircle(engine::Sprite* circle);
    virtual engine::LabelTTF* getPlusLabel() const;
    virtual void setPlusLabel(engine::LabelTTF* label);

    // --- Driven by the battle view ---
    void setView(WKSingleBattleView* view) { view_ = view; }
    WKSingleBattleView* getView() const { return view_; }
    // Sets up the army of a slot: soldiers, head-up bar, turn circle. The record stays the
    // report's; false for a null record.
    bool init(int index, WKSingleBattleArmyInfo* armyInfo);
    using engine::Node::init;
    // Soldiers, then the bar; false once no soldier is left.
    bool update();
    // The turn circle, then every soldier in number order.
    void render();
    // Plays the view's current round for this army.
    void round();

    int getIndex() const { return index_; }
    WKSingleBattleArmyInfo* getArmyInfo() const { return armyInfo_; }
    int getMorale() const { return morale_; }
    void setMorale(int morale) { morale_ = morale; }
    // Top-origin design units.
    engine::Point getArmyCenter() const { return armyCenter_; }
    engine::Point getPos() const { return armyCenter_; }

    // The slot point of any army index for the view's visible area (top-origin).
    engine::Point getArmyPos(int index) const;
    bool isLeftArmy() const { return index_ >= 11 && index_ <= 19; }

    void addMorale(int amount) { morale_ += amount; }
    void moraleFull(bool full);
    // The view's tick times the attack animation's logic frames: when this army's blow lands.
    float getAttackDelay() const;
    void defend();

    // Each starts after `delay` seconds by an action on this army, so it is dropped with it.
    void pop_num_effect_delay(float delay, int amount);
    void pop_pic_effect_delay(float delay, const std::string& word);
    void move_pic_effect_delay(float delay, const engine::Point& from, const engine::Point& to, const std::string& word);
    void playEffectMusicDelay(float delay, const std::string& word);
    void playEffectMusic(const std::string& word);
    // The sound file base name of a word, or empty for none.
    static std::string soundOf(const std::string& word);

    // Creates and starts an effect; `holder` (may be null) keeps it among its lasting effects.
    WKSingleBattleEffect* add_magic_delay(WKSingleBattleArmy* holder, float delay, const std::string& name,
                                          int effectType, int reversal, int loopCount, float x, float y, float toX,
                                          float toY, int zOrder);
    WKSingleBattleEffect* hadHoldEffect(const std::string& name) const;
    void removeHoldEffect(WKSingleBattleEffect* effect);
    void removeHoldEffects();

    // Shows one effect triple on `target` and applies its morale change.
    void round_effect(WKSingleBattleArmy* target, WKSingleBattleRoundEffect* effect, WKSingleBattleRound* round);

    // The two builders nothing in the playback calls.
    void createFlag();
    void createInfo();

    void createHudView();
    void refreshHudView();

private:
    void add_hp(engine::Object* amount);
    void showNumber(engine::Object* amount);
    void showPicture(engine::Object* word);
    void showMovingPicture(engine::Object* data);
    void playMusicOf(engine::Object* word);
    void joinEffectList(engine::Object* effect);
    engine::Sprite* pictureSprite(const std::string& picName) const;

    void roundAttack(WKSingleBattleRound* round);
    void roundState(WKSingleBattleRound* round);
    void roundTactic(WKSingleBattleRound* round);
    void roundInit(WKSingleBattleRound* round);
    void roundSoldiers(WKSingleBattleRound* round);

    WKSingleBattleView* view_ = nullptr;  // not retained: the view owns this army
    int index_ = 0;
    WKSingleBattleArmyInfo* armyInfo_ = nullptr;  // the report's record, owned by the report
    engine::Point armyCenter_;
    int morale_ = 0;
    engine::Ref<engine::Array> Soldiers_;
    engine::Ref<engine::Array> HoldEffects_;
    engine::Ref<engine::Sprite> Flag_;
    engine::Ref<engine::LabelTTF> FlagDesc_;
    engine::Ref<engine::Sprite> InfoBg_;
    engine::Ref<engine::Sprite> MoraleImg_;
    engine::Ref<engine::Sprite> HpImg_;
    int Hp_ = 0;
    engine::Ref<engine::Sprite> HudView_;
    engine::Ref<engine::Sprite> HudView2_;
    int AttackFrameCount_ = 0;
    engine::Ref<engine::Sprite> Img2_;
    WKSingleBattleHeroView* HeroView_ = nullptr;
    bool HasTurn_ = false;
    engine::Ref<engine::Sprite> Circle_;
    engine::Ref<engine::LabelTTF> PlusLabel_;
    std::string portraitPath_;  // the portrait file shown, so the bar refresh loads it once
};
