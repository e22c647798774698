// One army of a legion-battle troop: up to nine soldier figures that play its movements, thin
// out as its hp falls, and the numbers that float over it at every hp change.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"

namespace engine {
class Array;
}

class WKLegioBattleArmy : public engine::LayerColor {
public:
    // A transparent 30 × 25 layer, anchored top left, with seven empty lists; autoreleased.
    static WKLegioBattleArmy* create();

    WKLegioBattleArmy();
    ~WKLegioBattleArmy() override;
    bool init() override;
    const char* getClassName() const override;

    // Soldiers of army types 2 and 5 (four), of every other type nine.
    static int soldierCountOfType(int type);

    virtual int getFrontIndex() const { return frontIndex_; }
    virtual void setFrontIndex(int index) { frontIndex_ = index; }
    // 0 is an empty slot: no soldiers, no animations.
    virtual int getArmyType() const { return armyType_; }
    virtual void setArmyType(int type) { armyType_ = type; }
    virtual int getCurHp() const { return curHp_; }
    virtual void setCurHp(int hp) { curHp_ = hp; }
    virtual int getMaxHp() const { return maxHp_; }
    virtual void setMaxHp(int hp) { maxHp_ = hp; }
    // 11 to 19 attacker, 21 to 29 defender.
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    virtual float getX() const { return x_; }
    virtual void setX(float x) { x_ = x; }
    virtual float getY() const { return y_; }
    virtual void setY(float y) { y_ = y; }
    // Owned lists; the six animation lists hold one action per soldier, by soldier number, for
    // the animations whose frames are loaded (an animation without any frame is left out).
    virtual engine::Array* getSoldiers() const;
    virtual void setSoldiers(engine::Array* soldiers);
    virtual engine::Array* getWaitActions() const;
    virtual void setWaitActions(engine::Array* actions);
    virtual engine::Array* getMoveActions() const;
    virtual void setMoveActions(engine::Array* actions);
    virtual engine::Array* getAttackActions() const;
    virtual void setAttackActions(engine::Array* actions);
    virtual engine::Array* getDefendActions() const;
    virtual void setDefendActions(engine::Array* actions);
    virtual engine::Array* getWinActions() const;
    virtual void setWinActions(engine::Array* actions);
    virtual engine::Array* getBackActions() const;
    virtual void setBackActions(engine::Array* actions);

    // Builds the animations, once, after the type and index are set.
    void loadResource();
    // Builds the soldiers, after `loadResource`; each starts its wait animation.
    void create_soldiers();
    // Places the army in its block; called once it is a child of its troop.
    void setPos();
    // Shows the soldiers the current hp keeps and hides the others.
    void update();

    void do_charge();
    void do_move();
    void do_back();
    void do_attack();
    void do_def();
    void do_win();

    // Floats the number over the army: red below 0, else green with a plus sign.
    void pop_word(int value);

private:
    void playAnimations(engine::Array* actions);

    int frontIndex_ = 0;
    int armyType_ = 0;
    int curHp_ = 0;
    int maxHp_ = 0;
    int index_ = 0;
    float x_ = 0;
    float y_ = 0;
    engine::Ref<engine::Array> soldiers_;
    engine::Ref<engine::Array> waitActions_;
    engine::Ref<engine::Array> moveActions_;
    engine::Ref<engine::Array> attackActions_;
    engine::Ref<engine::Array> defendActions_;
    engine::Ref<engine::Array> winActions_;
    engine::Ref<engine::Array> backActions_;
};
