/*
 * Creates autoreleased decoy positions that start at row 0, column 0 until the setters place them;
 * init just succeeds.
 */
#include "resources/WKSilverBattleShadowInfo.h"

#include "engine/base/Ref.h"

WKSilverBattleShadowInfo* WKSilverBattleShadowInfo::create()
{
    return engine::createAutoreleased<WKSilverBattleShadowInfo>();
}

WKSilverBattleShadowInfo::WKSilverBattleShadowInfo() = default;

WKSilverBattleShadowInfo::~WKSilverBattleShadowInfo() = default;

bool WKSilverBattleShadowInfo::init()
{
    return true;
}
