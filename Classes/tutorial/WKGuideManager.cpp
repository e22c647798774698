#include "tutorial/WKGuideManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "city/WKBuilding.h"
#include "city/WKCityScene.h"
#include "city/WKTechList.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "core/app/TarvoMainScene.h"
#include "core/app/WKPanelLayer.h"
#include "core/nodeFactories.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "framework/WKPanel.h"
#include "framework/WKTabPanel.h"
#include "framework/WKView.h"
#include "generals/WKGroupItem.h"
#include "widgets/WKCDTimerLabel.h"
#include "widgets/WKEffectButton.h"
#include "hud/WKMainUIView.h"
#include "hud/WKRemindView.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "login/WKVersionManager.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKAnimationManager.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "prompts/WKInfoPanel.h"
#include "social/WKChatPanel.h"
#include "tutorial/WKGuideCommand.h"
#include "tutorial/WKGuideView.h"
#include "tutorial/guideHelpers.h"
#include "resources/WKFarmScene.h"
#include "resources/WKMineScene.h"
#include "resources/WKSilverBattleView.h"
#include "warmap/WKVWarMapArmyPanel.h"
#include "warmap/WKVWarMapArmyView.h"
#include "warmap/WKVWarMapResourcePanel.h"
#include "warmap/WKVWarMapScene.h"
#include "warmap/WKWarMapArmyView.h"
#include "warmap/WKWarMapChooseView.h"
#include "warmap/WKWarMapInfo.h"
#include "warmap/WKWarMapPowerInfo.h"
#include "warmap/WKWarMapScene.h"
#include "warmap/WkWarMapArmyInfo.h"
#include "worldmap/WKWorldChooseNationPanel.h"
#include "worldmap/WKWorldCityInfoView.h"
#include "worldmap/WKWorldCityPanel.h"
#include "worldmap/WKWorldScene.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

WKGuideManager* gInstance = nullptr;
bool gIsClearGuide = false;

