/*
 * Holds one step of a troop entering its lane, filled in by WKLegioBattleAction::create.
 */
#include "legionbattle/WKLegioBattleActionEnter.h"

#include "engine/base/String.h"

WKLegioBattleActionEnter* WKLegioBattleActionEnter::create()
{
    auto* action = new WKLegioBattleActionEnter();
    action->init(Type::Enter);
    action->autorelease();
    return action;
}

WKLegioBattleActionEnter::WKLegioBattleActionEnter() = default;

WKLegioBattleActionEnter::~WKLegioBattleActionEnter() = default;

bool WKLegioBattleActionEnter::init(Type type)
{
    if (!WKLegioBattleAction::init(type)) return false;
    // Set only after the base init succeeds, so a new action already has a side object, though an
    // empty one.
    setSide(engine::String::create(""));
    return true;
}

engine::String* WKLegioBattleActionEnter::getSide() const
{
    return side_;
}

void WKLegioBattleActionEnter::setSide(engine::String* value)
{
    side_ = value;
}
