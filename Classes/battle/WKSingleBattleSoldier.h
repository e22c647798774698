// One soldier figure of a battle army: its place in the formation, its rank in the order of
// dying, and its three frame animations drawn into the view's render layer every tick.
#pragma once

#include "engine/scene/Node.h"

#include <memory>

class CWAnimation2D;
class WKSingleBattleArmy;
class WKSingleBattleView;

class WKSingleBattleSoldier : public engine::Node {
public:
    static WKSingleBattleSoldier* create();

    WKSingleBattleSoldier();
    ~WKSingleBattleSoldier() override;
    const char* getClassName() const override;

    // Called by the army right after adding the soldier as its child.
    void init(int armyIndex, int number, int troopType);
    using engine::Node::init;

    // Decides once per tick whether the figure counts as dead; a dead figure's last sprites go.
    void update();
    // Draws the current frame at `position`, mirrored for the defender; back to standing once an
    // attack or hit has played.
    void render();

    void attack();
    // The hit animation and the knock-back.
    void defend();
    void stand();
    void attack_delay(float seconds);
    void defend_delay(float seconds);

    // Logic frames of the attack animation in the view's cache; 0 when it is not loaded.
    int getAttackFrameCount() const;
    WKSingleBattleArmy* getArmy() const;
    WKSingleBattleView* getView() const;
    // True while the soldier is alive by its army's losses.
    bool soldier_death() const;

    void setPos_9();
    void setPos_16();
    void setDeadIndex_9();
    void setDeadIndex_16();

    int getArmyIndex() const { return armyIndex_; }
    int getNumber() const { return number_; }
    int getSoldierTag() const { return armyIndex_ * 100 + number_; }
    // Top-origin design units.
    const engine::Point& getSoldierPosition() const { return position_; }
    int getDeadIndex() const { return deadIndex_; }
    bool isDead() const { return dead_; }
    CWAnimation2D* getCurrent() const { return current_; }
    CWAnimation2D* getStandAnim() const { return standAnim_.get(); }
    CWAnimation2D* getAttackAnim() const { return attackAnim_.get(); }
    CWAnimation2D* getHitAnim() const { return hitAnim_.get(); }

private:
    void moveBack(float dt);
    bool isHiddenInSixteen() const;
    void startAnimation(CWAnimation2D* animation, int loops);

    int armyIndex_ = 0;
    int number_ = 0;
    int troopType_ = 0;
    engine::Point position_;
    int facing_ = 0;
    bool started_ = false;
    int deadIndex_ = 0;
    bool dead_ = false;
    float knockOrigin_ = 0;
    float knockStep_ = 0;
    CWAnimation2D* current_ = nullptr;  // one of the three below
    std::unique_ptr<CWAnimation2D> standAnim_;
    std::unique_ptr<CWAnimation2D> attackAnim_;
    std::unique_ptr<CWAnimation2D> hitAnim_;
};
