#include "host/Road.h"

#include "host/HostPlatform.h"
#include "host/HostTransport.h"

#include "battle/WKBattleReportPanel.h"
#include "campaign/WKCampaignBattleBlockInfo.h"
#include "campaign/WKCampaignBattleResult.h"
#include "campaign/WKCampaignBattleView.h"
#include "campaign/WKCampaignBlock.h"
#include "campaign/WKCampaignMapView.h"
#include "campaign/WKCampaignTeamPanel.h"
#include "campaign/WKNewCampaignBigResult.h"
#include "campaign/WKNewCampaignFormationPanel.h"
#include "campaign/WKNewCampaignMapView.h"
#include "framework/WKInfoPanelPage.h"
#include "widgets/WKBattleTimerLabel.h"
#include "engine/ui/ScrollView.h"
#include "battle/WKSingleBattleResultView.h"
#include "battle/WKSingleBattleView.h"
#include "city/WKBuilding.h"
#include "city/WKBuildingPanel.h"
#include "city/WKCityScene.h"
#include "core/app/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKStaticDataManager.h"
#include "core/XmlParser.h"
#include "core/keyPaths.h"
#include "framework/WKSubView.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKTabPanel.h"
#include "generals/WKFormationControl.h"
#include "generals/WKFormationControlCell.h"
#include "generals/WKFormationPage.h"
#include "generals/WKGroupItem.h"
#include "generals/WKGroupItemList.h"
#include "widgets/WKValueLabel.h"
#include "engine/ui/ScrollView.h"
#include "widgets/WKLabel.h"
#include "widgets/WKListContainer.h"
#include "engine/base/Dictionary.h"
#include "engine/ui/ControlButton.h"
#include "hud/WKMainUIView.h"
#include "hud/WKMilitaryView.h"
#include "items/WKGeneralEquipPage.h"
#include "items/WKGeneralEquipPanel.h"
#include "items/WKGeneralHuanZhuangPanel.h"
#include "warmap/WKVWarMapArmyPanel.h"
#include "warmap/WKVWarMapArmyView.h"
#include "warmap/WKVWarMapScene.h"
#include "core/app/WKPanelLayer.h"
#include "core/app/WKTimeoutPanel.h"
#include "engine/scene/LabelTTF.h"
#include "prompts/WKAlertPanel.h"
#include "core/WKWebServiceClient.h"
#include "engine/base/Array.h"
#include "framework/WKButton.h"
#include "engine/base/String.h"
#include "engine/render/renderScene.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/GLView.h"
#include "engine/scene/Node.h"
#include "login/WKSeverListCell.h"
#include "login/WKSplashView.h"
#include "login/WKStartFilmView.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "tutorial/WKGuideCommand.h"
#include "tutorial/WKGuideManager.h"
#include "tutorial/WKGuideView.h"
#include "widgets/WKEffectButton.h"

#include <chrono>
#include "engine/runtime/Touch.h"
#include <cstdlib>
#include <cstdio>
#include <thread>

namespace host {

namespace {

// The first node of the class in the main scene, depth first: the login screens move between
// the top and the panel layers.
template <typename T>
T* findBelow(engine::Node* node)
{
    if (!node) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (engine::Node* child : node->getChildren()) {
        if (T* found = findBelow<T>(child)) return found;
    }
    return nullptr;
}

template <typename T>
T* onScreen()
{
    return findBelow<T>(TarvoMainScene::currentMainScene());
}

// The generals button of the military menu while the menu stands open; null before.
engine::Node* militaryGeneralsButton()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
    WKMilitaryView* menu = hud ? hud->getMilitaryView() : nullptr;
    // The menu stands open once its buttons have flown in: the generals button is the fifth.
    if (!menu || hud->getMilitaryViewMark() != 1 || !hud->getIsActDone() || !menu->getItemEnable()) return nullptr;
    engine::Array* buttons = menu->getButtonsArray();
    return buttons && buttons->count() > 4 ? dynamic_cast<engine::Node*>(buttons->objectAtIndex(4)) : nullptr;
}

// The first button among the node's children: the splash's start button.
WKButton* childButton(engine::Node* node)
{
    for (engine::Node* child : node->getChildren()) {
        if (auto* button = dynamic_cast<WKButton*>(child)) return button;
    }
    return nullptr;
}

// True while something lies over the main scene's four layers, as the platform's start picture
// does for its first seconds; a player waits for it to go before tapping.
bool screenCovered()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (!main) return false;
    for (engine::Node* child : main->getChildren()) {
        const bool layer = child == main->getUILayer() || child == main->getPanelLayer() ||
                           child == main->getTopLayer() || child == main->getAlertLayer();
        if (!layer && child->isVisible()) return true;
    }
    return false;
}

