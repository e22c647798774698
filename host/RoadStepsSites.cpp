#include "host/Road.h"

#include "host/roadHelpers.h"

#include "hud/WKMainButtonsView.h"
#include "resources/WKMineHistoryPanel.h"
#include "resources/WKMinePanel.h"
#include "resources/WKBowlder.h"
#include "resources/WKBowlderInfoPanel.h"
#include "resources/WKBowlderScene.h"

#include <cstdio>

namespace host {

using namespace roadHelpers;

namespace {

// How many requests went to the route.
size_t sentCount(const HostTransport& transport, const char* route)
{
    size_t count = 0;
    for (const std::string& url : transport.urls()) {
        if (url.find(route) != std::string::npos) ++count;
    }
    return count;
}

template <typename Panel>
Panel* topPanel()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Array* panels = main && main->getPanelLayer() ? main->getPanelLayer()->getPanels() : nullptr;
    return panels && panels->count() ? dynamic_cast<Panel*>(panels->lastObject()) : nullptr;
}

WKBowlderInfoPanel* quarryPanel()
{
    return topPanel<WKBowlderInfoPanel>();
}

WKMinePanel* minePage()
{
    WKTabPanel* tabs = topPanel<WKTabPanel>();
    return tabs ? dynamic_cast<WKMinePanel*>(tabs->getContentView()) : nullptr;
}

// The replay control of the history's first row.
engine::Node* firstReportCell()
{
    WKMineHistoryPanel* history = topPanel<WKMineHistoryPanel>();
    auto* rows = history ? dynamic_cast<WKListContainer*>(history->getChildByName("attack", -1)) : nullptr;
    auto* cell = rows ? dynamic_cast<WKSubView*>(rows->getChildByIndex(0)) : nullptr;
    return cell ? dynamic_cast<engine::Node*>(cell->getControls()->objectForKey("reportCell")) : nullptr;
}

WKMilitaryView* militaryMenu()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    return main && main->getMainUIView() ? main->getMainUIView()->getMilitaryView() : nullptr;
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
         [this] {
             TarvoMainScene* main = TarvoMainScene::currentMainScene();
             WKMainButtonsView* menu = main && main->getMainUIView() ? main->getMainUIView()->getMainButtonsView() : nullptr;
             if (!menu || sentTo(transport_, "bowlderRes!getBowlderResInfo")) return;
             if (WKButton* button = menu->getBowlderButton()) {
                 tapMiddleOf(button);
                 return;
             }
             std::printf("the HUD's scene-switch menu holds no quarry button: the road calls its handler\n");
             menu->bowlderButtonAction(nullptr);
         },
         [this, settled] {
             auto* map = currentScene<WKBowlderScene>();
             return map && sentTo(transport_, "bowlderRes!getBowlderResInfo") && map->getNationBowlderButton()->isVisible() &&
                    settled();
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
        {"battle", 10, none, nothing, [] { return onScreen<WKSingleBattleView>() != nullptr && !quarryPanel(); }},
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
        // The HUD's military menu; its button 2 opens the resource tabs, the second tab the mines.
        {"military menu", 5, none,
         [] {
             TarvoMainScene* main = TarvoMainScene::currentMainScene();
             WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
             if (!hud) return;
             engine::Node* toggle = hud->getMilitaryButton();
             if (!toggle || !toggle->isVisible()) toggle = hud->getMilitaryButtonBg();
             tapMiddleOf(toggle);
         },
         [] {
             TarvoMainScene* main = TarvoMainScene::currentMainScene();
             WKMilitaryView* menu = militaryMenu();
             engine::Node* resources = menu ? menu->getChildByTag(2) : nullptr;
             return main->getMainUIView()->getMilitaryViewMark() == 1 && resources && resources->isVisible() &&
                    menu->getNumberOfRunningActions() == 0 && resources->getNumberOfRunningActions() == 0;
         }},
        {"resource tabs", 20, none,
         [] {
             WKMilitaryView* menu = militaryMenu();
             tapMiddleOf(menu ? menu->getChildByTag(2) : nullptr);
         },
         [settled] {
             WKTabPanel* tabs = topPanel<WKTabPanel>();
             return tabs && tabs->getNumberOfRunningActions() == 0 && settled();
         }},
        {"mine tab", 20, none,
         [] {
             WKTabPanel* tabs = topPanel<WKTabPanel>();
             engine::Array* buttons = tabs ? tabs->getTabButtons() : nullptr;
             if (buttons && buttons->count() > 1) tapMiddleOf(dynamic_cast<engine::Node*>(buttons->objectAtIndex(1)));
         },
         [settled] {
             WKMinePanel* page = minePage();
             return page && page->getRootDict() && page->getRootDict()->objectForKey("attack") && settled();
         }},
        {"mine history", 10, none,
         [] {
             if (WKMinePanel* page = minePage()) tapMiddleOf(page->controlByName("xiangqing", -1));
         },
         [] {
             WKMineHistoryPanel* history = topPanel<WKMineHistoryPanel>();
             return history && history->getNumberOfRunningActions() == 0 && firstReportCell();
         }},
        {"reportCell replay", 20, none, [] { tapMiddleOf(firstReportCell()); },
         [this] { return sentTo(transport_, "fight.action?id=4501") && onScreen<WKSingleBattleView>(); }},
    };
}

}  // namespace host
