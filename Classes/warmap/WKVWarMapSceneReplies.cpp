// The conquest war map's requests and replies: loading a power, the failure help, the reward
// box, the stage walk to the chooser, the campaign entry and the map's tutorial start.
#include "warmap/WKVWarMapScene.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKStaticDataManager.h"
#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "core/keyPaths.h"
#include "core/textHelpers.h"
#include "hud/WKMainUIView.h"
#include "prompts/WKActivityIndicator.h"
#include "prompts/WKAlertPanel.h"
#include "tutorial/WKGuideManager.h"
#include "warmap/WKVWarMapArmyView.h"
#include "warmap/WKVWarMapResourcePanel.h"
#include "warmap/WKWarMapArmyPanel.h"
#include "warmap/WKWarMapChooseView.h"
#include "warmap/WKWarMapInfo.h"
#include "warmap/WKWarMapPowerInfo.h"
#include "warmap/WkWarMapArmyInfo.h"
#include "warmap/warMapScenes.h"
#include "warmap/warMapSideShows.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/ui/ControlButton.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr const char* kButtonSound = "music/anniu.mp3";

// The table is passed to openWarMapFailHelp together with its element count, so a row can be added
// or removed here without another edit.
constexpr WarMapHelpTab kHelpTabs[] = {
    {10, "science.kejimokuai"},
    {11, "general.wujiangxunlian"},
    {12, "item.qianghua"},
    {13, "general.wujiangbuzhen"},
};

WKWebServiceClient* client()
{
    return WKWebServiceClient::sharedInstance();
}

WKPlayerDataManager* store()
{
    return WKPlayerDataManager::sharedInstance();
}

// Accepts only handlers taking an object and an unsigned, so a method with another signature fails
// to compile here instead of being called with the wrong arguments.
engine::ControlSelector action(void (WKVWarMapScene::*handler)(engine::Object*, unsigned))
{
    return engine::selector<engine::ControlSelector>(handler);
}


}  // namespace

// --- Loading a power ---

void WKVWarMapScene::loadUnits(int id, bool showBusy)
{
    // Both requests carry the tag "enter", so either reply rebuilds the scene the same way in
    // requestDidFinish. For id 0 no parameters go out and the last argument is true whatever
    // showBusy says.
    if (id == 0) {
        client()->sendGameCommandRequest(this, "", "battle", nullptr, "enter", true);
    } else {
        client()->sendGameCommandRequest(this, "battle", "getPowerInfo", warMapPowerParameter(id), "enter", showBusy);
    }
}

void WKVWarMapScene::requestDidFinish(const char* tagText, engine::Dictionary* reply, const char* errorText)
{
    // A std::string must not be built from null. A null tag becomes the empty string, which
    // matches no branch below, so such a reply is dropped.
    const std::string tag = tagText ? tagText : "";
    if (errorText) {
        const std::string error = errorText;
        // The walk showed the busy sign once more than its requests did.
        if (tag == "powerList") stageWalk_.failed();
        // A true result falls back to asking for the campaign list alone. The kept campaign info
        // is cleared first; otherwise the "getCampaignList" reply would open the list with info
        // from an earlier answer.
        if (showWarMapReplyError(tag, error, this, action(&WKVWarMapScene::canotEnter))) {
            setNewCampaignInfo(nullptr);
            sendWarMapCampaignListRequest(this);
        }
        // A failed reply stops here, so a failed "enter" leaves the record, pages and markers as
        // they were.
        return;
    }
    if (tag == "enter") {
        // The order matters: loadArmys puts markers on the pages loadBg made, from the armies
        // loadMapData stored, and loadGuide then searches those markers.
        loadMapData(reply);
        loadBg();
        loadArmys();
        loadGuide();
        loadCampaignBtns();
        loadFailHelpPanel();
        refeshRewardsButton(reply);
        // Last: the team room of a campaign under way opens over the loaded map.
        loadCampaignPanel();
    } else if (tag == "powerList") {
        loadPowerListData(reply);
    } else if (tag == "cdRecover") {
        askWarMapRecover(reply, this, action(&WKVWarMapScene::clearTokenCD));
    } else if (tag == "cdRecoverConfirm") {
        // Only the older design's army panel attacks again; this scene never fills its slot.
        if (armyPanel_) armyPanel_->attackProcess();
    } else if (tag == "getRewards") {
        showWarMapRewards(rewardsButton_, reply);
    } else if (tag == "getCampaignNewInfo") {
        // First of two steps: the info is held in newCampaignInfo_ until the list requested here
        // arrives, and the "getCampaignList" branch then hands both over together.
        setNewCampaignInfo(reply);
        sendWarMapCampaignListRequest(this);
    } else if (tag == "getCampaignList") {
        openWarMapCampaignList(newCampaignInfo_, reply, chooseBtn_);
    }
}

