// The campaign view's life: the start handshake, the four-second poll, the replies to the
// player's commands, the replays of attacks and the end of the campaign.
#include "campaign/WKCampaignBattleView.h"

#include "battle/WKSingleBattleView.h"
#include "battle/WKSingleBattleXmlInfo.h"
#include "campaign/WKCampaignBattleBlockInfo.h"
#include "campaign/WKCampaignBattleResult.h"
#include "campaign/WKCampaignBattleXmlInfo.h"
#include "campaign/WKCampaignBlock.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "core/screenScale.h"
#include "prompts/WKAlertPanel.h"
#include "widgets/WKBattleTimerLabel.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LayerColor.h"

#include <string>

namespace {

// Drives the campaign from the first "ready" request to the result layer. "ready" is repeated
// until the server reports no waiting time, then a full team info fills the record, builds the
// view and starts the poll. Every request carries a tag, and `__requestDidFinish` chooses the
// reaction by it; most player commands only trigger another `refresh`, so the record stays the
// single source for what `update` draws. `started_` and `ended_` mark the two turning points and
// keep late or repeated replies from running a stage twice.
engine::ScheduleSelector refreshSelector()
{
    return engine::selector<engine::ScheduleSelector>(&WKCampaignBattleView::refresh);
}

// A null text contains nothing, so it is tested before a string is built from it.
bool contains(const char* text, const char* part)
{
    return text && std::string(text).find(part) != std::string::npos;
}

}  // namespace

bool WKCampaignBattleView::init(int campaignId)
{
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (!WKAutoScaleView::init(window, engine::Size(1000, 600))) return false;
    setSwallowsTouches(true);
    campaign_ = campaignId;
    setFillAlpha(255);
    // An opaque black ground covers the scene behind while the start is still pending.
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), window.width, window.height), 0);

    if (WKBattleTimerLabel* timer = WKBattleTimerLabel::create(engine::Size(200, 30), 3, "startLabel")) {
        setStartTimer(timer);
        timer->setString("正在初始化战役...");
        timer->setFontSize(15);
        timer->setColor(engine::Color3B(0, 255, 0));
        timer->setScale(getMaxWinScaleSize());
        timer->setPosition(engine::Point(window.width / 2, window.height / 2));
        addChild(timer, 0);
    }
    // The first request shows the waiting indicator; the repeats from `getReady` do not.
    sendCampaign("ready", nullptr, "ready", true);

    setBlockArray(engine::Array::create());
    setChestArray(engine::Array::create());
    // The lists exist from the start, so code such as `gradeOf` can count them without a null
    // check.
    setLimitTime(engine::Array::create());
    setTokenArray(engine::Array::create());
    setSelfTokenArray(engine::Array::create());
    setArrowArray(engine::Array::create());
    setTrapUIs(engine::Array::create());
    setSkillDict(engine::Dictionary::create());
    return true;
}

// The tag comes back as the first argument of `__requestDidFinish`. A command without parameters
// passes null.
void WKCampaignBattleView::sendCampaign(const char* command, engine::Dictionary* parameters, const char* tag,
                                        bool indicator)
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "campaign", command, parameters, tag, indicator);
}

void WKCampaignBattleView::sendPlace(const char* command, int x, int y)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(std::to_string(x)), "x");
    parameters->setObject(engine::String::create(std::to_string(y)), "y");
    // The command doubles as the tag, so the reply is handled by the branch of the same name.
    sendCampaign(command, parameters, command, true);
}

void WKCampaignBattleView::showAlert(const std::string& text)
{
    if (WKAlertPanel* alert = WKAlertPanel::create(text, false)) alert->show();
}

void WKCampaignBattleView::removeSelfLater()
{
    // The view lives to the end of the frame: the handler that removes it is still running.
    retain();
    autorelease();
    // Must come last, as it may drop the final owner's reference. Afterwards the view has no
    // parent, which is how `__requestDidFinish` recognises it and ignores further replies.
    removeFromParent();
}

// Stops the poll and the delayed `getReady` before the removal, so neither sends another request
// for a view that is going away.
void WKCampaignBattleView::giveUpWaiting()
{
    unscheduleAllSelectors();
    stopAllActions();
    removeSelfLater();
}

void WKCampaignBattleView::getReady()
{
    if (ended_) return;
    sendCampaign("ready", nullptr, "ready", false);
}

// Called by the schedule and directly after commands. The "init" value 0 and its own tag separate
// it from the first, full load, which sends 1.
void WKCampaignBattleView::refresh(float)
{
    if (ended_) return;
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create("0"), "init");
    parameters->setObject(engine::String::create(std::to_string(campaign_)), "campaignId");
    sendCampaign("getTeamInfo", parameters, "getTeamInfo_update", false);
}

