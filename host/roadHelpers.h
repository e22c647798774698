// Helpers the parts of the road share: finding nodes on screen, what the server was sent, and
// finger gestures through the window.
#pragma once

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
#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKStaticDataManager.h"
#include "core/XmlParser.h"
#include "core/keyPaths.h"
#include "core/urlParameters.h"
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
#include "framework/WKLabel.h"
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
#include "framework/WKPanelLayer.h"
#include "app/WKTimeoutPanel.h"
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
#include "hud/WKMilitaryView.h"
#include "region/WKRegionScene.h"
#include "worldmap/WKFloatCloudsView.h"
#include "worldmap/WKNewWorldArea.h"
#include "worldmap/WKNewWorldCity.h"
#include "worldmap/WKNewWorldCityInfoView.h"
#include "worldmap/WKNewWorldCityPanel.h"
#include "worldmap/WKNewWorldScene.h"
#include "worldmap/WKWorldCity.h"
#include "worldmap/WKWorldCityPanel.h"
#include "worldmap/WKWorldScene.h"
#include "tutorial/WKGuideCommand.h"
#include "tutorial/WKGuideManager.h"
#include "tutorial/WKGuideView.h"
#include "widgets/WKEffectButton.h"

#include <chrono>
#include "engine/runtime/Touch.h"
#include <cstdlib>
#include <cstdio>
#include <thread>
#include <string>

namespace host {

namespace roadHelpers {

// The first node of the class in the main scene, depth first: the login screens move between
// the top and the panel layers.
template <typename T>
inline T* findBelow(engine::Node* node)
{
    if (!node) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (engine::Node* child : node->getChildren()) {
        if (T* found = findBelow<T>(child)) return found;
    }
    return nullptr;
}

template <typename T>
inline T* onScreen()
{
    return findBelow<T>(TarvoMainScene::currentMainScene());
}

// The generals button of the military menu while the menu stands open; null before.
inline engine::Node* militaryGeneralsButton()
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
inline WKButton* childButton(engine::Node* node)
{
    for (engine::Node* child : node->getChildren()) {
        if (auto* button = dynamic_cast<WKButton*>(child)) return button;
    }
    return nullptr;
}

// True while something lies over the main scene's four layers, as the platform's start picture
// does for its first seconds; a player waits for it to go before tapping.
inline bool screenCovered()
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
inline bool requestsOutstanding(const HostTransport& transport)
{
    if (transport.inFlight() > 0) return true;
    engine::Array* pending = WKWebServiceClient::sharedInstance()->getRequests();
    return pending && pending->count() > 0;
}

// The text of an alert: its first label that says something.
inline std::string alertText(engine::Node* alert)
{
    for (engine::Node* child : alert->getChildren()) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) {
            if (!label->getString().empty()) return label->getString();
        }
    }
    return std::string();
}

inline WKFormationPage* formationPage(WKTabPanel* tabs)
{
    return tabs ? dynamic_cast<WKFormationPage*>(tabs->getContentView()) : nullptr;
}

inline WKGroupItemList* stripOf(WKFormationPage* page)
{
    return page ? dynamic_cast<WKGroupItemList*>(page->controlByName("generallist1", -1)) : nullptr;
}

inline WKFormationControl* boardOf(WKFormationPage* page)
{
    return page ? dynamic_cast<WKFormationControl*>(page->controlByName("detail", -1)) : nullptr;
}

// The strip's tile of a general; null while there is none.
inline WKGroupItem* stripTile(WKFormationPage* page, const std::string& generalId)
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

inline bool sentTo(const HostTransport& transport, const char* route)
{
    for (const std::string& url : transport.urls()) {
        if (url.find(route) != std::string::npos) return true;
    }
    return false;
}

// How many requests went to the route.
inline size_t sentCount(const HostTransport& transport, const char* route)
{
    size_t count = 0;
    for (const std::string& url : transport.urls()) {
        if (url.find(route) != std::string::npos) ++count;
    }
    return count;
}

// The replay control of the first report listed, nation by nation; null while none is.
inline engine::Node* firstReplayControl(WKBattleReportPanel* panel)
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
inline engine::Node* panelToAnswer()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Node* panel = nullptr;
    if (!main || !main->getAlertLayer()) return nullptr;
    for (engine::Node* child : main->getAlertLayer()->getChildren()) {
        if (dynamic_cast<WKTimeoutPanel*>(child) || dynamic_cast<WKAlertPanel*>(child)) panel = child;
    }
    return panel;
}

inline bool alertLayerBusy()
{
    return panelToAnswer() != nullptr;
}