// Requests the game has sent and not yet been answered, whether still queued in the HTTP client
// or already on the wire.
bool requestsOutstanding(const HostTransport& transport)
{
    if (transport.inFlight() > 0) return true;
    engine::Array* pending = WKWebServiceClient::sharedInstance()->getRequests();
    return pending && pending->count() > 0;
}

// The text of an alert: its first label that says something.
std::string alertText(engine::Node* alert)
{
    for (engine::Node* child : alert->getChildren()) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) {
            if (!label->getString().empty()) return label->getString();
        }
    }
    return std::string();
}

WKFormationPage* formationPage(WKTabPanel* tabs)
{
    return tabs ? dynamic_cast<WKFormationPage*>(tabs->getContentView()) : nullptr;
}

WKGroupItemList* stripOf(WKFormationPage* page)
{
    return page ? dynamic_cast<WKGroupItemList*>(page->controlByName("generallist1", -1)) : nullptr;
}

WKFormationControl* boardOf(WKFormationPage* page)
{
    return page ? dynamic_cast<WKFormationControl*>(page->controlByName("detail", -1)) : nullptr;
}

// The strip's tile of a general; null while there is none.
WKGroupItem* stripTile(WKFormationPage* page, const std::string& generalId)
{
    WKGroupItemList* strip = stripOf(page);
    engine::Array* tiles = strip ? strip->getItemArray() : nullptr;
    for (unsigned i = 0; tiles && i < tiles->count(); ++i) {
        auto* tile = dynamic_cast<WKGroupItem*>(tiles->objectAtIndex(i));
        engine::Dictionary* info = tile ? tile->getItemInfo() : nullptr;
        if (info && info->valueForKey("generalid")->getString() == generalId) return tile;
    }
    return nullptr;
}

bool sentTo(const HostTransport& transport, const char* route)
{
    for (const std::string& url : transport.urls()) {
        if (url.find(route) != std::string::npos) return true;
    }
    return false;
}

// The replay control of the first report listed, nation by nation; null while none is.
engine::Node* firstReplayControl(WKBattleReportPanel* panel)
{
    for (const char* nation : {"wei", "shu", "wu"}) {
        auto* list = dynamic_cast<WKListContainer*>(panel->getChildByName(nation, -1));
        auto* row = list ? dynamic_cast<WKSubView*>(list->getChildByIndex(0)) : nullptr;
        engine::Dictionary* controls = row ? row->getControls() : nullptr;
        auto* control = controls ? dynamic_cast<engine::Node*>(controls->objectForKey("fight")) : nullptr;
        if (control && control->isVisible()) return control;
    }
    return nullptr;
}

// The newest network trouble panel or alert on the alert layer, which the player must answer
// before anything else; null for none.
engine::Node* panelToAnswer()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Node* panel = nullptr;
    if (!main || !main->getAlertLayer()) return nullptr;
    for (engine::Node* child : main->getAlertLayer()->getChildren()) {
        if (dynamic_cast<WKTimeoutPanel*>(child) || dynamic_cast<WKAlertPanel*>(child)) panel = child;
    }
    return panel;
}

bool alertLayerBusy()
{
    return panelToAnswer() != nullptr;
}

// The HUD stands on the main scene and shows.
bool hudShown()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
    return hud && hud->isVisible() && hud->getParent();
}

// The recommended server cell of the start screen once it names a server and lies inside the
// window; null before.
WKSeverListCell* recommendedServerCell(WKStartFilmView* start, bool& outside)
{
    outside = false;
    WKSeverListCell* cell = start ? start->getRecomandSever() : nullptr;
    // Until the server list has come the cell names no server.
    if (!cell || !cell->isVisible() || !cell->getSeverUrl() || cell->getSeverUrl()->getString().empty()) {
        return nullptr;
    }
    // A player can only tap what lies inside the window.
    const engine::Size size = cell->getContentSize();
    const engine::Point middle = cell->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (middle.x < 0 || middle.y < 0 || middle.x > window.width || middle.y > window.height) {
        outside = true;
        return nullptr;
    }
    return cell;
}

// True once a building of the city is shown (the city reply shows the ones the player has).
bool visibleBuildingIn(engine::Node* node)
{
    if (auto* building = dynamic_cast<WKBuilding*>(node)) return building->isVisible();
    for (engine::Node* child : node->getChildren()) {
        if (visibleBuildingIn(child)) return true;
    }
    return false;
}

// The visible button of the campaign result layer that is not the triple chest's: open, then
// back; null without one.
engine::Node* resultButton(WKCampaignBattleResult* result)
{
    if (!result) return nullptr;
    engine::Node* found = nullptr;
    for (engine::Node* child : result->getChildren()) {
        auto* button = dynamic_cast<engine::ControlButton*>(child);
        if (button && button->isVisible() && button->isEnabled() && button != result->getthirdBtn()) found = button;
    }
    return found;
}

