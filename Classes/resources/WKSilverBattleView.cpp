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
#include "battle/WKSingleBattleReport.h"
#include "battle/WKSingleBattleView.h"
#include "battle/WKSingleBattleXmlInfo.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKStaticDataManager.h"
#include "core/WKWebServiceClient.h"
#include "core/app/TarvoMainScene.h"
#include "core/nodeFactories.h"
#include "core/screenScale.h"
#include "generals/WKDraughtView.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKConsumptionConfirmPanel.h"
#include "prompts/WKGoldConfirmManager.h"
#include "resources/WKSilverBattleBuffInfo.h"
#include "resources/WKSilverBattleInspireInfo.h"
#include "resources/WKSilverBattleNationEffectInfo.h"
#include "resources/WKSilverBattleDetectRoundInfo.h"
#include "resources/WKSilverBattleSelfInfo.h"
#include "resources/WKSilverBattleShadowInfo.h"
#include "resources/WKSilverBattleUnitInfo.h"
#include "resources/WKSilverBattleUseDetectInfo.h"
#include "resources/WKSilverBattleUseShadowInfo.h"
#include "resources/WKSilverBattleXmlInfo.h"
#include "resources/WKSilverUnit.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKBattleTimerLabel.h"
#include "widgets/layoutNodes.h"

#include <cmath>
#include <cstdio>

namespace {

const char kBattlePack[] = "battle/silverbattle/silverbattlePak.plist";
const char kWorldPack[] = "bg/jiushijie/jiushijiePak.plist";
const char kEnded[] = "银矿战已经结束";

WKSilverBattleXmlInfo* battleState()
{
    return WKPlayerDataManager::sharedInstance()->getSilverBattleXmlInfo();
}

WKSilverBattleSelfInfo* ownState()
{
    WKSilverBattleXmlInfo* battle = battleState();
    return battle ? battle->getSelfInfo() : nullptr;
}

engine::Dictionary* temp()
{
    return WKPlayerDataManager::sharedInstance()->getTempInfo();
}

// The six cells next to (row, column) on the skewed grid.
bool isNeighbour(int row, int column, int ownRow, int ownColumn)
{
    const int dx = row - ownRow;
    const int dy = column - ownColumn;
    return (dx == 1 && dy == 0) || (dx == -1 && dy == 0) || (dx == 0 && dy == 1) || (dx == 0 && dy == -1) ||
           (dx == 1 && dy == 1) || (dx == -1 && dy == -1);
}

bool isCapital(int row, int column)
{
    return (row == 0 && column == 3) || (row == 3 && column == 0) || (row == 6 && column == 6);
}

bool isFriendly(int nation, WKSilverBattleSelfInfo* own)
{
    return nation == 0 || nation == own->getNation() || nation == own->getMnation();
}

void sendMiner(WKSilverBattleView* view, const char* command, engine::Dictionary* parameters, const char* tag,
               bool indicator)
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(view, "miner", command, parameters, tag, indicator);
}

engine::Dictionary* cellParameters(int row, int column)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(std::to_string(row)), "x");
    parameters->setObject(engine::String::create(std::to_string(column)), "y");
    return parameters;
}

engine::Node* topLayer()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    return main ? main->getTopLayer() : nullptr;
}

}  // namespace

WKSilverBattleView* WKSilverBattleView::create(const engine::Size& windowSize, const engine::Size& designSize)
{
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
    temp()->setObject(engine::String::create("false"), "hasSilverBattle");
    setAbilitys(engine::Array::create());
    setTokenArray(engine::Array::create());
    setSilverUnits(engine::Array::create());
    setFlagArray(engine::Array::create());
    setSwordArray(engine::Array::create());
    setShadowArray(engine::Array::create());

    engine::Sprite* map = engine::Sprite::create("battle/silverbattle/silverbattle_bg.jpg");
    if (!map) map = engine::Sprite::create();
    setContentView(map);
    map->setPosition(engine::Point(designSize.width / 2, designSize.height / 2));
    addScalableChild(map);
    if (engine::ScrollView* scroll = getScaledContentView()) {
        const float zoom = scroll->getZoomScale();
        scroll->setMaxScale(zoom * getSceneWinScaleSize(1) * 1.4f);
        scroll->setMinScale(zoom);
        scroll->setZoomScale(zoom);
    }
    loadSilverPics();
    sendMiner(this, "refresh", nullptr, "silver_init", true);
    schedule(engine::selector<engine::ScheduleSelector>(&WKSilverBattleView::refreshSilver), kPollInterval);
    return true;
}

void WKSilverBattleView::loadSilverPics()
{
    engine::Array* decorations = WKStaticDataManager::sharedInstance()->getSilverPosArray();
    if (!decorations) return;
    for (engine::Object* entry : *decorations) {
        auto* decoration = dynamic_cast<engine::Dictionary*>(entry);
        if (!decoration) continue;
        engine::Sprite* picture = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(
            decoration->valueForKey("pic")->getString().c_str());
        if (!picture) continue;
        picture->setAnchorPoint(engine::Point(0, 0.5f));
        picture->setPosition(WKSilverUnit::calPos(decoration->valueForKey("x")->intValue(),
                                                  decoration->valueForKey("y")->intValue()));
        contentView_->addChild(picture);
    }
}

void WKSilverBattleView::refreshSilver(float)
{
    if (temp()->valueForKey("hasSilverBattle")->getString() == "true") {
        temp()->setObject(engine::String::create("false"), "hasSilverBattle");
        if (engine::Node* top = topLayer()) {
            const engine::Size window = engine::Director::getInstance()->getWinSize();
            if (WKSingleBattleView* player = WKSingleBattleView::create(window, getDesignSize())) top->addChild(player);
        }
    }
    // A view whose first fill failed or has not come yet asks for it again.
    if (filled_) {
        sendMiner(this, "refresh", nullptr, "silver_update", false);
    } else {
        sendMiner(this, "refresh", nullptr, "silver_init", true);
    }
}