constexpr int kGlowZ = 100;
constexpr int kBubbleZ = 99;
constexpr int kSpotlightZ = 98;
constexpr float kArrowGap = 20;
// Attempts at the equipment query before the game is entered without it, and the pause between.
constexpr int kChiXiaJianAttempts = 3;
constexpr float kChiXiaJianRetryDelay = 2.0f;
constexpr const char* kChiXiaJian = "赤霞剑";
constexpr const char* kAnalysisOverKey = "guide_analyzeGeneralInfo_over";

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// Numbers of argument texts: leading blanks skipped, trailing garbage ignored, none reads as 0.
int toInt(const std::string& text)
{
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

float toFloat(const std::string& text)
{
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

// A decimal integer and nothing else (an optional minus sign, 1 to 18 digits).
bool isPlainInteger(const std::string& text)
{
    size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() <= start || text.size() - start > 18) return false;
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

std::string decimal(int value)
{
    return std::to_string(value);
}

engine::String* text(const std::string& value)
{
    return engine::String::create(value);
}

std::string textOf(engine::Object* object)
{
    auto* value = dynamic_cast<engine::String*>(object);
    return value ? value->getString() : std::string();
}

// The reply value's text (strings, or "" for anything else).
std::string entry(engine::Dictionary* row, const char* key)
{
    return row ? textOf(row->objectForKey(key)) : std::string();
}

int entryInt(engine::Dictionary* row, const char* key)
{
    return toInt(entry(row, key));
}

engine::Array* entryArray(engine::Dictionary* reply, const char* key)
{
    return reply ? dynamic_cast<engine::Array*>(reply->objectForKey(key)) : nullptr;
}

engine::Dictionary* tempInfo()
{
    return WKPlayerDataManager::sharedInstance()->getTempInfo();
}

std::string tempText(const char* key)
{
    engine::Dictionary* temp = tempInfo();
    return temp ? textOf(temp->objectForKey(key)) : std::string();
}

void setTemp(const char* key, const std::string& value)
{
    if (engine::Dictionary* temp = tempInfo()) temp->setObject(text(value), key);
}

WKPlayerInfo* player()
{
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}

TarvoMainScene* mainScene()
{
    return TarvoMainScene::currentMainScene();
}

engine::Node* topLayer()
{
    TarvoMainScene* main = mainScene();
    return main ? main->getTopLayer() : nullptr;
}

WKMainUIView* hud()
{
    TarvoMainScene* main = mainScene();
    return main ? main->getMainUIView() : nullptr;
}

engine::Size windowSize()
{
    return engine::Director::getInstance()->getVisibleSize();
}

engine::Sprite* spriteOrEmpty(const std::string& file)
{
    engine::Sprite* sprite = isPlainPicturePath(file) ? engine::Sprite::create(file) : nullptr;
    return sprite ? sprite : engine::Sprite::create();
}

// The open panels of a panel layer, in opening order; its children that are panels when none is
// listed.
std::vector<WKPanel*> panelsOf(WKPanelLayer* layer)
{
    std::vector<WKPanel*> panels;
    if (!layer) return panels;
    if (engine::Array* list = layer->getPanels()) {
        for (engine::Object* object : *list)
            if (auto* panel = dynamic_cast<WKPanel*>(object)) panels.push_back(panel);
    }
    if (!panels.empty()) return panels;
    for (engine::Node* child : layer->getChildren())
        if (auto* panel = dynamic_cast<WKPanel*>(child)) panels.push_back(panel);
    return panels;
}

void press(engine::Node* node, engine::ControlEvent event = engine::kControlEventTouchUpInside)
{
    if (auto* button = dynamic_cast<engine::ControlButton*>(node)) {
        engine::Ref<engine::ControlButton> held(button);
        button->sendActionsForControlEvents(event);
    }
}

// HUD nodes by the names of the mark and press tables.
engine::Node* hudNodeByName(WKMainUIView* view, const std::string& name, bool forPress)
{
    if (!view) return nullptr;
    if (name == "taskGuide") return view->getTaskGuideBtn();
    if (name == "packGuide") return view->getPackGuideBtn();
    if (name == "buyJunling") return view->getJunlingByButton();
    if (name == "chongzhi") return view->getJinbiByButton();
    if (name == "xiaomishu") return view->getActivityButton();
    if (name == "buyBuilding") return view->getCDLabelsButton();
    if (name == "shezhi") return view->getShezhiButton();
    if (name == (forPress ? "yinbi" : "yinbiIcon")) return view->getYinbiOpenButton();
    if (!forPress && name == "jungongIcon") return view->getJungongIconButton();
    if (name == "liangcaoIcon") return view->getLiangcaoIconButton();
    if (name == "mail") return view->getMailButton();
    if (name == "liangcaoOpenBtn") return view->getLiangcaoOpenBtn();
    if (name == "shibingOpenBtn") return view->getShibingOpenBtn();
    if (name == (forPress ? "shibingIcon" : "shibingIconBtn")) return view->getShibingIconBtn();
    return nullptr;
}

bool isHudTableName(const std::string& name, bool forPress)
{
    static const char* const kMark[] = {"taskGuide", "packGuide", "buyJunling", "chongzhi", "xiaomishu",
                                        "buyBuilding", "shezhi", "yinbiIcon", "jungongIcon", "liangcaoIcon",
                                        "chat", "mail", "liangcaoOpenBtn", "shibingOpenBtn", "shibingIconBtn"};
    static const char* const kPress[] = {"taskGuide", "packGuide", "buyJunling", "chongzhi", "xiaomishu",
                                         "buyBuilding", "shezhi", "yinbi", "liangcaoIcon", "chat",
                                         "mail", "liangcaoOpenBtn", "shibingOpenBtn", "shibingIcon"};
    if (forPress) {
        for (const char* known : kPress)
            if (name == known) return true;
    } else {
        for (const char* known : kMark)
            if (name == known) return true;
    }
    return false;
}

// The chat panel's toggle, when the chat panel is on the screen.
engine::Node* chatToggle()
{
    WKChatPanel* chat = WKChatPanel::currentChatPanel();
    return chat && chat->getParent() ? chat->getToggleButton() : nullptr;
}

}  // namespace

// --- Making ---------------------------------------------------------------------------------

WKGuideManager* WKGuideManager::sharedInstance()
{
    if (!gInstance) {
        gInstance = new WKGuideManager();
        engine::registerSingleton(&WKGuideManager::killInstance);
        gInstance->init();
    }
    return gInstance;
}

void WKGuideManager::killInstance()
{
    WKGuideManager* instance = gInstance;
    gInstance = nullptr;
    gIsClearGuide = false;
    if (instance) {
        WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(instance);
        engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(instance);
        instance->release();
    }
}

bool WKGuideManager::getIsClearGuide()
{
    return gIsClearGuide;
}

WKGuideManager::WKGuideManager() = default;

WKGuideManager::~WKGuideManager() = default;

bool WKGuideManager::init()
{
    commandList_ = engine::Array::create();
    curDrawSprite_ = engine::Array::create();
    curGuideNodes_ = engine::Array::create();
    guideArmyInfo_ = engine::Dictionary::create();
    return true;
}

engine::Array* WKGuideManager::getCommandList() const { return commandList_; }
void WKGuideManager::setCommandList(engine::Array* list) { commandList_ = list ? list : engine::Array::create(); }
WKGuideView* WKGuideManager::getGuideView() const { return guideView_; }
void WKGuideManager::setGuideView(WKGuideView* view) { guideView_ = view; }
engine::Array* WKGuideManager::getCurDrawSprite() const { return curDrawSprite_; }
void WKGuideManager::setCurDrawSprite(engine::Array* sprites) { curDrawSprite_ = sprites ? sprites : engine::Array::create(); }
engine::Array* WKGuideManager::getCurGuideNodes() const { return curGuideNodes_; }
void WKGuideManager::setCurGuideNodes(engine::Array* nodes) { curGuideNodes_ = nodes ? nodes : engine::Array::create(); }
engine::Action* WKGuideManager::getCurAnimation() const { return curAnimation_; }
void WKGuideManager::setCurAnimation(engine::Action* animation) { curAnimation_ = animation; }
engine::Dictionary* WKGuideManager::getCcbHelpGuide() const { return ccbHelpGuide_; }
void WKGuideManager::setCcbHelpGuide(engine::Dictionary* table) { ccbHelpGuide_ = table; }
engine::ClippingNode* WKGuideManager::getGuideClipNode() const { return guideClipNode_; }
void WKGuideManager::setGuideClipNode(engine::ClippingNode* node) { guideClipNode_ = node; }
engine::Dictionary* WKGuideManager::getHideGuideUI() const { return hiddenGuideUI_; }
void WKGuideManager::setHideGuideUI(engine::Dictionary* items) { hiddenGuideUI_ = items; }
engine::Dictionary* WKGuideManager::getHideTriggerUI() const { return hiddenTriggerUI_; }
void WKGuideManager::setHideTriggerUI(engine::Dictionary* items) { hiddenTriggerUI_ = items; }
engine::Dictionary* WKGuideManager::getBuildingInfo() const { return buildingInfo_; }
void WKGuideManager::setBuildingInfo(engine::Dictionary* info) { buildingInfo_ = info; }
engine::Dictionary* WKGuideManager::getTechInfo() const { return techInfo_; }
void WKGuideManager::setTechInfo(engine::Dictionary* info) { techInfo_ = info; }
engine::Dictionary* WKGuideManager::getGeneralInfo() const { return generalInfo_; }
void WKGuideManager::setGeneralInfo(engine::Dictionary* info) { generalInfo_ = info; }
engine::Dictionary* WKGuideManager::getFormationInfo() const { return formationInfo_; }
void WKGuideManager::setFormationInfo(engine::Dictionary* info) { formationInfo_ = info; }
engine::Dictionary* WKGuideManager::getGuideArmyInfo() const { return guideArmyInfo_; }
void WKGuideManager::setGuideArmyInfo(engine::Dictionary* info) { guideArmyInfo_ = info; }

// --- Scripts ------------------------------------------------------------------------------------

bool WKGuideManager::loadGuideFile(const char* name)
{
    const std::string script = name ? name : "";
    if (!isPlainScriptName(script)) {
        engine::log("guide: script name refused: %zu bytes", script.size());
        return false;
    }
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    const std::string path = "scripts/" + script + ".txt";
    // Scripts come with the app: a file of the downloaded resources is never one.
    const std::string found = files->fullPathForFilename(path);
    const std::string writable = files->getWritablePath();
    if (!writable.empty() && found.compare(0, writable.size(), writable) == 0) {
        engine::log("guide: script %s is not among the app's files", script.c_str());
        return false;
    }
    const std::string content = files->getStringFromFile(path);
    if (content.empty()) return false;

    engine::Array* lines = engine::Array::create();
    size_t lineStart = 0;
    while (true) {
        const size_t lineEnd = content.find('\n', lineStart);
        const std::string line =
            content.substr(lineStart, lineEnd == std::string::npos ? std::string::npos : lineEnd - lineStart);
        engine::Array* commands = engine::Array::create();
        size_t start = 0;
        while (true) {
            const size_t bar = line.find('|', start);
            WKGuideCommand* command = WKGuideCommand::create();
            command->setCommand(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
            commands->addObject(command);
            if (command->isEqualFunc("playAnimation")) preloadAnimation(command);
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        lines->addObject(commands);
        if (lineEnd == std::string::npos) break;
        lineStart = lineEnd + 1;
    }
    commandList_ = lines;
    curLineIndex_ = 0;
    return true;
}

void WKGuideManager::preloadAnimation(WKGuideCommand* command)
{
    if (!command || command->argCount() < 7) return;
    const std::string file = command->arg(0);
    const size_t dot = file.find('.');
    if (dot == std::string::npos) return;
    const std::string base = file.substr(0, dot);
    const size_t second = file.find('.', dot + 1);
    const std::string extension = file.substr(dot + 1, second == std::string::npos ? std::string::npos : second - dot - 1);
    engine::Array* frames = engine::Array::create();
    const int first = toInt(command->arg(1));
    const int last = toInt(command->arg(2));
    // A script names a handful of frames; more than this is a typing error, not an animation.
    constexpr int kMaxFrames = 256;
    for (int i = first; i <= last && i - first < kMaxFrames; ++i) {
        const std::string frame = "guide/" + base + decimal(i) + "." + extension;
        if (isPlainPicturePath(frame)) frames->addObject(text(frame));
    }
    animationFrames_ = frames;
    animationDuration_ = toFloat(command->arg(5));
    animationRepeat_ = toInt(command->arg(6));
    curAnimation_ = WKAnimationManager::sharedInstance()->createAni(frames, animationDuration_, animationRepeat_);
}

struct WKGuideManager::LineRun {
    bool stop = false;
    bool jump = false;
    std::string target;
};

void WKGuideManager::runCurGuide()
{
    if (!commandList_ || curLineIndex_ < 0 || static_cast<unsigned>(curLineIndex_) >= commandList_->count()) return;
    gIsClearGuide = false;
    engine::Ref<engine::Array> line = dynamic_cast<engine::Array*>(commandList_->objectAtIndex(curLineIndex_));
    LineRun run;
    if (isInPanelScale_) {
        isNeedScaleOverCall_ = true;
        return;
    }
    isNeedScaleOverCall_ = false;
    engine::Ref<WKGuideManager> self(this);
    if (line) {
        for (unsigned i = 0; i < line->count(); ++i) {
            engine::Ref<WKGuideCommand> command = dynamic_cast<WKGuideCommand*>(line->objectAtIndex(i));
            if (!command) continue;
            runCommand(command, run);
            if (run.stop) break;
        }
    }
    if (run.jump) goTo(run.target.c_str());
}

void WKGuideManager::continueGuide()
{
    if (guideView_) {
        guideView_->removeFromParent();
        removeGuideView_ = guideView_.get();
    }
    ++curLineIndex_;
    runCurGuide();
}

bool WKGuideManager::goTo(const char* name)
{
    if (!loadGuideFile(name)) return false;
    runCurGuide();
    return true;
}

bool WKGuideManager::runScriptFile(const char* name)
{
    return goTo(name);
}

void WKGuideManager::clearGuide()
{
    if (guideView_) guideView_->removeFromParent();
    // Whatever the step drew goes, also when it waited on nothing.
    endMarkBlinks();
    clearCurDrawSprite();
    if (guideClipNode_) guideClipNode_->removeFromParent();
    if (dropItemNodes_) {
        engine::Ref<engine::Array> nodes = dropItemNodes_;
        dropItemNodes_ = nullptr;
        for (engine::Object* object : *nodes)
            if (auto* node = dynamic_cast<engine::Node*>(object)) node->removeFromParent();
    }
    curLineIndex_ = 0;
    commandList_ = engine::Array::create();
    isGuideRun_ = false;
    curGuideNodes_->removeAllObjects();
    gIsClearGuide = true;
}

// --- The command set ----------------------------------------------------------------------------

namespace {

using CommandRun = void (*)(WKGuideManager& guide, WKGuideCommand& command, bool& stop, std::string& jump);

struct CommandRow {
    const char* name;
    unsigned required;  // arguments that must be there
    CommandRun run;
};

// Argument readers: by position; `or` gives the default past the end.
std::string a(WKGuideCommand& c, unsigned i) { return c.arg(i); }
int n(WKGuideCommand& c, unsigned i) { return toInt(c.arg(i)); }
int nOr(WKGuideCommand& c, unsigned i, int fallback) { return i < c.argCount() ? toInt(c.arg(i)) : fallback; }
float f(WKGuideCommand& c, unsigned i) { return toFloat(c.arg(i)); }
float fOr(WKGuideCommand& c, unsigned i, float fallback) { return i < c.argCount() ? toFloat(c.arg(i)) : fallback; }
// The two flag forms: only 1 counts, or anything but 0 counts.
bool isOne(WKGuideCommand& c, unsigned i) { return toInt(c.arg(i)) == 1; }
bool isOneOr(WKGuideCommand& c, unsigned i, bool fallback) { return i < c.argCount() ? isOne(c, i) : fallback; }
bool notZero(WKGuideCommand& c, unsigned i) { return toInt(c.arg(i)) != 0; }
bool notZeroOr(WKGuideCommand& c, unsigned i, bool fallback) { return i < c.argCount() ? notZero(c, i) : fallback; }

#define GUIDE_RUN [](WKGuideManager& g, WKGuideCommand& c, bool& stop, std::string& jump)

const CommandRow kCommands[] = {
    // Flow, state and markers.
    {"goTo", 1, GUIDE_RUN { (void)g; jump = a(c, 0); stop = true; }},
    {"setCurrentRunScript", 1, GUIDE_RUN { (void)stop; (void)jump; g.setCurrentRunScript(a(c, 0).c_str()); }},
    {"setTempInfo", 2, GUIDE_RUN { (void)stop; (void)jump; g.setTempInfo(a(c, 0).c_str(), a(c, 1).c_str()); }},
    {"newGuideOver", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.newGuideOver(); }},
    {"waitAllTechUpdateOver", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.waitAllTechUpdateOver(); }},
    {"waitChooseNation", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.setIsGuideRun(true); }},
    {"markSingleBattleBack", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.setIsGuideRun(true); }},
    {"introSingleBattleHeroView", 0, GUIDE_RUN { (void)g; (void)c; (void)stop; (void)jump; }},
    {"playSingleBattle", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.playSingleBattle(); }},
    {"markArmyIndex", 2, GUIDE_RUN { (void)g; (void)c; (void)stop; (void)jump; }},
    {"markMapIndex", 2, GUIDE_RUN { (void)g; (void)c; (void)stop; (void)jump; }},
    {"markMapSceneUI", 2, GUIDE_RUN { (void)g; (void)c; (void)stop; (void)jump; }},
    {"offsetArmyIndex", 1, GUIDE_RUN { (void)g; (void)c; (void)stop; (void)jump; }},
    // Tips, messages, sounds and animations.
    {"playTip", 5, GUIDE_RUN {
         (void)stop; (void)jump;
         g.playTip(a(c, 0).c_str(), a(c, 1).c_str(), f(c, 2), f(c, 3), isOne(c, 4), nOr(c, 5, 0));
     }},
    {"playTipGold", 4, GUIDE_RUN { (void)stop; (void)jump; g.playTipGold(a(c, 0).c_str(), f(c, 1), f(c, 2), notZero(c, 3)); }},
    {"floatingMessage", 2, GUIDE_RUN { (void)stop; (void)jump; g.floatingMessage(a(c, 0).c_str(), a(c, 1).c_str()); }},
    {"playMusic", 1, GUIDE_RUN { (void)stop; (void)jump; g.playMusic(a(c, 0).c_str()); }},
    {"playAnimation", 7, GUIDE_RUN {
         (void)stop; (void)jump;
         g.playAnimation(a(c, 0).c_str(), n(c, 1), n(c, 2), f(c, 3), f(c, 4), f(c, 5), n(c, 6));
     }},
    {"showAniGoalGuide", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.showAniGoalGuide(); }},
    // Drawn overlays.
    {"drawRect", 4, GUIDE_RUN { (void)stop; (void)jump; g.drawRect(n(c, 0), n(c, 1), n(c, 2), n(c, 3)); }},
    {"drawPic", 3, GUIDE_RUN { (void)stop; (void)jump; g.drawPic(n(c, 0), n(c, 1), a(c, 2).c_str(), fOr(c, 3, 0.0f)); }},
    {"dropItem", 4, GUIDE_RUN { (void)stop; (void)jump; g.dropItem(n(c, 0), n(c, 1), a(c, 2).c_str(), f(c, 3)); }},
    {"drawMainUIRect", 1, GUIDE_RUN { (void)stop; (void)jump; g.drawMainUIRect(a(c, 0), nOr(c, 1, -1)); }},
    // HUD.
    {"markMainUI", 3, GUIDE_RUN { (void)stop; (void)jump; g.markMainUI(a(c, 0), a(c, 1), notZero(c, 2), nOr(c, 3, -1)); }},
    {"pressMainUI", 1, GUIDE_RUN { (void)stop; (void)jump; g.pressMainUI(a(c, 0)); }},
    {"showMainUI", 1, GUIDE_RUN { (void)stop; (void)jump; g.showMainUI(a(c, 0)); }},
    {"setMainUIEnable", 2, GUIDE_RUN { (void)stop; (void)jump; g.setMainUIEnable(a(c, 0), isOne(c, 1), isOneOr(c, 2, false)); }},
    {"setMainUIVisible", 2, GUIDE_RUN { (void)stop; (void)jump; g.setMainUIVisible(a(c, 0), isOne(c, 1), isOneOr(c, 2, false)); }},
    {"markSceneUI", 3, GUIDE_RUN { (void)stop; (void)jump; g.markSceneUI(n(c, 0), a(c, 1), n(c, 2)); }},
    {"backBottomMainUI", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.backBottomMainUI(); }},
    {"huicheng", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.huicheng(); }},
    {"goToWorld", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.goToWorld(); }},
    {"showGuideUI", 1, GUIDE_RUN {
         (void)stop; (void)jump;
         g.showGuideUI(WKGuideManager::stringToGuideUI_t(a(c, 0).c_str()), c.getArgs());
     }},
    {"showTriggerUI", 1, GUIDE_RUN {
         (void)stop; (void)jump;
         g.showTriggerUI(WKGuideManager::stringToTriggerUI_t(a(c, 0).c_str()), c.getArgs());
     }},
    // Panels and alerts.
    {"markControl", 2, GUIDE_RUN { (void)stop; (void)jump; g.markControl(a(c, 0), a(c, 1), isOneOr(c, 2, true)); }},
    {"markTouziControl", 2, GUIDE_RUN { (void)stop; (void)jump; g.markTouziControl(a(c, 0), a(c, 1), isOneOr(c, 2, true)); }},
    {"pressControl", 1, GUIDE_RUN { (void)stop; (void)jump; g.pressControl(a(c, 0)); }},
    {"fingerControl", 2, GUIDE_RUN { (void)stop; (void)jump; g.fingerControl(a(c, 0), n(c, 1)); }},
    {"markPanelPage", 4, GUIDE_RUN {
         (void)jump;
         if (!g.markPanelPage(a(c, 0), n(c, 1), a(c, 2), n(c, 3), isOneOr(c, 4, true))) {
             g.setIsGuideRun(true);
             stop = true;
         }
     }},
    {"markTabButton", 3, GUIDE_RUN { (void)stop; (void)jump; g.markTabButton(n(c, 0), a(c, 1), n(c, 2)); }},
    {"pressTabButton", 1, GUIDE_RUN { (void)stop; (void)jump; g.pressTabButton(n(c, 0)); }},
    {"markAlertPanel", 3, GUIDE_RUN { (void)stop; (void)jump; g.markAlertPanel(n(c, 0), a(c, 1), n(c, 2)); }},
    {"markConsumptionAlertPanel", 3, GUIDE_RUN { (void)stop; (void)jump; g.markConsumptionAlertPanel(n(c, 0), a(c, 1), n(c, 2)); }},
    {"pressAlertPanel", 1, GUIDE_RUN { (void)stop; (void)jump; g.pressAlertPanel(n(c, 0)); }},
    {"markBuildingButton", 3, GUIDE_RUN { (void)stop; (void)jump; g.markBuildingButton(n(c, 0), a(c, 1), n(c, 2)); }},
    {"markActivityView", 2, GUIDE_RUN { (void)g; (void)c; (void)stop; (void)jump; }},
    {"techListCantScroll", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.techListCantScroll(); }},
    // City.
    {"markBuilding", 3, GUIDE_RUN { (void)stop; (void)jump; g.markBuilding(n(c, 0), a(c, 1), n(c, 2), notZeroOr(c, 3, false)); }},
    {"openBuilding", 1, GUIDE_RUN { (void)stop; (void)jump; g.openBuilding(n(c, 0)); }},
    {"markCitySceneUI", 3, GUIDE_RUN { (void)stop; (void)jump; g.markCitySceneUI(n(c, 0), a(c, 1), n(c, 2)); }},
    {"getBuildingInfo", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.getBuildingInfo(); }},
    {"updateChiXiaJian", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.updateChiXiaJian(); }},
    {"BindChiXiaJian", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.BindChiXiaJian(); }},
    {"upgradeTech", 0, GUIDE_RUN { (void)stop; (void)jump; g.upgradeTech(c.getArgs()); }},
    // War maps and battles.
    {"markMapUI", 1, GUIDE_RUN { (void)stop; (void)jump; g.markMapUI(a(c, 0), a(c, 1)); }},
    {"pressMapUI", 1, GUIDE_RUN { (void)stop; (void)jump; g.pressMapUI(a(c, 0)); }},
    {"fingerMapUI", 2, GUIDE_RUN { (void)stop; (void)jump; g.fingerMapUI(a(c, 0), n(c, 1)); }},
    {"markArmy", 1, GUIDE_RUN { (void)stop; (void)jump; g.markArmy(n(c, 0)); }},
    {"fingerArmy", 2, GUIDE_RUN { (void)stop; (void)jump; g.fingerArmy(n(c, 0), n(c, 1)); }},
    {"goWarMap", 1, GUIDE_RUN { (void)stop; (void)jump; g.goWarMap(n(c, 0)); }},
    {"createWarMap", 1, GUIDE_RUN { (void)stop; (void)jump; g.createWarMap(n(c, 0)); }},
    {"markChooseMap", 3, GUIDE_RUN { (void)stop; (void)jump; g.markChooseMap(n(c, 0), a(c, 1), n(c, 2)); }},
    {"fightArmy", 1, GUIDE_RUN {
         (void)jump;
         g.fightArmy(n(c, 0));
         g.setIsGuideRun(true);
         stop = true;
     }},
    {"qMarkArmy", 4, GUIDE_RUN { (void)stop; (void)jump; g.qMarkArmy(n(c, 0), a(c, 1), notZero(c, 2), n(c, 3)); }},
    {"qMarkUI", 4, GUIDE_RUN { (void)stop; (void)jump; g.qMarkUI(a(c, 0), a(c, 1), notZero(c, 2), n(c, 3)); }},
    // World map, regions and resource sites.
    {"markCity", 3, GUIDE_RUN {
         (void)stop; (void)jump;
         g.markCity(n(c, 0), a(c, 1), n(c, 2), c.argCount() < 4 || a(c, 3) != "0");
     }},
    {"markAttackableCity", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.markAttackableCity(); }},
    {"markInvestableCity", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.markInvestableCity(); }},
    {"markRegionUI", 3, GUIDE_RUN { (void)stop; (void)jump; g.markRegionUI(n(c, 0), a(c, 1), n(c, 2)); }},
    {"markWorldCityInfoUI", 3, GUIDE_RUN { (void)stop; (void)jump; g.markWorldCityInfoUI(n(c, 0), a(c, 1), n(c, 2)); }},
    {"showChooseNationPanel", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.showChooseNationPanel(); }},
    {"resetChooseNationPanel", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.resetChooseNationPanel(); }},
    {"transferArea", 0, GUIDE_RUN { (void)c; (void)stop; (void)jump; g.transferArea(); }},
    {"markGotoMine", 2, GUIDE_RUN { (void)stop; (void)jump; g.markGotoMine(a(c, 0), n(c, 1)); }},
    {"markMineArea", 4, GUIDE_RUN { (void)stop; (void)jump; g.markMineArea(a(c, 0), a(c, 1), n(c, 2), isOne(c, 3)); }},
    {"markFarmArea", 4, GUIDE_RUN {
         (void)jump;
         if (!g.markFarmArea(a(c, 0), a(c, 1), n(c, 2), isOne(c, 3))) {
             g.setIsGuideRun(true);
             stop = true;
         }
     }},
    {"markSilverBattle", 1, GUIDE_RUN { (void)stop; (void)jump; g.markSilverBattle(a(c, 0)); }},
};

