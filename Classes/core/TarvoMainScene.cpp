#include "core/TarvoMainScene.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/Scene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKTouchDispatcher.h"
#include "core/screenScale.h"
#include "framework/WKView.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "social/WKChatPanel.h"

#include <limits>

namespace {

TarvoMainScene* gCurrent = nullptr;  // not retained: the engine scene holds it

const char kMusicVolumeKey[] = "backgroundMusicVolume value";
const char kEffectsVolumeKey[] = "EffectsVolume value";
constexpr float kDefaultVolume = 50;

const char* const kSearchPaths[] = {"ui",      "liaotian", "cdLabels", "battle",    "bg",   "datafiles", "del",
                                    "general", "tabs",     "wujiang",  "zhuangbei", "zhuui", "music"};
const char* const kSpritePacks[] = {"zhuui/zhuui0Pak.plist", "zhuui/zhuui1Pak.plist"};

struct Reminder {
    const char* id;
    int64_t delayMs;
    const char* text;
};

const Reminder kReturnReminders[] = {
    {"offline_5", 432000000, "主公，多日不见，文武百官翘首期待您的归来!"},
    {"offline_10", 864000000, "主公，政务堆积，还烦请主公前来定夺啊!"},
    {"offline_15", 1296000000, "百姓感恩主公，争相奉上金银以助军资，请主公查收！"},
};

constexpr int kTopLayerTag = 103;

const char kMineBattleId[] = "yin_kuang_zhan";
const char kMineBattleText[] = "我军战鼓震天，誓夺银矿，请大人前往率军参战！";
constexpr int kLastGameYear = 186;
constexpr int64_t kDaySeconds = 86400;
constexpr int64_t kBattleTimeOfDay = 72000;  // 20:00

// A stored volume of 0 or less means it was never set.
float storedVolume(const char* key)
{
    float value = engine::UserDefault::sharedUserDefault()->getFloatForKey(key);
    return value > 0 ? value : kDefaultVolume;
}

}  // namespace

int reminderDelayMs(int64_t milliseconds)
{
    if (milliseconds < 0) return -1;
    if (milliseconds > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int>(milliseconds);
}

// --- Making ---------------------------------------------------------------------------------

engine::Scene* TarvoMainScene::scene()
{
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    TarvoMainScene* main = create();
    if (main) {
        scene->addChild(main, 0);
        if (!gCurrent) engine::registerSingleton(&TarvoMainScene::killInstance);
        gCurrent = main;
    }
    return scene;
}

TarvoMainScene* TarvoMainScene::currentMainScene()
{
    return gCurrent;
}

TarvoMainScene* TarvoMainScene::create()
{
    return engine::createAutoreleased<TarvoMainScene>();
}

void TarvoMainScene::killInstance()
{
    gCurrent = nullptr;
}

TarvoMainScene::TarvoMainScene() : messageArr_(engine::Array::create()) {}

TarvoMainScene::~TarvoMainScene()
{
    if (gCurrent == this) gCurrent = nullptr;
}

const char* TarvoMainScene::getClassName() const
{
    return "TarvoMainScene";
}

engine::Array* TarvoMainScene::getMessageArr() const
{
    return messageArr_;
}

void TarvoMainScene::setMessageArr(engine::Array* messages)
{
    messageArr_ = messages;
}

// --- Services of the reply pipeline ---------------------------------------------------------

WKView* TarvoMainScene::getTopLayer() const
{
    return dynamic_cast<WKView*>(getChildByTag(kTopLayerTag));
}

void TarvoMainScene::showFloatingMessages(engine::Array* messages)
{
    if (messages) setMessageArr(messages);
}

void TarvoMainScene::appendUINotice(engine::Dictionary* notice)
{
    (void)notice;
}

void TarvoMainScene::updateMainUIInfo()
{
    // NOTE: the main overlay joins with the HUD; until then there is no overlay to refresh.
}

// --- Start-up -------------------------------------------------------------------------------

bool TarvoMainScene::init()
{
    if (!engine::Layer::init()) return false;
    loadVolumes();
    addSearchPaths();
    // The game's own dispatch replaces the engine's from here on; the back key reaches this layer.
    WKTouchDispatcher::registerTouchDispatcher(this);
    setKeypadEnabled(true);
    loadSpritePacks();
    WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
    bridge->sdkUpdate();
    bridge->sdkStartPic(this);
    addChatPanel();
    pushReturnReminders();
    return true;
}

void TarvoMainScene::loadVolumes()
{
    // Stored as 0 to 100; the audio engine takes 0 to 1.
    engine::AudioEngine* audio = engine::AudioEngine::sharedEngine();
    audio->setBackgroundMusicVolume(storedVolume(kMusicVolumeKey) / 100);
    audio->setEffectsVolume(storedVolume(kEffectsVolumeKey) / 100);
}

void TarvoMainScene::addSearchPaths()
{
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    for (const char* path : kSearchPaths) files->addSearchPath(path);
}

void TarvoMainScene::loadSpritePacks()
{
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    for (const char* pack : kSpritePacks) resources->addSpriteFramesWithFile(pack, nullptr);
}

void TarvoMainScene::pushReturnReminders()
{
    for (const Reminder& reminder : kReturnReminders) pushReminder(reminder.id, reminder.delayMs, reminder.text);
}

void TarvoMainScene::pushReminder(const std::string& id, int64_t delayMs, const std::string& text)
{
    int delay = reminderDelayMs(delayMs);
    if (delay < 0) {
        engine::log("main scene: reminder time has passed (%s)", id.c_str());
        return;
    }
    WKThirdPartyUtilityManager::sharedInstance()->pushNotification(id, delay, text);
}

// --- Chat panel, reminders, back key ----------------------------------------------------------

void TarvoMainScene::addChatPanel()
{
    WKChatPanel* chat = WKChatPanel::currentChatPanel();
    if (chat->getParent()) return;
    chat->setAnchorPoint(engine::Point(0, 0.5f));
    chat->setScale(getChatScale());
    chat->setPosition(0, getContentSize().height / 2);
    chat->hidePanel();
}

void TarvoMainScene::setMineBattlePush()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    int year = player ? player->getYear() : 0;
    int season = player ? player->getSeason() : 0;
    int64_t yearsLeft = year <= kLastGameYear ? kLastGameYear - year : 0;

    engine::Clock* clock = engine::Clock::current();
    engine::LocalTime local = clock->localTime(clock->now().seconds);
    int64_t secondsOfDay = local.hour * 3600 + local.minute * 60 + local.second;

    int64_t days = 0;
    switch (season) {
    case 1: days = 4 * yearsLeft + 1; break;
    case 2: days = 4 * yearsLeft; break;
    case 3: days = 4 * yearsLeft + 3; break;
    case 4: days = 4 * yearsLeft + 2; break;
    default: pushReminder(kMineBattleId, 0, kMineBattleText); return;
    }
    int64_t delaySeconds = days * kDaySeconds + kBattleTimeOfDay - secondsOfDay;
    pushReminder(kMineBattleId, delaySeconds * 1000, kMineBattleText);
}

void TarvoMainScene::keyBackClicked()
{
    engine::Layer::keyBackClicked();
    WKThirdPartyUtilityManager::sharedInstance()->keyBackClicked();
}