void WKSilverBattleView::requestDidFinish(const char* tag, engine::Dictionary* reply, const char* error)
{
    const std::string name = tag ? tag : "";
    if (error) {
        // One alert for the poll at a time: a server down for a minute would stack twelve.
        if (name == "silver_update") {
            if (pollErrorShowing_) return;
            WKAlertPanel* alert = WKAlertPanel::create(error, false, this,
                engine::selector<engine::ControlSelector>(&WKSilverBattleView::pollErrorAlertClosed), false);
            if (!alert) return;
            pollErrorShowing_ = true;
            alert->show();
            return;
        }
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    if (name == "silver_init") {
        firstFill(reply);
        return;
    }
    if (name == "quit") {
        leave();
        return;
    }
    if (!filled_ || !reply) return;
    if (name == "silver_update") {
        refreshReply(reply);
    } else if (name == "silver_move") {
        if (WKSilverBattleXmlInfo* battle = battleState()) battle->fetchData(reply);
        updateFlagAndSword();
        updateSilverUnits();
        updateShadows();
        updateDoubleBuff();
        updateActionCD();
    } else if (name.find("silver_attack") != std::string::npos) {
        if (reply->objectForKey("battlereport")) {
            replayFight(reply);
            WKSingleBattleXmlInfo* fight = WKPlayerDataManager::sharedInstance()->getSingleBattleXmlInfo();
            WKSingleBattleReport* report = fight ? fight->getReport() : nullptr;
            int row = 0;
            int column = 0;
            if (report && report->getWinside() == 1 && std::sscanf(name.c_str(), "silver_attack,%d,%d", &row, &column) == 2) {
                if (WKSilverBattleSelfInfo* own = ownState()) {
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
        const std::string shown = soldierNum_ ? soldierNum_->getString() : "";
        const size_t slash = shown.find('/');
        const int before = slash == std::string::npos ? 0 : engine::String::create(shown.substr(0, slash))->intValue();
        char text[48];
        std::snprintf(text, sizeof text, "兵力+%d", player->getForces() - before);
        showTip(text, engine::Color3B(255, 0, 0));
        updateForces();
    } else if (name == "silver_molest") {
        if (WKAlertPanel* alert = WKAlertPanel::create(reply->valueForKey("message")->getString(), false)) alert->show();
    } else if (name == "mining") {
        WKSilverBattleSelfInfo* own = ownState();
        if (!own) return;
        own->updateInfo(reply);
        updateMiningCD();
        char text[64];
        std::snprintf(text, sizeof text, "获得%d银币", own->getCopper());
        showTip(text, engine::Color3B(0, 255, 0));
    } else if (name == "getDetectInfo") {
        WKSilverBattleXmlInfo* battle = battleState();
        if (!battle) return;
        battle->getUseDetectInfo()->updateInfo(reply);
        confirmGold(96, "您确定要花费%d金币，侦查周围银矿人数吗？", battle->getUseDetectInfo()->getCost(),
                    engine::selector<engine::ControlSelector>(&WKSilverBattleView::sendCmdDetect));
    } else if (name == "silver_detect") {
        WKSilverBattleXmlInfo* battle = battleState();
        if (!battle) return;
        char text[96];
        std::snprintf(text, sizeof text, "花费%d金币，侦查周围银矿人数成功", battle->getUseDetectInfo()->getCost());
        showTip(text, engine::Color3B(0, 255, 0));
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
        std::snprintf(text, sizeof text, "花费%d金币，创建幻影成功", battle->getUseShadowInfo()->getCost());
        showTip(text, engine::Color3B(0, 255, 0));
        addShadows();
    }
}

void WKSilverBattleView::firstFill(engine::Dictionary* reply)
{
    if (!reply || filled_) return;
    WKSilverBattleXmlInfo* battle = WKSilverBattleXmlInfo::create();
    battle->fetchData(reply);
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
    if (battle->getMessage()->getString() == kEnded) {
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
    if (seen == lastReplayedReport_) return;
    lastReplayedReport_ = seen;
    replayFight(minerBattle);
}

void WKSilverBattleView::updateSequence()
{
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

void WKSilverBattleView::replayFight(engine::Dictionary* report)
{
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    WKSingleBattleXmlInfo* fight = WKSingleBattleXmlInfo::create(report);
    store->setSingleBattleXmlInfo(fight);
    temp()->setObject(engine::String::create("singleBattle_s"), "battleType");
    engine::Node* top = topLayer();
    bool playing = false;
    if (top) {
        for (engine::Node* child : top->getChildren()) {
            if (dynamic_cast<WKSingleBattleView*>(child)) playing = true;
        }
    }
    if (top && !playing) {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        if (WKSingleBattleView* player = WKSingleBattleView::create(window, getDesignSize())) top->addChild(player);
    }
    WKSilverBattleXmlInfo* battle = battleState();
    WKSingleBattleReport* result = fight ? fight->getReport() : nullptr;
    if (battle && result) {
        battle->setWinSide(result->getWinside());
        battle->setMessage(engine::String::create(result->getMessage()));
    }
}

void WKSilverBattleView::cmdQuit()
{
    if (WKAlertPanel* alert = WKAlertPanel::create(
            "您正在银矿战中，返回主城后，再次进入银矿战会返回大本营。", this,
            engine::selector<engine::ControlSelector>(&WKSilverBattleView::quitConfirmed),
            engine::selector<engine::ControlSelector>(&WKSilverBattleView::quitCancelled))) {
        alert->show();
    }
}

void WKSilverBattleView::sendCmdQuit()
{
    sendMiner(this, "quit", nullptr, "quit", true);
}

void WKSilverBattleView::leave()
{
    engine::Ref<WKSilverBattleView> self(this);  // the parent may hold the last reference
    unscheduleAllSelectors();
    removeFromParentAndCleanup(true);
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showCity();
}

void WKSilverBattleView::pollErrorAlertClosed(engine::Object*, unsigned)
{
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

void WKSilverBattleView::quitCancelled(engine::Object*, unsigned) {}

void WKSilverBattleView::confirmGold(int id, const char* format, int cost, engine::ControlSelector accept)
{
    if (!WKGoldConfirmManager::sharedInstance()->needsConfirm(id)) {
        (this->*accept)(nullptr, 0);
        return;
    }
    char text[160];
    std::snprintf(text, sizeof text, format, cost);
    if (WKConsumptionConfirmPanel* confirm = WKConsumptionConfirmPanel::create(text, this, accept, nullptr, nullptr, id)) {
        confirm->show();
    }
}

// --- Status panel ---

engine::ControlButton* WKSilverBattleView::sideButton(const char* frame, float right, engine::ControlSelector action)
{
    engine::Scale9Sprite* picture = WKResourceManager::sharedInstance()->getCCScale9SpriteFromSpriteFrames(frame);
    engine::ControlButton* button = picture ? createButton(picture, engine::Size(96, 78)) : nullptr;
    if (!button) return nullptr;
    const float s = getMinWinScaleSize();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    button->setAnchorPoint(engine::Point(1, 0));
    button->setScale(s);
    button->setPosition(engine::Point(window.width - right * s, 10 * s));
    button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
    addChild(button, 2);
    return button;
}

void WKSilverBattleView::loadUI()
{
    setMineBtn(sideButton("silverbattle_mine.png", 10,
                          engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdMine)));
    setDetectBtn(sideButton("silverbattle_detect.png", 110,
                            engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdDetect)));
    WKSilverBattleSelfInfo* own = ownState();
    if (own && own->getCancreateshadow() == 1) {
        setShadowBtn(sideButton("silverbattle_shadow.png", 210,
                                engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdShadow)));
    }
    const char* hints[] = {"增加敌人挖矿CD(再点取消)", "偷袭敌国矿区(再点取消)", "直接到达本国矿区(再点取消)"};
    engine::LabelTTF* labels[3] = {};
    for (int i = 0; i < 3; ++i) {
        labels[i] = createLabel(engine::Size(250, 30), 15, engine::TextAlignment::Left);
        if (!labels[i]) continue;
        labels[i]->setString(hints[i]);
        labels[i]->setAnchorPoint(engine::Point(0, 1));
        labels[i]->setVisible(false);
        addChild(labels[i], 2);
    }
    setMolestTip(labels[0]);
    setAttackTip(labels[1]);
    setMoveTip(labels[2]);

    const float s = getMinWinScaleSize();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::LayerColor* hud = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), 240, 240);
    setHudView(hud);
    hud->ignoreAnchorPointForPosition(false);
    hud->setAnchorPoint(engine::Point(0, 1));
    hud->setScale(s);
    hud->setPosition(engine::Point(-4 * getWinScaleX(), window.height + 4 * getWinScaleY()));
    addChild(hud, 2);
    const float w = 240;
    const float h = 240;
    auto timer = [&](const char* type, float y) {
        WKBattleTimerLabel* label = WKBattleTimerLabel::create(engine::Size(160, 30), 0, type);
        if (!label) return label;
        label->setAnchorPoint(engine::Point(0.5f, 1));
        label->setPosition(engine::Point(w / 2 + 10, y));
        hud->addChild(label);
        label->beginTime();
        return label;
    };
    setActionTimer(timer("actionLabel", h - 70));
    setMiningTimer(timer("miningLabel", h - 98));
    auto label = [&](engine::Node* parent, engine::Size box, int size, engine::TextAlignment align, engine::Point anchor,
                     engine::Point at) {
        engine::LabelTTF* made = createLabel(box, size, align);
        if (!made) return made;
        made->setAnchorPoint(anchor);
        made->setPosition(at);
        parent->addChild(made, parent == this ? 2 : 0);
        return made;
    };
    for (int k = 1; k <= 4; ++k) {
        const std::string picture = "battle/legiobattle/battle_buff" + std::to_string(k) + ".png";
        engine::ControlButton* ability = createButton(picture.c_str(), engine::Size(25, 25));
        if (!ability) continue;
        ability->setTag(k);
        ability->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKSilverBattleView::showAbilityTip),
            engine::kControlEventTouchUpInside);
        ability->setAnchorPoint(engine::Point(0, 1));
        const float xs[] = {55, 104, 154, 204};
        ability->setPosition(engine::Point(xs[k - 1], h - 163));
        hud->addChild(ability);
        abilitys_->addObject(ability);
    }
    setSoldierNum(label(hud, engine::Size(150, 30), 20, engine::TextAlignment::Center, engine::Point(0.5f, 0.5f),
                        engine::Point(w / 2 + 26, h - 219)));
    updateForces();
    setDefNum(label(hud, engine::Size(240, 30), 21, engine::TextAlignment::Center, engine::Point(0, 0.5f),
                    engine::Point(2, h - 258)));
    setAttackLv(label(hud, engine::Size(40, 30), 22, engine::TextAlignment::Left, engine::Point(0.5f, 0.5f),
                      engine::Point(w / 4 + 45, h - 145)));
    if (attackLv_) attackLv_->setColor(engine::Color3B(255, 0, 0));
    setDefendLv(label(hud, engine::Size(40, 30), 22, engine::TextAlignment::Left, engine::Point(0.5f, 0.5f),
                      engine::Point(3 * w / 4 + 15, h - 145)));
    if (defendLv_) defendLv_->setColor(engine::Color3B(0, 0, 255));
    if (WKSilverBattleXmlInfo* battle = battleState()) {
        if (attackLv_) attackLv_->setString(std::to_string(battle->getInspireInfo()->getAttlv()));
        if (defendLv_) defendLv_->setString(std::to_string(battle->getInspireInfo()->getDeflv()));
    }

    setNationBuffDesc(label(this, engine::Size(140, 90), 20, engine::TextAlignment::Left, engine::Point(0, 0.5f),
                            engine::Point(126 * s, window.height - 310 * s)));
    if (nationBuffDesc_) nationBuffDesc_->setVisible(false);
    engine::Sprite* buffPic = engine::Sprite::create();
    buffPic->setAnchorPoint(engine::Point(0, 0.5f));
    buffPic->setPosition(engine::Point(86 * s, window.height - 315 * s));
    buffPic->setVisible(false);
    addChild(buffPic, 2);
    setNationBuffPic(buffPic);
    setMiningInfo(label(this, engine::Size(360, 30), 20, engine::TextAlignment::Right, engine::Point(1, 0.5f),
                        engine::Point(window.width - 20 * s, 110 * s)));
    engine::Sprite* allies[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::string frame = "newWorld_pic_sanguoshili" + std::to_string(i + 1) + ".png";
        allies[i] = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(frame.c_str());
        if (!allies[i]) allies[i] = engine::Sprite::create();
        allies[i]->setAnchorPoint(engine::Point(0, 0.5f));
        allies[i]->setScale(s);
        allies[i]->setPosition(engine::Point(48 * s, window.height - 375 * s));
        allies[i]->setVisible(false);
        addChild(allies[i], 2);
    }
    auto inspireButton = [&](const char* picture, float y, engine::ControlSelector action) {
        engine::ControlButton* button = createButton(picture, engine::Size(98, 60));
        if (!button) return button;
        button->setAnchorPoint(engine::Point(0, 1));
        button->setScale(s);
        button->setPosition(engine::Point(273 * s, window.height - y * s));
        button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        addChild(button, 2);
        return button;
    };
    setNormalInspire(inspireButton("battle/legiobattle/campaign_normalinspire_btn.png", 67,
                                   engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdNormalInspire)));
    setGoldInspire(inspireButton("battle/legiobattle/campaign_goldinspire_btn.png", 124,
                                 engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdGoldInsprite)));
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    if (goldInspire_) goldInspire_->setVisible(player && player->getVip() > 4);
    if (engine::ControlButton* recruit = createButton("battle/legiobattle/campaign_recruit_btn.png", engine::Size(122, 48))) {
        if (engine::Scale9Sprite* pressed = engine::Scale9Sprite::create("battle/legiobattle/campaign_recruit_btn1.png")) {
            recruit->setBackgroundSpriteForState(pressed, engine::kControlStateHighlighted);
        }
        recruit->setAnchorPoint(engine::Point(0, 1));
        recruit->setScale(s);
        recruit->setPosition(engine::Point(273 * s, window.height - 14 * s));
        recruit->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdDraught),
            engine::kControlEventTouchUpInside);
        addChild(recruit, 2);
        setPopulation(recruit);
    }
    setWeiShuAlly(allies[0]);
    setWeiWuAlly(allies[1]);
    setWuShuAlly(allies[2]);
}

