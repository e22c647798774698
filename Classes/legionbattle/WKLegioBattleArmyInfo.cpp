/*
 * Makes army records that start zeroed through the header's member initialisers, so `init` has
 * nothing to set.
 */
#include "legionbattle/WKLegioBattleArmyInfo.h"

WKLegioBattleArmyInfo* WKLegioBattleArmyInfo::create()
{
    return engine::createAutoreleased<WKLegioBattleArmyInfo>();
}

WKLegioBattleArmyInfo::WKLegioBattleArmyInfo() = default;

WKLegioBattleArmyInfo::~WKLegioBattleArmyInfo() = default;

bool WKLegioBattleArmyInfo::init()
{
    return true;
}
