/*
 * Turns a keyed server element into a typed state object and holds its texts. The filling create()
 * first builds an empty state through the plain create(), then copies one key after another
 * through the map helpers and the setters. The copies do not depend on each other, so their order
 * is free. Only the cooldown is adjusted on the way; the other numbers are stored as the helpers
 * return them.
 */
#include "legionbattle/WKLegioBattleResstatedtoInfo.h"

#include "core/mapValues.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <limits>

WKLegioBattleResstatedtoInfo* WKLegioBattleResstatedtoInfo::create()
{
    return engine::createAutoreleased<WKLegioBattleResstatedtoInfo>();
}

// A new field needs its own line here as well as a member and accessors, or it keeps its empty
// default however often the server sends it.
WKLegioBattleResstatedtoInfo* WKLegioBattleResstatedtoInfo::create(engine::Dictionary* values)
{
    WKLegioBattleResstatedtoInfo* info = create();
    info->setResname(engine::String::create(mapText(values, "resname")));
    info->setTime(mapInt(values, "time"));
    info->setAttnum(mapInt(values, "attnum"));
    info->setAttmaxnum(mapInt(values, "attmaxnum"));
    info->setAttacker(engine::String::create(mapText(values, "attacker")));
    info->setDefnum(mapInt(values, "defnum"));
    info->setDefmaxnum(mapInt(values, "defmaxnum"));
    info->setDefender(engine::String::create(mapText(values, "defender")));
    info->setForces(mapInt(values, "forces"));
    // Kept as a double because the value goes back to the server: a float holds only about seven
    // significant digits and would change a long number.
    info->setTimestamp(mapFraction(values, "timestamp"));
    // Held within float's range: a server number may not fit.
    const double cooldown = mapFraction(values, "inspirecd");
    // Converting a double beyond float's range is undefined in C++, so the clamp comes before the
    // cast: 1e39 becomes about 3.4e38, and -1e39 the negative of that, while 30000 passes
    // unchanged.
    const double limit = std::numeric_limits<float>::max();
    info->setInspirecd(static_cast<float>(cooldown > limit ? limit : cooldown < -limit ? -limit : cooldown));
    info->setCdflag(mapInt(values, "cdflag"));
    info->setDisgoldinspire(engine::String::create(mapText(values, "disgoldinspire")));
    info->setDeflv(mapInt(values, "deflv"));
    info->setAttlv(mapInt(values, "attlv"));
    info->setAbility(engine::String::create(mapText(values, "ability")));
    info->setGold(mapInt(values, "gold"));
    info->setJungong(mapInt(values, "jungong"));
    info->setTeamtype(mapInt(values, "teamtype"));
    return info;
}

WKLegioBattleResstatedtoInfo::WKLegioBattleResstatedtoInfo() = default;

WKLegioBattleResstatedtoInfo::~WKLegioBattleResstatedtoInfo() = default;

// Gives the five texts empty objects, so a state made without a server element can be read without
// null checks on them.
bool WKLegioBattleResstatedtoInfo::init()
{
    setResname(engine::String::create(""));
    setAttacker(engine::String::create(""));
    setDefender(engine::String::create(""));
    setDisgoldinspire(engine::String::create(""));
    setAbility(engine::String::create(""));
    return true;
}

engine::String* WKLegioBattleResstatedtoInfo::getResname() const
{
    return resname_;
}

void WKLegioBattleResstatedtoInfo::setResname(engine::String* value)
{
    resname_ = value;
}

engine::String* WKLegioBattleResstatedtoInfo::getAttacker() const
{
    return attacker_;
}

void WKLegioBattleResstatedtoInfo::setAttacker(engine::String* value)
{
    attacker_ = value;
}

engine::String* WKLegioBattleResstatedtoInfo::getDefender() const
{
    return defender_;
}

void WKLegioBattleResstatedtoInfo::setDefender(engine::String* value)
{
    defender_ = value;
}

engine::String* WKLegioBattleResstatedtoInfo::getDisgoldinspire() const
{
    return disgoldinspire_;
}

void WKLegioBattleResstatedtoInfo::setDisgoldinspire(engine::String* value)
{
    disgoldinspire_ = value;
}

engine::String* WKLegioBattleResstatedtoInfo::getAbility() const
{
    return ability_;
}

void WKLegioBattleResstatedtoInfo::setAbility(engine::String* value)
{
    ability_ = value;
}
