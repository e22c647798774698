/*
 * Creates autoreleased cell records whose coordinates start at 0 from the field initialisers,
 * which leaves init nothing to set up.
 */
#include "resources/WKSilverBattleBuffInfo.h"

#include "engine/base/Ref.h"

WKSilverBattleBuffInfo* WKSilverBattleBuffInfo::create()
{
    return engine::createAutoreleased<WKSilverBattleBuffInfo>();
}

WKSilverBattleBuffInfo::WKSilverBattleBuffInfo() = default;

WKSilverBattleBuffInfo::~WKSilverBattleBuffInfo() = default;

bool WKSilverBattleBuffInfo::init()
{
    return true;
}
