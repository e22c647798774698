/*
 * Turns one power entry of a map reply into a record: createFrom fills the empty record of create
 * through its setters, so a null dictionary yields power 0 without a name.
 */
#include "warmap/WKWarMapPowerInfo.h"

#include "core/keyPaths.h"

#include "engine/base/Dictionary.h"

WKWarMapPowerInfo* WKWarMapPowerInfo::create()
{
    return engine::createAutoreleased<WKWarMapPowerInfo>();
}

WKWarMapPowerInfo* WKWarMapPowerInfo::createFrom(engine::Dictionary* power)
{
    WKWarMapPowerInfo* info = create();
    if (!info || !power) return info;
    info->setPowerId(integerForKey(power, "powerid"));
    info->setPowerName(power->valueForKey("powername"));
    info->setAttackAble(integerForKey(power, "attackable"));
    return info;
}
