#include "warmap/warMapSideShows.h"

#include "battle/WKSingleBattleReport.h"
#include "battle/WKSingleBattleView.h"
#include "battle/WKSingleBattleXmlInfo.h"
#include "core/WKPlayerDataManager.h"
#include "core/app/TarvoMainScene.h"
#include "core/keyPaths.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "hud/WKMainUIView.h"
#include "prompts/WKDetailPanel.h"
#include "social/WKChatPanel.h"
#include "tutorial/WKGuideManager.h"
#include "warmap/WKWarMapScene.h"

#include "engine/actions/CallFuncO.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

#include <string>

namespace {

constexpr int kTopZ = 2;

engine::Dictionary* tempInfo()
{
    return WKPlayerDataManager::sharedInstance()->getTempInfo();
}

std::string textFor(engine::Dictionary* dictionary, const char* key)
{
    auto* text = dictionary ? dynamic_cast<engine::String*>(dictionary->objectForKey(key)) : nullptr;
    return text ? text->getString() : "";
}

void copyText(engine::Dictionary* to, const char* key, engine::Dictionary* from, const char* fromKey)
{
    to->setObject(engine::String::create(textFor(from, fromKey)), key);
}

// The detail panel's data for one general, the picture from the army.
engine::Dictionary* captureDetail(engine::Dictionary* general, engine::Dictionary* army)
{
    engine::Dictionary* dto = engine::Dictionary::create();
    copyText(dto, "generalname", general, "wujiangming");
    copyText(dto, "solidernum", general, "chushibingli");
    copyText(dto, "maxsolidernum", general, "chushibingli");
    copyText(dto, "troopname", general, "bingzhong");
    copyText(dto, "troopintro", general, "bingzhongjieshao");
    copyText(dto, "skillname", general, "zhanfa");
    copyText(dto, "skillintro", general, "zhanfajieshao");
    copyText(dto, "intro", general, "renwujieshao");
    copyText(dto, "pic", army, "pic");
    engine::Dictionary* base = engine::Dictionary::create();
    copyText(base, "baseleader", general, "tong");
    copyText(base, "baseforces", general, "yong");
    copyText(base, "baseintelligence", general, "zhi");
    engine::Dictionary* plus = engine::Dictionary::create();
    for (const char* key : {"plusleader", "plusforces", "plusintelligence"}) plus->setObject(engine::String::create("0"), key);
    base->setObject(plus, "originalattr");
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(dto, "generaldto");
    data->setObject(base, "general");
    return data;
}

// Whether the last battle beat a general whose capture is shown.
bool isCaptureWin(engine::Dictionary* temp)
{
    engine::Dictionary* army = dictForKey(temp, "armyInfo");
    auto* winside = temp ? dynamic_cast<engine::String*>(temp->objectForKey("winside")) : nullptr;
    auto* hdzz = temp ? dynamic_cast<engine::String*>(temp->objectForKey("hdzz")) : nullptr;
    if (!army || !winside || !hdzz) return false;
    const int type = integerForKey(army, "type");
    const bool won = winside->intValue() == 1;
    if (!(type == 3 && won) && !(type == 7 && won && hdzz->intValue() != 0)) return false;
    const int armyId = integerForKey(army, "armyid");
    if (armyId == 1230 || armyId == 1319 || armyId == 1320) return false;
    return army->objectForKey("pic") && army->objectForKey("armyname");
}

void playEffects(engine::Node* top)
{
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (engine::ParticleSystem* burst = engine::ParticleSystem::createExplosion()) {
        burst->setStartColor(engine::Color4F(0.92f, 1, 1, 0.8f));
        burst->setStartColorVar(engine::Color4F(0, 0, 0, 0));
        burst->setEndColor(engine::Color4F(0.92f, 1, 1, 0));
        burst->setEndColorVar(engine::Color4F(0, 0, 0, 0.8f));
        burst->setTexture(engine::TextureCache::sharedTextureCache()->addImage("general/capture_particle.png"));
        top->addChild(burst, kTopZ);
        burst->runAction(engine::Sequence::create(engine::DelayTime::create(7), engine::RemoveSelf::create(), nullptr));
    }
    if (engine::Sprite* seal = engine::Sprite::create("general/yinzhang.png")) {
        seal->setPosition(engine::Point(window.width / 2, window.height / 2));
        seal->setScale(getMinWinScaleSize());
        seal->setOpacity(0);
        top->addChild(seal, kTopZ);
        seal->runAction(engine::Sequence::create(engine::DelayTime::create(1.5f), engine::FadeIn::create(1),
                                                 engine::DelayTime::create(3), engine::FadeOut::create(1),
                                                 engine::RemoveSelf::create(), nullptr));
    }
}

}  // namespace

