/*
 * Fills one waiting-team member from a parsed dictionary, key by key, on top of an empty member.
 * `init` gives the three texts empty strings first, so their getters do not return null on a fresh
 * member. Each text is held through a counted reference, and setting a new one lets go of the old.
 */
#include "legionbattle/WKLegioBattleWaitTeamInfo.h"

#include "core/mapValues.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

WKLegioBattleWaitTeamInfo* WKLegioBattleWaitTeamInfo::create()
{
    return engine::createAutoreleased<WKLegioBattleWaitTeamInfo>();
}

WKLegioBattleWaitTeamInfo* WKLegioBattleWaitTeamInfo::create(engine::Dictionary* values)
{
    // `init` has no failing path, so the new member is used without a null test.
    WKLegioBattleWaitTeamInfo* member = create();
    member->setPlayername(engine::String::create(mapText(values, "playername")));
    member->setPlayerid(mapInt(values, "playerid"));
    member->setPlayerlevel(mapInt(values, "playerlevel"));
    member->setFlag(engine::String::create(mapText(values, "flag")));
    member->setRole(engine::String::create(mapText(values, "role")));
    member->setAttlv(mapInt(values, "attlv"));
    member->setDeflv(mapInt(values, "deflv"));
    member->setMakemode(mapInt(values, "makemode"));
    return member;
}

WKLegioBattleWaitTeamInfo::WKLegioBattleWaitTeamInfo() = default;

WKLegioBattleWaitTeamInfo::~WKLegioBattleWaitTeamInfo() = default;

bool WKLegioBattleWaitTeamInfo::init()
{
    setPlayername(engine::String::create(""));
    setFlag(engine::String::create(""));
    setRole(engine::String::create(""));
    return true;
}

engine::String* WKLegioBattleWaitTeamInfo::getPlayername() const
{
    return playername_;
}

// Null is stored as it is, and the getter then returns null instead of an empty string.
void WKLegioBattleWaitTeamInfo::setPlayername(engine::String* value)
{
    playername_ = value;
}

engine::String* WKLegioBattleWaitTeamInfo::getFlag() const
{
    return flag_;
}

void WKLegioBattleWaitTeamInfo::setFlag(engine::String* value)
{
    flag_ = value;
}

engine::String* WKLegioBattleWaitTeamInfo::getRole() const
{
    return role_;
}

void WKLegioBattleWaitTeamInfo::setRole(engine::String* value)
{
    role_ = value;
}
