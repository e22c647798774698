#include "campaign/WKCampaignBattleXmlInfo.h"

#include "engine/base/String.h"
#include "campaign/WKCampaignBattleSelfInfo.h"
#include "core/WKPlayerBattleInfo.h"

WKCampaignBattleXmlInfo* WKCampaignBattleXmlInfo::create()
{
    return engine::createAutoreleased<WKCampaignBattleXmlInfo>();
}

WKCampaignBattleXmlInfo::WKCampaignBattleXmlInfo() = default;

WKCampaignBattleXmlInfo::~WKCampaignBattleXmlInfo() = default;

bool WKCampaignBattleXmlInfo::init()
{
    return true;
}

WKPlayerBattleInfo* WKCampaignBattleXmlInfo::getPlayerBattleInfo() const
{
    return playerBattleInfo_;
}

void WKCampaignBattleXmlInfo::setPlayerBattleInfo(WKPlayerBattleInfo* snapshot)
{
    playerBattleInfo_ = snapshot;
}

engine::String* WKCampaignBattleXmlInfo::getCampaignresult() const
{
    return campaignresult_;
}

void WKCampaignBattleXmlInfo::setCampaignresult(engine::String* result)
{
    campaignresult_ = result;
}

WKCampaignBattleSelfInfo* WKCampaignBattleXmlInfo::getSelfInfo() const
{
    return selfInfo_;
}

void WKCampaignBattleXmlInfo::setSelfInfo(WKCampaignBattleSelfInfo* info)
{
    selfInfo_ = info;
}