#undef GUIDE_RUN

}  // namespace

unsigned WKGuideManager::commandCount()
{
    return sizeof kCommands / sizeof kCommands[0];
}

void WKGuideManager::runCommand(WKGuideCommand* command, LineRun& run)
{
    const std::string& name = command->getFunc() ? command->getFunc()->getString() : std::string();
    if (name.empty()) return;
    for (const CommandRow& row : kCommands) {
        if (name != row.name) continue;
        if (command->argCount() < row.required) {
            engine::log("guide: %s skipped, %u of %u arguments", row.name, command->argCount(), row.required);
            return;
        }
        engine::log("guide: %s", row.name);
        bool stop = false;
        std::string jump;
        row.run(*this, *command, stop, jump);
        if (std::strcmp(row.name, "goTo") == 0) {
            run.jump = true;
            run.target = jump;
        }
        run.stop = run.stop || stop;
        return;
    }
}

// --- Marks and taps -----------------------------------------------------------------------------

void WKGuideManager::attachGuideNode(engine::Node* node)
{
    if (!node) return;
    curGuideNodes_->addObject(node);
    isGuideRun_ = true;
    WKChatPanel::currentChatPanel()->hidePanel();
}

void WKGuideManager::endMarkBlinks()
{
    for (engine::Object* object : *curGuideNodes_) {
        auto* node = dynamic_cast<engine::Node*>(object);
        if (!node || node->getChildByTag(kGlowZ)) continue;
        node->stopActionByTag(kFlashActionTag);
        node->runAction(engine::FadeTo::create(0.01f, 255));
    }
}

void WKGuideManager::detachGuideNode(engine::Node* node)
{
    if (!node || curGuideNodes_->count() == 0 || !curGuideNodes_->containsObject(node)) return;
    engine::Ref<engine::Array> marked = curGuideNodes_;
    endMarkBlinks();
    clearCurDrawSprite();
    for (engine::Object* object : *marked) {
        auto* tile = dynamic_cast<WKGroupItem*>(object);
        for (engine::Node* up = tile ? tile->getParent() : nullptr; up; up = up->getParent())
            if (auto* scroll = dynamic_cast<engine::ScrollView*>(up)) scroll->setClippingToBounds(true);
    }
    if (guideClipNode_) guideClipNode_->removeFromParent();
    curGuideNodes_ = engine::Array::create();
    isGuideRun_ = false;
}

void WKGuideManager::processNode(engine::Node* node)
{
    if (!isGuideRun_ || !node || !isHitGuideNode(node)) return;
    engine::Ref<WKGuideManager> self(this);
    engine::Ref<engine::Node> held(node);
    detachGuideNode(node);
    continueGuide();
}

void WKGuideManager::clearCurDrawSprite()
{
    // The list goes first: a mark taken off its parent may have no other holder.
    engine::Ref<engine::Array> drawn = curDrawSprite_;
    curDrawSprite_ = engine::Array::create();
    for (engine::Object* object : *drawn)
        if (auto* mark = dynamic_cast<engine::Node*>(object)) mark->removeFromParent();
}

bool WKGuideManager::isHitGuideNode(engine::Node* node) const
{
    return node && curGuideNodes_->containsObject(node);
}

WKGuideView* WKGuideManager::hasPlayTipNode() const
{
    for (engine::Object* object : *curGuideNodes_)
        if (auto* bubble = dynamic_cast<WKGuideView*>(object)) return bubble;
    return nullptr;
}

engine::String* WKGuideManager::getCurFunc() const
{
    if (!commandList_ || curLineIndex_ < 0 || static_cast<unsigned>(curLineIndex_) >= commandList_->count()) return nullptr;
    auto* line = dynamic_cast<engine::Array*>(commandList_->objectAtIndex(static_cast<unsigned>(curLineIndex_)));
    auto* command = line && line->count() > 0 ? dynamic_cast<WKGuideCommand*>(line->objectAtIndex(0)) : nullptr;
    if (!command || !command->getFunc()) return nullptr;
    return engine::String::create(command->getFunc()->getString());
}

engine::Array* WKGuideManager::getCurFuncArgs() const
{
    if (!commandList_ || curLineIndex_ < 0 || static_cast<unsigned>(curLineIndex_) >= commandList_->count()) return nullptr;
    auto* line = dynamic_cast<engine::Array*>(commandList_->objectAtIndex(static_cast<unsigned>(curLineIndex_)));
    auto* command = line && line->count() > 0 ? dynamic_cast<WKGuideCommand*>(line->objectAtIndex(0)) : nullptr;
    return command ? command->getArgs() : nullptr;
}

bool WKGuideManager::isCurRunFunc(const char* name) const
{
    if (!isGuideRun_ || !name) return false;
    engine::String* current = getCurFunc();
    return current && current->getString() == name;
}

// --- Glow, blink, arrow, spotlight --------------------------------------------------------------

void WKGuideManager::flashNode(engine::Node* node, int count)
{
    if (!node || (count < 1 && count != -1)) return;
    engine::Array* pairs = engine::Array::create();
    for (int i = 0; i < (count == -1 ? 1 : count); ++i) {
        pairs->addObject(engine::FadeTo::create(0.5f, 0));
        pairs->addObject(engine::FadeTo::create(0.5f, 164));
    }
    engine::Action* blink = engine::Sequence::create(pairs);
    if (count == -1) blink = engine::RepeatForever::create(static_cast<engine::FiniteTimeAction*>(blink));
    blink->setTag(kFlashActionTag);
    node->runAction(blink);
}

void WKGuideManager::fingerNode(engine::Node* node, int direction, float scale)
{
    struct Arrow {
        const char* picture;
        engine::Point anchor;
        engine::Point bob;
    };
    static const Arrow kArrows[] = {
        {"general/guidepointup.png", {0.5f, 1}, {0, -5}},
        {"general/guidepointdown.png", {0.5f, 0}, {0, -5}},
        {"general/guidepointleft.png", {1, 0.5f}, {-5, 0}},
        {"general/guidepointright.png", {0, 0.5f}, {-5, 0}},
    };
    if (!node || direction < 0 || direction > 3) return;
    const Arrow& arrow = kArrows[direction];
    engine::Sprite* finger = spriteOrEmpty(arrow.picture);
    const engine::Size size = node->getContentSize();
    const float gapX = kArrowGap * getWinScaleX();
    const float gapY = kArrowGap * getWinScaleY();
    const engine::Point places[] = {{size.width / 2, -gapY},
                                    {size.width / 2, size.height + gapY},
                                    {-gapX, size.height / 2},
                                    {size.width + gapX, size.height / 2}};
    finger->setAnchorPoint(arrow.anchor);
    finger->setPosition(places[direction]);
    finger->setScale(scale);
    node->addChild(finger);
    curDrawSprite_->addObject(finger);
    finger->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(0.5f, arrow.bob), engine::MoveBy::create(0.5f, engine::Point(-arrow.bob.x, -arrow.bob.y)),
        nullptr)));
}

void WKGuideManager::hightLightNode(engine::Node* node, const char* picture)
{
    if (!node || !picture) return;
    engine::Sprite* glow = getHighLightSprite(node, picture);
    if (!glow) return;
    const std::string name = picture;
    const engine::Size size = node->getContentSize();
    const engine::Point at = node->getPosition();
    const float w = size.width;
    const float h = size.height;
    if (contains(name, "zhaomu_pic_xuanzhongkuang.png")) {
        glow->setPosition(engine::Point((w - 90) / 2, h / 2 - 3));
    } else if (contains(name, "jianzhuduilie_pic_miao.png")) {
        glow->setPosition(engine::Point(at.x + 185, at.y + 9));
    } else if (contains(name, "weipai_pic_shangrendi.png")) {
        glow->setPosition(engine::Point(w / 2 + 14, h / 2 - 3));
    } else if (contains(name, "shengguan_pic_xuanzhongguanzhi.png")) {
        glow->setAnchorPoint(engine::Point(0, 0));
        glow->setPosition(engine::Point(-7, 36));
    } else if (contains(name, "wujiang_pic_kaijiakuang.png")) {
        glow->setPosition(engine::Point(w / 2 - 8, h / 2 - 8));
    } else if (contains(name, "zhangliang.png")) {
        glow->setPosition(engine::Point(w / 2 + 10, h / 2));
    } else if (contains(name, "wujiang_pic_wenhao.png")) {
        glow->setPosition(engine::Point(w / 2 - 8, h / 2 + 14));
    }
    node->addChild(glow, kGlowZ);
    flashNode(glow, -1);
    curDrawSprite_->addObject(glow);
}

engine::Sprite* WKGuideManager::getHighLightSprite(engine::Node* target, const char* picture)
{
    if (!target || !picture || !isPlainPicturePath(picture)) return nullptr;
    const std::string resource = WKResourceManager::sharedInstance()->getResPath(picture);
    const engine::Color3B white(255, 255, 255);
    engine::Sprite* glow = nullptr;
    if (resource.find('/') == std::string::npos) {
        glow = createHighlightedSpriteFromFrame(WKResourceManager::sharedInstance()->getSpriteFrame(resource.c_str()), 3.0f,
                                                white);
    } else if (engine::Sprite* source = engine::Sprite::create(resource)) {
        glow = createHighlightedSprite(source, 3.0f, white);
    }
    if (!glow) return nullptr;
    const engine::Size size = target->getContentSize();
    glow->setAnchorPoint(engine::Point(0.5f, 0.5f));
    glow->setPosition(engine::Point(size.width / 2, size.height / 2));
    return glow;
}

