#include "tutorial/WKGuideManager.h"

#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "core/app/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/app/WKPanelLayer.h"
#include "core/WKPlayerInfo.h"
#include "core/screenScale.h"
#include "framework/WKPanel.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "prompts/WKAlertPanel.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

WKGuideManager* gInstance = nullptr;

// Pieces of `text` between separators; every piece counts, empty ones included.
engine::Array* split(const std::string& text, char separator)
{
    engine::Array* pieces = engine::Array::create();
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        pieces->addObject(engine::String::create(text.substr(start, end == std::string::npos ? end : end - start)));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return pieces;
}

// The topic mask is kept per player, whatever the server.
std::string topicMaskKey()
{
    char key[32];
    snprintf(key, sizeof key, "guide_%d", WKPlayerDataManager::sharedInstance()->getPlayerInfo()->getPlayerid());
    return key;
}

int64_t maskValue(const std::string& mask)
{
    return strtoll(mask.c_str(), nullptr, 10);
}

}  // namespace

std::string setActionGuideValue(const std::string& mask, int topic)
{
    if (topic < 1 || topic > 63) return mask;
    int64_t value = maskValue(mask) | (int64_t(1) << (topic - 1));
    return std::to_string(value);
}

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
    if (instance) instance->release();
}

WKGuideManager::WKGuideManager() = default;

WKGuideManager::~WKGuideManager() = default;

bool WKGuideManager::init()
{
    commandList_ = engine::Array::create();
    curDrawSprite_ = engine::Array::create();
    curGuideNodes_ = engine::Array::create();
    return true;
}

engine::Array* WKGuideManager::getCommandList() const
{
    return commandList_;
}

void WKGuideManager::setCommandList(engine::Array* list)
{
    commandList_ = list;
}

engine::Node* WKGuideManager::getGuideView() const
{
    return guideView_;
}

void WKGuideManager::setGuideView(engine::Node* view)
{
    guideView_ = view;
}

engine::Array* WKGuideManager::getCurDrawSprite() const
{
    return curDrawSprite_;
}

void WKGuideManager::setCurDrawSprite(engine::Array* sprites)
{
    curDrawSprite_ = sprites ? sprites : engine::Array::create();
}

engine::Array* WKGuideManager::getCurGuideNodes() const
{
    return curGuideNodes_;
}

void WKGuideManager::setCurGuideNodes(engine::Array* nodes)
{
    curGuideNodes_ = nodes ? nodes : engine::Array::create();
}

// --- Scripts ----------------------------------------------------------------------------------

bool WKGuideManager::loadGuideFile(const char* name)
{
    std::string text = engine::FileUtils::sharedFileUtils()->getStringFromFile(
        std::string("scripts/") + (name ? name : "") + ".txt");
    if (text.empty()) return false;

    engine::Array* lines = engine::Array::create();
    for (engine::Object* line : *split(text, '\n')) {
        lines->addObject(split(static_cast<engine::String*>(line)->getString(), '|'));
    }
    commandList_ = lines;
    curLineIndex_ = 0;
    return true;
}

void WKGuideManager::runCurGuide()
{
    if (!commandList_ || curLineIndex_ < 0 || static_cast<unsigned>(curLineIndex_) >= commandList_->count()) return;
    if (isInPanelScale_) {
        isNeedScaleOverCall_ = true;
        return;
    }
    isNeedScaleOverCall_ = false;
}

bool WKGuideManager::runScriptFile(const char* name)
{
    if (!loadGuideFile(name)) return false;
    runCurGuide();
    return true;
}

bool WKGuideManager::goTo(const char* name)
{
    return runScriptFile(name);
}

void WKGuideManager::continueGuide()
{
    if (guideView_ && guideView_->getParent()) {
        removeGuideView_ = guideView_.get();
        guideView_->removeFromParent();
    }
    ++curLineIndex_;
    runCurGuide();
}

void WKGuideManager::clearGuide()
{
    curLineIndex_ = 0;
    commandList_ = engine::Array::create();
    isGuideRun_ = false;
    if (curGuideNodes_->count() > 0) endMarks();
    curGuideNodes_->removeAllObjects();
}

