// One small figure of a legion-battle army: its place in the army, its turn in the order of
// disappearing, and the frame animation its sprite runs.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"

namespace engine {
class Action;
class Sprite;
}  // namespace engine

class WKLegioBattleArmy;

class WKLegioBattleSoldier : public engine::LayerColor {
public:
    // A transparent 30 × 25 layer, anchored top left, holding an empty figure; autoreleased.
    static WKLegioBattleSoldier* create();

    WKLegioBattleSoldier();
    ~WKLegioBattleSoldier() override;
    bool init() override;
    const char* getClassName() const override;

    // Not retained: the army holds its soldiers as children and outlives them.
    virtual WKLegioBattleArmy* getArmy() const;
    virtual void setArmy(WKLegioBattleArmy* army);
    virtual int getArmyIndex() const { return armyIndex_; }
    virtual void setArmyIndex(int index) { armyIndex_ = index; }
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    virtual int getReduceIndex() const { return reduceIndex_; }
    virtual void setReduceIndex(int index) { reduceIndex_ = index; }
    virtual int getType() const { return type_; }
    virtual void setType(int type) { type_ = type; }
    // 1 attacker, 2 defender.
    virtual int getSide() const { return side_; }
    virtual void setSide(int side) { side_ = side; }
    virtual float getX() const { return x_; }
    virtual void setX(float x) { x_ = x; }
    virtual float getY() const { return y_; }
    virtual void setY(float y) { y_ = y; }
    virtual int getFrontIndex() const { return frontIndex_; }
    virtual void setFrontIndex(int index) { frontIndex_ = index; }
    virtual engine::Sprite* getSprite() const;
    virtual void setSprite(engine::Sprite* sprite);
    // Null while the army had no frames for it.
    virtual engine::Action* getWaitAnimate() const;
    virtual void setWaitAnimate(engine::Action* action);
    virtual engine::Action* getCurAnimate() const;
    virtual void setCurAnimate(engine::Action* action);

    // The turn in which the soldier disappears, from its type, side and number (0 when the
    // number is outside its army).
    void deathIndex();
    // Places the soldier inside its army; other army types get no offset.
    void setPos();
    // Runs the wait animation on the figure, when there is one.
    void do_wait();
    // 1 when the soldier is to be shown at its army's hp, else 0; restarts the wait animation
    // once the current one has finished.
    int update();

    // The army drives the figures; these do nothing.
    void do_charge() {}
    void do_back() {}
    void do_attack() {}
    void do_defend() {}
    void do_win() {}
    void do_move() {}

private:
    engine::WeakRef<WKLegioBattleArmy> army_;
    int armyIndex_ = 0;
    int index_ = 0;
    int reduceIndex_ = 0;
    int type_ = 0;
    int side_ = 0;
    float x_ = 0;
    float y_ = 0;
    int frontIndex_ = 0;
    engine::Ref<engine::Sprite> sprite_;
    engine::Ref<engine::Action> waitAnimate_;
    engine::Ref<engine::Action> curAnimate_;
};
