/*
 * Holds one attack step and converts its position to lane coordinates.
 */
#include "legionbattle/WKLegioBattleActionAttack.h"

#include "engine/base/String.h"

#include <cmath>

WKLegioBattleActionAttack* WKLegioBattleActionAttack::create()
{
    auto* action = new WKLegioBattleActionAttack();
    action->init(Type::Attack);
    action->autorelease();
    return action;
}

WKLegioBattleActionAttack::WKLegioBattleActionAttack() = default;

WKLegioBattleActionAttack::~WKLegioBattleActionAttack() = default;

bool WKLegioBattleActionAttack::init(Type type)
{
    if (!WKLegioBattleAction::init(type)) return false;
    setAttType(engine::String::create(""));
    return true;
}

engine::String* WKLegioBattleActionAttack::getAttType() const
{
    return attType_;
}

void WKLegioBattleActionAttack::setAttType(engine::String* value)
{
    attType_ = value;
}

// 100 stays 100 and distances from it go through a square root: 101 gives 110, 104 gives 120, 96
// gives 80. Both ends are fixed points, 0 and 200, and the final limits catch input beyond them:
// 300 comes to 241 and is cut to 200.
int WKLegioBattleActionAttack::tranMove(int move)
{
    double m = move;
    if (m > 100) m = std::trunc(100 + 10 * std::sqrt(m - 100));
    if (m <= 99) m = std::trunc(100 - 10 * std::sqrt(100 - m));
    if (m <= 0) m = 0;
    if (m > 200) m = 200;
    return static_cast<int>(m);
}
