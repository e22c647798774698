/*
 * Makes army records that the caller must retain to keep.
 */
#include "warmap/WkWarMapArmyInfo.h"

WkWarMapArmyInfo* WkWarMapArmyInfo::create()
{
    return engine::createAutoreleased<WkWarMapArmyInfo>();
}
