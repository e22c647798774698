#include "legionbattle/WKLegioBattleTeamXmlInfo.h"

#include "legionbattle/WKLegioBattleResstatedtoInfo.h"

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

WKLegioBattleResstatedtoInfo* WKLegioBattleTeamXmlInfo::getResstatedto() const
{
    return resstatedto_;
}

void WKLegioBattleTeamXmlInfo::setResstatedto(WKLegioBattleResstatedtoInfo* info)
{
    resstatedto_ = info;
}
