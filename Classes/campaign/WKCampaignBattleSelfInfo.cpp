#include "campaign/WKCampaignBattleSelfInfo.h"

#include "engine/base/Ref.h"

WKCampaignBattleSelfInfo* WKCampaignBattleSelfInfo::create()
{
    return engine::createAutoreleased<WKCampaignBattleSelfInfo>();
}

WKCampaignBattleSelfInfo::WKCampaignBattleSelfInfo() = default;

WKCampaignBattleSelfInfo::~WKCampaignBattleSelfInfo() = default;

bool WKCampaignBattleSelfInfo::init()
{
    return true;
}