std::string textOf(engine::String* text)
{
    return text ? text->getString() : std::string();
}

WKGuideManager* guide()
{
    return WKGuideManager::sharedInstance();
}

// The tip bubble the waiting step is marked on, or null.
WKGuideView* markedBubble()
{
    WKGuideView* bubble = guide()->hasPlayTipNode();
    return bubble && bubble->getParent() && guide()->isGuideRun() ? bubble : nullptr;
}

// The bubble has typed its whole text: its continue arrow shows.
bool bubbleComplete(WKGuideView* bubble)
{
    engine::Node* arrow = bubble ? bubble->getChildByTag(WKGuideView::kArrowTag) : nullptr;
    return arrow && arrow->isVisible();
}

engine::Node* packGuideButton()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
    return hud ? hud->getPackGuideBtn() : nullptr;
}

// The first city building the waiting step is marked on, or null.
WKBuilding* markedBuilding(engine::Node* node)
{
    if (!node) return nullptr;
    if (auto* building = dynamic_cast<WKBuilding*>(node)) {
        if (guide()->isHitGuideNode(building)) return building;
    }
    for (engine::Node* child : node->getChildren()) {
        if (WKBuilding* found = markedBuilding(child)) return found;
    }
    return nullptr;
}

// The upgrade control of the open building panel once the waiting step is marked on it.
engine::Node* markedUpgradeControl()
{
    if (!onScreen<WKBuildingPanel>()) return nullptr;
    engine::Node* upgrade = guide()->getControlByName("shengji", -1);
    return upgrade && guide()->isHitGuideNode(upgrade) ? upgrade : nullptr;
}

// A script line as written: its commands joined by "|".
std::string lineText(engine::Array* line)
{
    std::string text;
    if (!line) return text;
    for (unsigned i = 0; i < line->count(); ++i) {
        if (i > 0) text += "|";
        auto* command = dynamic_cast<WKGuideCommand*>(line->objectAtIndex(i));
        if (!command || !command->getFunc()) continue;
        text += command->getFunc()->getString() + "(";
        engine::Array* args = command->getArgs();
        for (unsigned k = 0; args && k < args->count(); ++k) {
            auto* arg = dynamic_cast<engine::String*>(args->objectAtIndex(k));
            text += (k > 0 ? "," : "") + (arg ? arg->getString() : std::string());
        }
        text += ")";
    }
    return text;
}

}  // namespace

void tapAt(float x, float y)
{
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view) return;
    int id = 0;
    // The window counts from the top-left corner.
    float windowY = view->getFrameSize().height - y;
    view->handleTouchesBegin(1, &id, &x, &windowY);
    view->handleTouchesEnd(1, &id, &x, &windowY);
}

void tapMiddleOf(engine::Node* node)
{
    if (!node) return;
    const engine::Size size = node->getContentSize();
    const engine::Point middle = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    tapAt(middle.x, middle.y);
}

// One finger down at (x0, y0), moved to (x1, y1) in ten steps and lifted there.
void dragAcross(float x0, float y0, float x1, float y1)
{
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view) return;
    int id = 1;
    const float height = view->getFrameSize().height;
    float x = x0;
    float y = height - y0;
    view->handleTouchesBegin(1, &id, &x, &y);
    for (int step = 1; step <= 10; ++step) {
        x = x0 + (x1 - x0) * step / 10;
        y = height - (y0 + (y1 - y0) * step / 10);
        view->handleTouchesMove(1, &id, &x, &y);
    }
    view->handleTouchesEnd(1, &id, &x, &y);
}

// The node the game's touch dispatch would hand a finger at (x, y) of the window.
engine::Node* nodeHitAt(float x, float y)
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (!main) return nullptr;
    engine::Touch probe;
    probe.setTouchInfo(0, engine::Point(x, y), engine::Point(x, y));
    probe.setPhase(engine::Touch::kPhaseBegan);
    return main->hitTest(&probe, nullptr);
}

Road::Road(HostTransport& transport, HostPlatform& platform, std::string snapshotDir)
    : transport_(transport), platform_(platform), snapshotDir_(std::move(snapshotDir))
{
}

