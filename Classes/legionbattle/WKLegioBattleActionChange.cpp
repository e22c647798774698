/*
 * Holds one lane-change step; its position is stored without conversion.
 */
#include "legionbattle/WKLegioBattleActionChange.h"

#include "engine/base/String.h"

WKLegioBattleActionChange* WKLegioBattleActionChange::create()
{
    auto* action = new WKLegioBattleActionChange();
    action->init(Type::Change);
    action->autorelease();
    return action;
}

WKLegioBattleActionChange::WKLegioBattleActionChange() = default;

WKLegioBattleActionChange::~WKLegioBattleActionChange() = default;

bool WKLegioBattleActionChange::init(Type type)
{
    if (!WKLegioBattleAction::init(type)) return false;
    // Gives getSide a string object to return before the parser has set one. The Ref member keeps
    // it alive after its own autorelease.
    setSide(engine::String::create(""));
    return true;
}

engine::String* WKLegioBattleActionChange::getSide() const
{
    return side_;
}

void WKLegioBattleActionChange::setSide(engine::String* value)
{
    side_ = value;
}
