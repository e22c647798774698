#include "legionbattle/WKLegioBattleTeamXmlInfo.h"

#include "engine/base/Ref.h"

WKLegioBattleTeamXmlInfo* WKLegioBattleTeamXmlInfo::create()
{
    return engine::createAutoreleased<WKLegioBattleTeamXmlInfo>();
}

WKLegioBattleTeamXmlInfo::WKLegioBattleTeamXmlInfo() = default;

WKLegioBattleTeamXmlInfo::~WKLegioBattleTeamXmlInfo() = default;

bool WKLegioBattleTeamXmlInfo::init()
{
    return true;
}