std::vector<Road::Step> Road::steps()
{
    auto none = [] { return static_cast<const char*>(nullptr); };
    auto nothing = [] {};
    std::vector<Step> road = {
        {"splash", 5, none, nothing,
         [] {
             WKSplashView* splash = onScreen<WKSplashView>();
             return splash && childButton(splash) && !screenCovered();
         }},
        // The player taps the splash's start button; the platform shows its login and the
        // account logs in.
        {"platform login", 5, none,
         [this] {
             if (WKSplashView* splash = onScreen<WKSplashView>()) {
                 tappedSplash_ = splash;
                 tapMiddleOf(childButton(splash));
             }
         },
         [] {
             engine::String* uid = WKThirdPartyUtilityManager::sharedInstance()->getPlayerLoginID();
             return uid && !uid->getString().empty() && !onScreen<WKSplashView>();
         }},
        {"start screen", 5, none, nothing,
         [] {
             WKStartFilmView* start = onScreen<WKStartFilmView>();
             return start && start->isStartBtnEnabled();
         }},
        // The start screen offers the recommended server as a cell of its own; the player taps it.
        {"recommended server", 10,
         [] {
             WKStartFilmView* start = onScreen<WKStartFilmView>();
             return start && start->getChildren().empty() ? "the start screen has no server list yet" : nullptr;
         },
         nothing,
         [this] {
             // The tap counts once the game took the server: it registers the account there.
             if (loginPlayed_) return sentTo(transport_, "register_jw.php");
             WKStartFilmView* start = onScreen<WKStartFilmView>();
             bool outside = false;
             WKSeverListCell* cell = recommendedServerCell(start, outside);
             if (outside && !toldOutside_) {
                 std::printf("the recommended server lies outside the window\n");
                 toldOutside_ = true;
             }
             if (!cell) return false;
             tappedStart_ = start;
             loginPlayed_ = true;
             tapMiddleOf(cell);
             return false;
         }},
        {"handshake", 60, none, nothing,
         [this] { return sentTo(transport_, "root/start.action") && sentTo(transport_, "getPlayerInfoByUserId"); }},
        {"main screen", 60, none, nothing, [] { return hudShown(); }},
        {"main screen values", 5, none, nothing, [this] { return hudShowsExpectedPlayer(); }},
        // A player with a nation enters the game in the city; its buildings show once the
        // server's city reply has come.
        {"city", 10, none, nothing,
         [] {
             TarvoMainScene* main = TarvoMainScene::currentMainScene();
             auto* city = main ? dynamic_cast<WKCityScene*>(main->getCurrentScene()) : nullptr;
             return city && findBelow<WKBuilding>(city) && visibleBuildingIn(city);
         }},
    };
    if (newPlayer_) {
        for (Step& step : newPlayerSteps()) road.push_back(std::move(step));
    } else if (campaign_) {
        for (Step& step : campaignSteps()) road.push_back(std::move(step));
    } else {
        for (Step& step : mainRoadRest()) road.push_back(std::move(step));
    }
    // The campaign's replies change the record (forces, prestige), so only the other roads hold it.
    if (!expectedPlayer_.name.empty() && !campaign_) {
        road.push_back({"player record intact", 1, none, nothing, [this] { return recordHoldsExpectedPlayer(); }});
    }
    if (expectedTroublePanels_ > 0) {
        road.push_back({"network trouble answered", 30, none, nothing,
                        [this] { return troublePanelsAnswered_ + alertsAnswered_ >= expectedTroublePanels_; }});
    }
    return road;
}

