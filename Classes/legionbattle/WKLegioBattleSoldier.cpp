/*
 * Places one soldier's figure inside its army and tells from the army's hp whether that figure is
 * still to be shown. Type, side and number pick an entry in fixed tables, so all three must be set
 * before `deathIndex` and `setPos` run. `deathIndex` stores the soldier's turn, and `update` later
 * compares that turn with the share of hp the army has lost. `update` also keeps the wait
 * animation going through `do_wait`.
 */
#include "legionbattle/WKLegioBattleSoldier.h"

#include "legionbattle/WKLegioBattleArmy.h"

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kWidth = 30;
constexpr float kHeight = 25;

struct Offset {
    float x;
    float y;
};

// Offsets by soldier number, y downwards from the army's top edge.
constexpr Offset kFootDefender[9] = {{12, 18}, {26, 29}, {43, 38}, {26, 12}, {41, 22},
                                     {59, 31}, {41, 5},  {56, 16}, {72, 26}};
constexpr Offset kFootAttacker[9] = {{38, 8},  {52, 15}, {69, 25}, {22, 12}, {38, 21},
                                     {54, 32}, {8, 18},  {23, 27}, {39, 35}};
constexpr Offset kMageAttacker[9] = {{39, 1},  {55, 14}, {74, 26}, {22, 10}, {39, 22},
                                     {57, 35}, {5, 19},  {21, 30}, {40, 44}};
constexpr Offset kRiderDefender[4] = {{13, 25}, {29, 44}, {45, 0}, {60, 17}};
constexpr Offset kRiderAttacker[4] = {{37, 5}, {52, 22}, {21, 22}, {37, 41}};
constexpr Offset kEngineDefender[4] = {{31, 30}, {47, 40}, {47, 19}, {62, 30}};
constexpr Offset kEngineAttacker[4] = {{46, 20}, {62, 32}, {30, 32}, {46, 44}};

// Indexed by soldier number from 0. The values are turns counted from 1, each used once per table,
// so no soldier is hidden at full hp. Attacker number 1 has turn 4 and goes last.
constexpr int kReduceFourAttacker[4] = {1, 4, 3, 2};
constexpr int kReduceFourDefender[4] = {3, 2, 1, 4};
constexpr int kReduceNineAttacker[9] = {1, 5, 4, 7, 9, 6, 3, 8, 2};
constexpr int kReduceNineDefender[9] = {3, 8, 2, 7, 9, 6, 1, 5, 4};

// The offsets of the soldiers of that type and side, and how many there are; none for types
// without a layout.
const Offset* offsetsOf(int type, bool attacker, int* count)
{
    switch (type) {
    case 1:
    case 3:
        *count = 9;
        return attacker ? kFootAttacker : kFootDefender;
    // Only the attacking side has a layout of its own here; defenders of type 4 stand like those
    // of types 1 and 3.
    case 4:
        *count = 9;
        return attacker ? kMageAttacker : kFootDefender;
    case 2:
        *count = 4;
        return attacker ? kRiderAttacker : kRiderDefender;
    case 5:
        *count = 4;
        return attacker ? kEngineAttacker : kEngineDefender;
    default:
        *count = 0;
        return nullptr;
    }
}

}  // namespace

WKLegioBattleSoldier* WKLegioBattleSoldier::create()
{
    return engine::createAutoreleased<WKLegioBattleSoldier>();
}

WKLegioBattleSoldier::WKLegioBattleSoldier() = default;

WKLegioBattleSoldier::~WKLegioBattleSoldier() = default;

bool WKLegioBattleSoldier::init()
{
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 0), kWidth, kHeight)) return false;
    setAnchorPoint(engine::Point(0, 1));
    ignoreAnchorPointForPosition(false);
    engine::Sprite* figure = new engine::Sprite();
    // Autoreleased before `init`, so the early return leaks nothing.
    figure->autorelease();
    if (!figure->init()) return false;
    figure->setAnchorPoint(engine::Point(0, 1));
    figure->setPosition(engine::Point(0, kHeight));
    setSprite(figure);
    addChild(figure);
    return true;
}

