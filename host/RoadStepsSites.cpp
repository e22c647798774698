#include "host/Road.h"

#include "host/roadHelpers.h"

#include "hud/WKMainButtonsView.h"
#include "resources/WKBowlder.h"
#include "resources/WKBowlderInfoPanel.h"
#include "resources/WKBowlderScene.h"

#include <cstdio>

namespace host {

using namespace roadHelpers;

namespace {

WKBowlderInfoPanel* quarryPanel()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Array* panels = main && main->getPanelLayer() ? main->getPanelLayer()->getPanels() : nullptr;
    return panels && panels->count() ? dynamic_cast<WKBowlderInfoPanel*>(panels->lastObject()) : nullptr;
}

// The quarry the second area lists for another player.
WKBowlder* playersQuarry()
{
    auto* map = currentScene<WKBowlderScene>();
    WKBowlder* quarry = map ? map->getBowlder("4") : nullptr;
    return quarry && quarry->getInfoDict() && quarry->getInfoDict()->objectForKey("playerid") ? quarry : nullptr;
}

}  // namespace

std::vector<Road::Step> Road::sitesSteps()
{
    auto none = [] { return static_cast<const char*>(nullptr); };
    auto nothing = [] {};
    auto settled = [this] { return !requestsOutstanding(transport_) && !alertLayerBusy(); };
    return {
        // The HUD's quarry button shows the quarry map on its first area. The HUD's scene-switch
        // menu is given no buttons, so the road calls the quarry button's handler, as a tap would.
        {"quarry map", 20, none,
         [] {
             TarvoMainScene* main = TarvoMainScene::currentMainScene();
             WKMainButtonsView* menu = main && main->getMainUIView() ? main->getMainUIView()->getMainButtonsView() : nullptr;
             if (!menu) return;
             // A quarry map whose list failed to come offers no reload: the player goes back to
             // the city and opens the map again.
             if (currentScene<WKBowlderScene>()) {
                 std::printf("the quarry map came without its list: the road goes back to the city by the HUD's city "
                             "handler and opens the map again\n");
                 menu->cityButtonAction(nullptr);
             }
             if (WKButton* button = menu->getBowlderButton()) {
                 tapMiddleOf(button);
                 return;
             }
             std::printf("the HUD's scene-switch menu holds no quarry button: the road calls its handler\n");
             menu->bowlderButtonAction(nullptr);
         },
         [this, settled] {
             auto* map = currentScene<WKBowlderScene>();
             // The first area's list shows its national quarry's holder.
             return map && sentTo(transport_, "bowlderRes!getBowlderResInfo") && map->getNationBowlderButton()->isVisible() &&
                    map->getNationBowlderPic()->isVisible() && settled();
         }},
        {"next area", 20, none,
         [] {
             if (auto* map = currentScene<WKBowlderScene>()) tapMiddleOf(map->getnextButton());
         },
         [settled] {
             auto* map = currentScene<WKBowlderScene>();
             return map && map->getPageLabel()->getString() == "第2号区域" && playersQuarry() && settled();
         }},
        {"quarry panel", 10, none, [] { tapMiddleOf(playersQuarry()); },
         [] {
             WKBowlderInfoPanel* panel = quarryPanel();
             return panel && panel->getNumberOfRunningActions() == 0;
         }},
        // The plunder asks first; the road answers every alert with its accept button.
        {"lueduo confirmed", 10, none,
         [] {
             if (WKBowlderInfoPanel* panel = quarryPanel()) tapMiddleOf(panel->getChildByName("lueduo", -1));
         },
         [this] { return sentTo(transport_, "bowlderRes!attackBowlderRes"); }},
        {"refused for the order cooldown", 10, none, nothing, [this] { return sentTo(transport_, "battle!cdRecover.action"); }},
        {"price accepted", 10, none, nothing, [this] { return sentTo(transport_, "battle!cdRecoverConfirm"); }},
        {"attack again", 10, none, nothing,
         [this] { return sentCount(transport_, "bowlderRes!attackBowlderRes") >= 2; }},
        // The fight's view opens with its field and bars; its troops stand on it from its first round.
        {"battle", 10, none, nothing,
         [] {
             WKSingleBattleView* battle = onScreen<WKSingleBattleView>();
             return battle && battleTroopsDrawn(battle) && !quarryPanel();
         }},
        {"result screen", 240, none, nothing,
         [] {
             WKSingleBattleResultView* result = onScreen<WKSingleBattleResultView>();
             engine::Node* back = result ? result->getChildByTag(WKSingleBattleResultView::kBackTag) : nullptr;
             return back && back->isVisible() && result->getNumberOfRunningActions() == 0;
         }},
        // Back on the quarry map, which asks for its area again.
        {"map reloaded", 20, none,
         [] {
             if (WKSingleBattleResultView* result = onScreen<WKSingleBattleResultView>())
                 tapMiddleOf(result->getChildByTag(WKSingleBattleResultView::kBackTag));
         },
         [this, settled] {
             return !onScreen<WKSingleBattleView>() && currentScene<WKBowlderScene>() &&
                    sentCount(transport_, "bowlderRes!getBowlderResInfo") >= 3 && settled();
         }},
    };
}

}  // namespace host