void WKSilverBattleView::updateActionCD()
{
    WKSilverBattleSelfInfo* own = ownState();
    if (!own || !actionTimer_) return;
    actionTimer_->setNumberOfTime(own->getActioncd() / 1000);
    actionTimer_->beginTime();
}

void WKSilverBattleView::updateMiningCD()
{
    WKSilverBattleSelfInfo* own = ownState();
    if (!own) return;
    if (miningTimer_) {
        miningTimer_->setNumberOfTime(own->getMiningcd() / 1000);
        miningTimer_->beginTime();
    }
    if (!mineBtn_) return;
    const bool cooling = own->getMiningcd() > 0;
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    const char* frame = cooling ? "silverbattle_mineNo.png" : "silverbattle_mine.png";
    if (engine::Scale9Sprite* picture = resources->getCCScale9SpriteFromSpriteFrames(frame)) {
        mineBtn_->setBackgroundSpriteForState(picture, engine::kControlStateNormal);
    }
    mineBtn_->setEnabled(!cooling);
}

void WKSilverBattleView::updateForces()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    if (!soldierNum_ || !player) return;
    soldierNum_->setString(std::to_string(player->getForces()) + "/" + std::to_string(player->getMaxForces()));
}

void WKSilverBattleView::updateMiningInfo()
{
    WKSilverBattleSelfInfo* own = ownState();
    if (!own) return;
    if (miningInfo_) miningInfo_->setString(own->getMininginfo()->getString());
    if (defNum_) {
        char text[64];
        std::snprintf(text, sizeof text, "成功防御了： %d次进攻", own->getDefnum());
        defNum_->setString(text);
    }
}

