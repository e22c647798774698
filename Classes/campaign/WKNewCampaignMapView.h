// The stage campaign's map screen, opened over the current scene for one campaign. So far it
// only keeps the campaign it was opened for.
#pragma once

#include "core/app/WKBaseScene.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
}

class WKNewCampaignMapView : public WKBaseScene {
public:
    // The map of the campaign (its "id", "name" and "already_start"); null when the scene does
    // not initialise.
    static WKNewCampaignMapView* create(engine::Dictionary* campaignDict);

    WKNewCampaignMapView();
    ~WKNewCampaignMapView() override;
    const char* getClassName() const override;

    // The window-sized scene over the 1000 x 600 map, keeping the campaign.
    using WKBaseScene::init;
    bool init(engine::Dictionary* campaignDict);

    virtual engine::Dictionary* getCampaignDict() const;
    virtual void setCampaignDict(engine::Dictionary* campaign);

private:
    engine::Ref<engine::Dictionary> campaignDict_;
};
