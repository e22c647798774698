/*
 * Holds the values of one report line; the three texts live in reference-holding fields that the
 * setters overwrite, and nothing is checked or converted on the way in.
 */
#include "legionbattle/WKLegioBattlePlayerInfo.h"

#include "engine/base/String.h"

WKLegioBattlePlayerInfo* WKLegioBattlePlayerInfo::create()
{
    return engine::createAutoreleased<WKLegioBattlePlayerInfo>();
}

WKLegioBattlePlayerInfo::WKLegioBattlePlayerInfo() = default;

WKLegioBattlePlayerInfo::~WKLegioBattlePlayerInfo() = default;

// The texts start as empty string objects, so a getter gives a usable object until a setter is
// handed null.
bool WKLegioBattlePlayerInfo::init()
{
    setType(engine::String::create(""));
    setName(engine::String::create(""));
    setOffice(engine::String::create(""));
    return true;
}

engine::String* WKLegioBattlePlayerInfo::getType() const
{
    return type_;
}

void WKLegioBattlePlayerInfo::setType(engine::String* value)
{
    type_ = value;
}

engine::String* WKLegioBattlePlayerInfo::getName() const
{
    return name_;
}

void WKLegioBattlePlayerInfo::setName(engine::String* value)
{
    name_ = value;
}

engine::String* WKLegioBattlePlayerInfo::getOffice() const
{
    return office_;
}

void WKLegioBattlePlayerInfo::setOffice(engine::String* value)
{
    office_ = value;
}