std::vector<Road::Step> Road::mainRoadRest()
{
    auto none = [] { return static_cast<const char*>(nullptr); };
    auto nothing = [] {};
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
        // Back in the city, the player opens the HUD's military menu, its generals button (the
        // tab panel opens on the equipment page), the weapon slot, and equips the first fitting
        // item: the panel closes and the page shows the weapon in its slot.
        {"military menu", 10, none,
         [] {
             WKMainUIView* hud = TarvoMainScene::currentMainScene()->getMainUIView();
             tapMiddleOf(hud ? hud->getMilitaryButtonBg() : nullptr);
         },
         [] { return militaryGeneralsButton() != nullptr; }},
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

void Road::tapCampaignBlock(int x, int y)
{
    WKCampaignBattleView* view = onScreen<WKCampaignBattleView>();
    WKCampaignMapView* map = view ? view->getContentView() : nullptr;
    if (!map) return;
    // The middle of the block's tap area on the map (the picture counts y downwards).
    const engine::Point origin = WKStaticDataManager::sharedInstance()->getCampaignPos(kCampaignId);
    const float h = map->getContentSize().height;
    const engine::Point local(origin.x + (x + y) * 50 + 50, h - (origin.y + (y - x) * 25) - 25);
    const engine::Point world = map->convertToWorldSpace(local);
    tapAt(world.x, world.y);
}

std::vector<Road::Step> Road::campaignSteps()
{
    auto none = [] { return static_cast<const char*>(nullptr); };
    auto nothing = [] {};
    auto ownAt = [](int x, int y) {
        WKCampaignBattleView* view = onScreen<WKCampaignBattleView>();
        WKCampaignBlock* own = view ? view->getSelfBlock() : nullptr;
        WKCampaignBattleBlockInfo* info = own ? own->getBlockInfo() : nullptr;
        return info && info->getX() == x && info->getY() == y && own->getDir() == 0 &&
               own->getNumberOfRunningActions() == 0;
    };
    auto stageMap = [] {
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        return main ? findBelow<WKNewCampaignMapView>(main->getPanelLayer()) : nullptr;
    };
    auto stageBlock = [stageMap](int tag) -> engine::Node* {
        WKNewCampaignMapView* map = stageMap();
        engine::ScrollView* content = map ? map->getScaledContentView() : nullptr;
        return content ? content->getContainer()->getChildByTag(tag) : nullptr;
    };
    auto formation = [] {
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        return main ? findBelow<WKNewCampaignFormationPanel>(main->getPanelLayer()) : nullptr;
    };
    return {
        // The war maps, whose campaign button opens a campaign's team room, are not in the game
        // yet: the road opens the room as that button does.
        {"team room", 30, none,
         [this] {
             std::printf("the war map is not in the game yet: campaign %d's team room opens as its campaign "
                         "button opens it\n", kCampaignId);
             if (WKCampaignTeamPanel* room = WKCampaignTeamPanel::create(kCampaignId)) {
                 room_ = room;
                 room->show();
             }
         },
         [this] {
             auto* room = dynamic_cast<WKCampaignTeamPanel*>(room_.get());
             WKInfoPanelPage* page = room ? room->getContentView() : nullptr;
             engine::Dictionary* shown = page ? page->getRootDict() : nullptr;
             return shown && shown->objectForKey("leader") && room->getNumberOfRunningActions() == 0 &&
                    !requestsOutstanding(transport_);
         }},
        // The creator taps the start control; the battle view waits for the server's start.
        {"campaign waiting", 10, none,
         [this] {
             auto* room = dynamic_cast<WKCampaignTeamPanel*>(room_.get());
             if (room && room->getContentView()) tapMiddleOf(room->getContentView()->controlByName("start", -1));
         },
         [] {
             WKCampaignBattleView* view = onScreen<WKCampaignBattleView>();
             return view && view->getStartTimer() && view->getStartTimer()->getParent() && !onScreen<WKCampaignTeamPanel>();
         }},
        {"campaign map", 30, none, nothing,
         [] {
             WKCampaignBattleView* view = onScreen<WKCampaignBattleView>();
             // The camera has come to the player's army.
             return view && view->getSelfBlock() && view->getArrowArray() && view->getArrowArray()->count() > 0 &&
                    view->getScaledContentView()->getContainer()->getNumberOfRunningActions() == 0;
         }},
        // A free neighbour: the army walks there.
        {"army moved", 10, none, [this] { tapCampaignBlock(1, 0); },
         [this, ownAt] { return sentTo(transport_, "campaign!move.action") && ownAt(1, 0); }},
        // An enemy neighbour: the attack is replayed; its result screen's back returns to the map.
        {"attack replay", 60, none, [this] { tapCampaignBlock(2, 0); },
         [] {
             WKSingleBattleResultView* result = onScreen<WKSingleBattleResultView>();
             engine::Node* back = result ? result->getChildByTag(WKSingleBattleResultView::kBackTag) : nullptr;
             if (!back || !back->isVisible() || result->getNumberOfRunningActions() != 0) return false;
             tapMiddleOf(back);
             return true;
         }},
        {"campaign result", 30, none, nothing,
         [] {
             WKCampaignBattleView* view = onScreen<WKCampaignBattleView>();
             return view && view->isEnded() && findBelow<WKCampaignBattleResult>(view) && !onScreen<WKSingleBattleView>();
         }},
        {"chests opened", 10, none,
         [] {
             // The open button: the result layer's button besides the triple chest's.
             tapMiddleOf(resultButton(onScreen<WKCampaignBattleResult>()));
         },
         [this] { return sentTo(transport_, "campaign!openBx.action") && !requestsOutstanding(transport_); }},
        {"city again", 10, none,
         [] {
             // Once opened, the back button has taken the open button's place.
             tapMiddleOf(resultButton(onScreen<WKCampaignBattleResult>()));
         },
         [] {
             TarvoMainScene* main = TarvoMainScene::currentMainScene();
             return !onScreen<WKCampaignBattleView>() && main && dynamic_cast<WKCityScene*>(main->getCurrentScene()) &&
                    hudShown();
         }},
        // The stage campaign opens as a war map's stage button opens it.
        {"stage map", 30, none,
         [] {
             std::printf("the war map is not in the game yet: stage campaign 1 opens as its button opens it\n");
             engine::Dictionary* campaign = engine::Dictionary::create();
             campaign->setObject(engine::String::create("1"), "id");
             campaign->setObject(engine::String::create("黄巾之乱"), "name");
             campaign->setObject(engine::String::create("0"), "already_start");
             if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showNewWarMap(campaign);
         },
         [this, stageBlock, stageMap] {
             WKNewCampaignMapView* map = stageMap();
             return stageBlock(WKNewCampaignMapView::kEnemyBlockTag) && !requestsOutstanding(transport_) &&
                    map->getScaledContentView()->getNumberOfRunningActions() == 0 &&
                    map->getScaledContentView()->getContainer()->getNumberOfRunningActions() == 0;
         }},
        {"formation panel", 10, none, [stageBlock] { tapMiddleOf(stageBlock(WKNewCampaignMapView::kEnemyBlockTag)); },
         [this, formation] {
             WKNewCampaignFormationPanel* panel = formation();
             return panel && panel->isVisible() && panel->getNumberOfRunningActions() == 0 && !requestsOutstanding(transport_);
         }},
        // The battle button; the replay's back after the won battle closes the panel with the
        // stage reward floating up.
        {"stage won", 60, none,
         [formation] {
             if (WKNewCampaignFormationPanel* panel = formation())
                 tapMiddleOf(panel->getContentView()->getChildByTag(WKNewCampaignFormationPanel::kBattleTag));
         },
         [formation] {
             WKSingleBattleResultView* result = onScreen<WKSingleBattleResultView>();
             engine::Node* back = result ? result->getChildByTag(WKSingleBattleResultView::kBackTag) : nullptr;
             if (back && back->isVisible() && result->getNumberOfRunningActions() == 0) tapMiddleOf(back);
             return !onScreen<WKSingleBattleView>() && !formation();
         }},
        // The beaten campaign's result panel: the claim empties the panel layer, the map with it.
        {"stage reward", 30, none, nothing,
         [this, stageMap] {
             TarvoMainScene* main = TarvoMainScene::currentMainScene();
             WKNewCampaignBigResult* result = main ? findBelow<WKNewCampaignBigResult>(main->getPanelLayer()) : nullptr;
             if (result && result->getNumberOfRunningActions() == 0 && !sentTo(transport_, "getCampaignNewReward"))
                 tapMiddleOf(result->getContentView()->getChildByTag(WKNewCampaignBigResult::kClaimTag));
             return sentTo(transport_, "getCampaignNewReward") && !stageMap() && !requestsOutstanding(transport_);
         }},
    };
}

std::vector<Road::Step> Road::newPlayerSteps()
{
    auto none = [] { return static_cast<const char*>(nullptr); };
    auto nothing = [] {};
    return {
        // The city's reply raises the player to level 21, which runs the script "level_21": its
        // adviser bubble types its words.
        {"level-up script", 30, none, nothing, [] { return markedBubble() != nullptr; }},
        // A tap completes the words, the next ends the step; the script then shows the pack-guide
        // button and marks it.
        {"pack guide marked", 30, none, nothing,
         [this] {
             engine::Node* pack = packGuideButton();
             if (pack && pack->isVisible() && guide()->isHitGuideNode(pack)) return true;
             WKGuideView* bubble = markedBubble();
             if (!bubble || ++framesSinceBubbleTap_ < 10) return false;
             framesSinceBubbleTap_ = 0;
             const bool complete = bubbleComplete(bubble);
             ++bubbleTaps_;
             std::printf("bubble tap %d: %s\n", bubbleTaps_, complete ? "ends the step" : "completes the words");
             tapMiddleOf(bubble);
             return false;
         }},
        // A tap beside the mark is swallowed; the tap on the button runs "packGuide1", which
        // marks a building of the city.
        {"building marked", 30, none,
         [this] {
             engine::Node* pack = packGuideButton();
             tapAt(40, 40);
             besideTapSwallowed_ = pack && guide()->isHitGuideNode(pack) && guide()->isGuideRun() &&
                                   !onScreen<WKBuildingPanel>();
             std::printf("a tap beside the marked button %s\n", besideTapSwallowed_ ? "was swallowed" : "got through");
             tapMiddleOf(pack);
         },
         [this] {
             TarvoMainScene* main = TarvoMainScene::currentMainScene();
             return besideTapSwallowed_ && main && markedBuilding(main->getCurrentScene());
         }},
        // The player taps the building: its panel opens, and once it stands the script marks the
        // panel's upgrade control.
        {"upgrade marked", 30, none,
         [] {
             TarvoMainScene* main = TarvoMainScene::currentMainScene();
             tapMiddleOf(main ? markedBuilding(main->getCurrentScene()) : nullptr);
         },
         [] {
             engine::Node* upgrade = markedUpgradeControl();
             return upgrade && onScreen<WKBuildingPanel>() &&
                    onScreen<WKBuildingPanel>()->getNumberOfRunningActions() == 0;
         }},
        // The road taps the upgrade control; the last line has run, nothing stays marked.
        {"script done", 10, none, [] { tapMiddleOf(markedUpgradeControl()); },
         [] {
             engine::String* current = guide()->getCurFunc();
             return !guide()->isGuideRun() && guide()->getCurGuideNodes()->count() == 0 &&
                    (!current || current->getString().empty());
         }},
    };
}

void Road::printGuideLine()
{
    engine::Array* lines = guide()->getCommandList();
    const int index = guide()->getCurLineIndex();
    if (!lines || (lines == printedScript_ && index == printedLine_)) return;
    printedScript_ = lines;
    printedLine_ = index;
    if (index < 0 || static_cast<unsigned>(index) >= lines->count()) return;
    const std::string text = lineText(dynamic_cast<engine::Array*>(lines->objectAtIndex(static_cast<unsigned>(index))));
    std::printf("script line %d: %s\n", index + 1, text.c_str());
    std::fflush(stdout);
}

ExpectedPlayer ExpectedPlayer::fromReply(const std::string& path)
{
    ExpectedPlayer expected;
    engine::Dictionary* reply = dictFromXml(path.c_str());
    if (!reply) return expected;
    expected.name = textOf(valueForKeyPath(reply, "player.playername"));
    expected.id = std::atoi(textOf(valueForKeyPath(reply, "player.playerid")).c_str());
    expected.level = std::atoi(textOf(valueForKeyPath(reply, "player.playerlevel")).c_str());
    expected.copper = std::atoi(textOf(valueForKeyPath(reply, "player.copper")).c_str());
    return expected;
}

bool Road::hudShowsExpectedPlayer()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
    WKLabel* name = hud ? hud->getNameLabel() : nullptr;
    if (!name || name->getString().empty()) return false;
    if (expectedPlayer_.name.empty()) return true;
    if (name->getString() == expectedPlayer_.name) return true;
    if (!toldHudName_) {
        std::printf("the HUD names \"%s\", the server's player is \"%s\"\n", name->getString().c_str(),
                    expectedPlayer_.name.c_str());
        toldHudName_ = true;
    }
    return false;
}

