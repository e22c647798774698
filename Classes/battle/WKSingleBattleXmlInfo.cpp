#include "battle/WKSingleBattleXmlInfo.h"

#include "engine/base/Dictionary.h"
#include "core/WKPlayerBattleInfo.h"

WKSingleBattleXmlInfo* WKSingleBattleXmlInfo::create(engine::Dictionary* reply)
{
    return engine::createAutoreleased<WKSingleBattleXmlInfo>(reply);
}

WKSingleBattleXmlInfo::WKSingleBattleXmlInfo() = default;

WKSingleBattleXmlInfo::~WKSingleBattleXmlInfo() = default;

bool WKSingleBattleXmlInfo::init(engine::Dictionary* reply)
{
    if (!reply) return false;
    if (auto* values = dynamic_cast<engine::Dictionary*>(reply->objectForKey("playerbattleinfo"))) {
        setPlayerBattleInfo(WKPlayerBattleInfo::create(values));
    }
    return true;
}

WKPlayerBattleInfo* WKSingleBattleXmlInfo::getPlayerBattleInfo() const
{
    return playerBattleInfo_;
}

void WKSingleBattleXmlInfo::setPlayerBattleInfo(WKPlayerBattleInfo* snapshot)
{
    playerBattleInfo_ = snapshot;
}