// The HUD stands on the main scene and shows.
inline bool hudShown()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
    return hud && hud->isVisible() && hud->getParent();
}

// The recommended server cell of the start screen once it names a server and lies inside the
// window; null before.
inline WKSeverListCell* recommendedServerCell(WKStartFilmView* start, bool& outside)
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

// True once the battle's troops stand on its field: their pictures join the render layer, which
// holds one circle for each army before.
inline bool battleTroopsDrawn(WKSingleBattleView* battle)
{
    engine::Layer* layer = battle ? battle->getRenderLayer() : nullptr;
    engine::Array* armies = battle ? battle->getArmyArray() : nullptr;
    return layer && armies && armies->count() > 0 && layer->getChildrenCount() > armies->count();
}

// True once a building of the city is shown (the city reply shows the ones the player has).
inline bool visibleBuildingIn(engine::Node* node)
{
    if (auto* building = dynamic_cast<WKBuilding*>(node)) return building->isVisible();
    for (engine::Node* child : node->getChildren()) {
        if (visibleBuildingIn(child)) return true;
    }
    return false;
}

// The visible button of the campaign result layer that is not the triple chest's: open, then
// back; null without one.
inline engine::Node* resultButton(WKCampaignBattleResult* result)
{
    if (!result) return nullptr;
    engine::Node* found = nullptr;
    for (engine::Node* child : result->getChildren()) {
        auto* button = dynamic_cast<engine::ControlButton*>(child);
        if (button && button->isVisible() && button->isEnabled() && button != result->getthirdBtn()) found = button;
    }
    return found;
}

inline std::string textOf(engine::String* text)
{
    return text ? text->getString() : std::string();
}

inline WKGuideManager* guide()
{
    return WKGuideManager::sharedInstance();
}

// The tip bubble the waiting step is marked on, or null.
inline WKGuideView* markedBubble()
{
    WKGuideView* bubble = guide()->hasPlayTipNode();
    return bubble && bubble->getParent() && guide()->isGuideRun() ? bubble : nullptr;
}

// The bubble has typed its whole text: its continue arrow shows.
inline bool bubbleComplete(WKGuideView* bubble)
{
    engine::Node* arrow = bubble ? bubble->getChildByTag(WKGuideView::kArrowTag) : nullptr;
    return arrow && arrow->isVisible();
}

inline engine::Node* packGuideButton()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
    return hud ? hud->getPackGuideBtn() : nullptr;
}

// The first city building the waiting step is marked on, or null.
inline WKBuilding* markedBuilding(engine::Node* node)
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
inline engine::Node* markedUpgradeControl()
{
    if (!onScreen<WKBuildingPanel>()) return nullptr;
    engine::Node* upgrade = guide()->getControlByName("shengji", -1);
    return upgrade && guide()->isHitGuideNode(upgrade) ? upgrade : nullptr;
}

// A script line as written: its commands joined by "|".
inline std::string lineText(engine::Array* line)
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

template <typename T>
inline T* currentScene()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    return main ? dynamic_cast<T*>(main->getCurrentScene()) : nullptr;
}

// A map node a player can tap: shown, enabled, with its middle in the window's middle band,
// clear of the panels docked at the top and the foot of the maps.
inline bool tappable(engine::Node* node)
{
    auto* control = dynamic_cast<engine::Control*>(node);
    if (!node || !node->isVisible() || (control && !control->isEnabled())) return false;
    const engine::Size size = node->getContentSize();
    const engine::Point middle = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    return middle.x > window.width * 0.25f && middle.x < window.width * 0.75f && middle.y > window.height * 0.3f &&
           middle.y < window.height * 0.7f;
}

// The first tappable node of the map's node dictionary.
template <typename T>
inline T* tappableNode(engine::Dictionary* nodes)
{
    if (!nodes) return nullptr;
    for (const auto& item : *nodes) {
        auto* node = dynamic_cast<T*>(item.getObject());
        if (tappable(node)) return node;
    }
    return nullptr;
}

// The new world map shown with its area list applied.
inline bool newWorldDrawn()
{
    auto* world = currentScene<WKNewWorldScene>();
    if (!world || !world->getCityDict()) return false;
    auto* first = dynamic_cast<WKNewWorldCity*>(world->getCityDict()->objectForKey("1"));
    return first && first->getInfoDict() && first->getInfoDict()->count() > 0;
}

}  // namespace roadHelpers

// One finger down at (x0, y0), moved to (x1, y1) in ten steps and lifted there.
void dragAcross(float x0, float y0, float x1, float y1);
// The node the game's touch dispatch would hand a finger at (x, y) of the window.
engine::Node* nodeHitAt(float x, float y);

}  // namespace host
