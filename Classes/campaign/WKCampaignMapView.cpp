/*
 * Shows a campaign's picture as a layer of the same size and turns each touch into a call on the
 * battle view, with the point converted to the map's own coordinates. The view is held weakly, so
 * touches after its end are still claimed but go nowhere.
 */
#include "campaign/WKCampaignMapView.h"

#include "campaign/WKCampaignBattleView.h"

#include "engine/runtime/Touch.h"
#include "engine/scene/Sprite.h"

#include <string>

WKCampaignMapView* WKCampaignMapView::create(int campaignId)
{
    return engine::createAutoreleased<WKCampaignMapView>(campaignId);
}

WKCampaignMapView::WKCampaignMapView() = default;
WKCampaignMapView::~WKCampaignMapView() = default;

bool WKCampaignMapView::init(int campaignId)
{
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setSwallowsTouches(true);
    engine::Sprite* picture =
        engine::Sprite::create("battle/campaignbattle/zhanyi" + std::to_string(campaignId) + ".jpg");
    // Keeps its default value when the picture cannot be loaded; the map then still initialises,
    // just without a child.
    engine::Size size;
    if (picture) {
        // Anchored at the bottom-left corner, the picture covers the layer exactly, so map
        // coordinates are also picture coordinates counted from the bottom.
        picture->setAnchorPoint(engine::Point(0, 0));
        size = picture->getContentSize();
    }
    if (!initWithColor(engine::Color4B(255, 0, 0, 128), size.width, size.height)) return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    if (picture) addChild(picture);
    return true;
}

const char* WKCampaignMapView::getClassName() const
{
    return "WKCampaignMapView";
}

void WKCampaignMapView::setBattleView(WKCampaignBattleView* view)
{
    battleView_ = view;
}

WKCampaignBattleView* WKCampaignMapView::getBattleView() const
{
    return static_cast<WKCampaignBattleView*>(battleView_.get());
}

bool WKCampaignMapView::ccTouchBegan(engine::Touch* touch, engine::Event*)
{
    if (WKCampaignBattleView* view = getBattleView()) {
        // Held: the tap may end the view, and with it this map.
        engine::Ref<engine::Node> keep(this);
        view->touchProcess(convertToNodeSpace(touch->getLocation()));
    }
    return true;
}
