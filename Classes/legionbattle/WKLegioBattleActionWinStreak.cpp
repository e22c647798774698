/*
 * Holds a withdrawal step, whose one value beyond the type code is the side.
 */
#include "legionbattle/WKLegioBattleActionWinStreak.h"

#include "engine/base/String.h"

WKLegioBattleActionWinStreak* WKLegioBattleActionWinStreak::create()
{
    auto* action = new WKLegioBattleActionWinStreak();
    action->init(Type::WinStreak);
    action->autorelease();
    // The caller gets no reference of its own and has to retain the action to keep it past the
    // current autorelease pool.
    return action;
}

WKLegioBattleActionWinStreak::WKLegioBattleActionWinStreak() = default;

WKLegioBattleActionWinStreak::~WKLegioBattleActionWinStreak() = default;

bool WKLegioBattleActionWinStreak::init(Type type)
{
    if (!WKLegioBattleAction::init(type)) return false;
    setSide(engine::String::create(""));
    return true;
}

engine::String* WKLegioBattleActionWinStreak::getSide() const
{
    return side_;
}

void WKLegioBattleActionWinStreak::setSide(engine::String* value)
{
    side_ = value;
}