void WKSilverBattleView::updateNationBuff()
{
    WKSilverBattleXmlInfo* battle = battleState();
    if (!battle) return;
    WKSilverBattleSelfInfo* own = battle->getSelfInfo();
    engine::Array* effects = battle->getNationEffectArray();
    if (effects->count() > 0) {
        int levels[4] = {0, 0, 0, 0};
        int shown = 0;
        for (engine::Object* entry : *effects) {
            auto* effect = static_cast<WKSilverBattleNationEffectInfo*>(entry);
            if (effect->getNation() >= 1 && effect->getNation() <= 3) levels[effect->getNation()] = effect->getEffect();
            const int nation = own->getNation();
            const int level = nation >= 1 && nation <= 3 ? levels[nation] : 0;
            if (level >= 1 && level <= 3) shown = level;
        }
        const char* texts[] = {"", "国家加成：\n同仇敌忾\n攻防+10%", "国家加成：\n背水一战\n攻防+30%",
                               "国家加成：\n破釜沉舟\n攻防+50%"};
        if (shown) {
            if (nationBuffDesc_) {
                nationBuffDesc_->setString(texts[shown]);
                nationBuffDesc_->setVisible(true);
            }
            const std::string frame = "silverbattle_nationbuff" + std::to_string(shown) + ".png";
            if (engine::Sprite* picture = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(frame.c_str())) {
                nationBuffPic_->setDisplayFrame(picture->displayFrame());
            }
            nationBuffPic_->setVisible(true);
        } else {
            if (nationBuffDesc_) nationBuffDesc_->setVisible(false);
            nationBuffPic_->setVisible(false);
        }
    }
    for (engine::Sprite* ally : {weiShuAlly_.get(), weiWuAlly_.get(), wuShuAlly_.get()}) {
        if (ally) ally->setVisible(false);
    }
    const int ally = own->getMnation();
    const int nation = own->getNation();
    engine::Sprite* picture = ally == 1   ? (nation == 2 ? weiShuAlly_.get() : weiWuAlly_.get())
                              : ally == 2 ? (nation == 1 ? weiShuAlly_.get() : wuShuAlly_.get())
                              : ally == 3 ? (nation == 1 ? weiWuAlly_.get() : wuShuAlly_.get())
                                          : nullptr;
    if (picture) picture->setVisible(true);
}

