// The campaign's battle picture: the map node the battle view places everything on, handing
// every touch on it to the battle view.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"

class WKCampaignBattleView;

class WKCampaignMapView : public engine::LayerColor {
public:
    // The picture "battle/campaignbattle/zhanyi<id>.jpg" of the campaign; null when the map does
    // not initialise.
    static WKCampaignMapView* create(int campaignId);

    WKCampaignMapView();
    ~WKCampaignMapView() override;
    bool init(int campaignId);
    using engine::LayerColor::init;
    const char* getClassName() const override;

    // Not retained: a view that is gone gets no more touches.
    void setBattleView(WKCampaignBattleView* view);
    WKCampaignBattleView* getBattleView() const;

    // Passes the point, in the map's own coordinates, to the battle view; claims every touch.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    engine::WeakRef<engine::Object> battleView_;
};