void WKGuideManager::addGuideClipLayer(engine::Node* target, const char* picture)
{
    const std::string name = picture ? picture : "";
    if (!target || contains(name, "guojia_pic_")) return;
    engine::Node* layer = topLayer();
    if (!layer) return;

    // The target as it stands when the tutorial places it (its guide scale and position).
    const float scaleX = target->getScaleX();
    const float scaleY = target->getScaleY();
    const engine::Point position = target->getPosition();
    if (target->getGuideScale() > 0) target->setScale(target->getGuideScale());
    const engine::Point guidePosition = target->getGuidePosition();
    if (guidePosition.x > 0 || guidePosition.y > 0) target->setPosition(guidePosition);
    const engine::Size size = target->getContentSize();
    const engine::Point low = target->convertToWorldSpace(engine::Point(0, 0));
    const engine::Point high = target->convertToWorldSpace(engine::Point(size.width, size.height));
    target->setScaleX(scaleX);
    target->setScaleY(scaleY);
    target->setPosition(position);

    const float width = high.x - low.x;
    const float height = high.y - low.y;
    const float radius = width >= height ? width / 2 : height / 2;
    // Nothing to shine on: no hole to close in onto.
    if (!(radius > 0)) return;

    if (guideClipNode_) guideClipNode_->removeFromParent();
    const engine::Size window = windowSize();
    engine::ClippingNode* clip = engine::ClippingNode::create();
    clip->setAnchorPoint(engine::Point(0.5f, 0.5f));
    clip->setContentSize(window);
    clip->setPosition(engine::Point(window.width / 2, window.height / 2));
    clip->setInverted(true);
    guideClipNode_ = clip;
    clip->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 150), window.width, window.height));

    constexpr unsigned kPoints = 100;
    constexpr float kStep = 0.06283186f;
    static engine::Point points[kPoints];
    for (unsigned i = 0; i < kPoints; ++i)
        points[i] = engine::Point(std::cos(i * kStep) * radius, std::sin(i * kStep) * radius);
    engine::DrawNode* stencil = engine::DrawNode::create();
    const engine::Color4F green(0, 1, 0, 1);
    stencil->drawPolygon(points, kPoints, green, 0, green);
    const float shift = contains(name, "wujiang_pic_kaijiakuang.png") ? -8.0f : 0.0f;
    const engine::Point centre(low.x + width / 2 + shift, low.y + height / 2 + shift);
    stencil->setPosition(centre);
    clip->setStencil(stencil);
    layer->addChild(clip, kSpotlightZ);

    const engine::Point anchor(centre.x / window.width, centre.y / window.height);
    clip->setAnchorPoint(anchor);
    clip->setPosition(engine::Point(window.width * anchor.x, window.height * anchor.y));
    const float sx = centre.x >= window.width / 2 ? centre.x : window.width - centre.x;
    const float sy = centre.y >= window.height / 2 ? centre.y : window.height - centre.y;
    clip->setScale((sx > sy ? sx : sy) / radius);
    clip->runAction(engine::ScaleTo::create(0.5f, 1.0f));
}

void WKGuideManager::glowOn(engine::Node* target, const std::string& picture)
{
    engine::Sprite* glow = getHighLightSprite(target, picture.c_str());
    if (!glow) return;
    target->addChild(glow, kGlowZ);
    flashNode(glow, -1);
    curDrawSprite_->addObject(glow);
}

void WKGuideManager::markFully(engine::Node* target, const std::string& picture, int dir)
{
    if (!target) return;
    attachGuideNode(target);
    addGuideClipLayer(target, picture.c_str());
    hightLightNode(target, picture.c_str());
    if (dir != -1) fingerNode(target, dir, 1.0f);
}

// --- Tips and drawn overlays --------------------------------------------------------------------

namespace {

std::string speakerName(const std::string& speaker)
{
    static const struct {
        const char* speaker;
        const char* name;
    } kNames[] = {{"meinv", "小秘书"},   {"zhangliang", "张梁"}, {"xurong", "徐荣"}, {"liru", "李儒"},
                  {"dongzhuo", "董卓"}, {"dongzhuo1", "董卓"},  {"liubei", "刘备"}, {"caocao", "曹操"},
                  {"sunquan", "孙权"},  {"zhangbao", "张宝"}};
    WKPlayerInfo* record = player();
    if (speaker == "player") return record ? textOf(record->getPlayername()) : std::string();
    for (const auto& row : kNames)
        if (speaker == row.speaker) return row.name;
    return record ? textOf(record->getGeneralname()) : std::string();
}

}  // namespace

void WKGuideManager::playTip(const char* words, const char* speaker, float x, float y, bool wait, int right)
{
    engine::Node* layer = topLayer();
    WKGuideView* bubble = WKGuideView::create(right, wait ? 1 : 0, 0);
    if (!layer || !bubble) return;
    // One bubble at a time: the one before leaves the screen.
    if (guideView_) guideView_->removeFromParent();
    guideView_ = bubble;
    bubble->setStr(WKGuideView::parseWord(words ? words : ""));

    const std::string who = speaker ? speaker : "";
    std::string portrait = who;
    if (who == "me") {
        WKPlayerInfo* record = player();
        portrait = record ? textOf(record->getGeneralpic()) : std::string();
    }
    portrait = textOf(WKPlayerInfo::chgInitializeGeneralPic(portrait.c_str()));
    const std::string file = "wujiang/" + portrait + ".png";
    if (!portrait.empty() && isPlainPicturePath(file) && portrait.find('/') == std::string::npos) {
        if (engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(file)) {
            bubble->getAvator()->setTexture(texture);
            const engine::Size size = texture->getContentSize();
            bubble->getAvator()->setTextureRect(engine::Rect(0, 0, size.width, size.height));
        }
    }
    bubble->getAvatorName()->setString(speakerName(who));

    bubble->setPosition(engine::Point(windowSize().width / 2 + getWinScaleX() * x, getWinScaleY() * y));
    bubble->setScale(getMinWinScaleSize());
    layer->addChild(bubble, kBubbleZ);
    bubble->animateWord();
    if (wait) attachGuideNode(bubble);
}

void WKGuideManager::playTipGold(const char* words, float x, float y, bool wait)
{
    engine::Node* layer = topLayer();
    WKGuideView* bubble = WKGuideView::create(0, wait ? 1 : 0, 1);
    if (!layer || !bubble) return;
    if (guideView_) guideView_->removeFromParent();
    guideView_ = bubble;
    bubble->setStr(WKGuideView::parseWord(words ? words : ""));
    bubble->setPosition(engine::Point(windowSize().width / 2 + getWinScaleX() * x, getWinScaleY() * y));
    bubble->setScale(getMinWinScaleSize());
    layer->addChild(bubble, kBubbleZ);
    bubble->animateWord();
    if (wait) attachGuideNode(bubble);
}

void WKGuideManager::drawRect(int x, int y, int w, int h)
{
    TarvoMainScene* main = mainScene();
    engine::Node* layer = topLayer();
    if (!main || !layer) return;
    std::vector<WKPanel*> panels = panelsOf(main->getPanelLayer());
    if (panels.empty()) return;
    const engine::Point corner = panels.front()->convertToWorldSpace(engine::Point(x, y));
    engine::Scale9Sprite* rect = engine::Scale9Sprite::create("general/guide_rect.png", engine::Rect(0, 0, 20, 20),
                                                              engine::Rect(6, 6, 8, 8));
    if (!rect) rect = engine::Scale9Sprite::create();
    const float scale = getPanelWinScaleSize();
    rect->setAnchorPoint(engine::Point(0, 1));
    rect->setPosition(corner);
    rect->setContentSize(engine::Size(w * scale, h * scale));
    layer->addChild(rect);
    flashNode(rect, 12);
    curDrawSprite_->addObject(rect);
}

void WKGuideManager::drawPic(int x, int y, const char* picture, float delay)
{
    engine::Node* layer = topLayer();
    if (!layer || !picture || !isPlainPicturePath(picture)) return;
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (!sprite) return;
    const float p = getPanelWinScaleSize();
    const engine::Size window = windowSize();
    sprite->setAnchorPoint(engine::Point(0.5f, 0.5f));
    sprite->setPosition(engine::Point(x * p + (window.width - p * 960) / 2, y * p + (window.height - p * 640) / 2));
    sprite->setScale(p);
    sprite->setSwallowsTouches(true);
    layer->addChild(sprite);
    curDrawSprite_->addObject(sprite);
    if (delay > 0) {
        sprite->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeOut::create(1.0f),
                                                   engine::RemoveSelf::create(), nullptr));
    }
}

void WKGuideManager::dropItem(int x, int y, const char* picture, float delay)
{
    engine::Node* layer = topLayer();
    if (!layer) return;
    isGuideRun_ = true;
    if (dropItemNodes_) {
        for (engine::Object* object : *dropItemNodes_)
            if (auto* node = dynamic_cast<engine::Node*>(object)) node->removeFromParent();
    }
    dropItemNodes_ = engine::Array::create();
    const engine::Size window = windowSize();
    const engine::Point at(x * getWinScaleX() + window.width / 2, y * getWinScaleY() + window.height / 2);

    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), window.width, window.height);
    layer->addChild(dim);
    dropItemNodes_->addObject(dim);

    engine::Sprite* glow = spriteOrEmpty("ui/ccbResources/kongjian/yindao_faguang.png");
    glow->setPosition(at);
    glow->setScale(getMaxWinScaleSize() * 1.2f);
    glow->setSwallowsTouches(true);
    glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.1f, 10)));
    layer->addChild(glow);
    dropItemNodes_->addObject(glow);

    engine::Sprite* item = spriteOrEmpty(picture ? picture : "");
    item->setPosition(at);
    item->setScale(getMaxWinScaleSize());
    item->setSwallowsTouches(true);
    item->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(
                                           static_cast<void (WKGuideManager::*)()>(&WKGuideManager::removeDropItem))),
        nullptr));
    layer->addChild(item);
    dropItemNodes_->addObject(item);

    engine::ControlButton* button = createButton(engine::Scale9Sprite::create(), window);
    button->setAnchorPoint(engine::Point(0, 0));
    button->setPosition(engine::Point(0, 0));
    button->addTargetWithActionForControlEvents(
        this,
        engine::selector<engine::ControlSelector>(
            static_cast<void (WKGuideManager::*)(engine::Object*, unsigned)>(&WKGuideManager::removeDropItem)),
        engine::kControlEventTouchUpInside);
    layer->addChild(button);
    dropItemNodes_->addObject(button);
    attachGuideNode(button);
}

void WKGuideManager::removeDropItem(engine::Object*, unsigned)
{
    removeDropItem();
}

void WKGuideManager::removeDropItem()
{
    if (!dropItemNodes_) return;
    engine::Ref<WKGuideManager> self(this);
    engine::Ref<engine::Array> nodes = dropItemNodes_;
    dropItemNodes_ = nullptr;
    for (engine::Object* object : *nodes)
        if (auto* node = dynamic_cast<engine::Node*>(object)) {
            node->stopAllActions();
            node->removeFromParent();
        }
    // The overlay's button was the step's mark: the step ends before the script goes on.
    if (curGuideNodes_->count() > 0) detachGuideNode(static_cast<engine::Node*>(curGuideNodes_->objectAtIndex(0)));
    continueGuide();
}

engine::Array* WKGuideManager::getDropItemNodes() const
{
    return dropItemNodes_;
}

// --- HUD, panel and alert targets ---------------------------------------------------------------

engine::Node* WKGuideManager::getControlByName(const std::string& name, int index)
{
    TarvoMainScene* main = mainScene();
    if (!main) return nullptr;
    std::vector<WKPanel*> panels = panelsOf(main->getPanelLayer());
    for (auto it = panels.rbegin(); it != panels.rend(); ++it)
        if (engine::Node* found = (*it)->getChildByName(name, index)) return found;
    return nullptr;
}

engine::Node* WKGuideManager::getControlFromCurrentAlert(const std::string& name)
{
    TarvoMainScene* main = mainScene();
    if (!main) return nullptr;
    for (WKPanel* panel : panelsOf(main->getAlertLayer()))
        if (engine::Node* found = panel->getChildByName(name, -1)) return found;
    return nullptr;
}

engine::Node* WKGuideManager::getTabButtonByIndex(int index)
{
    TarvoMainScene* main = mainScene();
    if (!main || index < 0) return nullptr;
    engine::Node* found = nullptr;
    engine::Array* list = main->getPanelLayer() ? main->getPanelLayer()->getPanels() : nullptr;
    if (!list) return nullptr;
    for (engine::Object* object : *list) {
        auto* tabs = dynamic_cast<WKTabPanel*>(object);
        engine::Array* buttons = tabs ? tabs->getTabButtons() : nullptr;
        if (buttons && buttons->count() > static_cast<unsigned>(index))
            found = dynamic_cast<engine::Node*>(buttons->objectAtIndex(static_cast<unsigned>(index)));
    }
    return found;
}

