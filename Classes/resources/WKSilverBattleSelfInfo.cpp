#include "resources/WKSilverBattleSelfInfo.h"

#include "engine/base/Ref.h"

WKSilverBattleSelfInfo* WKSilverBattleSelfInfo::create()
{
    return engine::createAutoreleased<WKSilverBattleSelfInfo>();
}

WKSilverBattleSelfInfo::WKSilverBattleSelfInfo() = default;

WKSilverBattleSelfInfo::~WKSilverBattleSelfInfo() = default;

bool WKSilverBattleSelfInfo::init()
{
    return true;
}
