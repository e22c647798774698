#include "resources/WKSilverBattleInspireInfo.h"

#include "engine/base/Ref.h"

WKSilverBattleInspireInfo* WKSilverBattleInspireInfo::create()
{
    return engine::createAutoreleased<WKSilverBattleInspireInfo>();
}

WKSilverBattleInspireInfo::WKSilverBattleInspireInfo() = default;

WKSilverBattleInspireInfo::~WKSilverBattleInspireInfo() = default;

bool WKSilverBattleInspireInfo::init()
{
    return true;
}
