#include "host/Road.h"

#include "host/roadHelpers.h"

#include <memory>

namespace host {

using namespace roadHelpers;

WKCityScene* shownCity();

std::vector<Road::Step> Road::mainRoadRest()
{
    auto none = [] { return static_cast<const char*>(nullptr); };
    auto nothing = [] {};
    auto cityFrames = std::make_shared<int>(0);
    return {
        // The player drags the map right to the houses, under no part of the HUD, taps one and,
        // in its panel, the upgrade: the server refuses it while the build queue cools, offers the
        // clearing for gold, and the player accepts.
        {"city dragged to the houses", 10, none, [] { dragAcross(150, 300, 350, 300); },
         [this] { return houseInReach(); }},
        {"house panel", 10, none, nothing, [this] { return housePanelOpen(); }},
        {"house upgraded for gold", 30, none,
         [this] {
             if (WKBuildingPanel* panel = housePanel_.get()) tapMiddleOf(panel->getChildByName("shengji", -1));
         },
         [this] { return houseUpgraded(); }},
        // The generals' formation tab: a general of the strip placed on an open position.
        {"formation page", 20, none, [this] { openFormationTab(); }, [this] { return formationPageReady(); }},
        {"formation general picked", 5, none,
         [this] { tapMiddleOf(stripTile(formationPage(formationTabs_.get()), "12")); },
         [this] {
             WKGroupItemList* strip = stripOf(formationPage(formationTabs_.get()));
             WKGroupItem* picked = strip ? strip->getSelectItem() : nullptr;
             return picked && picked->getItemInfo() &&
                    picked->getItemInfo()->valueForKey("generalid")->getString() == "12";
         }},
        {"formation entered", 5, none,
         [this] {
             WKFormationPage* page = formationPage(formationTabs_.get());
             tapMiddleOf(page ? page->getChildByTag(WKFormationPage::kEnterFormationTag) : nullptr);
         },
         [this] {
             WKFormationControl* board = boardOf(formationPage(formationTabs_.get()));
             return board && board->cellAt(2) && board->cellAt(2)->isCellHighlighted();
         }},
        {"formation saved", 20, none,
         [this] {
             WKFormationControl* board = boardOf(formationPage(formationTabs_.get()));
             tapMiddleOf(board ? board->cellAt(2) : nullptr);
         },
         [this] { return formationSaved(); }},
        // The player closes the formation tab, opens the HUD's military menu and taps its second
        // button, "征战": the war map of the player's current power comes with the server's
        // "battle" reply.
        {"war map", 30, none,
         [this] {
             if (WKTabPanel* tabs = formationTabs_.get()) tabs->close();
         },
         [this] { return warMapShown(); }},
        // A tap on army 77's marker opens its panel on the map.
        {"army panel", 10, none,
         [] {
             WKVWarMapScene* map = WKVWarMapScene::getCurInstance();
             if (map) tapMiddleOf(map->getArmyView(kReportArmyId));
         },
         [] {
             WKVWarMapScene* map = WKVWarMapScene::getCurInstance();
             WKVWarMapArmyPanel* panel = map ? map->getVArmyPanel() : nullptr;
             return panel && panel->getParent() == map && panel->getArmyID() == kReportArmyId;
         }},
        // Its "strategy" control opens the army's report list.
        {"battle report list", 30, none, [this] { openReportList(); }, [this] { return reportListReady(); }},
        // The player taps the replay control of the first report, then the battle's speed button
        // until it plays at speed 4.
        {"battle replay at speed 4", 30, none,
         [this] {
             if (WKBattleReportPanel* panel = reportPanel_.get()) tapMiddleOf(firstReplayControl(panel));
         },
         [this] { return replayAtSpeedFour(); }},
        {"result screen", 120, none, nothing,
         [] {
             WKSingleBattleResultView* result = onScreen<WKSingleBattleResultView>();
             engine::Node* back = result ? result->getChildByTag(WKSingleBattleResultView::kBackTag) : nullptr;
             return back && back->isVisible() && result->getNumberOfRunningActions() == 0;
         }},
        {"back", 10, none,
         [] {
             if (WKSingleBattleResultView* result = onScreen<WKSingleBattleResultView>()) {
                 tapMiddleOf(result->getChildByTag(WKSingleBattleResultView::kBackTag));
             }
         },
         [] { return !onScreen<WKSingleBattleView>() && !onScreen<WKSingleBattleResultView>() && hudShown(); }},
        // Back on the war map, the military menu's second button leads to the city.
        {"city again", 20, none, nothing, [this, cityFrames] { return cityShownByMenu(*cityFrames); }},
        // In the city, the player opens the HUD's military menu, its generals button (the tab
        // panel opens on the equipment page, its general chosen in its list), the weapon slot,
        // and equips the first fitting item for that general: the panel closes and the page
        // shows the weapon in its slot.
        {"military menu", 10, none, nothing,
         [cityFrames] {
             if (militaryGeneralsButton()) return true;
             // Tapped again once the menu has closed from the way back to the city.
             WKMainUIView* hud = TarvoMainScene::currentMainScene()->getMainUIView();
             if (hud && hud->getMilitaryViewMark() == 0 && ++*cityFrames >= 10) {
                 *cityFrames = 0;
                 tapMiddleOf(hud->getMilitaryButtonBg());
             }
             return false;
         }},
        {"equipment page", 20, none, [] { tapMiddleOf(militaryGeneralsButton()); },
         [this] { return equipmentPageReady(); }},
        {"change-equipment panel", 20, none,
         [this] {
             WKGeneralEquipPage* page = equipmentPage();
             auto* slots = page ? dynamic_cast<WKGeneralEquipPanel*>(page->controlByName("slots", -1)) : nullptr;
             tapMiddleOf(slots ? slots->getChildByIndex(0) : nullptr);
         },
         [this] { return changePanelReady(); }},
        {"equipped", 20, none,
         [] {
             WKGeneralHuanZhuangPanel* panel = onScreen<WKGeneralHuanZhuangPanel>();
             tapMiddleOf(panel && panel->getContentView() ? panel->getContentView()->controlByName("equip", -1)
                                                         : nullptr);
         },
         [this] { return weaponEquipped(); }},
    };
}

// The city's house (building 13) while it shows; null before.
WKBuilding* cityHouse(WKCityScene* city)
{
    engine::Dictionary* buildings = city ? city->getBuildingsDict() : nullptr;
    auto* house = buildings ? dynamic_cast<WKBuilding*>(buildings->objectForKey("13")) : nullptr;
    return house && house->isVisible() ? house : nullptr;
}

WKCityScene* shownCity()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    return main ? dynamic_cast<WKCityScene*>(main->getCurrentScene()) : nullptr;
}

