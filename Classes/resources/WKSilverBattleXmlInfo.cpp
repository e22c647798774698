#include "resources/WKSilverBattleXmlInfo.h"

#include "engine/base/Ref.h"

WKSilverBattleXmlInfo* WKSilverBattleXmlInfo::create()
{
    return engine::createAutoreleased<WKSilverBattleXmlInfo>();
}

WKSilverBattleXmlInfo::WKSilverBattleXmlInfo() = default;

WKSilverBattleXmlInfo::~WKSilverBattleXmlInfo() = default;

bool WKSilverBattleXmlInfo::init()
{
    return true;
}
