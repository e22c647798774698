// The real-time campaign view, as far as the city needs it: made for a campaign id and put on
// the main scene's top layer to resume a running campaign.
#pragma once

#include "engine/scene/Layer.h"

class WKCampaignBattleView : public engine::Layer {
public:
    // Null when the layer does not initialise.
    static WKCampaignBattleView* create(int campaignId);

    bool init(int campaignId);
    using engine::Layer::init;
    const char* getClassName() const override;

    // NOTE: the campaign's map, team poll and commands come with the campaign screens.
    int getCampaignId() const { return campaignId_; }

private:
    int campaignId_ = 0;
};