const char* WKLegioBattleSoldier::getClassName() const
{
    return "WKLegioBattleSoldier";
}

WKLegioBattleArmy* WKLegioBattleSoldier::getArmy() const
{
    return army_.get();
}

void WKLegioBattleSoldier::setArmy(WKLegioBattleArmy* army)
{
    army_ = army;
}

engine::Sprite* WKLegioBattleSoldier::getSprite() const
{
    return sprite_.get();
}

void WKLegioBattleSoldier::setSprite(engine::Sprite* sprite)
{
    sprite_ = sprite;
}

engine::Action* WKLegioBattleSoldier::getWaitAnimate() const
{
    return waitAnimate_.get();
}

void WKLegioBattleSoldier::setWaitAnimate(engine::Action* action)
{
    waitAnimate_ = action;
}

engine::Action* WKLegioBattleSoldier::getCurAnimate() const
{
    return curAnimate_.get();
}

void WKLegioBattleSoldier::setCurAnimate(engine::Action* action)
{
    curAnimate_ = action;
}

void WKLegioBattleSoldier::deathIndex()
{
    const bool attacker = side_ == 1;
    const int count = WKLegioBattleArmy::soldierCountOfType(type_);
    // Keeps the table lookups below in range. Turn 0 is below every real turn, so `update` hides
    // such a soldier even at full hp.
    if (index_ < 0 || index_ >= count) {
        reduceIndex_ = 0;
        return;
    }
    if (count == 4) {
        reduceIndex_ = attacker ? kReduceFourAttacker[index_] : kReduceFourDefender[index_];
    } else {
        // Taken for any count other than 4, so it relies on a count of at most nine.
        reduceIndex_ = attacker ? kReduceNineAttacker[index_] : kReduceNineDefender[index_];
    }
}

void WKLegioBattleSoldier::setPos()
{
    int count = 0;
    const Offset* offsets = offsetsOf(type_, side_ == 1, &count);
    // An unknown type or a number out of range keeps the `x_` and `y_` already set.
    if (offsets && index_ >= 0 && index_ < count) {
        x_ = offsets[index_].x;
        y_ = offsets[index_].y;
    }
    // Offsets grow downwards but node y grows upwards: an offset of 8 gives y 25 - 8 = 17.
    setPosition(engine::Point(x_, kHeight - y_));
}

void WKLegioBattleSoldier::do_wait()
{
    if (!waitAnimate_ || !sprite_) return;
    setCurAnimate(waitAnimate_.get());
    // The same action object is run again on each restart, so the figure must have dropped it
    // first.
    sprite_->stopAllActions();
    sprite_->runAction(waitAnimate_.get());
}

int WKLegioBattleSoldier::update()
{
    // Only restarts: with no current animation nothing happens, so `do_wait` has to be called once
    // to begin.
    if (curAnimate_ && curAnimate_->isDone()) do_wait();
    WKLegioBattleArmy* army = army_.get();
    if (!army) return 1;
    const int maxHp = army->getMaxHp();
    // Without a maximum there is no share lost: the soldier stands while the army has hp.
    if (maxHp <= 0) return army->getCurHp() > 0 ? 1 : 0;
    // The loss measured in soldiers. In an army of four with 500 of 1000 hp, lost is 0.5 * 4 = 2,
    // so turns 1 and 2 are hidden and 3 and 4 stay. At 0 hp it equals the full count and everyone
    // is hidden.
    const float lost = static_cast<float>(maxHp - static_cast<float>(army->getCurHp())) / static_cast<float>(maxHp) *
                       static_cast<float>(WKLegioBattleArmy::soldierCountOfType(army->getArmyType()));
    return static_cast<float>(reduceIndex_) <= lost ? 0 : 1;
}
