/*
 * A plain record of one grid block, with its army kept in an owning reference. Constructor and
 * destructor are defined here, where the army's full type is known; the header only declares its
 * name.
 */
#include "campaign/WKCampaignBattleBlockInfo.h"

#include "campaign/WKCampaignBattleSoliderInfo.h"

WKCampaignBattleBlockInfo* WKCampaignBattleBlockInfo::create()
{
    return engine::createAutoreleased<WKCampaignBattleBlockInfo>();
}

WKCampaignBattleBlockInfo::WKCampaignBattleBlockInfo() = default;
WKCampaignBattleBlockInfo::~WKCampaignBattleBlockInfo() = default;

bool WKCampaignBattleBlockInfo::init()
{
    return true;
}

WKCampaignBattleSoliderInfo* WKCampaignBattleBlockInfo::getSolider() const { return solider_; }
void WKCampaignBattleBlockInfo::setSolider(WKCampaignBattleSoliderInfo* solider) { solider_ = solider; }

bool WKCampaignBattleBlockInfo::hasNamedArmy() const
{
    // The null test comes first, so an empty block answers false.
    return solider_ && !solider_->nameText().empty();
}
