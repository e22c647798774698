#include "resources/WKSilverBattleXmlInfo.h"

#include "resources/WKSilverBattleInspireInfo.h"
#include "resources/WKSilverBattleSelfInfo.h"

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

WKSilverBattleSelfInfo* WKSilverBattleXmlInfo::getSelfInfo() const
{
    return selfInfo_;
}

void WKSilverBattleXmlInfo::setSelfInfo(WKSilverBattleSelfInfo* info)
{
    selfInfo_ = info;
}

WKSilverBattleInspireInfo* WKSilverBattleXmlInfo::getInspireInfo() const
{
    return inspireInfo_;
}

void WKSilverBattleXmlInfo::setInspireInfo(WKSilverBattleInspireInfo* info)
{
    inspireInfo_ = info;
}