void WKVWarMapScene::loadMapData(engine::Dictionary* reply)
{
    store()->setWarMapInfo(WKWarMapInfo::create(reply));
    engine::Array* armies = engine::Array::create();
    // A lone army arrives as a dictionary: a list of one, as in the record.
    if (engine::Array* listed = arrayForKey(reply, "army")) {
        // Elements that are not dictionaries are dropped: two dictionaries and a string give two
        // armies. Without a list the array stays empty, so an empty array replaces the previous
        // map's armies.
        for (engine::Object* element : *listed) {
            if (dynamic_cast<engine::Dictionary*>(element)) armies->addObject(element);
        }
    }
    sortWarMapArmies(armies, currentWarMapPowerId());
    setArmyInfos(armies);
}

void WKVWarMapScene::loadFailHelpPanel()
{
    openWarMapFailHelp(kHelpTabs, static_cast<int>(std::size(kHelpTabs)));
}

void WKVWarMapScene::refeshRewardsButton(engine::Dictionary* reply)
{
    refreshWarMapRewardBox(rewardsButton_, reply, getCurInstance() != nullptr);
}

void WKVWarMapScene::rewardsButtonAction(engine::Object*, unsigned)
{
    sendWarMapRewardRequest(this);
}

// Second half of the cooldown recovery: the "cdRecover" reply asks the player with this handler as
// the action, and only then does the confirming request go out.
void WKVWarMapScene::clearTokenCD(engine::Object*, unsigned)
{
    client()->sendGameCommandRequest(this, "battle", "cdRecoverConfirm", nullptr, "cdRecoverConfirm", true);
}

void WKVWarMapScene::canotEnter(engine::Object*, unsigned)
{
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showCity();
}

void WKVWarMapScene::loadTokenCD() {}
void WKVWarMapScene::refreshTokenCD() {}

void WKVWarMapScene::cdCallback(engine::Object* sender, engine::Object* dictionary)
{
    // Both arguments must be present. The change is made to the local player record only; no
    // request is sent.
    if (!sender || !dictionary) return;
    if (WKPlayerInfo* player = store()->getPlayerInfo()) {
        player->setTechcdflag(0);
        player->setTokencd(0);
    }
}

void WKVWarMapScene::stopTimerCallBack(engine::Object*, engine::Object*)
{
    // No countdown of this scene is ever made.
}

// --- Stage queue ---

void WKVWarMapScene::chooseBtnPress(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    stageWalk_.begin();
    queueMaps();
    // Shown once more than the walk's requests: the chooser's opening (or an error) hides it.
    stageWalk_.holdBusySign();
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (WKMainUIView* hud = main ? main->getMainUIView() : nullptr) hud->closeBtnView();
}

void WKVWarMapScene::queueMaps()
{
    // False means the walk is not finished, and the next power list reply comes back here through
    // loadPowerListData. If next() gives false, false, true, the button press and the first reply
    // only continue the walk, and the second reply opens the chooser.
    if (!stageWalk_.next(this)) return;
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKWarMapChooseView* chooser =
        WKWarMapChooseView::create(engine::Director::getInstance()->getWinSize(), engine::Size(2048, 768));
    if (chooser) chooser->loadResource();
    if (chooser && main && main->getTopLayer()) main->getTopLayer()->addChild(chooser);
    WKGuideManager::sharedInstance()->processNode(chooseBtn_);
}

void WKVWarMapScene::loadPowerListData(engine::Dictionary* reply)
{
    stageWalk_.readPowerList(reply);
    queueMaps();
}

// --- Campaign entry ---

void WKVWarMapScene::newCampaignBtnPress(engine::Object*, unsigned)
{
    sendWarMapNewCampaignRequest(this);
}

void WKVWarMapScene::campaignBtnPress(engine::Object* sender, unsigned)
{
    // One handler serves the buttons of all named campaigns, so the sender is what tells them
    // apart.
    openWarMapCampaignRoom(sender);
}

void WKVWarMapScene::loadCampaignBtns()
{
    loadWarMapCampaignButtons(this, campaignBtns_, action(&WKVWarMapScene::newCampaignBtnPress),
                              action(&WKVWarMapScene::campaignBtnPress));
}

