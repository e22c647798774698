/*
 * Runs the battle screen from server replies: init sends "silver_init" and starts the poll, and
 * requestDidFinish sorts the answers by their tag. The first good "silver_init" stores the battle
 * state and builds the panel; until then other replies except "quit" are dropped. Later replies
 * are read into that shared state first, and the update methods then redraw from it. Fights play
 * one at a time on the top layer, and those that come meanwhile wait in a queue the poll empties.
 * Leaving a filled view goes through the server: the "quit" reply, not the tap, takes the view
 * down.
 */
#include "resources/WKSilverBattleView.h"

#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/base/describe.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "resources/WKSilverBattleViewInternal.h"

#include <cmath>
#include <cstdio>

using namespace silverBattleView;

WKSilverBattleView* WKSilverBattleView::create(const engine::Size& windowSize, const engine::Size& designSize)
{
    // A view whose init fails is released here, so the caller gets either an autoreleased view or
    // null and has nothing to free.
    auto* view = new WKSilverBattleView();
    if (view->init(windowSize, designSize)) {
        view->autorelease();
        return view;
    }
    view->release();
    return nullptr;
}

WKSilverBattleView::WKSilverBattleView()
{
    // The packs are taken in the constructor rather than in init, so that the destructor's calls
    // match them even when init fails. The world pack is also retained, and the destructor only
    // releases that hold, while the battle pack is removed outright.
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    resources->addSpriteFramesWithFile(kBattlePack, nullptr);
    resources->addSpriteFramesWithFile(kWorldPack, nullptr);
    resources->retainSpriteFramesWithFile(kWorldPack);
}

WKSilverBattleView::~WKSilverBattleView()
{
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    resources->removeSpriteFramesWithFile(kBattlePack);
    resources->releaseSpriteFramesWithFile(kWorldPack);
}

const char* WKSilverBattleView::getClassName() const
{
    return "WKSilverBattleView";
}

bool WKSilverBattleView::init(const engine::Size& windowSize, const engine::Size& designSize)
{
    if (!WKAutoScaleView::init(windowSize, designSize)) return false;
    // Clears a "true" left from earlier, which would otherwise make the first poll open a battle
    // player.
    temp()->setObject(engine::String::create("false"), "hasSilverBattle");
    // The lists exist before any request goes out, so they start empty rather than null.
    setAbilitys(engine::Array::create());
    setTokenArray(engine::Array::create());
    setSilverUnits(engine::Array::create());
    setFlagArray(engine::Array::create());
    setSwordArray(engine::Array::create());
    setShadowArray(engine::Array::create());

    engine::Sprite* map = engine::Sprite::create("battle/silverbattle/silverbattle_bg.jpg");
    // An empty sprite stands in for a picture that fails to load, because contentView_ is the
    // parent of the decorations and is used without a null check.
    if (!map) map = engine::Sprite::create();
    setContentView(map);
    map->setPosition(engine::Point(designSize.width / 2, designSize.height / 2));
    addScalableChild(map);
    if (engine::ScrollView* scroll = getScaledContentView()) {
        // The starting zoom is also the smallest, so the player can only zoom in from it. With a
        // zoom of 0.5 and a scale size of 1 the largest is 0.5 * 1 * 1.4 = 0.7.
        const float zoom = scroll->getZoomScale();
        scroll->setMaxScale(zoom * getSceneWinScaleSize(1) * 1.4f);
        scroll->setMinScale(zoom);
        scroll->setZoomScale(zoom);
    }
    loadSilverPics();
    // Asked at once, so the first fill does not wait for the first poll 5 seconds later. If it
    // fails, refreshSilver repeats the same request.
    sendMiner(this, "refresh", nullptr, "silver_init", true);
    schedule(engine::selector<engine::ScheduleSelector>(&WKSilverBattleView::refreshSilver), kPollInterval);
    return true;
}

