/*
 * Holds the outcome of one duel, with the streak number kept as parsed.
 */
#include "legionbattle/WKLegioBattleActionWin.h"

#include "engine/base/String.h"

WKLegioBattleActionWin* WKLegioBattleActionWin::create()
{
    auto* action = new WKLegioBattleActionWin();
    action->init(Type::Win);
    action->autorelease();
    return action;
}

WKLegioBattleActionWin::WKLegioBattleActionWin() = default;

WKLegioBattleActionWin::~WKLegioBattleActionWin() = default;

bool WKLegioBattleActionWin::init(Type type)
{
    if (!WKLegioBattleAction::init(type)) return false;
    // The autoreleased empty string is retained by side_, so getSide has an object to return until
    // setSide replaces it.
    setSide(engine::String::create(""));
    return true;
}

engine::String* WKLegioBattleActionWin::getSide() const
{
    return side_;
}

void WKLegioBattleActionWin::setSide(engine::String* value)
{
    side_ = value;
}
