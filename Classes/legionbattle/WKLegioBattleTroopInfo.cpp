/*
 * Keeps one troop's report data as reference-counted engine objects: a setter stores its argument
 * in a `Ref` member and a getter lends the raw pointer back. `create` hands out an object with
 * empty texts and an empty army list, so readers meet a null only after a setter was given one.
 */
#include "legionbattle/WKLegioBattleTroopInfo.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"

WKLegioBattleTroopInfo* WKLegioBattleTroopInfo::create()
{
    return engine::createAutoreleased<WKLegioBattleTroopInfo>();
}

WKLegioBattleTroopInfo::WKLegioBattleTroopInfo() = default;

WKLegioBattleTroopInfo::~WKLegioBattleTroopInfo() = default;

// The troop's number is not set here and keeps its initial 0, below the first valid number, 1.
bool WKLegioBattleTroopInfo::init()
{
    setType(engine::String::create(""));
    setArmyName(engine::String::create(""));
    setFlagName(engine::String::create(""));
    setPic(engine::String::create(""));
    setSoldiers(engine::Array::create());
    return true;
}

engine::String* WKLegioBattleTroopInfo::getType() const
{
    return type_;
}

void WKLegioBattleTroopInfo::setType(engine::String* value)
{
    // The previous text loses this object's reference here, so a pointer taken earlier from the
    // getter must not be relied on.
    type_ = value;
}

engine::String* WKLegioBattleTroopInfo::getArmyName() const
{
    return armyName_;
}

void WKLegioBattleTroopInfo::setArmyName(engine::String* value)
{
    armyName_ = value;
}

engine::String* WKLegioBattleTroopInfo::getFlagName() const
{
    return flagName_;
}

void WKLegioBattleTroopInfo::setFlagName(engine::String* value)
{
    flagName_ = value;
}

engine::String* WKLegioBattleTroopInfo::getPic() const
{
    return pic_;
}

void WKLegioBattleTroopInfo::setPic(engine::String* value)
{
    pic_ = value;
}

engine::Array* WKLegioBattleTroopInfo::getSoldiers() const
{
    return soldiers_;
}

void WKLegioBattleTroopInfo::setSoldiers(engine::Array* value)
{
    soldiers_ = value;
}