bool Road::houseInReach()
{
    WKCityScene* city = shownCity();
    WKBuilding* house = cityHouse(city);
    engine::ScrollView* view = city ? city->getScaledContentView() : nullptr;
    if (!house || !view || !view->getContainer() || view->getContainer()->getNumberOfRunningActions() > 0) return false;
    const engine::Size size = house->getContentSize();
    const engine::Point middle = house->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    // What a finger there would touch: the city's map, not the HUD over it.
    return nodeHitAt(middle.x, middle.y) == view;
}

bool Road::housePanelOpen()
{
    if (WKBuildingPanel* panel = housePanel_.get()) return panel->getParent() && panel->getNumberOfRunningActions() == 0;
    WKBuilding* house = cityHouse(shownCity());
    if (!houseTapped_ && house && !alertLayerBusy()) {
        houseTapped_ = true;
        std::printf("the house tapped at game time %.2f s\n", gameTime_);
        tapMiddleOf(house);
    }
    if (houseTapped_) housePanel_ = onScreen<WKBuildingPanel>();
    return false;
}

bool Road::houseUpgraded()
{
    WKBuildingPanel* panel = housePanel_.get();
    if (!panel || !sentTo(transport_, "mainCity!fastC.action") || requestsOutstanding(transport_)) return false;
    auto* level = panel->getContentView() ? dynamic_cast<WKValueLabel*>(panel->getContentView()->getChildByTag(1)) : nullptr;
    return level && level->getString() == "Lv 4";
}

WKGeneralEquipPage* Road::equipmentPage()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Array* panels = main && main->getPanelLayer() ? main->getPanelLayer()->getPanels() : nullptr;
    if (!panels) return nullptr;
    for (engine::Object* entry : *panels) {
        if (auto* tabs = dynamic_cast<WKTabPanel*>(entry)) {
            if (auto* page = dynamic_cast<WKGeneralEquipPage*>(tabs->getContentView())) return page;
        }
    }
    return nullptr;
}

bool Road::equipmentPageReady()
{
    WKGeneralEquipPage* page = equipmentPage();
    auto* slots = page ? dynamic_cast<WKGeneralEquipPanel*>(page->controlByName("slots", -1)) : nullptr;
    return slots && page->getRootDict() && sentTo(transport_, "general!getGeneralEquip.action") &&
           !requestsOutstanding(transport_) && page->getParent()->getNumberOfRunningActions() == 0;
}

bool Road::changePanelReady()
{
    WKGeneralHuanZhuangPanel* panel = onScreen<WKGeneralHuanZhuangPanel>();
    return panel && sentTo(transport_, "equip!getAvailableEquipByType.action") && !requestsOutstanding(transport_) &&
           panel->getNumberOfRunningActions() == 0;
}

bool Road::weaponEquipped()
{
    if (!sentTo(transport_, "equip!changeEquip.action?storeId=601&generalId=11&") || requestsOutstanding(transport_))
        return false;
    if (onScreen<WKGeneralHuanZhuangPanel>()) return false;
    WKGeneralEquipPage* page = equipmentPage();
    auto* slots = page ? dynamic_cast<WKGeneralEquipPanel*>(page->controlByName("slots", -1)) : nullptr;
    auto* weapon = slots ? static_cast<WKGeneralEquipPosition*>(slots->getPosArray()->objectAtIndex(0)) : nullptr;
    return weapon && weapon->getEquipAvatar() && weapon->getDictValue();
}