bool WKSilverBattleView::isHaveAbility(int ability) const
{
    WKSilverBattleXmlInfo* battle = battleState();
    if (!battle) return false;
    const std::string& held = battle->getInspireInfo()->getAbility()->getString();
    size_t start = 0;
    while (start <= held.size()) {
        const size_t comma = held.find(',', start);
        const std::string piece = held.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!piece.empty() && engine::String::create(piece)->intValue() == ability) return true;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return false;
}

void WKSilverBattleView::showAbilityTip(engine::Object* sender, unsigned)
{
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || !hudView_) return;
    if (abilityTip_) abilityTip_->removeFromParentAndCleanup(true);
    setAbilityTip(nullptr);
    engine::Sprite* tip = engine::Sprite::create("battle/silverbattle/smallbg.png");
    if (!tip) return;
    tip->setAnchorPoint(engine::Point(0, 1));
    tip->setPosition(engine::Point(55, button->getPosition().y - 30));
    hudView_->addChild(tip, 100);
    setAbilityTip(tip);
    const char* texts[] = {"", "速战:对敌人造成的伤害增加10%", "铁壁:自己受到的伤害减少10%", "连战:增加连胜数",
                           "持久:增加连胜数"};
    const int k = button->getTag();
    if (engine::LabelTTF* label = createLabel(engine::Size(240, 20), 14, engine::TextAlignment::Center)) {
        label->setString(k >= 1 && k <= 4 ? texts[k] : "");
        label->setAnchorPoint(engine::Point(0, 0));
        label->setPosition(engine::Point(0, 0));
        tip->addChild(label);
    }
    tip->runAction(engine::Sequence::create(engine::FadeOut::create(3.0f), engine::RemoveSelf::create(), nullptr));
}

void WKSilverBattleView::updateAbility()
{
    for (engine::Object* entry : *abilitys_) {
        auto* button = static_cast<engine::ControlButton*>(entry);
        const int k = button->getTag();
        const std::string picture =
            "battle/legiobattle/battle_buff" + std::to_string(k) + (isHaveAbility(k) ? ".png" : "_gray.png");
        if (engine::Scale9Sprite* lit = engine::Scale9Sprite::create(picture)) {
            button->setBackgroundSpriteForState(lit, engine::kControlStateSelected);
        }
        if (engine::Scale9Sprite* normal = engine::Scale9Sprite::create(picture)) {
            button->setBackgroundSpriteForState(normal, engine::kControlStateNormal);
        }
    }
}

// --- Orders ---

void WKSilverBattleView::updateTokens()
{
    for (engine::Object* entry : *tokenArray_) static_cast<engine::Node*>(entry)->removeFromParentAndCleanup(true);
    tokenArray_->removeAllObjects();
    WKSilverBattleSelfInfo* own = ownState();
    if (!own) return;
    struct Token {
        int count;
        const char* off;
        const char* on;
        bool lit;
        engine::LabelTTF* hint;
        engine::ControlSelector tap;
    };
    const Token tokens[] = {
        {own->getToken1(), "silverbattle_order_chi.png", "silverbattle_order_chi_light.png", didMoveToken_, moveTip_,
         engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdMove)},
        {own->getToken2(), "silverbattle_order_zheng.png", nullptr, false, nullptr,
         engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdRepopulation)},
        {own->getToken3(), "silverbattle_order_rao.png", "silverbattle_order_rao_light.png", didMolestToken_, molestTip_,
         engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdMolest)},
        {own->getToken4(), "silverbattle_order_xi.png", "silverbattle_order_xi_light.png", didAttackToken_, attackTip_,
         engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdAttack)},
    };
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    const float s = getMinWinScaleSize();
    for (const Token& token : tokens) {
        if (token.count == 0) {
            // A mode whose token ran out goes off with its hint.
            if (token.hint) token.hint->setVisible(false);
            if (token.tap == engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdMove)) didMoveToken_ = false;
            if (token.tap == engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdMolest)) didMolestToken_ = false;
            if (token.tap == engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdAttack)) didAttackToken_ = false;
            continue;
        }
        engine::Scale9Sprite* picture = resources->getCCScale9SpriteFromSpriteFrames(token.off);
        engine::ControlButton* button = picture ? createButton(picture, engine::Size(58, 112)) : nullptr;
        if (!button) continue;
        if (token.on) {
            const char* frame = token.lit ? token.on : token.off;
            button->setBackgroundSpriteForState(resources->getCCScale9SpriteFromSpriteFrames(frame), engine::kControlStateSelected);
            button->setBackgroundSpriteForState(resources->getCCScale9SpriteFromSpriteFrames(frame), engine::kControlStateNormal);
        }
        button->addTargetWithActionForControlEvents(this, token.tap, engine::kControlEventTouchUpInside);
        const float i = static_cast<float>(tokenArray_->count());
        button->setAnchorPoint(engine::Point(0, 0));
        button->setScale(s);
        button->setPosition(engine::Point(s * (58 * i + 10), s * 10));
        addChild(button, 2);
        tokenArray_->addObject(button);
    }
}