void WKSilverBattleView::loadSilverPics()
{
    engine::Array* decorations = WKStaticDataManager::sharedInstance()->getSilverPosArray();
    // Without decorations the map simply stays bare; likewise an entry that is no dictionary or
    // has no picture is skipped and the rest are still placed.
    if (!decorations) return;
    for (engine::Object* entry : *decorations) {
        auto* decoration = dynamic_cast<engine::Dictionary*>(entry);
        if (!decoration) continue;
        engine::Sprite* picture = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(
            decoration->valueForKey("pic")->getString().c_str());
        if (!picture) continue;
        // The anchor is the middle of the left edge, so the point from calPos is where the picture
        // starts, not its centre.
        picture->setAnchorPoint(engine::Point(0, 0.5f));
        picture->setPosition(WKSilverUnit::calPos(decoration->valueForKey("x")->intValue(),
                                                  decoration->valueForKey("y")->intValue()));
        contentView_->addChild(picture);
    }
}

void WKSilverBattleView::refreshSilver(float)
{
    // The flag is a text in the shared temp store, compared with "true". It is put back to "false"
    // before the player opens, so one signal opens one player and not another on each later poll.
    if (temp()->valueForKey("hasSilverBattle")->getString() == "true") {
        temp()->setObject(engine::String::create("false"), "hasSilverBattle");
        if (engine::Node* top = topLayer()) {
            const engine::Size window = engine::Director::getInstance()->getWinSize();
            if (WKSingleBattleView* player = WKSingleBattleView::create(window, getDesignSize())) top->addChild(player);
        }
    }
    // The next fight kept for its turn plays once the one before it is over.
    if (waitingFights_ && waitingFights_->count() > 0 && !fightPlaying()) {
        // The Ref keeps the record alive once it leaves the queue, which may have held the last
        // reference. Fights leave from the front, in the order they came, and at most one per
        // poll, so a waiting fight can start up to 5 seconds after the one before it ends.
        engine::Ref<engine::Dictionary> next = dynamic_cast<engine::Dictionary*>(waitingFights_->objectAtIndex(0));
        waitingFights_->removeObjectAtIndex(0);
        if (next) replayFight(next);
    }
    // A view whose first fill failed or has not come yet asks for it again.
    if (filled_) {
        // The message is "refresh" both times; the tag decides where the answer goes.
        // "silver_update" leads to refreshReply, "silver_init" to firstFill.
        sendMiner(this, "refresh", nullptr, "silver_update", false);
    } else {
        sendMiner(this, "refresh", nullptr, "silver_init", true);
    }
}

