/*
 * Drives one figure of an army on the battle field: its place in the formation, its stand, attack
 * and hit animations, and its disappearance as the army loses soldiers. The figure must be a child
 * of its army before the three-argument init runs, because its position is taken from the parent.
 * On a tick, update sets dead_ from the army's remaining hp and fades out the old parts, and
 * render draws the current animation unless dead_ is set. attack, defend and stand swap that
 * animation, and render goes back to standing when one finishes.
 */
#include "battle/WKSingleBattleSoldier.h"

#include "battle/CWAnimation2D.h"
#include "battle/WKSingleBattleArmy.h"
#include "battle/WKSingleBattleArmyInfo.h"
#include "battle/WKSingleBattleView.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// An offset from the army's slot point. Figures with a low deadIndex fall first, those with a high
// one last.
struct FormationSpot {
    float x;  // times the facing
    float y;
    int deadIndex;
};

// The deadIndex values are 1 to 9 without repeats, so the figures fall one by one as each further
// ninth of the army is lost.
constexpr FormationSpot kNine[9] = {
    {-35, -25, 3}, {10, -25, 7}, {55, -25, 1}, {-45, 20, 8}, {0, 20, 9},
    {45, 20, 5},   {-55, 65, 2}, {-10, 65, 6}, {35, 65, 4},
};

// The constant -2 of some spots is not mirrored with the facing.
struct SixteenSpot {
    float x;
    float shift;
    float y;
    int deadIndex;
};

// The deadIndex values are only 4, 8, 12 and 16, so figures vanish in steps of a quarter of the
// army.
constexpr SixteenSpot kSixteen[16] = {
    {-18, -2, -2, 4}, {-18, -2, -2, 4}, {42, -2, -2, 16}, {42, -2, -2, 16}, {-25, 0, 0, 4},  {-25, 0, 0, 4},
    {45, 0, 0, 16},   {45, 0, 0, 16},   {-42, -2, 48, 12}, {-42, -2, 48, 12}, {18, -2, 48, 8}, {18, -2, 48, 8},
    {-45, 0, 65, 12}, {-45, 0, 65, 12}, {25, 0, 65, 8},   {25, 0, 65, 8},
};

std::string animationName(const char* format, int troopType)
{
    // 32 bytes hold the longest int with its sign, the suffixes used here and the terminator.
    char name[32];
    std::snprintf(name, sizeof name, format, troopType);
    return name;
}

}  // namespace

WKSingleBattleSoldier* WKSingleBattleSoldier::create()
{
    auto* soldier = new WKSingleBattleSoldier();
    // Only the base node is set up here; the figure has no animations until the three-argument
    // init has run.
    if (!soldier->engine::Node::init()) {
        soldier->release();
        return nullptr;
    }
    soldier->autorelease();
    return soldier;
}

WKSingleBattleSoldier::WKSingleBattleSoldier() = default;

WKSingleBattleSoldier::~WKSingleBattleSoldier() = default;

const char* WKSingleBattleSoldier::getClassName() const
{
    return "WKSingleBattleSoldier";
}

void WKSingleBattleSoldier::init(int armyIndex, int number, int troopType)
{
    armyIndex_ = armyIndex;
    number_ = number;
    troopType_ = troopType;
    // 1 for the attacking side, -1 otherwise; it mirrors the formation offsets and the direction
    // of the knock-back.
    facing_ = armyIndex >= 11 && armyIndex <= 19 ? 1 : -1;
    standAnim_ = std::make_unique<CWAnimation2D>(animationName("%d_daiji", troopType), 2);
    attackAnim_ = std::make_unique<CWAnimation2D>(animationName("%d_gongji", troopType), 2);
    hitAnim_ = std::make_unique<CWAnimation2D>(animationName("%d_shouji", troopType), 2);
    standAnim_->setLoopNum(9999);
    attackAnim_->setLoopNum(1);
    hitAnim_->setLoopNum(1);
    current_ = standAnim_.get();
    started_ = false;
    // Any count other than 16 gets the nine-figure layout.
    if (WKSingleBattleArmy::getSoldierCount(troopType) == 16) {
        setPos_16();
        setDeadIndex_16();
    } else {
        setPos_9();
        setDeadIndex_9();
    }
}