bool startWarMapCaptureShow(int powerId, const WarMapCaptureNodes& nodes, engine::Node* scene,
                            engine::CallFuncOSelector showPanel, engine::ControlSelector closePanel)
{
    engine::Dictionary* temp = tempInfo();
    if (powerId < 3 || !isCaptureWin(temp)) return false;
    engine::Dictionary* army = dictForKey(temp, "armyInfo");
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    if (!guide->isGuideRun() && powerId != 4) guide->setIsGuideRun(true);
    engine::AudioEngine::sharedEngine()->playEffect("music/luo.mp3");
    temp->setObject(engine::String::create(textFor(army, "armyid")), "capture_armyid");

    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Array* hidden = engine::Array::create();
    auto keep = [hidden](engine::Node* node) {
        if (node) hidden->addObject(node);
    };
    keep(main ? main->getMainUIView() : nullptr);
    keep(WKChatPanel::currentChatPanel());
    keep(nodes.chooseBtn);
    keep(nodes.moveBtn);
    if (nodes.armyTalk && nodes.armyPanel) {
        keep(nodes.armyTalk);
        keep(nodes.armyPanel);
    }
    if (nodes.campaignBtns)
        for (engine::Object* button : *nodes.campaignBtns) keep(dynamic_cast<engine::Node*>(button));
    temp->setObject(hidden, "capture_hideUIs");
    for (engine::Object* node : *hidden) static_cast<engine::Node*>(node)->setVisible(false);

    if (main && main->getTopLayer()) playEffects(main->getTopLayer());

    const std::string name = textFor(army, "armyname");
    engine::Dictionary* generals = WKPlayerDataManager::sharedInstance()->getGeneralInfo();
    engine::Array* keys = generals ? generals->allKeys() : nullptr;
    if (!keys) return true;
    for (engine::Object* key : *keys) {
        auto* general = dynamic_cast<engine::Dictionary*>(generals->objectForKey(static_cast<engine::String*>(key)->getString()));
        if (!general || textFor(general, "wujiangming") != name) continue;
        WKDetailPanel* panel = WKDetailPanel::create("ui/wujiangtanchukuang", captureDetail(general, army));
        if (!panel) continue;
        temp->setObject(panel, "capture_panel");
        if (WKButton* close = panel->getCloseButton())
            close->addTargetWithActionForControlEvents(scene, closePanel, engine::kControlEventTouchUpInside);
        if (scene)
            scene->runAction(engine::Sequence::create(engine::DelayTime::create(6.5f),
                                                      engine::CallFuncO::create(scene, showPanel, panel), nullptr));
    }
    return true;
}

void showWarMapCapturePanel(engine::Object* node)
{
    WKGuideManager::sharedInstance()->setIsGuideRun(false);
    if (auto* panel = dynamic_cast<WKDetailPanel*>(node)) panel->show(nullptr);
}

void closeWarMapCaptureShow()
{
    engine::Dictionary* temp = tempInfo();
    if (!temp) return;
    if (auto* hidden = dynamic_cast<engine::Array*>(temp->objectForKey("capture_hideUIs"))) {
        for (engine::Object* node : *hidden)
            if (auto* shown = dynamic_cast<engine::Node*>(node)) shown->setVisible(true);
    }
    temp->setObject(engine::Array::create(), "capture_hideUIs");
    engine::Ref<WKDetailPanel> panel(dynamic_cast<WKDetailPanel*>(temp->objectForKey("capture_panel")));
    temp->setObject(engine::Node::create(), "capture_panel");
    if (panel) panel->close();
    if (dynamic_cast<engine::String*>(temp->objectForKey("capture_armyid")))
        WKGuideManager::sharedInstance()->runScriptFile("capture");
    for (const char* key : {"armyInfo", "winside", "hdzz"}) temp->removeObjectForKey(key);
}

bool playWarMapBattle(engine::Dictionary* reply, engine::Dictionary* army, int junGong, int armyId,
                      const std::string& pic, bool hideResultButton)
{
    if (!reply || !reply->objectForKey("battlereport")) return false;
    WKSingleBattleXmlInfo* record = WKSingleBattleXmlInfo::create(reply);
    if (!record) return false;
    if (engine::Dictionary* temp = tempInfo()) {
        temp->setObject(engine::String::create("singleBattle"), "battleType");
        if (army) temp->setObject(army, "armyInfo");
        const int winside = record->getReport() ? record->getReport()->getWinside() : 0;
        temp->setObject(engine::String::create(std::to_string(winside)), "winside");
        temp->setObject(engine::String::create(std::to_string(record->getHdzz())), "hdzz");
    }
    WKPlayerDataManager::sharedInstance()->setSingleBattleXmlInfo(record);
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (!main || !main->getTopLayer()) return true;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    WKSingleBattleView* battle = WKSingleBattleView::create(window, engine::Size(1024, 768));
    if (!battle) return true;
    main->getTopLayer()->addChild(battle);
    battle->setJunGong(junGong);
    battle->setArmyId(armyId);
    battle->setDefendPic(pic);
    battle->hideResultButton(hideResultButton);
    return true;
}

void keepWarMapCamera()
{
    WKWarMapScene* scene = WKWarMapScene::getCurInstance();
    engine::ScrollView* content = scene ? scene->getScaledContentView() : nullptr;
    if (content) scene->setCameraOffset(content->getContentOffset());
}
