/*
 * Creates autoreleased pairs of nation and effect level; both start at 0, meaning no bonus, so
 * init has no work to do.
 */
#include "resources/WKSilverBattleNationEffectInfo.h"

#include "engine/base/Ref.h"

WKSilverBattleNationEffectInfo* WKSilverBattleNationEffectInfo::create()
{
    return engine::createAutoreleased<WKSilverBattleNationEffectInfo>();
}

WKSilverBattleNationEffectInfo::WKSilverBattleNationEffectInfo() = default;

WKSilverBattleNationEffectInfo::~WKSilverBattleNationEffectInfo() = default;

bool WKSilverBattleNationEffectInfo::init()
{
    return true;
}