WKSingleBattleArmy* WKSingleBattleSoldier::getArmy() const
{
    // Null while the parent is no army; getView then gives null too, and render draws nothing.
    return dynamic_cast<WKSingleBattleArmy*>(getParent());
}

WKSingleBattleView* WKSingleBattleSoldier::getView() const
{
    WKSingleBattleArmy* army = getArmy();
    return army ? army->getView() : nullptr;
}

static engine::Point slotPointOf(const WKSingleBattleSoldier& soldier, int armyIndex)
{
    WKSingleBattleArmy* army = soldier.getArmy();
    return army ? army->getArmyPos(armyIndex) : engine::Point(0, 0);
}

void WKSingleBattleSoldier::setPos_9()
{
    if (number_ < 0 || number_ >= 9) return;
    engine::Point base = slotPointOf(*this, armyIndex_);
    // Number 2 stands at base.x + 55 for an attacker and base.x - 55 for a defender, both at
    // base.y - 25.
    position_ = engine::Point(base.x + kNine[number_].x * facing_, base.y + kNine[number_].y);
}

void WKSingleBattleSoldier::setPos_16()
{
    if (number_ < 0 || number_ >= 16) return;
    engine::Point base = slotPointOf(*this, armyIndex_);
    const SixteenSpot& spot = kSixteen[number_];
    // Number 0 lands at base.x - 20 for an attacker (-18 - 2) but at base.x + 16 for a defender
    // (18 - 2), since the shift keeps its sign.
    position_ = engine::Point(base.x + spot.x * facing_ + spot.shift, base.y + spot.y);
}

void WKSingleBattleSoldier::setDeadIndex_9()
{
    if (number_ >= 0 && number_ < 9) deadIndex_ = kNine[number_].deadIndex;
}

void WKSingleBattleSoldier::setDeadIndex_16()
{
    if (number_ >= 0 && number_ < 16) deadIndex_ = kSixteen[number_].deadIndex;
}

// These numbers never count as standing, which leaves 4, 5, 7, 12, 13 and 15 as the figures a
// sixteen-man army draws.
bool WKSingleBattleSoldier::isHiddenInSixteen() const
{
    switch (number_) {
    case 0: case 1: case 2: case 3: case 6: case 8: case 9: case 10: case 11: case 14:
        return true;
    default:
        return false;
    }
}

// True means the figure still stands. With nine figures, a maximum of 900 and 450 hp left, lost *
// count is 4.5, so deadIndex 5 to 9 stand and 1 to 4 have fallen.
bool WKSingleBattleSoldier::soldier_death() const
{
    WKSingleBattleArmy* army = getArmy();
    if (!army || !army->getArmyInfo()) return true;
    int count = WKSingleBattleArmy::getSoldierCount(troopType_);
    if (count == 16 && isHiddenInSixteen()) return false;
    int maxSoldiers = army->getArmyInfo()->getMaxSoldiers();
    // A record without a maximum has no loss fraction: the figures follow whether any soldier
    // is left at all.
    if (maxSoldiers <= 0) return army->getHp() > 0;
    // Wide: a maximum and soldiers far apart differ by more than an int holds.
    const double lost = (static_cast<double>(maxSoldiers) - army->getHp()) / maxSoldiers;
    // The comparison is strict: with no losses every figure stands, and at 0 hp even the highest
    // deadIndex falls.
    return static_cast<double>(deadIndex_) > lost * count;
}

void WKSingleBattleSoldier::update()
{
    if (soldier_death()) {
        // Worked out afresh on each call, so a figure returns if its army's hp rises again.
        dead_ = false;
        return;
    }
    dead_ = true;
    WKSingleBattleView* view = getView();
    if (!view) return;
    engine::Node* layer = view->getRenderLayer();
    // The figure drawn on the previous tick: its first part goes at once, the others fade away
    // and then remove themselves (tagged above the per-tick clearing so they can fade).
    engine::Node* first = layer->getChildByTag(getSoldierTag());
    // Once the parts are removed or retagged, later ticks find nothing here, so the fade is not
    // started again.
    if (!first) return;
    first->setTag(0);
    layer->removeChild(first, true);
    while (engine::Node* part = layer->getChildByTag(getSoldierTag())) {
        // The new tag also ends the loop: with the old one, getChildByTag would keep finding the
        // same part.
        part->setTag(getSoldierTag() + 10000);
        part->runAction(engine::Sequence::create(engine::FadeOut::create(1), engine::RemoveSelf::create(), nullptr));
    }
}

