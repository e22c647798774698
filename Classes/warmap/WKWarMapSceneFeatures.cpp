// The older war map's steps after a map load: the tutorial start and intro film, the campaign
// entries, the capture show, the failure help, the reward box, the team rooms, and the
// returning-player award lookup. Most of it is the conquest map's own, shared.
#include "warmap/WKWarMapScene.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/TarvoMainScene.h"
#include "core/keyPaths.h"
#include "tutorial/WKGuideFilmView.h"
#include "tutorial/WKGuideManager.h"
#include "warmap/WKWarMapArmyPanel.h"
#include "warmap/WKWarMapArmyView.h"
#include "warmap/WKWarMapInfo.h"
#include "warmap/WKWarMapPowerInfo.h"
#include "warmap/warMapScenes.h"
#include "warmap/warMapSideShows.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/runtime/UserDefault.h"
#include "engine/ui/ControlButton.h"

#include <iterator>
#include <string>

namespace {

// Each row pairs a number with a help topic key. The row count is taken with std::size where the
// table is used, so a row can be added here alone.
constexpr WarMapHelpTab kHelpTabs[] = {
    {10, "science.kejimokuai"},
    {11, "general.wujiangxunlian"},
    {12, "item.qianghua"},
    {13, "troop.buzhen"},
};

// The parameter type fixes the handler's signature, so a member function of another shape fails to
// compile instead of being cast to a control selector.
engine::ControlSelector action(void (WKWarMapScene::*handler)(engine::Object*, unsigned))
{
    return engine::selector<engine::ControlSelector>(handler);
}

WKPlayerDataManager* store()
{
    return WKPlayerDataManager::sharedInstance();
}

void removeWaitFilm()
{
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->removeWaitFileView();
}

}  // namespace

// Runs in three stages: the guide of the next uncleared army, then the area scripts, then the
// intro film. Powers above 3 leave at once. The film is reached for powers up to 1, or for power 2
// when an army guide started; power 2 without a guide and power 3 return before it.
void WKWarMapScene::loadGuide()
{
    const int P = currentWarMapPowerId();
    if (P > 3) return;
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    WKPlayerInfo* player = store()->getPlayerInfo();
    bool started = false;
    WKWarMapArmyView* marker = findCurNotCompleteArmyView();
    // The order of the tests matters: the marker may be null, and the guide file is loaded only
    // for powers up to 2. For power 3 `started` therefore stays false.
    if (marker && P <= 2 && guide->loadGuideFile(std::to_string(marker->getArmyId()).c_str())) {
        guide->runCurGuide();
        started = true;
    }
    // This script does not set `started`, so for power 2 or 3 the early returns below still apply
    // after it.
    if (!started && player && player->getAreaid() == 1) guide->runScriptFile("1199");
    if (!started && P == 2) {
        engine::Dictionary* temp = store()->getTempInfo();
        // A missing store, a missing key or a value that is not a String gives null here, which
        // counts as the flag not being set.
        auto* over = temp ? dynamic_cast<engine::String*>(temp->objectForKey("guide_analyzeGeneralInfo_over")) : nullptr;
        if (player && player->getAreaid() == 2 && over && over->intValue() == 1) {
            // Level and forces are set before the script starts, so the script already finds the
            // raised values.
            player->setPlayerlevel(20);
            player->setForces(5000);
            guide->runScriptFile("1299");
        }
        removeWaitFilm();
        return;
    }
    if (!started && P == 3) {
        removeWaitFilm();
        return;
    }
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (!player || !main || !main->getTopLayer()) return;
    // The film needs a state of not shown and a level of at most 19: level 19 still gets it, level
    // 20 does not.
    if (WKGuideFilmView::getState() != WKGuideFilmView::kStateNotShown || player->getPlayerlevel() > 19) return;
    WKGuideFilmView* film = WKGuideFilmView::create();
    if (!film) return;
    main->getTopLayer()->addChild(film, 100);
    engine::UserDefault::sharedUserDefault()->setIntegerForKey("singlebattle_speed", 1);
}

void WKWarMapScene::loadCampaignBtns()
{
    loadWarMapCampaignButtons(this, campaignBtns_, action(&WKWarMapScene::newCampaignBtnPress),
                              action(&WKWarMapScene::campaignBtnPress));
}

void WKWarMapScene::campaignBtnPress(engine::Object* sender, unsigned)
{
    openWarMapCampaignRoom(sender);
}

void WKWarMapScene::newCampaignBtnPress(engine::Object*, unsigned)
{
    sendWarMapNewCampaignRequest(this);
}

void WKWarMapScene::loadCapture()
{
    // The struct takes the members as they are now, so the buttons, speech bubble and panel must
    // already be in place when the show starts.
    WarMapCaptureNodes nodes;
    nodes.chooseBtn = chooseBtn_;
    nodes.moveBtn = moveBtn_;
    nodes.armyTalk = armyTalk_;
    nodes.armyPanel = armyPanel_;
    nodes.campaignBtns = campaignBtns_;
    startWarMapCaptureShow(currentWarMapPowerId(), nodes, this,
                           engine::selector<engine::CallFuncOSelector>(&WKWarMapScene::showCapturePanel),
                           action(&WKWarMapScene::closeCapturePanel));
}

void WKWarMapScene::showCapturePanel(engine::Object* node)
{
    showWarMapCapturePanel(node);
}

void WKWarMapScene::closeCapturePanel(engine::Object*, unsigned)
{
    closeWarMapCaptureShow();
}

void WKWarMapScene::loadFailHelpPanel()
{
    openWarMapFailHelp(kHelpTabs, static_cast<int>(std::size(kHelpTabs)));
}

void WKWarMapScene::refeshRewardsButton(engine::Dictionary* reply)
{
    // The last argument is true only while a scene recorded as current exists; a scene made with
    // explicit sizes does not record itself.
    refreshWarMapRewardBox(rewardsButton_, reply, getCurInstance() != nullptr);
}

void WKWarMapScene::rewardsButtonAction(engine::Object*, unsigned)
{
    sendWarMapRewardRequest(this);
}

void WKWarMapScene::loadLegioPanel()
{
    // Works from the army records of the loaded map, so the map data has to be read first.
    openWarMapLegionPanel(armyInfos_);
}

void WKWarMapScene::loadCampaignPanel()
{
    openWarMapCampaignPanel();
}

void WKWarMapScene::getOldPlayerAwardInfo()
{
    sendWarMapAwardLookup(this);
}

void WKWarMapScene::requestDidFinishWithString(const char* tag, const std::string& text, const char* error)
{
    // `tryTime_` belongs to this scene and starts at 0, so a newly opened map begins its count
    // afresh.
    handleWarMapAwardAnswer(this, tag, text, error, tryTime_);
}
