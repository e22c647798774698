#include "warmap/WkWarMapArmyInfo.h"

#include "engine/base/Ref.h"

WkWarMapArmyInfo* WkWarMapArmyInfo::create()
{
    return engine::createAutoreleased<WkWarMapArmyInfo>();
}