bool Road::recordHoldsExpectedPlayer()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    if (!player) return false;
    const std::string name = textOf(player->getPlayername());
    const bool same = name == expectedPlayer_.name && player->getPlayerid() == expectedPlayer_.id &&
                      player->getPlayerlevel() == expectedPlayer_.level &&
                      player->getCopper() == expectedPlayer_.copper;
    if (!same && !toldRecord_) {
        std::printf("the player record holds \"%s\" id %d level %d copper %d; the server's player is \"%s\" "
                    "id %d level %d copper %d\n",
                    name.c_str(), player->getPlayerid(), player->getPlayerlevel(), player->getCopper(),
                    expectedPlayer_.name.c_str(), expectedPlayer_.id, expectedPlayer_.level, expectedPlayer_.copper);
        toldRecord_ = true;
    }
    return same;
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
    if (!sentTo(transport_, "equip!changeEquip.action") || requestsOutstanding(transport_)) return false;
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
    answersAtReportOpen_ = troublePanelsAnswered_ + alertsAnswered_;
    tapMiddleOf(army->getChildByName("strategy", -1));
    reportPanel_ = onScreen<WKBattleReportPanel>();
}

bool Road::warMapShown()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    auto* map = main ? dynamic_cast<WKVWarMapScene*>(main->getCurrentScene()) : nullptr;
    WKVWarMapArmyView* marker = map ? map->getArmyView(kReportArmyId) : nullptr;
    if (marker && marker->isVisible() && !requestsOutstanding(transport_)) return true;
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