void WKGuideManager::markMainUI(const std::string& name, const std::string& picture, bool wait, int dir)
{
    WKMainUIView* view = hud();
    if (!view) return;
    engine::Node* target = view->setCellVisible(name, true);
    if (name == "chat") {
        if (engine::Node* toggle = chatToggle()) target = toggle;
    } else if (isHudTableName(name, false)) {
        target = hudNodeByName(view, name, false);
    }
    if (!target) return;
    if (wait) {
        attachGuideNode(target);
        addGuideClipLayer(target, picture.c_str());
    }
    hightLightNode(target, picture.c_str());
    if (dir != -1) fingerNode(target, dir, 1.0f);
}

void WKGuideManager::pressMainUI(const std::string& name)
{
    WKMainUIView* view = hud();
    if (!view) return;
    engine::Ref<WKMainUIView> held(view);
    if (auto* cell = dynamic_cast<engine::ControlButton*>(view->setCellVisible(name, true))) {
        if (name == "junshi") {
            view->militaryButtonAction(cell);
        } else {
            press(cell);
        }
        return;
    }
    if (name == "chat") {
        press(chatToggle());
    } else if (isHudTableName(name, true)) {
        press(hudNodeByName(view, name, true));
    }
}

void WKGuideManager::showMainUI(const std::string& name)
{
    WKMainUIView* view = hud();
    if (!view) return;
    if (name == "packGuide") {
        if (engine::Node* button = view->getPackGuideBtn()) button->setVisible(true);
    } else if (name == "xiaomishu") {
        if (engine::Node* picture = view->getActivityPic()) picture->setVisible(true);
    }
}

void WKGuideManager::setMainUIEnable(const std::string& name, bool enable, bool wait)
{
    WKMainUIView* view = hud();
    if (!view) return;
    engine::Node* target = view->setCellEnable(name, enable);
    if (!target) return;
    if (wait) {
        attachGuideNode(target);
        flashNode(target, 12);
    } else {
        continueGuide();
    }
}

void WKGuideManager::setMainUIVisible(const std::string& name, bool visible, bool wait)
{
    WKMainUIView* view = hud();
    if (!view) return;
    engine::Node* target = view->setCellVisible(name, visible);
    if (!target) return;
    if (wait) {
        attachGuideNode(target);
        flashNode(target, 12);
    } else {
        continueGuide();
    }
}

void WKGuideManager::markSceneUI(int index, const std::string& picture, int dir)
{
    WKMainUIView* view = hud();
    markFully(view ? view->getMainButton(index) : nullptr, picture, dir);
}

void WKGuideManager::markControl(const std::string& name, const std::string& picture, bool wait)
{
    engine::Node* target = getControlByName(name, -1);
    if (!target) return;
    if (wait) {
        attachGuideNode(target);
        addGuideClipLayer(target, picture.c_str());
    }
    if (picture.empty()) {
        flashNode(target, 12);
    } else {
        glowOn(target, picture);
    }
}

void WKGuideManager::markTouziControl(const std::string& name, const std::string& picture, bool wait)
{
    if (getControlByName(name, -1)) {
        markControl(name, picture, wait);
    } else {
        isGuideRun_ = true;
    }
}

void WKGuideManager::pressControl(const std::string& name)
{
    press(getControlByName(name, -1));
}

void WKGuideManager::fingerControl(const std::string& name, int dir)
{
    fingerNode(getControlByName(name, -1), dir, 1.0f);
}

void WKGuideManager::markTabButton(int index, const std::string& picture, int dir)
{
    markFully(getTabButtonByIndex(index), picture, dir);
}

void WKGuideManager::pressTabButton(int index)
{
    if (auto* button = dynamic_cast<WKButton*>(getTabButtonByIndex(index))) press(button, engine::kControlEventTouchDown);
}

void WKGuideManager::markAlertPanel(int number, const std::string& picture, int dir)
{
    engine::Node* target = getControlFromCurrentAlert(decimal(number));
    if (!target) return;
    attachGuideNode(target);
    hightLightNode(target, picture.c_str());
    if (dir != -1) fingerNode(target, dir, 1.0f);
}

void WKGuideManager::markConsumptionAlertPanel(int number, const std::string& picture, int dir)
{
    if (getControlFromCurrentAlert(decimal(number))) {
        markAlertPanel(number, picture, dir);
    } else {
        isGuideRun_ = true;
    }
}

void WKGuideManager::pressAlertPanel(int number)
{
    press(getControlFromCurrentAlert(decimal(number)));
}

void WKGuideManager::markBuildingButton(int number, const std::string& picture, int dir)
{
    engine::Node* target = getControlByName(decimal(number), -1);
    if (!target) return;
    hightLightNode(target, picture.c_str());
    if (dir != -1) fingerNode(target, dir, 1.0f);
}

void WKGuideManager::closePanels()
{
    TarvoMainScene* main = mainScene();
    if (!main) return;
    // Every open panel closes, the topmost first (each close takes its panel off the list).
    std::vector<WKPanel*> panels = panelsOf(main->getPanelLayer());
    std::vector<engine::Ref<WKPanel>> held(panels.begin(), panels.end());
    for (auto it = held.rbegin(); it != held.rend(); ++it) (*it)->close();
}

void WKGuideManager::closeAlerts()
{
    TarvoMainScene* main = mainScene();
    if (!main) return;
    std::vector<WKPanel*> alerts = panelsOf(main->getAlertLayer());
    std::vector<engine::Ref<WKPanel>> held(alerts.begin(), alerts.end());
    for (auto it = held.rbegin(); it != held.rend(); ++it) (*it)->close();
}

// --- City and screen targets --------------------------------------------------------------------

void WKGuideManager::markBuilding(int id, const std::string& picture, int dir, bool wait)
{
    TarvoMainScene* main = mainScene();
    auto* city = main ? dynamic_cast<WKCityScene*>(main->getCurrentScene()) : nullptr;
    WKBuilding* building = city ? city->getBuildingByID(id) : nullptr;
    if (!building) return;
    if (wait) attachGuideNode(building);
    hightLightNode(building, picture.c_str());
    if (dir != -1) fingerNode(building, dir, 1.0f);
}

void WKGuideManager::openBuilding(int id)
{
    TarvoMainScene* main = mainScene();
    auto* city = main ? dynamic_cast<WKCityScene*>(main->getCurrentScene()) : nullptr;
    WKBuilding* building = city ? city->getBuildingByID(id) : nullptr;
    if (!building) return;
    engine::Ref<WKBuilding> held(building);
    building->touchAction(building);
}

void WKGuideManager::markCitySceneUI(int index, const std::string& picture, int dir)
{
    TarvoMainScene* main = mainScene();
    auto* city = main ? dynamic_cast<WKCityScene*>(main->getCurrentScene()) : nullptr;
    markFully(city ? city->getButtonByIndex(index) : nullptr, picture, dir);
}

bool WKGuideManager::markPanelPage(const std::string& name, int index, const std::string& picture, int dir, bool wait)
{
    engine::Node* target = getControlByName(name, index);
    if (!target) return false;
    if (wait) {
        attachGuideNode(target);
        if (name != "generallist") addGuideClipLayer(target, picture.c_str());
    }
    hightLightNode(target, picture.c_str());
    if (dir == -1) return true;
    if (name == "generallist1" && dynamic_cast<WKGroupItem*>(target)) {
        for (engine::Object* object : *curGuideNodes_) {
            auto* node = dynamic_cast<engine::Node*>(object);
            for (engine::Node* up = node ? node->getParent() : nullptr; up; up = up->getParent())
                if (auto* scroll = dynamic_cast<engine::ScrollView*>(up)) scroll->setClippingToBounds(false);
        }
    }
    fingerNode(target, dir, 1.0f);
    return true;
}

void WKGuideManager::drawMainUIRect(const std::string& name, int dir)
{
    WKMainUIView* view = hud();
    if (!view) return;
    engine::Node* image = nullptr;
    if (name == "jinbi") image = view->getJinbiImg();
    else if (name == "yinbi") image = view->getYinbiImg();
    else if (name == "liangcao") image = view->getLiangcaoImg();
    else if (name == "jungong") image = view->getJungongImg();
    else if (name == "weiwang") image = view->getWeiwangImg();
    else if (name == "shibing") image = view->getShibingImg();
    if (!image) return;
    engine::Scale9Sprite* rect = engine::Scale9Sprite::create("general/guide_rect.png", engine::Rect(0, 0, 20, 20),
                                                              engine::Rect(6, 6, 8, 8));
    if (!rect) rect = engine::Scale9Sprite::create();
    const engine::Size size = image->getContentSize();
    rect->setContentSize(size);
    rect->setAnchorPoint(engine::Point(0.5f, 0.5f));
    rect->setPosition(engine::Point(size.width / 2, size.height / 2));
    image->addChild(rect, kGlowZ);
    flashNode(rect, -1);
    curDrawSprite_->addObject(rect);
    if (dir != -1) fingerNode(image, dir, 1.0f);
}

void WKGuideManager::huicheng()
{
    TarvoMainScene* main = mainScene();
    if (!main || dynamic_cast<WKCityScene*>(main->getCurrentScene())) return;
    pressMainUI("huicheng");
}

void WKGuideManager::techListCantScroll()
{
    auto* list = dynamic_cast<WKTechList*>(getControlByName("techlist", -1));
    engine::ScrollView* scroll = list ? list->getScrollBg() : nullptr;
    if (scroll) scroll->setDirection(engine::ScrollViewDirection::None);
}

void WKGuideManager::createWarMap(int stageId)
{
    if (TarvoMainScene* main = mainScene()) main->showMap(stageId);
}

void WKGuideManager::asyFindNodeCallBack(bool found)
{
    if (found) {
        runCurGuide();
    } else {
        clearGuide();
    }
}

void WKGuideManager::goToWorld()
{
    TarvoMainScene* main = mainScene();
    if (main) main->showScene(WKWorldScene::create());
}

// --- Sounds, messages, animations ---------------------------------------------------------------

void WKGuideManager::showAniGoalGuide()
{
    WKMainUIView* view = hud();
    if (!view) return;
    engine::Sprite* goal = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames("zhuui_pic_gong.png");
    if (!goal) return;
    const engine::Size size = view->getContentSize();
    engine::Node* column = view->getRemindView();
    // Without the reminder column the picture has nowhere to fly: it is not shown at all.
    if (!column) return;
    goal->setTag(123);
    goal->setPosition(engine::Point(size.width / 2, size.height / 2));
    view->addChild(goal, kGlowZ);
    engine::Point to = column->getPosition();
    to.y += (column->getContentSize().height - 180) * getWinScaleY();
    goal->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(1.0f, to), engine::ScaleTo::create(1.0f, 0.1f), nullptr),
        engine::CallFuncN::create(this, engine::selector<engine::CallFuncNSelector>(&WKGuideManager::goalGuideAni)),
        nullptr));
}

void WKGuideManager::goalGuideAni(engine::Node*)
{
    WKMainUIView* view = hud();
    if (!view) return;
    view->removeChildByTag(123);
    engine::Node* button = view->getPackGuideBtn();
    if (!button) return;
    engine::Sprite* glow = getHighLightSprite(button, "zhuui/xinshourenwu_pic_dikuang.png");
    if (!glow) return;
    button->addChild(glow, kGlowZ);
    engine::Array* steps = engine::Array::create();
    for (int i = 0; i < 3; ++i) {
        steps->addObject(engine::FadeTo::create(0.5f, 0));
        steps->addObject(engine::FadeTo::create(0.5f, 164));
    }
    steps->addObject(engine::RemoveSelf::create());
    glow->runAction(engine::Sequence::create(steps));
}

void WKGuideManager::playAnimation(const char* file, int first, int, float x, float y, float, int)
{
    engine::Node* layer = topLayer();
    const std::string name = file ? file : "";
    const size_t dot = name.find('.');
    if (!layer || dot == std::string::npos || !curAnimation_) return;
    const size_t second = name.find('.', dot + 1);
    const std::string frame = "guide/" + name.substr(0, dot) + decimal(first) + "." +
                              name.substr(dot + 1, second == std::string::npos ? std::string::npos : second - dot - 1);
    engine::Sprite* sprite = spriteOrEmpty(frame);
    const engine::Size window = windowSize();
    sprite->setPosition(engine::Point(getWinScaleX() * x + window.width / 2, getWinScaleY() * y + window.height / 2));
    sprite->setScale(getPanelWinScaleSize());
    layer->addChild(sprite);
    curDrawSprite_->addObject(sprite);
    // Each sprite runs its own animation made like the prepared one: one action cannot run on two nodes.
    engine::Action* copy = animationFrames_ ? WKAnimationManager::sharedInstance()->createAni(
                                                  animationFrames_, animationDuration_, animationRepeat_)
                                            : nullptr;
    if (copy) sprite->runAction(copy);
}