void WKVWarMapScene::loadCampaignPanel()
{
    openWarMapCampaignPanel();
}

void WKVWarMapScene::loadLegioPanel()
{
    // Works from the list loadMapData stored, so a map must have been loaded first.
    openWarMapLegionPanel(armyInfos_);
}

// --- Tutorial start ---

WKVWarMapArmyView* WKVWarMapScene::findCurNotCompleteArmyView() const
{
    WKVWarMapArmyView* fallback = nullptr;
    std::vector<WKVWarMapArmyView*> candidates;
    // Needs the marker array, so loadArmys has to run first. A type 5 army is never a candidate:
    // the last one found is only the fallback, whether complete or not.
    for (engine::Object* object : *armyViews_) {
        auto* marker = static_cast<WKVWarMapArmyView*>(object);
        WkWarMapArmyInfo* army = marker->getInfo();
        if (!army) continue;
        if (army->getType() == 5) fallback = marker;
        else if (army->getComplete() == 0) candidates.push_back(marker);
    }
    const int id = currentWarMapPowerId();
    // The lowest order wins, and the stable sort keeps equal orders in marker order: with orders
    // 3, 1, 1 the second marker is returned. With neither candidate nor fallback the result is
    // null.
    std::stable_sort(candidates.begin(), candidates.end(), [id](WKVWarMapArmyView* left, WKVWarMapArmyView* right) {
        WKStaticDataManager* data = WKStaticDataManager::sharedInstance();
        return data->getArmyOrder(id, left->getArmyId()) < data->getArmyOrder(id, right->getArmyId());
    });
    return candidates.empty() ? fallback : candidates.front();
}

void WKVWarMapScene::loadGuide()
{
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    // A running guide is left alone unless its current function is "fightArmy".
    if (guide->isGuideRun() && !guide->isCurRunFunc("fightArmy")) return;
    const int id = currentWarMapPowerId();
    if (id > 2) return;
    bool started = false;
    if (WKVWarMapArmyView* marker = findCurNotCompleteArmyView()) {
        // The guide file is named by the army id, so army 12 asks for "12". If it does not load,
        // started stays false and the scripts below get their turn.
        if (guide->loadGuideFile(std::to_string(marker->getArmyId()).c_str())) {
            guide->runCurGuide();
            started = true;
        }
    }
    WKPlayerInfo* player = store()->getPlayerInfo();
    // Area 1 is tested first, whatever the nation. Outside it only nation 0 gets a script: power 1
    // runs "1199_a", power 2 runs "1230_a".
    if (!started && player && player->getAreaid() == 1) {
        guide->runScriptFile("1199");
    } else if (!started && player && player->getNation() == 0) {
        guide->runScriptFile(id == 1 ? "1199_a" : "1230_a");
    }
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->removeWaitFileView();
}

// --- Capture show ---

void WKVWarMapScene::loadCapture()
{
    WarMapCaptureNodes nodes;
    nodes.chooseBtn = chooseBtn_;
    nodes.moveBtn = moveBtn_;
    nodes.armyTalk = armyTalk_;
    nodes.armyPanel = armyPanel_;
    nodes.campaignBtns = campaignBtns_;
    // showCapturePanel takes a node and no event value, so it needs the one-object selector type
    // instead of action().
    startWarMapCaptureShow(currentWarMapPowerId(), nodes, this,
                           engine::selector<engine::CallFuncOSelector>(&WKVWarMapScene::showCapturePanel),
                           action(&WKVWarMapScene::closeCapturePanel));
}

void WKVWarMapScene::showCapturePanel(engine::Object* node)
{
    showWarMapCapturePanel(node);
}

void WKVWarMapScene::closeCapturePanel(engine::Object*, unsigned)
{
    closeWarMapCaptureShow();
}

// --- Returning-player lookup ---

std::string WKVWarMapScene::oldPlayerAwardURL(const std::string& base)
{
    return warMapAwardURL(base);
}

void WKVWarMapScene::getOldPlayerAwardInfo()
{
    sendWarMapAwardLookup(this);
}

// The gift lookup's answer is plain text, so it arrives here and not in requestDidFinish with the
// dictionary replies.
void WKVWarMapScene::requestDidFinishWithString(const char* tag, const std::string& text, const char* error)
{
    handleWarMapAwardAnswer(this, tag, text, error, tryTime_);
}