void WKSilverBattleView::switchMode(bool* flag, engine::LabelTTF* hint, engine::Object* sender)
{
    *flag = !*flag;
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) {
        if (hint) hint->setPosition(button->getPosition() + engine::Point(0, 130 * getMinWinScaleSize()));
    }
    if (*flag) {
        if (hint) hint->setVisible(true);
        bool* flags[] = {&didMoveToken_, &didMolestToken_, &didAttackToken_};
        engine::LabelTTF* hints[] = {moveTip_, molestTip_, attackTip_};
        for (int i = 0; i < 3; ++i) {
            if (flags[i] == flag) continue;
            *flags[i] = false;
            if (hints[i]) hints[i]->setVisible(false);
        }
        showBoots();
    } else if (hint) {
        hint->setVisible(false);
    }
    updateTokens();
}

void WKSilverBattleView::cmdMove(engine::Object* sender, unsigned)
{
    switchMode(&didMoveToken_, moveTip_, sender);
}

void WKSilverBattleView::cmdMolest(engine::Object* sender, unsigned)
{
    switchMode(&didMolestToken_, molestTip_, sender);
}

void WKSilverBattleView::cmdAttack(engine::Object* sender, unsigned)
{
    switchMode(&didAttackToken_, attackTip_, sender);
}

void WKSilverBattleView::cancelModes()
{
    didMoveToken_ = didMolestToken_ = didAttackToken_ = false;
    for (engine::LabelTTF* hint : {moveTip_.get(), molestTip_.get(), attackTip_.get()}) {
        if (hint) hint->setVisible(false);
    }
    updateTokens();
}

void WKSilverBattleView::cmdRepopulation(engine::Object*, unsigned)
{
    if (didMoveToken_ || didMolestToken_ || didAttackToken_) {
        cancelModes();
        return;
    }
    sendMiner(this, "repopulation", nullptr, "token_repopulation", true);
}

engine::Node* WKSilverBattleView::hitTest(engine::Touch* touch, engine::Event* event)
{
    const bool began = touch && touch->getPhase() == engine::Touch::kPhaseBegan;
    engine::Node* found = WKAutoScaleView::hitTest(touch, event);
    engine::ScrollView* map = getScaledContentView();
    if (began && found && found == map && !map->getTouchNode(touch, event) &&
        (didMoveToken_ || didMolestToken_ || didAttackToken_)) {
        cancelModes();
    }
    return found;
}

void WKSilverBattleView::cmdNormalInspire(engine::Object*, unsigned)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create("1"), "inspireType");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "inspire", "silver", parameters, "normalInspire", true);
}

void WKSilverBattleView::cmdGoldInsprite(engine::Object*, unsigned)
{
    WKSilverBattleXmlInfo* battle = battleState();
    if (!battle) return;
    // Gold goes only once the player has seen and accepted the price.
    char text[128];
    std::snprintf(text, sizeof text, "您确定要花费%d金币鼓舞士气吗？", battle->getInspireInfo()->getGold());
    if (WKAlertPanel* confirm = WKAlertPanel::create(text, this,
            engine::selector<engine::ControlSelector>(&WKSilverBattleView::sendGoldInspire), nullptr)) {
        confirm->show();
    }
}

void WKSilverBattleView::sendGoldInspire(engine::Object*, unsigned)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create("2"), "inspireType");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "inspire", "silver", parameters, "goldInspire", true);
}

void WKSilverBattleView::inspirationReply(const std::string& tag, engine::Dictionary* reply)
{
    WKSilverBattleXmlInfo* battle = battleState();
    if (!battle) return;
    WKSilverBattleInspireInfo* inspire = battle->getInspireInfo();
    const float s = getMinWinScaleSize();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::LabelTTF* label = createLabel(engine::Size(300, 28), 21, engine::TextAlignment::Center);
    if (label) {
        label->setScale(s);
        label->setAnchorPoint(engine::Point(0, 1));
        label->setPosition(engine::Point(380 * s, window.height - 140 * s));
        addChild(label, 2);
    }
    if (reply->valueForKey("succ")->intValue() == 1) {
        char text[96];
        if (tag == "normalInspire") {
            std::snprintf(text, sizeof text, "您已花费%d军功，鼓舞成功。", inspire->getJungong());
        } else {
            std::snprintf(text, sizeof text, "您已花费%d金币，鼓舞成功。", inspire->getGold());
        }
        if (label) {
            label->setString(text);
            label->setColor(engine::Color3B(0, 255, 0));
        }
        inspire->updateInfo(reply);
        if (attackLv_) attackLv_->setString(std::to_string(inspire->getAttlv()));
        if (defendLv_) defendLv_->setString(std::to_string(inspire->getDeflv()));
    } else if (label) {
        label->setString(reply->valueForKey("message")->getString());
        label->setColor(engine::Color3B(255, 0, 0));
    }
    if (label) {
        label->runAction(engine::Sequence::create(engine::FadeOut::create(4.0f), engine::RemoveSelf::create(), nullptr));
    }
    updateAbility();
}

void WKSilverBattleView::cmdDraught(engine::Object*, unsigned)
{
    auto* page = dynamic_cast<WKDraughtView*>(nodeFromCcb("zhengbing"));
    setDraughtView(page);
    if (!page) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    page->ignoreAnchorPointForPosition(false);
    page->setScale(getPanelWinScaleSize());
    page->setAnchorPoint(engine::Point(0.5f, 0.5f));
    page->setPosition(engine::Point(window.width / 2, window.height / 2));
    page->loadPageData();
    addChild(page, 2);
    if (engine::ControlButton* close =
            createButton("ui/ccbResources/tongyong/zhengshou_btn_guanbi.png", engine::Size(50, 50))) {
        close->setAnchorPoint(engine::Point(1, 1));
        const engine::Size size = page->getContentSize();
        close->setPosition(engine::Point(size.width, size.height + 10));
        close->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKSilverBattleView::closeDraughtView),
            engine::kControlEventTouchUpInside);
        page->addChild(close);
    }
}

void WKSilverBattleView::closeDraughtView(engine::Object*, unsigned)
{
    if (draughtView_) draughtView_->removeFromParentAndCleanup(true);
    updateForces();
}

void WKSilverBattleView::cmdMine(engine::Object*, unsigned)
{
    sendMiner(this, "mining", nullptr, "mining", true);
}