void WKSilverBattleView::requestDidFinish(const char* tag, engine::Dictionary* reply, const char* error)
{
    // A null tag becomes an empty string, which matches no branch below, so such a reply changes
    // nothing unless it carries an error.
    const std::string name = tag ? tag : "";
    if (error) {
        // One alert for the poll at a time: a server down for a minute would stack twelve. The
        // poll asks for the first fill again until one succeeds, so its refusals count too.
        if (name == "silver_init" && !filled_) {
            // Without a fill there is no panel: the back button alone leads to the city.
            makeBackButton();
            // The back button is asked for on every refusal, but the alert comes only with the
            // first one. Later refusals end here without a word while the poll goes on asking.
            if (initRefusalShown_) return;
            initRefusalShown_ = true;
        }
        if (name == "silver_update" || name == "silver_init") {
            if (pollErrorShowing_) return;
            WKAlertPanel* alert = WKAlertPanel::create(error, false, this,
                engine::selector<engine::ControlSelector>(&WKSilverBattleView::pollErrorAlertClosed), false);
            // The flag is set only once an alert exists, because closing that alert is what clears
            // it. Set without an alert, it would silence poll errors for good.
            if (!alert) return;
            pollErrorShowing_ = true;
            alert->show();
            return;
        }
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    // Handled ahead of the filled_ check below, since this is the reply that sets filled_. "quit"
    // stands there too, so leaving works in either state.
    if (name == "silver_init") {
        firstFill(reply);
        return;
    }
    if (name == "quit") {
        leave();
        return;
    }
    // From here on the branches use the panel and the stored battle state, which exist only after
    // the first fill, and read the reply without checking it for null.
    if (!filled_ || !reply) return;
    if (name == "silver_update" || name == "silver_init") {
        refreshReply(reply);
    } else if (name == "silver_move") {
        // The state takes in the reply before the marks are redrawn, as they are drawn from the
        // state and not from the reply.
        if (WKSilverBattleXmlInfo* battle = battleState()) battle->fetchData(reply);
        updateFlagAndSword();
        updateSilverUnits();
        updateShadows();
        updateDoubleBuff();
        // Matched by part of the tag because the tag also carries the target cell, which is read
        // back below.
        updateActionCD();
    } else if (name.find("silver_attack") != std::string::npos) {
        if (reply->objectForKey("battlereport")) {
            // Read from the reply itself: while another fight plays this one waits its turn.
            engine::Ref<WKSingleBattleXmlInfo> fight = WKSingleBattleXmlInfo::create(reply);
            replayFight(reply);
            WKSingleBattleReport* report = fight ? fight->getReport() : nullptr;
            int row = 0;
            int column = 0;
            // Only a won fight moves the army, and only when both numbers can be read.
            // "silver_attack,3,5" gives row 3 and column 5 and sscanf returns 2; a bare
            // "silver_attack" gives no match and the army stays.
            if (report && report->getWinside() == 1 && std::sscanf(name.c_str(), "silver_attack,%d,%d", &row, &column) == 2) {
                if (WKSilverBattleSelfInfo* own = ownState()) {
                    // The own position is changed at once, even if the replay is still waiting for
                    // its turn, so that state and marker agree without waiting for the next poll.
                    own->setX(row);
                    own->setY(column);
                }
                moveArmyView(row, column);
            }
        }
        updateActionCD();
    } else if (name == "normalInspire" || name == "goldInspire") {
        inspirationReply(name, reply);
    } else if (name == "token_repopulation") {
        WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
        if (!player) return;
        // The old troop count is taken from the label, which still shows it because updateForces
        // runs last. "1200/5000" is cut at the slash to 1200, so with 1500 troops now the tip says
        // +300. Renewing the label first would make the gain 0.
        const std::string shown = soldierNum_ ? soldierNum_->getString() : "";
        const size_t slash = shown.find('/');
        const int before = slash == std::string::npos ? 0 : engine::String::create(shown.substr(0, slash))->intValue();
        char text[48];
        std::snprintf(text, sizeof text, "兵力+%lld", static_cast<long long>(player->getForces()) - before);
        showTip(text, engine::Color3B(255, 0, 0));
        updateForces();
    } else if (name == "silver_molest") {
        if (WKAlertPanel* alert = WKAlertPanel::create(reply->valueForKey("message")->getString(), false)) alert->show();
    } else if (name == "mining") {
        WKSilverBattleSelfInfo* own = ownState();
        if (!own) return;
        // The reply goes into the state first, since the countdown and the amount in the tip are
        // both read from there.
        own->updateInfo(reply);
        updateMiningCD();
        char text[64];
        std::snprintf(text, sizeof text, "获得%d银币", own->getCopper());
        showTip(text, engine::Color3B(0, 255, 0));
    } else if (name == "getDetectInfo") {
        WKSilverBattleXmlInfo* battle = battleState();
        if (!battle) return;
        // The price must be read in before confirmGold is called, because the question shows the
        // cost of this very reply.
        battle->getUseDetectInfo()->updateInfo(reply);
        confirmGold(96, "您确定要花费%d金币，侦查周围银矿人数吗？", battle->getUseDetectInfo()->getCost(),
                    engine::selector<engine::ControlSelector>(&WKSilverBattleView::sendCmdDetect));
    } else if (name == "silver_detect") {
        WKSilverBattleXmlInfo* battle = battleState();
        if (!battle) return;
        char text[96];
        // The tip is written before updateInfo, as a "cost" in this reply would replace the price
        // that was just paid.
        std::snprintf(text, sizeof text, "花费%d金币，侦查周围银矿人数成功", battle->getUseDetectInfo()->getCost());
        showTip(text, engine::Color3B(0, 255, 0));
        // updateInfo starts a new list of findings, so updateDetectRound shows this detection
        // alone.
        battle->getUseDetectInfo()->updateInfo(reply);
        updateDetectRound();
    } else if (name == "getShadowInfo") {
        WKSilverBattleXmlInfo* battle = battleState();
        if (!battle) return;
        battle->getUseShadowInfo()->updateInfo(reply);
        confirmGold(92, "您确定要花费%d金币，创建一个幻影吗？", battle->getUseShadowInfo()->getCost(),
                    engine::selector<engine::ControlSelector>(&WKSilverBattleView::sendCmdShadow));
    } else if (name == "silver_shadow") {
        WKSilverBattleXmlInfo* battle = battleState();
        if (!battle) return;
        char text[96];
        // The price is the one kept from the "getShadowInfo" reply; this reply is not read into
        // the decoy's record.
        std::snprintf(text, sizeof text, "花费%d金币，创建幻影成功", battle->getUseShadowInfo()->getCost());
        showTip(text, engine::Color3B(0, 255, 0));
        addShadows();
    }
}

void WKSilverBattleView::firstFill(engine::Dictionary* reply)
{
    // The poll can send "silver_init" again while an earlier one is still unanswered, so a second
    // good reply may come. It is ignored here, otherwise the panel and cells would be built twice.
    if (!reply || filled_) return;
    WKSilverBattleXmlInfo* battle = WKSilverBattleXmlInfo::create();
    battle->fetchData(reply);
    // Stored before anything is built, because the methods below take the battle from the player
    // data manager. The controls and cells come next, and updateSequence then fills them in.
    WKPlayerDataManager::sharedInstance()->setSilverBattleXmlInfo(battle);
    filled_ = true;
    loadUI();
    addSilverUnits();
    addSelfArmyView();
    showBoots();
    updateSequence();
    updateAbility();
    WKGuideManager::sharedInstance()->processActionGuide(13);
}

void WKSilverBattleView::refreshReply(engine::Dictionary* reply)
{
    WKSilverBattleXmlInfo* battle = battleState();
    if (!battle) return;
    battle->fetchData(reply);
    // This one text is both the mark of the end in the state and the message shown. It is checked
    // right after fetchData, before any redrawing.
    if (battle->getMessage()->getString() == kEnded) {
        // Stops the poll so that the end is announced once. The view stays up until the alert is
        // confirmed, which sends "quit", and the reply to that closes it.
        unscheduleAllSelectors();
        if (WKAlertPanel* alert = WKAlertPanel::create(kEnded, false, this,
                engine::selector<engine::ControlSelector>(&WKSilverBattleView::endAlertConfirmed), false)) {
            alert->show();
        }
        return;
    }
    updateSequence();
    auto* minerBattle = dynamic_cast<engine::Dictionary*>(reply->objectForKey("minerbattle"));
    auto* report = minerBattle ? dynamic_cast<engine::Dictionary*>(minerBattle->objectForKey("battlereport")) : nullptr;
    if (!report) return;
    // The server repeats the last fight on the polls that follow it: it plays once.
    const std::string seen = engine::describe(report);
    // The whole report is compared as text with the last one played from a poll. A, A, B plays A
    // once and then B.
    if (seen == lastReplayedReport_) return;
    // Remembered before the replay, so a fight that only joins the queue is not added again by the
    // next poll.
    lastReplayedReport_ = seen;
    // The outer dictionary is passed on, not the report itself, because the fight record is built
    // from the one that holds "battlereport".
    replayFight(minerBattle);
}

void WKSilverBattleView::updateSequence()
{
    // The full redraw, shared by the first fill and every later poll; "silver_move" uses a shorter
    // selection. Ability lights are not part of it, so firstFill calls updateAbility itself.
    updateFlagAndSword();
    updateSilverUnits();
    updateShadows();
    updateDoubleBuff();
    updateTokens();
    updateActionCD();
    updateMiningCD();
    updateNationBuff();
    updateMiningInfo();
}

bool WKSilverBattleView::fightPlaying() const
{
    engine::Node* top = topLayer();
    if (!top) return false;
    for (engine::Node* child : top->getChildren()) {
        // A fight counts as playing for as long as its player is a child of the top layer, whoever
        // put it there. No flag has to be reset when it ends.
        if (dynamic_cast<WKSingleBattleView*>(child)) return true;
    }
    return false;
}

void WKSilverBattleView::replayFight(engine::Dictionary* report)
{
    // The fight playing reads its record to the end (its result banner included): one that
    // comes meanwhile waits for its own turn.
    if (fightPlaying()) {
        if (!report) return;
        if (!waitingFights_) waitingFights_ = engine::Array::create();
        // The whole reply is kept, and the stored record stays untouched until this fight's turn.
        // refreshSilver then passes it to this method again.
        waitingFights_->addObject(report);
        return;
    }
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    WKSingleBattleXmlInfo* fight = WKSingleBattleXmlInfo::create(report);
    // The record and the battle type are in place before the player is created, since the player
    // works from the stored record.
    store->setSingleBattleXmlInfo(fight);
    temp()->setObject(engine::String::create("singleBattle_s"), "battleType");
    engine::Node* top = topLayer();
    if (top) {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        if (WKSingleBattleView* player = WKSingleBattleView::create(window, getDesignSize())) top->addChild(player);
    }
    WKSilverBattleXmlInfo* battle = battleState();
    WKSingleBattleReport* result = fight ? fight->getReport() : nullptr;
    // The winner and message reach the battle state when the fight starts to play, so a queued
    // fight changes neither until its turn.
    if (battle && result) {
        battle->setWinSide(result->getWinside());
        battle->setMessage(engine::String::create(result->getMessage()));
    }
}

void WKSilverBattleView::cmdQuit()
{
    // Nothing is sent yet. Confirming leads through quitConfirmed to sendCmdQuit, and the view
    // closes when the "quit" reply arrives; an error reply shows an alert and leaves the view
    // open.
    if (WKAlertPanel* alert = WKAlertPanel::create(
            "您正在银矿战中，返回主城后，再次进入银矿战会返回大本营。", this,
            engine::selector<engine::ControlSelector>(&WKSilverBattleView::quitConfirmed),
            engine::selector<engine::ControlSelector>(&WKSilverBattleView::quitCancelled))) {
        alert->show();
    }
}

void WKSilverBattleView::cmdQuitTapped(engine::Object*, unsigned)
{
    // Leaves without a question or a "quit" message, so the player is not held here by a server
    // that refuses the first fill.
    if (!filled_) {
        leave();
        return;
    }
    cmdQuit();
}

void WKSilverBattleView::sendCmdQuit()
{
    sendMiner(this, "quit", nullptr, "quit", true);
}

void WKSilverBattleView::leave()
{
    engine::Ref<WKSilverBattleView> self(this);  // the parent may hold the last reference
    // Scheduled calls are stopped before the view leaves its parent, so no poll runs on a view
    // that is off the screen but still referenced.
    unscheduleAllSelectors();
    removeFromParentAndCleanup(true);
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showCity();
}

void WKSilverBattleView::pollErrorAlertClosed(engine::Object*, unsigned)
{
    // Until this runs, further poll errors are dropped in requestDidFinish; the next one after it
    // shows a new alert.
    pollErrorShowing_ = false;
}

void WKSilverBattleView::endAlertConfirmed(engine::Object*, unsigned)
{
    sendCmdQuit();
}

void WKSilverBattleView::quitConfirmed(engine::Object*, unsigned)
{
    sendCmdQuit();
}

// There is nothing to undo, because cmdQuit changes nothing before the player confirms.
void WKSilverBattleView::quitCancelled(engine::Object*, unsigned) {}

// `format` must hold exactly one %d, as the cost is the only value passed to it. `accept` is a
// handler of this view, called either from here or by the panel.
void WKSilverBattleView::confirmGold(int id, const char* format, int cost, engine::ControlSelector accept)
{
    if (!WKGoldConfirmManager::sharedInstance()->needsConfirm(id)) {
        (this->*accept)(nullptr, 0);
        return;
    }
    char text[160];
    // The buffer is counted in bytes, and these Chinese characters take three each in UTF-8. The
    // detect question has 19 of them, so 57 bytes plus the digits fit in 160; a longer text would
    // be cut.
    std::snprintf(text, sizeof text, format, cost);
    if (WKConsumptionConfirmPanel* confirm = WKConsumptionConfirmPanel::create(text, this, accept, nullptr, nullptr, id)) {
        confirm->show();
    }
}

// --- Properties ---

engine::Sprite* WKSilverBattleView::getContentView() const { return contentView_; }
// The setters from here on only replace the held reference. They neither add the new node to the
// scene nor take the old one out, so the caller must do both.
void WKSilverBattleView::setContentView(engine::Sprite* view) { contentView_ = view; }
engine::Array* WKSilverBattleView::getSilverUnits() const { return silverUnits_; }
void WKSilverBattleView::setSilverUnits(engine::Array* units) { silverUnits_ = units; }
engine::Sprite* WKSilverBattleView::getArmyView() const { return armyView_; }
void WKSilverBattleView::setArmyView(engine::Sprite* view) { armyView_ = view; }
engine::Array* WKSilverBattleView::getTokenArray() const { return tokenArray_; }
void WKSilverBattleView::setTokenArray(engine::Array* buttons) { tokenArray_ = buttons; }
engine::Array* WKSilverBattleView::getFlagArray() const { return flagArray_; }
void WKSilverBattleView::setFlagArray(engine::Array* flags) { flagArray_ = flags; }
engine::Array* WKSilverBattleView::getSwordArray() const { return swordArray_; }
void WKSilverBattleView::setSwordArray(engine::Array* swords) { swordArray_ = swords; }
engine::Array* WKSilverBattleView::getShadowArray() const { return shadowArray_; }
void WKSilverBattleView::setShadowArray(engine::Array* shadows) { shadowArray_ = shadows; }
engine::Sprite* WKSilverBattleView::getDoubleBuffView() const { return doubleBuffView_; }
void WKSilverBattleView::setDoubleBuffView(engine::Sprite* mark) { doubleBuffView_ = mark; }
engine::Array* WKSilverBattleView::getAbilitys() const { return abilitys_; }
void WKSilverBattleView::setAbilitys(engine::Array* buttons) { abilitys_ = buttons; }
engine::ControlButton* WKSilverBattleView::getMineBtn() const { return mineBtn_; }
void WKSilverBattleView::setMineBtn(engine::ControlButton* button) { mineBtn_ = button; }
engine::ControlButton* WKSilverBattleView::getDetectBtn() const { return detectBtn_; }
void WKSilverBattleView::setDetectBtn(engine::ControlButton* button) { detectBtn_ = button; }
engine::ControlButton* WKSilverBattleView::getShadowBtn() const { return shadowBtn_; }
void WKSilverBattleView::setShadowBtn(engine::ControlButton* button) { shadowBtn_ = button; }
engine::ControlButton* WKSilverBattleView::getNormalInspire() const { return normalInspire_; }
void WKSilverBattleView::setNormalInspire(engine::ControlButton* button) { normalInspire_ = button; }
engine::ControlButton* WKSilverBattleView::getGoldInspire() const { return goldInspire_; }
void WKSilverBattleView::setGoldInspire(engine::ControlButton* button) { goldInspire_ = button; }
engine::ControlButton* WKSilverBattleView::getPopulation() const { return population_; }
void WKSilverBattleView::setPopulation(engine::ControlButton* button) { population_ = button; }
WKDraughtView* WKSilverBattleView::getDraughtView() const { return draughtView_; }
void WKSilverBattleView::setDraughtView(WKDraughtView* page) { draughtView_ = page; }
engine::LabelTTF* WKSilverBattleView::getSoldierNum() const { return soldierNum_; }
// The label's text is also read back: the "token_repopulation" reply takes the old troop count
// from the part before its slash, so a new label must keep the troops/maximum form.
void WKSilverBattleView::setSoldierNum(engine::LabelTTF* label) { soldierNum_ = label; }
engine::Sprite* WKSilverBattleView::getAbilityTip() const { return abilityTip_; }
void WKSilverBattleView::setAbilityTip(engine::Sprite* tip) { abilityTip_ = tip; }
engine::LabelTTF* WKSilverBattleView::getMolestTip() const { return molestTip_; }
void WKSilverBattleView::setMolestTip(engine::LabelTTF* label) { molestTip_ = label; }
engine::LabelTTF* WKSilverBattleView::getAttackTip() const { return attackTip_; }
void WKSilverBattleView::setAttackTip(engine::LabelTTF* label) { attackTip_ = label; }
engine::LabelTTF* WKSilverBattleView::getMoveTip() const { return moveTip_; }
void WKSilverBattleView::setMoveTip(engine::LabelTTF* label) { moveTip_ = label; }
engine::LayerColor* WKSilverBattleView::getHudView() const { return hudView_; }
void WKSilverBattleView::setHudView(engine::LayerColor* view) { hudView_ = view; }
WKBattleTimerLabel* WKSilverBattleView::getActionTimer() const { return actionTimer_; }
void WKSilverBattleView::setActionTimer(WKBattleTimerLabel* label) { actionTimer_ = label; }
WKBattleTimerLabel* WKSilverBattleView::getMiningTimer() const { return miningTimer_; }
void WKSilverBattleView::setMiningTimer(WKBattleTimerLabel* label) { miningTimer_ = label; }
engine::ControlButton* WKSilverBattleView::backButton() const { return backBtn_; }
void WKSilverBattleView::setBackBtn(engine::ControlButton* button) { backBtn_ = button; }
WKBattleTimerLabel* WKSilverBattleView::getInspireTimer() const { return inspireTimer_; }
void WKSilverBattleView::setInspireTimer(WKBattleTimerLabel* label) { inspireTimer_ = label; }
engine::LabelTTF* WKSilverBattleView::getAttackLv() const { return attackLv_; }
void WKSilverBattleView::setAttackLv(engine::LabelTTF* label) { attackLv_ = label; }
engine::LabelTTF* WKSilverBattleView::getDefendLv() const { return defendLv_; }
void WKSilverBattleView::setDefendLv(engine::LabelTTF* label) { defendLv_ = label; }
engine::LabelTTF* WKSilverBattleView::getDefNum() const { return defNum_; }
void WKSilverBattleView::setDefNum(engine::LabelTTF* label) { defNum_ = label; }
engine::Sprite* WKSilverBattleView::getWeiShuAlly() const { return weiShuAlly_; }
void WKSilverBattleView::setWeiShuAlly(engine::Sprite* sprite) { weiShuAlly_ = sprite; }
engine::Sprite* WKSilverBattleView::getWeiWuAlly() const { return weiWuAlly_; }
void WKSilverBattleView::setWeiWuAlly(engine::Sprite* sprite) { weiWuAlly_ = sprite; }
engine::Sprite* WKSilverBattleView::getWuShuAlly() const { return wuShuAlly_; }
void WKSilverBattleView::setWuShuAlly(engine::Sprite* sprite) { wuShuAlly_ = sprite; }
engine::LabelTTF* WKSilverBattleView::getNationBuffDesc() const { return nationBuffDesc_; }
void WKSilverBattleView::setNationBuffDesc(engine::LabelTTF* label) { nationBuffDesc_ = label; }
engine::Sprite* WKSilverBattleView::getNationBuffPic() const { return nationBuffPic_; }
void WKSilverBattleView::setNationBuffPic(engine::Sprite* sprite) { nationBuffPic_ = sprite; }
engine::LabelTTF* WKSilverBattleView::getMiningInfo() const { return miningInfo_; }
void WKSilverBattleView::setMiningInfo(engine::LabelTTF* label) { miningInfo_ = label; }
