// The stage campaign's map screen.
#include "campaign/WKNewCampaignMapView.h"

#include "engine/base/Dictionary.h"
#include "engine/runtime/Director.h"

WKNewCampaignMapView* WKNewCampaignMapView::create(engine::Dictionary* campaignDict)
{
    return engine::createAutoreleased<WKNewCampaignMapView>(campaignDict);
}

WKNewCampaignMapView::WKNewCampaignMapView() = default;
WKNewCampaignMapView::~WKNewCampaignMapView() = default;

const char* WKNewCampaignMapView::getClassName() const
{
    return "WKNewCampaignMapView";
}

bool WKNewCampaignMapView::init(engine::Dictionary* campaignDict)
{
    setCampaignDict(campaignDict);
    return WKBaseScene::init(engine::Director::getInstance()->getWinSize(), engine::Size(1000, 600));
}

engine::Dictionary* WKNewCampaignMapView::getCampaignDict() const { return campaignDict_; }
void WKNewCampaignMapView::setCampaignDict(engine::Dictionary* campaign) { campaignDict_ = campaign; }