void Road::openFormationTab()
{
    if (WKBuildingPanel* panel = housePanel_.get()) panel->close();
    WKTabPanel* tabs = WKTabPanel::create("general.wujiangbuzhen");
    if (!tabs) return;
    formationTabs_ = tabs;
    tabs->show();
}

bool Road::formationPageReady()
{
    WKTabPanel* tabs = formationTabs_.get();
    WKFormationPage* page = formationPage(tabs);
    WKFormationControl* board = boardOf(page);
    return board && stripTile(page, "12") && board->cellAt(4) && board->cellAt(4)->holdsGeneral() &&
           tabs->getNumberOfRunningActions() == 0 && !requestsOutstanding(transport_);
}

bool Road::formationSaved()
{
    WKFormationControl* board = boardOf(formationPage(formationTabs_.get()));
    if (!board || !sentTo(transport_, "general!saveFormation.action") || requestsOutstanding(transport_)) return false;
    WKFormationControlCell* cell = board->cellAt(2);
    return cell && cell->holdsGeneral() && cell->getItem()->getString() == "12" && !board->cellAt(4)->holdsGeneral();
}

void Road::openReportList()
{
    WKVWarMapScene* map = WKVWarMapScene::getCurInstance();
    WKVWarMapArmyPanel* army = map ? map->getVArmyPanel() : nullptr;
    if (!army || !army->getParent()) return;
    // A list that failed to come stays empty once its alert is answered: the player closes it
    // and opens it again.
    if (WKBattleReportPanel* empty = reportPanel_.get(); empty && empty->getParent()) {
        std::printf("the report list came empty: closed and opened again at game time %.2f s\n", gameTime_);
        empty->close();
    }
    tapMiddleOf(army->getChildByName("strategy", -1));
    reportPanel_ = onScreen<WKBattleReportPanel>();
}

bool Road::warMapShown()
{
    return warMapShownWhen([](WKVWarMapScene* map) {
        WKVWarMapArmyView* marker = map->getArmyView(kReportArmyId);
        return marker && marker->isVisible();
    });
}

bool Road::warMapShownWhen(const std::function<bool(WKVWarMapScene*)>& ready)
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    auto* map = main ? dynamic_cast<WKVWarMapScene*>(main->getCurrentScene()) : nullptr;
    if (map && ready(map) && !requestsOutstanding(transport_)) return true;
    if (map) return false;
    WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
    WKMilitaryView* menu = hud ? hud->getMilitaryView() : nullptr;
    if (!hud || ++framesSinceMenuTap_ < 10) return false;
    framesSinceMenuTap_ = 0;
    // The menu opens with a short animation; its buttons take taps once it stands open.
    engine::Array* buttons = menu ? menu->getButtonsArray() : nullptr;
    auto* fight = buttons && buttons->count() > 1 ? dynamic_cast<WKButton*>(buttons->objectAtIndex(1)) : nullptr;
    if (hud->getMilitaryViewMark() == 1 && fight && fight->isEnabled() && fight->isVisible()) {
        tapMiddleOf(fight);
    } else if (hud->getMilitaryViewMark() == 0) {
        tapMiddleOf(hud->getMilitaryButtonBg());
    }
    return false;
}

bool Road::cityShownByMenu(int& frames)
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (shownCity()) return visibleBuildingIn(shownCity()) && !requestsOutstanding(transport_);
    WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
    WKMilitaryView* menu = hud ? hud->getMilitaryView() : nullptr;
    if (!hud || ++frames < 10) return false;
    frames = 0;
    engine::Array* buttons = menu ? menu->getButtonsArray() : nullptr;
    auto* toCity = buttons && buttons->count() > 1 ? dynamic_cast<WKButton*>(buttons->objectAtIndex(1)) : nullptr;
    if (hud->getMilitaryViewMark() == 1 && hud->getIsActDone() && toCity && toCity->isEnabled() &&
        toCity->isVisible()) {
        tapMiddleOf(toCity);
    } else if (hud->getMilitaryViewMark() == 0) {
        tapMiddleOf(hud->getMilitaryButtonBg());
    }
    return false;
}

bool Road::reportListReady()
{
    WKBattleReportPanel* panel = reportPanel_.get();
    return panel && panel->getParent() && firstReplayControl(panel) && panel->getNumberOfRunningActions() == 0;
}

bool Road::replayAtSpeedFour()
{
    WKSingleBattleView* view = onScreen<WKSingleBattleView>();
    if (!view) return false;
    if (view->getSpeed() == 4) return true;
    engine::ControlButton* button = view->getSpeedBtn();
    // One tap per few frames: each tap moves the speed on by one.
    if (button && button->isVisible() && ++framesSinceSpeedTap_ >= 3) {
        framesSinceSpeedTap_ = 0;
        tapMiddleOf(button);
    }
    return false;
}

}  // namespace host
