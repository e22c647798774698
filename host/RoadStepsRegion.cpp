// The world road past the region map: the next scope, another player's city and its panel, an
// attack refused while the war orders cool down, paid for and replayed, the map reloaded on
// leaving the fight, and the region map closed over the new world map.
#include "host/Road.h"

#include "host/roadHelpers.h"

#include "region/WKRegionCity.h"
#include "region/WKRegionCityPanel.h"

#include <string>

namespace host {

using namespace roadHelpers;

namespace {

WKRegionScene* regionMap()
{
    auto* world = currentScene<WKNewWorldScene>();
    return world ? dynamic_cast<WKRegionScene*>(world->getChildByTag(98)) : nullptr;
}

// The region map's close button: its button tagged 1 besides the previous-page button.
engine::Node* regionCloseButton(WKRegionScene* region)
{
    if (!region) return nullptr;
    for (engine::Node* child : region->getChildren()) {
        if (dynamic_cast<WKButton*>(child) && child->getTag() == 1 && child != region->getPreButton()) return child;
    }
    return nullptr;
}

// A shown slot holding another player's city; null while none is.
WKRegionCity* otherPlayersCity(WKRegionScene* region)
{
    engine::Dictionary* slots = region ? region->getCityDict() : nullptr;
    if (!slots) return nullptr;
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    const std::string own = player ? std::to_string(player->getPlayerid()) : std::string();
    for (const auto& item : *slots) {
        auto* city = dynamic_cast<WKRegionCity*>(item.getObject());
        engine::Dictionary* info = city ? city->getInfoDict() : nullptr;
        const std::string owner = info ? textOf(dynamic_cast<engine::String*>(info->objectForKey("playerid"))) : "";
        if (city && city->isVisible() && !owner.empty() && owner != own) return city;
    }
    return nullptr;
}

WKRegionCityPanel* cityPanel()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    return main ? findBelow<WKRegionCityPanel>(main->getPanelLayer()) : nullptr;
}

// The alert on the alert layer whose text is `text`, once it has zoomed in; null before.
engine::Node* alertSaying(const std::string& text)
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (!main || !main->getAlertLayer()) return nullptr;
    for (engine::Node* child : main->getAlertLayer()->getChildren()) {
        auto* alert = dynamic_cast<WKAlertPanel*>(child);
        if (alert && alertText(alert) == text && alert->getNumberOfRunningActions() == 0) return alert;
    }
    return nullptr;
}

}  // namespace

std::vector<Road::Step> Road::regionSteps()
{
    auto none = [] { return static_cast<const char*>(nullptr); };
    auto nothing = [] {};
    auto settled = [this] { return !requestsOutstanding(transport_) && !alertLayerBusy(); };
    return {
        // The map opened on scope 2 of 3; the next-page button shows scope 3 and its lone city.
        {"next scope", 20, none,
         [] {
             if (WKRegionScene* region = regionMap()) tapMiddleOf(region->getNextButton());
         },
         [this, settled] {
             WKRegionScene* region = regionMap();
             return region && region->getScopeId() == 3 && sentTo(transport_, "area!getAllCity.action?areaId=7&scopeId=3") &&
                    settled() && otherPlayersCity(region);
         }},
        // The player taps another player's city: the owner's record opens the city panel.
        {"region city panel", 20, none,
         [] { tapMiddleOf(otherPlayersCity(regionMap())); },
         [settled] {
             WKRegionCityPanel* panel = cityPanel();
             return panel && panel->isVisible() && panel->getNumberOfRunningActions() == 0 && settled();
         }},
        // The attack is refused while the war orders cool down; the stand-in quotes its price.
        {"cooldown price", 20, none,
         [] {
             if (WKRegionCityPanel* panel = cityPanel()) tapMiddleOf(panel->getChildByName("gongji", -1));
         },
         [this] {
             return sentTo(transport_, "battle!cdRecover.action") &&
                    alertSaying("征战时间还未冷却，您是否要花费30金币继续？");
         }},
        // The road accepts (the alert's button, tapped as every alert's is); once paid, the
        // attack goes again and its fight plays to the result screen.
        {"attack replay", 60, none, nothing,
         [this] {
             WKSingleBattleResultView* result = onScreen<WKSingleBattleResultView>();
             engine::Node* back = result ? result->getChildByTag(WKSingleBattleResultView::kBackTag) : nullptr;
             return sentTo(transport_, "battle!cdRecoverConfirm.action") && back && back->isVisible() &&
                    result->getNumberOfRunningActions() == 0 && !cityPanel();
         }},
        // The result's back leaves the fight; the region map asks for its scope again.
        {"region map reloaded", 20, none,
         [this] {
             reloadsBefore_ = sentCount(transport_, "area!getAllCity.action?areaId=7&scopeId=3");
             if (WKSingleBattleResultView* result = onScreen<WKSingleBattleResultView>())
                 tapMiddleOf(result->getChildByTag(WKSingleBattleResultView::kBackTag));
         },
         [this, settled] {
             return !onScreen<WKSingleBattleView>() && regionMap() &&
                    sentCount(transport_, "area!getAllCity.action?areaId=7&scopeId=3") > reloadsBefore_ && settled() &&
                    otherPlayersCity(regionMap());
         }},
        {"region map closed", 10, none,
         [] { tapMiddleOf(regionCloseButton(regionMap())); },
         [settled] { return !regionMap() && newWorldDrawn() && settled(); }},
    };
}

}  // namespace host