void WKSilverBattleView::cmdDetect(engine::Object*, unsigned)
{
    sendMiner(this, "getDetectInfo", nullptr, "getDetectInfo", true);
}

void WKSilverBattleView::sendCmdDetect(engine::Object*, unsigned)
{
    sendMiner(this, "detect", nullptr, "silver_detect", true);
}

void WKSilverBattleView::cmdShadow(engine::Object*, unsigned)
{
    sendMiner(this, "getShadowInfo", nullptr, "getShadowInfo", true);
}

void WKSilverBattleView::sendCmdShadow(engine::Object*, unsigned)
{
    sendMiner(this, "createShadow", nullptr, "silver_shadow", true);
}

// --- The board ---

int WKSilverBattleView::getPosX(int column)
{
    return 79 * column + 349;
}

int WKSilverBattleView::getPosY(int row, int column)
{
    return 40 * (2 * row - column) + 158;
}

int WKSilverBattleView::mapHeight() const
{
    return contentView_ ? static_cast<int>(contentView_->getTextureRect().size.height) : 0;
}

engine::Point WKSilverBattleView::markPoint(int row, int column, float dx, float dy) const
{
    return engine::Point(getPosX(column) + dx, mapHeight() - getPosY(row, column) - dy);
}

engine::Sprite* WKSilverBattleView::addMark(const char* frame, int row, int column, float dx, float dy)
{
    engine::Sprite* mark = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(frame);
    if (!mark) return nullptr;
    mark->setAnchorPoint(engine::Point(0, 1));
    mark->setPosition(markPoint(row, column, dx, dy));
    contentView_->addChild(mark);
    return mark;
}

void WKSilverBattleView::removeAll(engine::Array* marks)
{
    for (engine::Object* entry : *marks) static_cast<engine::Node*>(entry)->removeFromParentAndCleanup(true);
    marks->removeAllObjects();
}

void WKSilverBattleView::addSilverUnits()
{
    WKSilverBattleXmlInfo* battle = battleState();
    if (!battle) return;
    for (engine::Object* entry : *battle->getUnitArray()) {
        auto* record = dynamic_cast<WKSilverBattleUnitInfo*>(entry);
        if (!record) continue;
        WKSilverUnit* cell = WKSilverUnit::create();
        if (!cell) continue;
        cell->setX(static_cast<float>(record->getX()));
        cell->setY(static_cast<float>(record->getY()));
        cell->setNation(record->getNation());
        cell->setDesc(engine::String::create(record->getDesc()->getString()));
        cell->setDelegate(this);
        cell->setPos();
        cell->setPosition(engine::Point(static_cast<float>(cell->getIx()), static_cast<float>(mapHeight() - cell->getIy())));
        contentView_->addChild(cell);
        silverUnits_->addObject(cell);
    }
}

void WKSilverBattleView::updateSilverUnits()
{
    WKSilverBattleXmlInfo* battle = battleState();
    if (!battle) return;
    engine::Array* records = battle->getUnitArray();
    for (unsigned i = 0; i < records->count() && i < silverUnits_->count(); ++i) {
        auto* record = dynamic_cast<WKSilverBattleUnitInfo*>(records->objectAtIndex(i));
        if (!record) continue;
        auto* cell = static_cast<WKSilverUnit*>(silverUnits_->objectAtIndex(i));
        cell->setX(static_cast<float>(record->getX()));
        cell->setY(static_cast<float>(record->getY()));
        cell->setNation(record->getNation());
        cell->setDesc(engine::String::create(record->getDesc()->getString()));
    }
    WKSilverBattleSelfInfo* own = battle->getSelfInfo();
    moveArmyView(own->getX(), own->getY());
}

void WKSilverBattleView::addSelfArmyView()
{
    WKSilverBattleSelfInfo* own = ownState();
    if (!own || armyView_) return;
    setArmyView(addMark("silverbattle_troop2.png", own->getX(), own->getY(), 34, 3));
}

void WKSilverBattleView::moveArmyView(int row, int column)
{
    if (armyView_) {
        const engine::Point target = markPoint(row, column, 34, 3);
        const engine::Point now = armyView_->getPosition();
        if (target.x != now.x || target.y != now.y) {
            armyView_->stopActionByTag(kArmyMoveTag);
            engine::Action* glide = engine::MoveTo::create(0.5f, target);
            glide->setTag(kArmyMoveTag);
            armyView_->runAction(glide);
        }
    }
    showBoots();
}

void WKSilverBattleView::showBoots()
{
    WKSilverBattleSelfInfo* own = ownState();
    for (engine::Object* entry : *silverUnits_) {
        auto* cell = static_cast<WKSilverUnit*>(entry);
        cell->removeBootAni();
        if (!own || didMoveToken_ || didAttackToken_ || didMolestToken_ || own->getActioncd() != 0) continue;
        if (isNeighbour(cell->row(), cell->column(), own->getX(), own->getY()) && isFriendly(cell->getNation(), own)) {
            cell->addBootAni();
        }
    }
}

void WKSilverBattleView::updateFlagAndSword()
{
    removeAll(flagArray_);
    removeAll(swordArray_);
    WKSilverBattleXmlInfo* battle = battleState();
    if (!battle) return;
    WKSilverBattleSelfInfo* own = battle->getSelfInfo();
    for (engine::Object* entry : *battle->getUnitArray()) {
        auto* record = dynamic_cast<WKSilverBattleUnitInfo*>(entry);
        if (!record) continue;
        showFlag(record->getX(), record->getY(), record->getNation());
        if (isCapital(record->getX(), record->getY())) continue;
        if (!isFriendly(record->getNation(), own) && isNeighbour(record->getX(), record->getY(), own->getX(), own->getY())) {
            showSword(record->getX(), record->getY());
        }
    }
}

void WKSilverBattleView::showFlag(int row, int column, int nation)
{
    const char* frame = nation == 1 ? "world_pic_weiqi.png" : nation == 2 ? "world_pic_shuqi.png"
                                                          : nation == 3 ? "world_pic_wuqi.png"
                                                                        : nullptr;
    if (!frame) return;
    if (engine::Sprite* flag = addMark(frame, row, column, 23, 28)) flagArray_->addObject(flag);
}