void WKGuideManager::floatingMessage(const char* icon, const char* message)
{
    TarvoMainScene* main = mainScene();
    if (!main) return;
    const std::string picture = icon ? icon : "";
    engine::Array* batch = engine::Array::create();
    batch->addObject(isPlainPicturePath(picture) ? WKFloatingMessageInfo::create(picture.c_str(), message ? message : "")
                                                 : WKFloatingMessageInfo::create(message ? message : ""));
    main->showFloatingMessages(batch);
}

void WKGuideManager::playMusic(const char* file)
{
    if (file && isPlainPicturePath(file)) engine::AudioEngine::sharedEngine()->playEffect(file);
}

// --- The tutorial's requests --------------------------------------------------------------------

void WKGuideManager::sendGuideRequest(const char* module, const char* command, engine::Dictionary* parameters,
                                      const std::string& tag, bool busy)
{
    ++pendingTags_[tag];
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, module, command, parameters, tag.c_str(), busy);
}

bool WKGuideManager::isRequestPending(const std::string& tag) const
{
    auto it = pendingTags_.find(tag);
    return it != pendingTags_.end() && it->second > 0;
}

void WKGuideManager::fightArmy(int armyId)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(text(decimal(armyId)), "armyId");
    sendGuideRequest("battle", "battleArmy", parameters, "battleArmy", false);
}

void WKGuideManager::upgradeTech(engine::Array* args)
{
    if (!args) return;
    int pending = 0;
    for (unsigned i = 0; i < args->count(); ++i) {
        const int value = toInt(textOf(args->objectAtIndex(i)));
        if (i % 2 == 0) {
            pending = value;
            continue;
        }
        if (pending > 0 && value > 0) {
            engine::Dictionary* parameters = engine::Dictionary::create();
            parameters->setObject(text(decimal(pending)), "techId");
            sendGuideRequest("tech", "upgradeTech", parameters, "upgradeTech," + decimal(pending) + "," + decimal(value),
                             false);
        }
        pending = 0;
    }
}

void WKGuideManager::transferArea()
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(text("2"), "areaId");
    sendGuideRequest("world", "transferArea", parameters, "transferArea", true);
}

void WKGuideManager::getBuildingInfo()
{
    setTemp(kAnalysisOverKey, "0");
    sendGuideRequest("", "mainCity", nullptr, "mainCity", false);
}

void WKGuideManager::sendUpdateBuilding(int id)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(text(decimal(id)), "player_BuildingId");
    sendGuideRequest("mainCity", "upgradeLevel", parameters, "upgradeLevel", false);
}

void WKGuideManager::getTechInfo()
{
    sendGuideRequest("tech", "getTech", nullptr, "getTech", false);
}

void WKGuideManager::getGeneralInfo()
{
    sendGuideRequest("general", "getOnlineSimpleGeneralInfo", nullptr, "getOnlineSimpleGeneralInfo", false);
}

void WKGuideManager::trainCDRecover()
{
    sendGuideRequest("general", "cdRecover", nullptr, "in_trainCDRecover", true);
}

void WKGuideManager::updateChiXiaJian()
{
    const std::string storeId = tempText("guide_chixiajian_storeid");
    const std::string magic = tempText("guide_chixiajian_magic");
    if (storeId.empty() || magic.empty()) return;
    if (!isPlainInteger(storeId)) {
        engine::log("guide: store id refused");
        return;
    }
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(text(magic), "magic");
    parameters->setObject(text(storeId), "storeId");
    parameters->setObject(text("0"), "gold");
    sendGuideRequest("equip", "upgradeMyEquip", parameters, "in_upgradeMyEquip_1", false);
}

void WKGuideManager::BindChiXiaJian()
{
    sendGuideRequest("equip", "getUpgradeInfo", nullptr, "in_bind_getChiXiaJianStoreId", false);
}

void WKGuideManager::waitAllTechUpdateOver()
{
    isGuideRun_ = true;
}

void WKGuideManager::recordBuildingInfo(engine::Array* rows)
{
    if (!rows) return;
    if (!buildingInfo_) buildingInfo_ = engine::Dictionary::create();
    for (engine::Object* object : *rows) {
        auto* row = dynamic_cast<engine::Dictionary*>(object);
        if (!row) continue;
        const int kind = entryInt(row, "buildid");
        if (kind != 1 && kind != 6 && kind != 5) continue;
        buildingInfo_->setObject(text(decimal(entryInt(row, "id"))), decimal(kind) + "_id");
        buildingInfo_->setObject(text(decimal(entryInt(row, "buildlevel"))), decimal(kind) + "_level");
    }
}

bool WKGuideManager::analyzeBuildingInfo()
{
    for (int kind : {1, 6, 5}) {
        const std::string key = decimal(kind);
        if (!buildingInfo_ || !buildingInfo_->objectForKey(key + "_id")) {
            // Nothing to raise: the chain stops here.
            finishAnalysis();
            return false;
        }
        const int level = toInt(textOf(buildingInfo_->objectForKey(key + "_level")));
        if (level <= 19) {
            sendUpdateBuilding(toInt(textOf(buildingInfo_->objectForKey(key + "_id"))));
            return false;
        }
    }
    return true;
}

std::vector<int> WKGuideManager::getUpdateTechID() const
{
    std::vector<int> ids;
    for (int id : {1, 3, 4, 5, 6}) {
        engine::Object* level = techInfo_ ? techInfo_->objectForKey(decimal(id)) : nullptr;
        if (!level || toInt(textOf(level)) <= 15) ids.push_back(id);
    }
    return ids;
}

bool WKGuideManager::analyzeTechInfo()
{
    const std::vector<int> ids = getUpdateTechID();
    for (int id : ids) {
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(text(decimal(id)), "techId");
        sendGuideRequest("tech", "upgradeTech", parameters, "upgradeTech," + decimal(id), false);
    }
    if (!ids.empty()) finishAnalysis();
    return ids.empty();
}

std::vector<int> WKGuideManager::getFireGeneralID() const
{
    std::vector<int> ids;
    for (int id : {10, 56}) {
        auto* online = generalInfo_ ? dynamic_cast<engine::String*>(generalInfo_->objectForKey(decimal(id))) : nullptr;
        if (online && online->intValue() == 0) ids.push_back(id);
    }
    return ids;
}

bool WKGuideManager::analyzeGeneralInfo()
{
    const std::vector<int> ids = getFireGeneralID();
    for (int id : ids) {
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(text(decimal(id)), "generalId");
        sendGuideRequest("general", "fireGeneralNew", parameters, "fireGeneralNew," + decimal(id), false);
    }
    return ids.empty();
}

void WKGuideManager::finishAnalysis()
{
    setTemp(kAnalysisOverKey, "1");
}

namespace {

// The first row of the reply's array `key` for which `match` holds.
template <typename Match>
engine::Dictionary* firstRow(engine::Dictionary* reply, const char* key, Match match)
{
    engine::Array* rows = entryArray(reply, key);
    if (!rows) return nullptr;
    for (engine::Object* object : *rows) {
        auto* row = dynamic_cast<engine::Dictionary*>(object);
        if (row && match(row)) return row;
    }
    return nullptr;
}

}  // namespace

