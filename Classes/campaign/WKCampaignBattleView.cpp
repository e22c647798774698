// The campaign view for a campaign id.
#include "campaign/WKCampaignBattleView.h"

#include "engine/base/Ref.h"

WKCampaignBattleView* WKCampaignBattleView::create(int campaignId)
{
    return engine::createAutoreleased<WKCampaignBattleView>(campaignId);
}

bool WKCampaignBattleView::init(int campaignId)
{
    if (!engine::Layer::init()) return false;
    campaignId_ = campaignId;
    return true;
}

const char* WKCampaignBattleView::getClassName() const
{
    return "WKCampaignBattleView";
}