engine::String* WKGuideManager::getCurFunc() const
{
    if (!commandList_ || curLineIndex_ < 0) return nullptr;
    auto* line = dynamic_cast<engine::Array*>(commandList_->objectAtIndex(static_cast<unsigned>(curLineIndex_)));
    auto* command = line ? dynamic_cast<engine::String*>(line->objectAtIndex(0)) : nullptr;
    if (!command) return nullptr;
    const std::string& text = command->getString();
    size_t open = text.find('(');
    if (open == std::string::npos || text.find(')', open) == std::string::npos) return nullptr;
    return engine::String::create(text.substr(0, open));
}

bool WKGuideManager::isCurRunFunc(const char* name) const
{
    if (!isGuideRun_ || !name) return false;
    engine::String* current = getCurFunc();
    return current && current->getString() == name;
}

bool WKGuideManager::isPlaySingleBattle() const
{
    // The scripted battle is fought against this army of the first war map.
    constexpr int kScriptedBattleArmy = 1230;
    engine::Dictionary* temp = WKPlayerDataManager::sharedInstance()->getTempInfo();
    auto* army = temp ? dynamic_cast<engine::Dictionary*>(temp->objectForKey("armyInfo")) : nullptr;
    auto* id = army ? dynamic_cast<engine::String*>(army->objectForKey("armyid")) : nullptr;
    if (id && id->intValue() == kScriptedBattleArmy) return true;
    engine::String* current = getCurFunc();
    return current && current->getString() == "playSingleBattle";
}

// --- Marks and taps ---------------------------------------------------------------------------

bool WKGuideManager::isHitGuideNode(engine::Node* node) const
{
    return node && curGuideNodes_->containsObject(node);
}

engine::Node* WKGuideManager::hasPlayTipNode() const
{
    return guideView_ && isHitGuideNode(guideView_) ? guideView_.get() : nullptr;
}

void WKGuideManager::addGuideNode(engine::Node* node)
{
    if (node) curGuideNodes_->addObject(node);
}

void WKGuideManager::attachGuideNode(engine::Node* node)
{
    if (!node) return;
    curGuideNodes_->addObject(node);
    isGuideRun_ = true;
}

void WKGuideManager::clearCurDrawSprite()
{
    // The list goes first: a mark taken off its parent may be its last holder but this list.
    engine::Ref<engine::Array> drawn = curDrawSprite_;
    curDrawSprite_ = engine::Array::create();
    for (engine::Object* object : *drawn)
        if (auto* mark = dynamic_cast<engine::Node*>(object)) mark->removeFromParent();
}

void WKGuideManager::endMarks()
{
    for (engine::Object* object : *curGuideNodes_) {
        auto* node = dynamic_cast<engine::Node*>(object);
        if (!node || node->getChildByTag(100)) continue;
        node->stopActionByTag(kFlashActionTag);
        node->runAction(engine::FadeTo::create(0.01f, 255));
    }
    clearCurDrawSprite();
}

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
    engine::Sprite* finger = engine::Sprite::create(arrow.picture);
    if (!finger) finger = engine::Sprite::create();
    const engine::Size size = node->getContentSize();
    const float gapX = 20 * getWinScaleX();
    const float gapY = 20 * getWinScaleY();
    const engine::Point places[] = {
        {size.width / 2, -gapY}, {size.width / 2, size.height + gapY},
        {-gapX, size.height / 2}, {size.width + gapX, size.height / 2}};
    finger->setAnchorPoint(arrow.anchor);
    finger->setPosition(places[direction]);
    finger->setScale(scale);
    node->addChild(finger);
    curDrawSprite_->addObject(finger);
    finger->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(0.5f, arrow.bob), engine::MoveBy::create(0.5f, engine::Point(-arrow.bob.x, -arrow.bob.y)),
        nullptr)));
}

void WKGuideManager::processNode(engine::Node* node)
{
    if (!isGuideRun_ || !isHitGuideNode(node)) return;
    endMarks();
    curGuideNodes_->removeAllObjects();
    isGuideRun_ = false;
    ++curLineIndex_;
    runCurGuide();
}