void WKSilverBattleView::showSword(int row, int column)
{
    if (engine::Sprite* sword = addMark("j1image264.png", row, column, 43, 43)) swordArray_->addObject(sword);
}

void WKSilverBattleView::updateShadows()
{
    removeAll(shadowArray_);
    WKSilverBattleXmlInfo* battle = battleState();
    if (!battle) return;
    for (engine::Object* entry : *battle->getShadowArray()) {
        auto* decoy = static_cast<WKSilverBattleShadowInfo*>(entry);
        if (engine::Sprite* mark = addMark("silverbattle_troop.png", decoy->getX(), decoy->getY(), 36, 36)) {
            shadowArray_->addObject(mark);
        }
    }
}

void WKSilverBattleView::addShadows()
{
    WKSilverBattleSelfInfo* own = ownState();
    if (!own) return;
    if (engine::Sprite* mark = addMark("silverbattle_troop.png", own->getX(), own->getY(), 36, 36)) {
        shadowArray_->addObject(mark);
    }
}

void WKSilverBattleView::updateDoubleBuff()
{
    WKSilverBattleXmlInfo* battle = battleState();
    if (!battle) return;
    for (engine::Object* entry : *battle->getBuffArray()) {
        auto* buff = static_cast<WKSilverBattleBuffInfo*>(entry);
        if (buff->getX() < 0 || buff->getY() < 0) continue;
        if (doubleBuffView_) doubleBuffView_->removeFromParentAndCleanup(true);
        setDoubleBuffView(addMark("silverbattle_doublemine.png", buff->getX(), buff->getY(), 38, 7));
    }
}

void WKSilverBattleView::updateDetectRound()
{
    WKSilverBattleXmlInfo* battle = battleState();
    if (!battle) return;
    for (engine::Object* entry : *battle->getUseDetectInfo()->getRoundArray()) {
        auto* finding = static_cast<WKSilverBattleDetectRoundInfo*>(entry);
        engine::LabelTTF* label = createLabel(engine::Size(100, 20), 20, engine::TextAlignment::Left);
        if (!label) continue;
        char text[32];
        std::snprintf(text, sizeof text, "%d人", finding->getCount());
        label->setString(text);
        label->setColor(engine::Color3B(0, 255, 0));
        label->setAnchorPoint(engine::Point(0, 1));
        label->setPosition(markPoint(finding->getX(), finding->getY(), 45, 45));
        contentView_->addChild(label, 2);
        label->runAction(engine::Sequence::create(engine::FadeOut::create(8.0f), engine::RemoveSelf::create(), nullptr));
    }
}

// --- Orders ---

void WKSilverBattleView::moveSilver(int row, int column, int useToken)
{
    engine::Dictionary* parameters = cellParameters(row, column);
    parameters->setObject(engine::String::create(std::to_string(useToken)), "useToken");
    sendMiner(this, "move", parameters, "silver_move", true);
}

void WKSilverBattleView::attackSilver(int row, int column, int useToken)
{
    engine::Dictionary* parameters = cellParameters(row, column);
    parameters->setObject(engine::String::create(std::to_string(useToken)), "useToken");
    const std::string tag = "silver_attack," + std::to_string(row) + "," + std::to_string(column);
    sendMiner(this, "attack", parameters, tag.c_str(), true);
}

void WKSilverBattleView::molest(int row, int column)
{
    sendMiner(this, "molest", cellParameters(row, column), "silver_molest", true);
}

void WKSilverBattleView::showTip(const std::string& text, const engine::Color3B& colour)
{
    engine::LabelTTF* label = createLabel(engine::Size(400, 60), 20, engine::TextAlignment::Center);
    if (!label) return;
    label->setString(text);
    label->setColor(colour);
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setScale(getMinWinScaleSize());
    const engine::Size size = getContentSize();
    label->setPosition(engine::Point(size.width / 2, size.height / 2));
    addChild(label, 2);
    label->runAction(engine::Sequence::create(engine::FadeOut::create(4.0f), engine::RemoveSelf::create(), nullptr));
}

void WKSilverBattleView::markSilverBattle(const std::string& part)
{
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    // A guide frame: picture (0, 0, 20, 20) with insets of 6 on every side.
    auto frame = [](engine::Size size) {
        engine::Scale9Sprite* made = engine::Scale9Sprite::create("general/guide_rect.png", engine::Rect(0, 0, 20, 20),
                                                                  engine::Rect(6, 6, 8, 8));
        if (made) made->setPreferredSize(size);
        return made;
    };
    if (part == "mine") {
        if (mineBtn_) guide->hightLightNode(mineBtn_, "battle/silverbattle/silverbattle_mine.png");
    } else if (part == "home") {
        const int homes[3][2] = {{0, 0}, {3, 6}, {6, 3}};
        for (const auto& home : homes) {
            engine::Scale9Sprite* mark = frame(engine::Size(WKSilverUnit::kWidth, WKSilverUnit::kHeight));
            if (!mark || !contentView_) continue;
            mark->setAnchorPoint(engine::Point(0, 0.5f));
            mark->setPosition(WKSilverUnit::calPos(home[0], home[1]));
            contentView_->addChild(mark);
            if (engine::Array* drawn = guide->getCurDrawSprite()) drawn->addObject(mark);
        }
    } else if (part == "cd") {
        engine::Scale9Sprite* mark = frame(engine::Size(160, 60));
        if (!mark || !hudView_) return;
        mark->setAnchorPoint(engine::Point(0.5f, 1));
        mark->setPosition(engine::Point(145, 176));
        hudView_->addChild(mark);
        if (engine::Array* drawn = guide->getCurDrawSprite()) drawn->addObject(mark);
    }
}

// --- Properties ---

engine::Sprite* WKSilverBattleView::getContentView() const { return contentView_; }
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
