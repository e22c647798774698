#include "legionbattle/WKLegioBattleXmlInfo.h"

#include "engine/base/Dictionary.h"
#include "core/WKPlayerBattleInfo.h"
#include "core/WKPlayerDataManager.h"

void WKLegioBattleXmlInfo::fetchDataFromXmlDict(engine::Dictionary* reply)
{
    if (!reply) return;
    auto* sceneEvent = dynamic_cast<engine::Dictionary*>(reply->objectForKey("sceneevent"));
    if (!sceneEvent) return;
    WKPlayerDataManager::sharedInstance()->setLegioBattleXmlInfo(create(sceneEvent));
}

WKLegioBattleXmlInfo* WKLegioBattleXmlInfo::create(engine::Dictionary* sceneEvent)
{
    return engine::createAutoreleased<WKLegioBattleXmlInfo>(sceneEvent);
}

WKLegioBattleXmlInfo::WKLegioBattleXmlInfo() = default;

WKLegioBattleXmlInfo::~WKLegioBattleXmlInfo() = default;

bool WKLegioBattleXmlInfo::init(engine::Dictionary* sceneEvent)
{
    if (!sceneEvent) return true;
    if (auto* values = dynamic_cast<engine::Dictionary*>(sceneEvent->objectForKey("playerbattleinfo"))) {
        setPlayerBattleInfo(WKPlayerBattleInfo::create(values));
    }
    return true;
}

WKPlayerBattleInfo* WKLegioBattleXmlInfo::getPlayerBattleInfo() const
{
    return playerBattleInfo_;
}

void WKLegioBattleXmlInfo::setPlayerBattleInfo(WKPlayerBattleInfo* snapshot)
{
    playerBattleInfo_ = snapshot;
}