bool Road::reportListReady()
{
    WKBattleReportPanel* panel = reportPanel_.get();
    if (panel && panel->getParent() && firstReplayControl(panel) && panel->getNumberOfRunningActions() == 0) {
        return true;
    }
    // A list that failed to come stays empty once its alert is answered: the player closes it
    // and opens it again.
    const bool answered = troublePanelsAnswered_ + alertsAnswered_ > answersAtReportOpen_;
    if (answered && !alertLayerBusy() && !requestsOutstanding(transport_)) {
        std::printf("the report list came empty: closed and opened again at game time %.2f s\n", gameTime_);
        if (panel && panel->getParent()) panel->close();
        openReportList();
    }
    return false;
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

void Road::playLoginScreensAgain()
{
    if (!loginPlayed_ || alertLayerBusy()) return;
    // The network trouble panel's button sends the player back to the login screens; the player
    // goes through them again as the first time.
    WKSplashView* splash = onScreen<WKSplashView>();
    if (splash && splash != tappedSplash_.get() && childButton(splash) && !screenCovered()) {
        tappedSplash_ = splash;
        std::printf("login screens again: the splash's start button tapped at game time %.2f s\n", gameTime_);
        tapMiddleOf(childButton(splash));
        return;
    }
    WKStartFilmView* start = onScreen<WKStartFilmView>();
    if (!start || start == tappedStart_.get() || !start->isStartBtnEnabled() || splash) return;
    bool outside = false;
    if (WKSeverListCell* cell = recommendedServerCell(start, outside)) {
        tappedStart_ = start;
        std::printf("login screens again: the recommended server tapped at game time %.2f s\n", gameTime_);
        tapMiddleOf(cell);
    }
}

void Road::stepFrame()
{
    engine::Director* director = engine::Director::getInstance();
    const double dt = director->getAnimationInterval();
    // While a transfer is under way the game clock keeps to the wall clock, so a time-out the
    // client waits for in real time is also a time-out in game time.
    if (requestsOutstanding(transport_)) std::this_thread::sleep_for(std::chrono::duration<double>(dt));
    director->stepFrame(static_cast<float>(dt));
    gameTime_ += dt;
    platform_.answerPendingCalls();
    if (newPlayer_) printGuideLine();
    answerTroublePanel();
    playLoginScreensAgain();
}

void Road::answerTroublePanel()
{
    // A panel zooms in over a few frames; a player taps once it stands still.
    constexpr int kZoomFrames = 8;
    engine::Node* panel = panelToAnswer();
    if (!panel) {
        troublePanel_ = nullptr;
        return;
    }
    if (troublePanel_.get() != panel) {
        troublePanel_ = panel;
        troublePanelFrames_ = 0;
    }
    if (++troublePanelFrames_ != kZoomFrames) return;
    if (auto* trouble = dynamic_cast<WKTimeoutPanel*>(panel)) {
        if (!trouble->getAcceptButton()) return;
        ++troublePanelsAnswered_;
        std::printf("network trouble panel %d: \"%s\" (style %d), its button tapped at game time %.2f s\n",
                    troublePanelsAnswered_, trouble->getTitle().c_str(), trouble->getType(), gameTime_);
        std::fflush(stdout);
        tapMiddleOf(trouble->getAcceptButton());
        return;
    }
    auto* alert = static_cast<WKAlertPanel*>(panel);
    engine::Node* accept = alert->getChildByName("1", 0);
    if (!accept) return;
    ++alertsAnswered_;
    std::printf("alert %d: \"%s\", its button tapped at game time %.2f s\n", alertsAnswered_, alertText(alert).c_str(),
                gameTime_);
    std::fflush(stdout);
    tapMiddleOf(accept);
}

void Road::snapshot(int index, const std::string& name)
{
    if (snapshotDir_.empty()) return;
    std::string file = name;
    for (char& c : file) {
        if (c == ' ') c = '-';
    }
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%02d-", index);
    engine::renderRunningSceneToPng(engine::Director::getInstance(), snapshotDir_ + "/" + prefix + file + ".png");
}

std::vector<StepOutcome> Road::play()
{
    std::vector<StepOutcome> outcomes;
    int index = 0;
    for (Step& step : steps()) {
        ++index;
        StepOutcome outcome;
        outcome.name = step.name;
        if (const char* missing = step.missing()) {
            outcome.note = std::string("not built yet: ") + missing;
        } else {
            step.act();
            const double giveUp = gameTime_ + step.limit;
            // At least one frame, so what the step brought on screen has entered and run.
            do {
                stepFrame();
            } while (!(outcome.reached = step.reached()) && gameTime_ < giveUp);
            if (!outcome.reached) outcome.note = "not reached within its time";
        }
        outcome.gameTime = gameTime_;
        outcome.requests = transport_.sentCount();
        std::printf("step %02d %-26s %s  game time %.2f s  requests %zu%s%s\n", index, step.name.c_str(),
                    outcome.reached ? "reached" : "FAILED ", outcome.gameTime, outcome.requests,
                    outcome.note.empty() ? "" : "  ", outcome.note.c_str());
        std::fflush(stdout);
        if (outcome.reached) snapshot(index, step.name);
        outcomes.push_back(outcome);
        if (!outcome.reached) break;
    }
    completed_ = outcomes.size() == steps().size() && outcomes.back().reached;
    return outcomes;
}

}  // namespace host