void WKCampaignBattleView::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    const std::string name = tag ? tag : "";
    // Held: a reply may end the view (the quit, a failed start).
    engine::Ref<WKCampaignBattleView> keep(this);
    // A view already taken away (it lives to the end of that frame) starts nothing new.
    if (!getParent()) return;
    if (error) {
        // These two refusals belong to normal play and pass as a fading message; other errors need
        // to be dismissed in a panel.
        if (contains(error, "行动CD中") || contains(error, "当前位置移动到目标位置")) {
            showMessage("red", error);
        } else {
            showAlert(error);
        }
        // Without a campaign on the screen, a failed start would leave a black view in the way.
        if (!started_ && (name == "ready" || name == "getTeamInfo_init")) giveUpWaiting();
        return;
    }
    if (ended_ && name != "quitCampaign") return;

    if (name == "ready") {
        if (!data || !data->objectForKey("cd")) return;
        const int cd = data->valueForKey("cd")->intValue();
        if (cd != 0) {
            // Any waiting time leads to a new question after one second, so the handshake repeats
            // until the server answers 0.
            runAction(engine::Sequence::createWithTwoActions(
                engine::DelayTime::create(1.0f),
                engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKCampaignBattleView::getReady))));
            // The label's three-second countdown starts only near the end of the wait: a value of
            // 5000 leaves the text standing, 4200 starts it. Later replies find it running and do
            // not restart it.
            if (cd <= 4999 && startTimer_ && !startTimer_->getIsRunTimer()) startTimer_->beginTime();
        } else {
            engine::Dictionary* parameters = engine::Dictionary::create();
            parameters->setObject(engine::String::create("1"), "init");
            parameters->setObject(engine::String::create(std::to_string(campaign_)), "campaignId");
            sendCampaign("getTeamInfo", parameters, "getTeamInfo_init", true);
        }
    } else if (name == "getTeamInfo_init") {
        // A second initial reply would build the display and the schedule again.
        if (started_) return;
        if (startTimer_ && startTimer_->getParent()) startTimer_->removeFromParent();
        WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
        // Clears the record of an earlier campaign before the new one is filled.
        store->setCampaignBattleXmlInfo(nullptr);
        WKCampaignBattleXmlInfo* state = WKCampaignBattleXmlInfo::create();
        state->fetchData(data);
        // The order matters from here: `loadUI` reads the stored record, and `update` needs the
        // map and the labels to be in place. The poll is scheduled last, when everything it
        // refreshes exists.
        store->setCampaignBattleXmlInfo(state);
        started_ = true;
        loadUI();
        startBattle();
        update();
        offSetCamera();
        schedule(refreshSelector(), 4.0f);
    } else if (name == "getTeamInfo_update") {
        WKCampaignBattleXmlInfo* state = record();
        if (!state || !started_) return;
        state->fetchData(data);
        state->fetchPlayerUpdateInfo(data);
        // The final state is drawn before the result layer covers it.
        update();
        if (state->getCampaignstate() == 1) endCampaign();
    } else if (name == "quitCampaign") {
        removeSelfLater();
    } else if (name == "move") {
        engine::AudioEngine::sharedEngine()->playEffect("music/yidong.mp3");
        refresh();
    } else if (name == "attack") {
        WKCampaignBattleXmlInfo* state = record();
        if (!state) return;
        state->fetchPlayerUpdateInfo(data);
        // A result in the reply means this attack decided the campaign. The blocks are brought up
        // to date once more, and neither a refresh nor a replay follows.
        if (state->getCampaignresult() && state->getCampaignresult()->length() > 0) {
            updateBlock();
            endCampaign();
            return;
        }
        refresh();
        if (data && data->objectForKey("battlereport")) {
            WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
            WKSingleBattleXmlInfo* battle = WKSingleBattleXmlInfo::create(data);
            TarvoMainScene* main = TarvoMainScene::currentMainScene();
            engine::Node* top = main ? main->getTopLayer() : nullptr;
            // The refresh has already been sent, so a missing battle or scene costs only the
            // replay.
            if (!battle || !top) return;
            // Type and battle data are stored before the replay view is created, and the view goes
            // on the scene's top layer, not into this one.
            store->getTempInfo()->setObject(engine::String::create("singleBattle_c"), "battleType");
            store->setSingleBattleXmlInfo(battle);
            const engine::Size window = engine::Director::getInstance()->getWinSize();
            if (WKSingleBattleView* replay = WKSingleBattleView::create(window, engine::Size(1024, 768))) {
                top->addChild(replay);
            }
        }
    } else if (name == "useToken" || name == "repopulation") {
        refresh();
    } else if (name == "minusCD") {
        updateUI();
    }
}

// Returns until both the record and the map exist. The blocks come first, so the own army's node
// is read after this round's changes.
void WKCampaignBattleView::update(float)
{
    if (!record() || !contentView_) return;
    updateBlock();
    updateSkillInfo();
    addSkillEffect();
    updateUI();
    updateSelfToken();
    updateUseToken();
    WKCampaignBlock* own = getSelfBlock();
    if (own && own->getDir() == 0) updateArrows();
    updateForces();
}

void WKCampaignBattleView::endCampaign()
{
    // Both the poll and an attack reply can report the end; whichever comes second does nothing.
    if (ended_) return;
    ended_ = true;
    unschedule(refreshSelector());
    if (estimateTimer_) estimateTimer_->endTime();
    if (actionTimer_) actionTimer_->endTime();
    if (WKCampaignBattleResult* result = WKCampaignBattleResult::create(this)) {
        result->setScale(getPanelWinScaleSize());
        // Lies at order 3, above the display at 2. The view itself stays until the quit reply
        // removes it.
        addChild(result, 3);
    }
    if (WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo()) {
        // Resets the player's own campaign fields, so they no longer name the finished campaign.
        player->setCampaignid(-1);
        player->setCampaignstate(0);
    }
}