void WKGuideManager::requestDidFinish(const char* tagText, engine::Dictionary* reply, const char* error)
{
    const std::string tag = tagText ? tagText : "";
    engine::Ref<WKGuideManager> self(this);
    auto pending = pendingTags_.find(tag);
    if (pending != pendingTags_.end() && --pending->second <= 0) pendingTags_.erase(pending);

    if (error && *error) {
        const std::string failure = error;
        if (contains(failure, "升级CD中")) {
            for (int position : {0, 1}) {
                engine::Object* cid = buildingInfo_ ? buildingInfo_->objectForKey("cid_" + decimal(position)) : nullptr;
                if (!cid) continue;
                engine::Dictionary* parameters = engine::Dictionary::create();
                parameters->setObject(text(decimal(toInt(textOf(cid)))), "cId");
                sendGuideRequest("mainCity", "fastC", parameters, "fastC", false);
                return;
            }
            finishAnalysis();
            return;
        }
        engine::log("guide: request %s failed: %s", tag.c_str(), failure.c_str());
        if (handleOwnFailure(tag)) return;
        // A link of the catch-up chain broke: the film must not wait for it.
        if (tag == "mainCity" || tag == "upgradeLevel" || tag == "fastC" || tag == "getTech" ||
            tag == "getOnlineSimpleGeneralInfo" || contains(tag, "fireGeneralNew")) {
            finishAnalysis();
        }
        // A step that waits on no node waits on this request: it would never end.
        if (isGuideRun_ && curGuideNodes_->count() == 0) {
            engine::log("guide: the step waiting on %s is abandoned", tag.c_str());
            clearGuide();
        }
        return;
    }

    if (tag == "battleArmy") {
        WKVWarMapScene* map = WKVWarMapScene::getCurInstance();
        if (reply && reply->objectForKey("battlereport") && map) {
            WKWarMapInfo* info = WKPlayerDataManager::sharedInstance()->getWarMapInfo();
            map->loadUnits(info ? info->getCurPower()->getPowerId() : 0, false);
            map->closeArmyView(nullptr);
        }
    } else if (contains(tag, "upgradeTech")) {
        std::vector<std::string> parts;
        size_t start = 0;
        while (true) {
            const size_t comma = tag.find(',', start);
            parts.push_back(tag.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        if (parts.size() >= 3) {
            const int id = toInt(parts[1]);
            const int left = toInt(parts[2]) - 1;
            if (left > 0) {
                engine::Dictionary* parameters = engine::Dictionary::create();
                parameters->setObject(text(decimal(id)), "techId");
                sendGuideRequest("tech", "upgradeTech", parameters, "upgradeTech," + decimal(id) + "," + decimal(left),
                                 false);
            }
        }
    } else if (tag == "transferArea") {
        if (!entry(reply, "nation").empty()) {
            if (WKPlayerInfo* record = player()) {
                record->setAreaid(2);
                record->setArealevel(20);
            }
            createWarMap(2);
        }
    } else if (tag == "mainCity") {
        if (!buildingInfo_) buildingInfo_ = engine::Dictionary::create();
        recordBuildingInfo(entryArray(reply, "maincitydto"));
        if (engine::Array* queues = entryArray(reply, "constructordto")) {
            for (unsigned i = 0; i < queues->count(); ++i) {
                auto* row = dynamic_cast<engine::Dictionary*>(queues->objectAtIndex(i));
                if (row) buildingInfo_->setObject(text(decimal(entryInt(row, "cid"))), "cid_" + decimal(static_cast<int>(i)));
            }
        }
        if (analyzeBuildingInfo()) getTechInfo();
    } else if (tag == "upgradeLevel") {
        engine::Object* value = reply ? reply->objectForKey("maincitydto") : nullptr;
        engine::Array* rows = dynamic_cast<engine::Array*>(value);
        if (!rows && dynamic_cast<engine::Dictionary*>(value)) {
            rows = engine::Array::create();
            rows->addObject(value);
        }
        if (rows) {
            recordBuildingInfo(rows);
            if (rows->count() > 0 && analyzeBuildingInfo()) getTechInfo();
        } else {
            finishAnalysis();
        }
    } else if (tag == "fastC") {
        analyzeBuildingInfo();
    } else if (tag == "getTech") {
        if (!techInfo_) techInfo_ = engine::Dictionary::create();
        if (engine::Array* rows = entryArray(reply, "technology")) {
            for (engine::Object* object : *rows) {
                auto* row = dynamic_cast<engine::Dictionary*>(object);
                const int id = entryInt(row, "techid");
                if (id == 1 || id == 3 || id == 4 || id == 5 || id == 6)
                    techInfo_->setObject(text(decimal(entryInt(row, "upgradelevel"))), decimal(id));
            }
        }
        if (analyzeTechInfo()) getGeneralInfo();
    } else if (tag == "getOnlineSimpleGeneralInfo") {
        if (!generalInfo_) generalInfo_ = engine::Dictionary::create();
        if (engine::Array* rows = entryArray(reply, "general")) {
            for (engine::Object* object : *rows) {
                auto* row = dynamic_cast<engine::Dictionary*>(object);
                const int id = entryInt(row, "id");
                if (id == 10 || id == 56) generalInfo_->setObject(text(decimal(entryInt(row, "online"))), decimal(id));
            }
        }
        if (analyzeGeneralInfo()) {
            finishAnalysis();
            processInGame();
            trainCDRecover();
        }
    } else if (contains(tag, "fireGeneralNew")) {
        const size_t comma = tag.find(',');
        const std::string id = comma == std::string::npos ? std::string() : tag.substr(comma + 1);
        engine::Dictionary* row = firstRow(reply, "general", [&](engine::Dictionary* r) { return entry(r, "id") == id; });
        if (row) {
            if (!generalInfo_) generalInfo_ = engine::Dictionary::create();
            generalInfo_->setObject(text(decimal(entryInt(row, "online"))), id);
        }
        if (getFireGeneralID().empty()) {
            finishAnalysis();
            processInGame();
            trainCDRecover();
        } else if (!isRequestPending("fireGeneralNew,10") && !isRequestPending("fireGeneralNew,56")) {
            // Nothing is resent for a general still away: the chain ends here.
            finishAnalysis();
        }
    } else if (tag == "in_getJiaZhouLevel") {
        engine::Dictionary* row =
            firstRow(reply, "technology", [](engine::Dictionary* r) { return entryInt(r, "techid") == 1; });
        if (row) setTemp("guide_jiazhou_level", entry(row, "techlevel"));
        chiXiaJianRetries_ = 0;
        sendGuideRequest("equip", "getUpgradeInfo", nullptr, "in_getChiXiaJianLevel", false);
    } else if (tag == "in_getChiXiaJianLevel") {
        engine::Dictionary* row =
            firstRow(reply, "equip", [](engine::Dictionary* r) { return entry(r, "equipname") == kChiXiaJian; });
        if (row) setTemp("guide_chixiajian_level", entry(row, "reallevel"));
        enterGame();
    } else if (tag == "in_upgradeMyEquip_1") {
        const std::string storeId = tempText("guide_chixiajian_storeid");
        std::string magic = tempText("guide_chixiajian_magic");
        if (reply && reply->objectForKey("magic")) magic = entry(reply, "magic");
        if (!storeId.empty() && !magic.empty() && isPlainInteger(storeId)) {
            engine::Dictionary* parameters = engine::Dictionary::create();
            parameters->setObject(text(magic), "magic");
            parameters->setObject(text(storeId), "storeId");
            parameters->setObject(text("0"), "gold");
            sendGuideRequest("equip", "upgradeMyEquip", parameters, "in_upgradeMyEquip_2", false);
        }
    } else if (tag == "in_trainCDRecover") {
        sendGuideRequest("general", "cdRecoverConfirm", nullptr, "in_cdRecoverConfirm", true);
    } else if (tag == "in_bind_getChiXiaJianStoreId") {
        engine::Dictionary* row = firstRow(reply, "equip", [](engine::Dictionary* r) {
            return entry(r, "equipname") == kChiXiaJian && entryInt(r, "bindstatus") == 0;
        });
        const int storeId = row ? entryInt(row, "storeid") : 0;
        if (storeId != 0) {
            engine::Dictionary* parameters = engine::Dictionary::create();
            parameters->setObject(text(decimal(storeId)), "storeId");
            sendGuideRequest("equip", "bind", parameters, "in_bind_bindChiXiaJian", false);
        }
    }
}

bool WKGuideManager::handleOwnFailure(const std::string& tag)
{
    if (!contains(tag, "in_")) return false;
    if (tag == "in_getChiXiaJianLevel") {
        if (++chiXiaJianRetries_ < kChiXiaJianAttempts) {
            engine::Director::getInstance()->getScheduler()->scheduleSelector(
                engine::selector<engine::ScheduleSelector>(&WKGuideManager::retryChiXiaJianLevel), this,
                kChiXiaJianRetryDelay, 0, 0, false);
        } else {
            engine::log("guide: equipment query failed %d times, entering the game", chiXiaJianRetries_);
            chiXiaJianRetries_ = 0;
            setTemp("guide_chixiajian_level", "-1");
            enterGame();
        }
    } else if (tag == "in_getJiaZhouLevel") {
        enterGame();
    }
    return true;
}

void WKGuideManager::retryChiXiaJianLevel(float)
{
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(
        engine::selector<engine::ScheduleSelector>(&WKGuideManager::retryChiXiaJianLevel), this);
    sendGuideRequest("equip", "getUpgradeInfo", nullptr, "in_getChiXiaJianLevel", false);
}

bool WKGuideManager::processInGameGuideException(const char* tagText, const char*)
{
    const std::string tag = tagText ? tagText : "";
    // Only the tutorial's own requests: another screen's tag is never claimed.
    if (!contains(tag, "in_") || !isRequestPending(tag)) return false;
    if (--pendingTags_[tag] <= 0) pendingTags_.erase(tag);
    engine::Ref<WKGuideManager> self(this);
    return handleOwnFailure(tag);
}

// --- Progress and entering the game -------------------------------------------------------------

std::string WKGuideManager::getGuideStepKey() const
{
    WKPlayerInfo* record = player();
    return "guide_" + decimal(record ? record->getPlayerid() : 0) + "_" +
           decimal(WKThirdPartyUtilityManager::sharedInstance()->getServerID());
}

void WKGuideManager::saveGuideStep(int step)
{
    setTemp(getGuideStepKey().c_str(), decimal(step));
}

bool WKGuideManager::isSaveGuideStep(int step) const
{
    if (step == 22) return toInt(tempText("guide_chixiajian_level")) >= 7;
    if (step == 23) return toInt(tempText("guide_jiazhou_level")) >= 16;
    return toInt(tempText(getGuideStepKey().c_str())) >= step;
}

std::string WKGuideManager::getLastEnterMapKey() const
{
    WKPlayerInfo* record = player();
    return "lastEnterMap_" + decimal(record ? record->getPlayerid() : 0) + "_" +
           decimal(WKThirdPartyUtilityManager::sharedInstance()->getServerID());
}

void WKGuideManager::setCurrentRunScript(const char* name)
{
    setTemp("guide_current_script", name ? name : "");
}

bool WKGuideManager::isGuideCurrentScript(const char* name) const
{
    return tempText("guide_current_script") == (name ? name : "");
}

void WKGuideManager::setTempInfo(const char* key, const char* value)
{
    if (key) setTemp(key, value ? value : "");
}

bool WKGuideManager::isInNewGuide() const
{
    WKPlayerInfo* record = player();
    const int level = record ? record->getPlayerlevel() : 0;
    return level >= 20 && level <= 30;
}

bool WKGuideManager::isPlaySingleBattle() const
{
    // The scripted battle is fought against this army of the first war map.
    constexpr int kScriptedBattleArmy = 1230;
    engine::Dictionary* temp = tempInfo();
    auto* army = temp ? dynamic_cast<engine::Dictionary*>(temp->objectForKey("armyInfo")) : nullptr;
    auto* id = army ? dynamic_cast<engine::String*>(army->objectForKey("armyid")) : nullptr;
    if (id && id->intValue() == kScriptedBattleArmy) return true;
    engine::String* current = getCurFunc();
    return current && current->getString() == "playSingleBattle";
}

void WKGuideManager::newGuideOver()
{
    WKVersionManager::sharedInstance()->triggerNewVersionDesc();
}

void WKGuideManager::processInGame()
{
    if (isInNewGuide()) {
        setTemp("guide_chixiajian_level", "-1");
        setTemp("guide_jiazhou_level", "-1");
        sendGuideRequest("tech", "getTech", nullptr, "in_getJiaZhouLevel", false);
        return;
    }
    WKPlayerInfo* record = player();
    const char* value = record && record->getPlayerlevel() > 19 ? "100" : "-1";
    setTemp("guide_chixiajian_level", value);
    setTemp("guide_jiazhou_level", value);
    enterGame();
}

void WKGuideManager::enterGame()
{
    TarvoMainScene* main = mainScene();
    if (!main) return;
    WKPlayerInfo* record = player();
    if (record && record->getNation() > 0) {
        main->showCity();
        WKThirdPartyUtilityManager::sharedInstance()->antiAddiction();
        return;
    }
    main->showMap(engine::UserDefault::sharedUserDefault()->getIntegerForKey(getLastEnterMapKey().c_str()));
}

// --- Help topics and layout help ----------------------------------------------------------------

namespace {

// The topic mask is kept per player, whatever the server.
std::string topicMaskKey()
{
    WKPlayerInfo* record = player();
    return "guide_" + decimal(record ? record->getPlayerid() : 0);
}

}  // namespace

bool WKGuideManager::isActionGuideSet(int topic) const
{
    if (topic < 1 || topic > 63) return false;
    const std::string mask = engine::UserDefault::sharedUserDefault()->getStringForKey(topicMaskKey().c_str());
    return (std::strtoll(mask.c_str(), nullptr, 10) >> (topic - 1)) & 1;
}

void WKGuideManager::processActionGuide(int topic)
{
    if (isActionGuideSet(topic)) return;
    engine::Ref<WKGuideManager> self(this);
    backBottomMainUI();
    closePanels();
    closeAlerts();
    curActionGuideId_ = topic;
    const std::string prompt = getActionGuideMsg(topic);
    if (prompt.empty()) {
        goTo(decimal(topic + 10000).c_str());
        return;
    }
    WKAlertPanel* alert = WKAlertPanel::create(
        prompt, this, engine::selector<engine::ControlSelector>(&WKGuideManager::yesActionGuide),
        engine::selector<engine::ControlSelector>(&WKGuideManager::noActionGuide));
    if (alert) alert->show();
}

void WKGuideManager::yesActionGuide(engine::Object*, unsigned)
{
    goTo(decimal(curActionGuideId_ + 10000).c_str());
}

void WKGuideManager::noActionGuide(engine::Object*, unsigned)
{
    engine::UserDefault* defaults = engine::UserDefault::sharedUserDefault();
    const std::string key = topicMaskKey();
    std::string mask = defaults->getStringForKey(key.c_str());
    if (mask.empty()) mask = "0";
    defaults->setStringForKey(key.c_str(), setActionGuideValue(mask, curActionGuideId_));
}

void WKGuideManager::backBottomMainUI()
{
    WKMainUIView* view = hud();
    if (!view) return;
    engine::Ref<WKMainUIView> held(view);
    if (view->getMilitaryViewMark() == 1) view->militaryButtonAction(nullptr);
    if (view->getIntenalViewMark() == 1) view->internalButtonAction(nullptr);
}

void WKGuideManager::closeDetailPanel()
{
    TarvoMainScene* main = mainScene();
    WKPanelLayer* layer = main ? main->getPanelLayer() : nullptr;
    if (!layer) return;
    engine::Array* panels = layer->getPanels();
    engine::Node* last = nullptr;
    if (panels && panels->count() >= 2) {
        last = dynamic_cast<engine::Node*>(panels->objectAtIndex(panels->count() - 1));
    } else if (layer->getChildrenCount() > 2) {
        last = layer->getChildren().back();
    }
    if (auto* info = dynamic_cast<WKInfoPanel*>(last)) {
        engine::Ref<WKInfoPanel> held(info);
        info->close();
    }
}

bool WKGuideManager::isCcbHelpSet(const std::string& layout) const
{
    return !engine::UserDefault::sharedUserDefault()->getStringForKey(("ccb_help_" + layout).c_str()).empty();
}

void WKGuideManager::processCcbHelpSet(const std::string& layout)
{
    curCcbName_ = layout;
    if (!ccbHelpGuide_) {
        ccbHelpGuide_ = engine::Dictionary::createWithContentsOfFile("datafiles/ccbHelp.plist");
        if (!ccbHelpGuide_) ccbHelpGuide_ = engine::Dictionary::create();
    }
    const std::string feature = textOf(ccbHelpGuide_->objectForKey(layout));
    if (feature.empty()) return;
    engine::String* question = engine::String::createWithFormat("主公，您需要妾身为您讲解%s功能吗？", feature.c_str());
    WKAlertPanel* alert = WKAlertPanel::create(
        question->getString(), this, engine::selector<engine::ControlSelector>(&WKGuideManager::yesCcbHelp),
        engine::selector<engine::ControlSelector>(&WKGuideManager::noCcbHelp));
    if (alert) alert->show();
}

void WKGuideManager::yesCcbHelp(engine::Object*, unsigned)
{
    const std::string layout = curCcbName_;
    // The layout name becomes a script name: only a plain one is looked up.
    if (!isPlainScriptName("help_" + layout)) {
        engine::log("guide: layout help refused for a name that is not plain");
        return;
    }
    goTo(("help_" + layout).c_str());
    engine::UserDefault::sharedUserDefault()->setStringForKey(("ccb_help_" + layout).c_str(), "1");
}

void WKGuideManager::noCcbHelp(engine::Object*, unsigned) {}

// --- Guide UI groups ----------------------------------------------------------------------------

namespace {

const char* const kGuideUINames[] = {
    "GUIDE_UI_NONE",      "GUIDE_UI_JINGBI",        "GUIDE_UI_YINGBI",    "GUIDE_UI_ZHUCHENG",
    "GUIDE_UI_BINGYING",  "GUIDE_UI_LIANGCANG",     "GUIDE_UI_SHICHANG",  "GUIDE_UI_SHIBING",
    "GUIDE_UI_NEIZHENG",  "GUIDE_UI_JUNSHI",        "GUIDE_UI_ZHAOMU_1",  "GUIDE_UI_ZHAOMU_2",
    "GUIDE_UI_BUZHENG_1", "GUIDE_UI_BUZHENG_2",     "GUIDE_UI_BUZHENG_3", "GUIDE_UI_ZHENGZHAN",
    "GUIDE_UI_JINJUN",    "GUIDE_UI_JUNGONG",       "GUIDE_UI_JUNLING",   "GUIDE_UI_ZHENGZHANCD",
    "GUIDE_UI_XIAOCHANG", "GUIDE_UI_NONGTIAN",      "GUIDE_UI_SHANGDIANBAOWU", "GUIDE_UI_KEJI",
    "GUIDE_UI_SHIJIE",    "GUIDE_UI_CHOOSE",        "GUIDE_UI_JUNTUAN",   "GUIDE_UI_HUODONG",
    "GUIDE_UI_CHAT",      "GUIDE_UI_MAIL",          "GUIDE_UI_RENWU",
};

const char* const kTriggerUINames[] = {"", "TRIGGER_UI_ZHENGZHI", "TRIGGER_UI_BUILDINGCD", "TRIGGER_UI_YINKU",
                                       "TRIGGER_UI_MINJU", "TRIGGER_UI_XIAOMISHU"};

}  // namespace

guideUI_t WKGuideManager::stringToGuideUI_t(const char* name)
{
    const std::string value = name ? name : "";
    for (int i = 0; i < static_cast<int>(sizeof kGuideUINames / sizeof kGuideUINames[0]); ++i)
        if (value == kGuideUINames[i]) return static_cast<guideUI_t>(i);
    return GUIDE_UI_NONE;
}

triggerUI_t WKGuideManager::stringToTriggerUI_t(const char* name)
{
    const std::string value = name ? name : "";
    for (int i = 1; i < static_cast<int>(sizeof kTriggerUINames / sizeof kTriggerUINames[0]); ++i)
        if (value == kTriggerUINames[i]) return static_cast<triggerUI_t>(i);
    return TRIGGER_UI_NONE;
}

void WKGuideManager::showGuideUI(guideUI_t group, engine::Array*)
{
    if (isOldPlayerGuide()) return;
    // An unknown group is no step: nothing is saved for it.
    if (group != GUIDE_UI_KEJI && group != GUIDE_UI_NONE) saveGuideStep(group);
    WKMainUIView* view = hud();
    if (!view) return;
    if (group == GUIDE_UI_JUNGONG) {
        if (engine::Node* image = view->getYouImg()) image->setVisible(true);
    } else if (group == GUIDE_UI_JINGBI) {
        if (engine::Node* image = view->getZuoImg()) image->setVisible(true);
    }
}

void WKGuideManager::showTriggerUI(triggerUI_t, engine::Array*) {}

void WKGuideManager::hideGuideUI(int, const char*, engine::Node*) {}

void WKGuideManager::hideTriggerUI(int, const char*, engine::Node*) {}

// --- War maps, world map, farm and mine maps -------------------------------------------------

namespace {

template <typename Scene>
Scene* shownScene()
{
    TarvoMainScene* main = mainScene();
    return main ? dynamic_cast<Scene*>(main->getCurrentScene()) : nullptr;
}

// The first child of the top layer of that class.
template <typename View>
View* topLayerChild()
{
    engine::Node* layer = topLayer();
    if (!layer) return nullptr;
    for (engine::Node* child : layer->getChildren())
        if (auto* view = dynamic_cast<View*>(child)) return view;
    return nullptr;
}

// The capital of a nation on the old world map.
int capitalOf(int nation)
{
    return nation == 1 ? 3 : nation == 2 ? 14 : nation == 3 ? 25 : 0;
}

constexpr const char* kCapitalPicture = "bg/jiushijie/z1image9.png";

}  // namespace

engine::Node* findMapUI(const std::string& name)
{
    WKWarMapScene* map = WKWarMapScene::getCurInstance();
    if (!map) return nullptr;
    if (name == "jinjun") return map->getMoveBtn();
    if (name == "choose") return map->getChooseBtn();
    return nullptr;
}

WKWarMapArmyView* findArmy(int armyId)
{
    WKWarMapScene* map = WKWarMapScene::getCurInstance();
    engine::Array* markers = map ? map->getArmyViews() : nullptr;
    if (!markers) return nullptr;
    for (engine::Object* object : *markers) {
        auto* marker = dynamic_cast<WKWarMapArmyView*>(object);
        if (marker && marker->getArmyId() == armyId) return marker;
    }
    return nullptr;
}

void WKGuideManager::markMapUI(const std::string& name, const std::string& picture)
{
    engine::Node* button = findMapUI(name);
    if (!button) return;
    attachGuideNode(button);
    addGuideClipLayer(button, picture.c_str());
    if (picture.empty()) {
        flashNode(button, 12);
    } else {
        glowOn(button, picture);
    }
}

void WKGuideManager::pressMapUI(const std::string& name)
{
    press(findMapUI(name));
}

void WKGuideManager::fingerMapUI(const std::string& name, int dir)
{
    fingerNode(findMapUI(name), dir, 1.0f);
}

void WKGuideManager::markArmy(int armyId)
{
    WKWarMapArmyView* marker = findArmy(armyId);
    if (!marker) return;
    WKWarMapScene::getCurInstance()->moveToArmyView(marker);
    attachGuideNode(marker);
    WkWarMapArmyInfo* info = marker->getInfo();
    const int type = info ? info->getType() : 0;
    const bool complete = info && info->getComplete() == 1;
    const std::string picture = "warMapArmy" + decimal(type) + (complete ? "Gray" : "") + ".png";
    engine::Sprite* glow = createHighlightedSpriteFromFrame(
        WKResourceManager::sharedInstance()->getSpriteFrame(picture.c_str()), 3, engine::Color3B(255, 235, 50));
    if (glow) {
        const engine::Rect rect = marker->getTextureRect();
        glow->setAnchorPoint(engine::Point(0.5f, 0.5f));
        glow->setPosition(engine::Point(rect.size.width / 2, rect.size.height / 2));
        marker->addChild(glow, kGlowZ);
        flashNode(glow, -1);
        curDrawSprite_->addObject(glow);
    }
    addGuideClipLayer(marker, picture.c_str());
}

void WKGuideManager::fingerArmy(int armyId, int dir)
{
    fingerNode(findArmy(armyId), dir, 1.0f / getSceneWinScaleSize(1));
}

void WKGuideManager::goWarMap(int mapId)
{
    if (WKWarMapScene* map = WKWarMapScene::getCurInstance()) map->loadUnits(mapId, true);
}

void WKGuideManager::markChooseMap(int tag, const std::string& picture, int dir)
{
    auto* chooser = topLayerChild<WKWarMapChooseView>();
    engine::ScrollView* content = chooser ? chooser->getContentView() : nullptr;
    engine::Node* container = content ? content->getContainer() : nullptr;
    markFully(container ? container->getChildByTag(tag) : nullptr, picture, dir);
}

void WKGuideManager::qMarkArmy(int armyId, const std::string& picture, bool wait, int dir)
{
    WKVWarMapScene* map = WKVWarMapScene::getCurInstance();
    WKVWarMapArmyView* marker = map ? map->getArmyView(armyId) : nullptr;
    if (!marker) return;
    map->moveToArmyView(marker);
    glowOn(marker, picture);
    if (dir != -1) fingerNode(marker, dir, 1.0f);
    if (wait) {
        attachGuideNode(marker);
        addGuideClipLayer(marker, picture.c_str());
    }
}

void WKGuideManager::qMarkUI(const std::string& name, const std::string& picture, bool wait, int dir)
{
    engine::Node* target = nullptr;
    if (WKVWarMapScene* map = WKVWarMapScene::getCurInstance()) {
        if (name == "choose") target = map->getChooseBtn();
        else if (name == "pre") target = map->getVPre();
        else if (name == "next") target = map->getVNext();
        else if (name == "fight" && map->getVArmyPanel()) target = map->getVArmyPanel()->getChildByName("fight", -1);
        else if ((name == "shibing" || name == "liangcao" || name == "jinbi") && map->getVResourcePanel())
            target = map->getVResourcePanel()->getChildByName(name, -1);
        else if (name == "cd" && map->getVResourcePanel()) target = map->getVResourcePanel()->getCdLabel();
    }
    if (!target) {
        if (auto* world = shownScene<WKWorldScene>()) {
            if (name == "back") target = world->getBackBtn();
            else if ((name == "touzi" || name == "qianyi" || name == "jinru") && world->getCityInfoDown())
                target = world->getCityInfoDown()->getChildByName(name, -1);
            else if (name == "close" && world->getCityInfoDown() && world->getCityInfoDown()->getRegionPanel())
                target = world->getCityInfoDown()->getRegionPanel()->getChildByName("close", -1);
        }
    }
    if (!target) return;
    engine::Sprite* glow = getHighLightSprite(target, picture.c_str());
    if (glow) {
        if (!contains(picture, "yindao_hongkuang.png")) target->addChild(glow, kGlowZ);
        flashNode(glow, -1);
        curDrawSprite_->addObject(glow);
    }
    if (dir != -1) fingerNode(target, dir, 1.0f);
    if (wait) {
        attachGuideNode(target);
        addGuideClipLayer(target, picture.c_str());
    }
}

void WKGuideManager::markCity(int areaId, const std::string& picture, int dir, bool wait)
{
    auto* world = shownScene<WKWorldScene>();
    engine::Node* city = world ? world->getCityByID(areaId) : nullptr;
    if (!city) return;
    if (wait) attachGuideNode(city);
    hightLightNode(city, picture.c_str());
    if (dir != -1) fingerNode(city, dir, 1.0f);
}

void WKGuideManager::markAttackableCity()
{
    WKPlayerInfo* record = player();
    if (!record) return;
    const int nation = record->getNation();
    const int league = record->getLeague();
    // The alliance value names the pair of nations at peace: 1 nations 1 and 2, 2 nations 1
    // and 3, 3 nations 2 and 3; the capital marked is one of a nation outside the alliance.
    int area = 0;
    if (nation == 1) area = league == 1 ? 0 : 14;
    else if (nation == 2) area = league == 1 ? 0 : 3;
    else if (nation == 3) area = league == 3 ? 0 : 3;
    if (area) markCity(area, kCapitalPicture, 0, true);
}

void WKGuideManager::markInvestableCity()
{
    WKPlayerInfo* record = player();
    if (!record || record->getSeason() != 4) return;
    const int capital = capitalOf(record->getNation());
    if (capital) markCity(capital, kCapitalPicture, 0, true);
}

void WKGuideManager::markRegionUI(int index, const std::string& picture, int dir)
{
    auto* world = shownScene<WKWorldScene>();
    markFully(world ? world->getButtonByIndex(index) : nullptr, picture, dir);
}

void WKGuideManager::markWorldCityInfoUI(int index, const std::string& picture, int dir)
{
    auto* world = shownScene<WKWorldScene>();
    WKWorldCityInfoView* strip = world ? world->getWorldCityView() : nullptr;
    markFully(strip ? strip->getButtonByIndex(index) : nullptr, picture, dir);
}

void WKGuideManager::showChooseNationPanel()
{
    if (WKWorldChooseNationPanel* panel = WKWorldChooseNationPanel::create("ui/xuanzeguojia", nullptr)) panel->show(nullptr);
}

void WKGuideManager::resetChooseNationPanel()
{
    TarvoMainScene* main = mainScene();
    if (!main) return;
    for (WKPanel* panel : panelsOf(main->getPanelLayer()))
        if (auto* chooser = dynamic_cast<WKWorldChooseNationPanel*>(panel)) {
            chooser->resetChoose();
            return;
        }
}

void WKGuideManager::markGotoMine(const std::string& picture, int dir)
{
    auto* farm = shownScene<WKFarmScene>();
    markFully(farm ? farm->getGotoMineBtn() : nullptr, picture, dir);
}

void WKGuideManager::markMineArea(const std::string& mineId, const std::string& picture, int dir, bool wait)
{
    auto* mine = shownScene<WKMineScene>();
    engine::Node* plot = mine ? mine->getMineArea(mineId) : nullptr;
    if (!plot) return;
    if (wait) {
        attachGuideNode(plot);
        addGuideClipLayer(plot, picture.c_str());
    }
    hightLightNode(plot, picture.c_str());
    if (dir != -1) fingerNode(plot, dir, 1.0f);
}

bool WKGuideManager::markFarmArea(const std::string& name, const std::string& picture, int dir, bool wait)
{
    auto* farm = shownScene<WKFarmScene>();
    if (wait && !farm) return true;
    engine::Node* plot = farm ? farm->getFarmArea(name.c_str()) : nullptr;
    if (!plot) return !wait;
    if (wait) {
        attachGuideNode(plot);
        addGuideClipLayer(plot, picture.c_str());
    }
    hightLightNode(plot, picture.c_str());
    if (dir != -1) fingerNode(plot, dir, 1.0f);
    return true;
}

void WKGuideManager::markSilverBattle(const std::string& name)
{
    engine::Node* layer = topLayer();
    if (!layer) return;
    std::vector<engine::Ref<WKSilverBattleView>> views;
    for (engine::Node* child : layer->getChildren())
        if (auto* view = dynamic_cast<WKSilverBattleView*>(child)) views.emplace_back(view);
    for (auto& view : views) view->markSilverBattle(name);
}