void WKSingleBattleSoldier::render()
{
    if (dead_ || !current_) return;
    WKSingleBattleView* view = getView();
    if (!view) return;
    // startAnimation clears started_, so play is called once for each new animation, at its first
    // drawing.
    if (!started_) {
        current_->play();
        started_ = true;
    }
    if (facing_ == 1)
        current_->render(view->getDesignSize(), view->getRenderLayer(), view->getCache(), position_.x, position_.y,
                         getSoldierTag());
    else
        current_->render_reversal(view->getDesignSize(), view->getRenderLayer(), view->getCache(), position_.x,
                                  position_.y, getSoldierTag());
    // Comes last because stand destroys the finished animation and puts a new object in current_.
    if (current_->getStatus() == CWAnimation2D::StatusFinished) stand();
}

// The argument must be one of the three owned animations; anything that is neither standAnim_ nor
// attackAnim_ replaces hitAnim_.
void WKSingleBattleSoldier::startAnimation(CWAnimation2D* animation, int loops)
{
    // A new play starts from the first frame whatever an earlier play left behind.
    auto* fresh = new CWAnimation2D(animation->getName(), 2);
    fresh->setLoopNum(loops);
    // reset destroys the object that animation, and possibly current_, points to. That is why the
    // name is read beforehand and current_ is set straight afterwards.
    if (animation == standAnim_.get()) standAnim_.reset(fresh);
    else if (animation == attackAnim_.get()) attackAnim_.reset(fresh);
    else hitAnim_.reset(fresh);
    current_ = fresh;
    started_ = false;
}

void WKSingleBattleSoldier::attack()
{
    startAnimation(attackAnim_.get(), 1);
}

void WKSingleBattleSoldier::defend()
{
    startAnimation(hitAnim_.get(), 1);
    // A hit during a running knock-back leaves knockOrigin_ alone, so the figure still returns to
    // its original place.
    schedule(engine::selector<engine::ScheduleSelector>(&WKSingleBattleSoldier::moveBack), 0.01f);
}

void WKSingleBattleSoldier::stand()
{
    startAnimation(standAnim_.get(), 9999);
}

void WKSingleBattleSoldier::attack_delay(float seconds)
{
    // attack looks up attackAnim_ only when the delay ends, so animations replaced in the meantime
    // do no harm.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(seconds),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKSingleBattleSoldier::attack)),
        nullptr));
}

void WKSingleBattleSoldier::defend_delay(float seconds)
{
    runAction(engine::Sequence::create(
        engine::DelayTime::create(seconds),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKSingleBattleSoldier::defend)),
        nullptr));
}

int WKSingleBattleSoldier::getAttackFrameCount() const
{
    WKSingleBattleView* view = getView();
    // The count needs the view's cache, so it is 0 while the figure is not under a view.
    return view && attackAnim_ ? attackAnim_->getLoginFrameCount(view->getCache()) : 0;
}

// Pushes the figure 20 units back and returns it, 2 units a call. An attacker at x 300 is at 298
// after the first call and 280 after the tenth, turns on the eleventh, is back at 300 after the
// twentieth, and the next call ends the movement.
void WKSingleBattleSoldier::moveBack(float)
{
    // A knockOrigin_ of 0 marks that no knock-back is running.
    if (knockOrigin_ == 0) {
        knockOrigin_ = position_.x;
        knockStep_ = facing_ == 1 ? -2.0f : 2.0f;
        position_.x += knockStep_;
        return;
    }
    float distance = std::fabs(knockOrigin_ - position_.x);
    // Backwards is towards lower x for an attacker and higher x for a defender, so the sign of the
    // step is read against the facing.
    bool goingBack = facing_ == 1 ? knockStep_ <= 0 : knockStep_ >= 0;
    if (goingBack && distance >= 20) {
        knockStep_ = facing_ == 1 ? 2.0f : -2.0f;
    } else if (!goingBack && distance < 1) {
        // Sets the exact starting x, so rounding in the steps cannot add up over many hits.
        position_.x = knockOrigin_;
        knockOrigin_ = 0;
        knockStep_ = 0;
        unschedule(engine::selector<engine::ScheduleSelector>(&WKSingleBattleSoldier::moveBack));
        return;
    }
    position_.x += knockStep_;
}