void WKGuideManager::asyFindNodeCallBack(bool found)
{
    if (found) {
        runCurGuide();
    } else {
        clearGuide();
    }
}

// --- Help topics ------------------------------------------------------------------------------

bool WKGuideManager::isActionGuideSet(int topic) const
{
    if (topic < 1 || topic > 63) return false;
    int64_t mask = maskValue(engine::UserDefault::sharedUserDefault()->getStringForKey(topicMaskKey().c_str()));
    return (mask >> (topic - 1)) & 1;
}

bool WKGuideManager::isSaveGuideStep(int step) const
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    return player && player->getGuidestep() >= step;
}

void WKGuideManager::saveGuideStep(int step)
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    if (!player) {
        engine::log("guide: no player to save the step for (%d)", step);
        return;
    }
    player->setGuidestep(step);
}

void WKGuideManager::processActionGuide(int topic)
{
    if (isActionGuideSet(topic)) return;
    curActionGuideId_ = topic;
}

void WKGuideManager::noActionGuide()
{
    engine::UserDefault* defaults = engine::UserDefault::sharedUserDefault();
    const std::string key = topicMaskKey();
    std::string mask = defaults->getStringForKey(key.c_str());
    if (mask.empty()) mask = "0";
    defaults->setStringForKey(key.c_str(), setActionGuideValue(mask, curActionGuideId_));
}

bool WKGuideManager::processInGameGuideException(const char* tag, const char* exception)
{
    (void)tag;
    (void)exception;
    return false;
}

// --- Layout explanations ---

bool WKGuideManager::isCcbHelpSet(const std::string& layout) const
{
    return !engine::UserDefault::sharedUserDefault()->getStringForKey(("ccb_help_" + layout).c_str()).empty();
}

void WKGuideManager::processCcbHelpSet(const std::string& layout)
{
    ccbHelpLayout_ = layout;
    if (!ccbHelpNames_) {
        ccbHelpNames_ = engine::Dictionary::createWithContentsOfFile("datafiles/ccbHelp.plist");
        if (!ccbHelpNames_) ccbHelpNames_ = engine::Dictionary::create();
    }
    auto* name = dynamic_cast<engine::String*>(ccbHelpNames_->objectForKey(layout));
    if (!name || name->getString().empty()) return;
    engine::String* question = engine::String::createWithFormat("主公，您需要妾身为您讲解%s功能吗？", name->getCString());
    WKAlertPanel* alert = WKAlertPanel::create(
        question->getString(), this, engine::selector<engine::ControlSelector>(&WKGuideManager::ccbHelpAccepted), nullptr);
    if (alert) alert->show();
}

void WKGuideManager::ccbHelpAccepted(engine::Object*, unsigned)
{
    const std::string layout = ccbHelpLayout_;
    if (layout.empty()) return;
    engine::UserDefault::sharedUserDefault()->setStringForKey(("ccb_help_" + layout).c_str(), "1");
    runScriptFile(("help_" + layout).c_str());
}

void WKGuideManager::closeDetailPanel()
{
    if (auto* layer = dynamic_cast<WKPanelLayer*>(WKPanel::getDefaultParent())) layer->removeLastPanel();
}

void WKGuideManager::hideGuideUI(int, const char*, engine::Node*) {}

void WKGuideManager::hideTriggerUI(int, const char*, engine::Node*) {}

void WKGuideManager::enterGame()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (!main) return;
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    if (player && player->getNation() > 0) {
        main->showCity();
        WKThirdPartyUtilityManager::sharedInstance()->antiAddiction();
        return;
    }
    main->showMap(engine::UserDefault::sharedUserDefault()->getIntegerForKey(getLastEnterMapKey().c_str()));
}

std::string WKGuideManager::getLastEnterMapKey() const
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    char key[64];
    std::snprintf(key, sizeof key, "lastEnterMap_%d_%d", player ? player->getPlayerid() : 0,
                  WKThirdPartyUtilityManager::sharedInstance()->getServerID());
    return key;
}
