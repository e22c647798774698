/*
 * Runs the main scene: window-sized layers for HUD, panels, login screens and alerts, with one
 * game scene at a time beneath them. init sets up services, sound and layers in order and ends on
 * the login screen. The show methods then create a scene, hand it to showScene and set the HUD's
 * mode, while their update counterparts act only if that scene is current. leaveGame clears the
 * session and returns to login. Floating messages are gathered by showFloatingMessages, drawn by
 * startAct and removed by actDone, with messageArr_ and batchPending_ carrying the batch between
 * them.
 */
#include "app/TarvoMainSceneShell.h"

#include "engine/actions/CallFuncN.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "battle/WKSingleBattleXmlInfo.h"
#include "campaign/WKCampaignBattleXmlInfo.h"
#include "campaign/WKNewCampaignMapView.h"
#include "city/WKCityScene.h"
#include "city/WKOutCityScene.h"
#include "framework/WKBaseScene.h"
#include "app/WKConfigPanel.h"
#include "framework/WKPanelLayer.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "app/WKTouchDispatcher.h"
#include "app/loaderRegistration.h"
#include "app/screenRegistries.h"
#include "app/shellHooks.h"
#include "core/screenScale.h"
#include "events/WKActivityView.h"
#include "events/WKPerDayRewardView.h"
#include "worldmap/WKNewWorldScene.h"
#include "worldmap/WKWorldScene.h"
#include "framework/WKPanel.h"
#include "framework/WKTabPanel.h"
#include "framework/WKView.h"
#include "hud/WKMainUIView.h"
#include "region/WKRegionScene.h"
#include "resources/WKBowlderScene.h"
#include "resources/WKFarmScene.h"
#include "resources/WKMineScene.h"
#include "resources/WKSilverBattleXmlInfo.h"
#include "hud/WKMilitaryView.h"
#include "legionbattle/WKLegioBattleTeamXmlInfo.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"
#include "login/WKLoginView.h"
#include "login/WKSplashView.h"
#include "login/WKStartFilmView.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "login/WKWaitFilmView.h"
#include "prompts/WKActivityIndicator.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKAnimationInfoPanel.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "framework/WKInfoPanel.h"
#include "prompts/WKPromptMessage.h"
#include "social/WKChatPanel.h"
#include "tutorial/WKGuideFilmView.h"
#include "tutorial/WKGuideManager.h"
#include "warmap/WKVWarMapScene.h"
#include "warmap/WKWarMapInfo.h"
#include "widgets/WKLabelCommonTimer.h"

#include <limits>

namespace {

const char kMusicVolumeKey[] = "backgroundMusicVolume value";
const char kEffectsVolumeKey[] = "EffectsVolume value";
// On the stored scale of 0 to 100, so an unset volume reaches the audio engine as 50 / 100 = 0.5.
constexpr float kDefaultVolume = 50;
// The picture under the city backdrop, stretched to the city's design size.
const char kPlaceholderBackground[] = "battle/Vwar/bg/place_holder.png";
const char kOutCityBackground[] = "bg/outCity_bg.jpg";
const char kWorldBackground[] = "bg/jiushijie/world_bg.jpg";
const char kNewWorldBackground[] = "bg/newworld/newworld_pic_map.png";
const char kMineBackground[] = "bg/mine_bg.jpg";
const char kBowlderBackground[] = "bg/bowlder_bg.jpg";
// The carriage's frame delay of both world maps' migration animation.
constexpr float kTransferFrameDelay = 0.2f;
// The region map's depth and tag over the current scene.
constexpr int kRegionTag = 98;

const char* const kSearchPaths[] = {"ui",      "liaotian", "cdLabels", "battle",    "bg",   "datafiles", "del",
                                    "general", "tabs",     "wujiang",  "zhuangbei", "zhuui", "music"};
const char* const kSpritePacks[] = {"zhuui/zhuui0Pak.plist", "zhuui/zhuui1Pak.plist"};

// One local notification: its id, the delay in milliseconds counted from the push, and the text
// shown to the player.
struct Reminder {
    const char* id;
    int64_t delayMs;
    const char* text;
};

// The delays are 5, 10 and 15 days in milliseconds (5 * 86400 * 1000 = 432000000). The longest
// still fits a 32-bit int, so reminderDelayMs passes all three on unchanged.
const Reminder kReturnReminders[] = {
    {"offline_5", 432000000, "主公，多日不见，文武百官翘首期待您的归来!"},
    {"offline_10", 864000000, "主公，政务堆积，还烦请主公前来定夺啊!"},
    {"offline_15", 1296000000, "百姓感恩主公，争相奉上金银以助军资，请主公查收！"},
};

const char kMineBattleId[] = "yin_kuang_zhan";
const char kMineBattleText[] = "我军战鼓震天，誓夺银矿，请大人前往率军参战！";
// setMineBattlePush counts the game years left up to this one; later years count as none left.
constexpr int kLastGameYear = 186;
constexpr int64_t kDaySeconds = 86400;
constexpr int64_t kBattleTimeOfDay = 72000;  // 20:00

const char kAlertBackdropPicture[] = "ui/ccbResources/tongyong/tongyong_pic_tishidi.png";
constexpr int kUILayerTag = 100;
constexpr int kPanelLayerTag = 101;
constexpr int kAlertLayerTag = 102;
constexpr int kTopLayerTag = 103;
// One above the z of 0 that showScene gives game scenes, so a newly added scene still lies under
// all the layers.
constexpr int kLayerZ = 1;

const char kCityMusic[] = "music/city_bgm.mp3";
const char kBattleMusic[] = "music/battleground_bgm.mp3";
// Scenes over which the city music goes on rather than starting anew.
const char* const kCityMusicScenes[] = {"WKCityScene", "WKRegionScene", "WKWorldScene"};

const char kShouqiLayout[] = "ui/shouqi";
constexpr int kShouqiZ = 2;
// Over the login screens at z 1 and the shouqi view at z 2, which share the top layer with it.
constexpr int kWaitFilmZ = 100;

const char kBannerPicture[] = "ui/ccbResources/tongyong/tongyong_pic_piaozidi_new.png";
const char kBannerIconFolder[] = "ui/ccbResources/tongyong/";
// Banners are children of the main scene itself, and this z puts them above its layers at kLayerZ.
constexpr int kBannerZ = 10;
constexpr float kBannerFontSize = 21;
constexpr float kBannerDelay = 0.1f;
constexpr float kBannerLatestDelay = 0.5f;

// The layers' sources for the classes that live on them.
engine::Node* topLayerOfMainScene()
{
    // Looked up anew on each call, so the classes given this function hold no layer pointer that
    // could outlive the main scene; without a main scene the answer is null.
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    return main ? main->getTopLayer() : nullptr;
}

engine::Node* mainSceneNode()
{
    return TarvoMainScene::currentMainScene();
}

// A stored volume of 0 or less means it was never set.
float storedVolume(const char* key)
{
    float value = engine::UserDefault::sharedUserDefault()->getFloatForKey(key);
    return value > 0 ? value : kDefaultVolume;
}

}  // namespace

// Fits a 64-bit delay into the int that pushNotification is given. A negative delay becomes -1,
// which pushReminder reads as already past; 0 stays valid. Anything above 2147483647 ms, about
// 24.8 days, is cut to that value: 30 days, 2592000000 ms, would otherwise not fit the int.
int reminderDelayMs(int64_t milliseconds)
{
    if (milliseconds < 0) return -1;
    if (milliseconds > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int>(milliseconds);
}

// --- Making ---------------------------------------------------------------------------------

void installTarvoMainSceneMaker()
{
    // The lambda captures nothing, so the maker carries no state and can build a new shell on each
    // call.
    setTarvoMainSceneMaker([]() -> TarvoMainScene* { return engine::createAutoreleased<TarvoMainSceneShell>(); });
}

// Starts with an empty batch; the layers stay unset until init calls makeLayers.
TarvoMainSceneShell::TarvoMainSceneShell() : messageArr_(engine::Array::create()) {}

// Clears the shared instance only if it is this object, so a shell destroyed late does not
// unregister a newer one that has taken its place.
TarvoMainSceneShell::~TarvoMainSceneShell()
{
    // Forgotten before the layers go, so nothing reaches a main scene half taken apart.
    if (currentMainScene() == this) killInstance();
}

WKView* TarvoMainSceneShell::getUILayer() const { return uiLayer_; }
void TarvoMainSceneShell::setUILayer(WKView* layer) { uiLayer_ = layer; }
WKPanelLayer* TarvoMainSceneShell::getPanelLayer() const { return panelLayer_; }
void TarvoMainSceneShell::setPanelLayer(WKPanelLayer* layer) { panelLayer_ = layer; }
WKPanelLayer* TarvoMainSceneShell::getAlertLayer() const { return alertLayer_; }
void TarvoMainSceneShell::setAlertLayer(WKPanelLayer* layer) { alertLayer_ = layer; }
WKView* TarvoMainSceneShell::getTopLayer() const { return topLayer_; }
void TarvoMainSceneShell::setTopLayer(WKView* layer) { topLayer_ = layer; }

// Gives the base's name, not the shell's, so code that compares class names sees the main scene
// under that one name.
const char* TarvoMainSceneShell::getClassName() const
{
    return "TarvoMainScene";
}

engine::Array* TarvoMainSceneShell::getMessageArr() const
{
    return messageArr_;
}

// Replaces the batch as a whole. showFloatingMessages may pass the caller's own array here, so
// entries the caller adds before startAct runs are drawn as well.
void TarvoMainSceneShell::setMessageArr(engine::Array* messages)
{
    messageArr_ = messages;
}

// --- Start-up -------------------------------------------------------------------------------

bool TarvoMainSceneShell::init()
{
    if (!engine::Layer::init()) return false;
    // Core's services and the lower folders reach the screens through these from the first reply
    // on.
    installShellHooks();
    loadVolumes();
    addSearchPaths();
    // The game's own dispatch replaces the engine's from here on; the back key reaches this layer.
    WKTouchDispatcher::registerTouchDispatcher(this);
    setKeypadEnabled(true);
    // The alert backdrop, the chat panel and the login view are all put on these layers, so this
    // has to run before the three calls that make them.
    makeLayers();
    loadSpritePacks();
    makeAlertBackdrop();
    registerLayoutLoaders();
    WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
    bridge->sdkUpdate();
    bridge->sdkStartPic(this);
    addChatPanel();
    // On this first call there is no HUD or start film to remove, so those steps of showLoginView
    // find nothing and it just builds the login screens.
    showLoginView(true);
    pushReturnReminders();
    return true;
}

void TarvoMainSceneShell::makeLayers()
{
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Rect rect(0, 0, window.width, window.height);
    // All at one z: they are drawn and hit in the order of adding, so the alert layer, added
    // last, lies over the login screens of the top layer.
    setUILayer(WKView::create(rect));
    // The layers cover the whole window; one that swallowed touches would keep them from the
    // layers and the game scene below.
    getUILayer()->setSwallowsTouches(false);
    addChild(getUILayer(), kLayerZ, kUILayerTag);
    setPanelLayer(WKPanelLayer::create(rect));
    getPanelLayer()->setSwallowsTouches(false);
    addChild(getPanelLayer(), kLayerZ, kPanelLayerTag);
    setTopLayer(WKView::create(rect));
    getTopLayer()->setSwallowsTouches(false);
    addChild(getTopLayer(), kLayerZ, kTopLayerTag);
    setAlertLayer(WKPanelLayer::create(rect));
    getAlertLayer()->setSwallowsTouches(false);
    addChild(getAlertLayer(), kLayerZ, kAlertLayerTag);

    // The classes that live on the layers find them from here on.
    WKPanel::setDefaultParent(getPanelLayer());
    WKAlertPanel::setAlertLayer(getAlertLayer());
    WKAlertPanel::setTopLayer(getTopLayer());
    // This class and the timer get a function instead of a pointer, so the parent is looked up
    // when it is needed, not fixed now.
    WKActivityIndicator::setParentSource(&topLayerOfMainScene);
    WKLabelCommonTimer::setParentSource(&mainSceneNode);
}

// Puts a hidden, layer-sized picture on the alert layer and registers it there as the background.
// It needs the alert layer from makeLayers; if the picture cannot be loaded, the layer simply
// stays without a background.
void TarvoMainSceneShell::makeAlertBackdrop()
{
    WKPanelLayer* alerts = getAlertLayer();
    engine::Scale9Sprite* backdrop = engine::Scale9Sprite::create(kAlertBackdropPicture);
    if (!backdrop) return;  // the sprite says which picture failed
    alerts->setBackground(backdrop);
    // With anchor and position both at the origin, the picture's lower left corner meets the
    // layer's, so giving it the layer's size covers the layer exactly.
    backdrop->setAnchorPoint(engine::Point(0, 0));
    backdrop->setPosition(engine::Point(0, 0));
    backdrop->setVisible(false);
    backdrop->setContentSize(alerts->getContentSize());
    alerts->addChild(backdrop);
}

void TarvoMainSceneShell::loadVolumes()
{
    // Stored as 0 to 100; the audio engine takes 0 to 1.
    engine::AudioEngine* audio = engine::AudioEngine::sharedEngine();
    // A stored 80 becomes 0.8 here.
    audio->setBackgroundMusicVolume(storedVolume(kMusicVolumeKey) / 100);
    audio->setEffectsVolume(storedVolume(kEffectsVolumeKey) / 100);
}

void TarvoMainSceneShell::addSearchPaths()
{
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    for (const char* path : kSearchPaths) files->addSearchPath(path);
}

void TarvoMainSceneShell::loadSpritePacks()
{
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    for (const char* pack : kSpritePacks) resources->addSpriteFramesWithFile(pack, nullptr);
}

// Called from init, so the absences are counted from the start of the game, not from the moment it
// is left.
void TarvoMainSceneShell::pushReturnReminders()
{
    for (const Reminder& reminder : kReturnReminders) pushReminder(reminder.id, reminder.delayMs, reminder.text);
}

// The common way to the notification service for return and battle reminders. A delay that has
// passed is logged and dropped; a delay of 0 still goes through.
void TarvoMainSceneShell::pushReminder(const std::string& id, int64_t delayMs, const std::string& text)
{
    int delay = reminderDelayMs(delayMs);
    if (delay < 0) {
        engine::log("main scene: reminder time has passed (%s)", id.c_str());
        return;
    }
    WKThirdPartyUtilityManager::sharedInstance()->pushNotification(id, delay, text);
}

// --- Chat panel, reminders, back key ----------------------------------------------------------

void TarvoMainSceneShell::addChatPanel()
{
    // The chat panel is a shared object that can outlive one main scene, so it is placed only
    // while it has no parent; adding a node that already has one is not allowed.
    WKChatPanel* chat = WKChatPanel::currentChatPanel();
    if (chat->getParent()) return;
    // Anchored at the middle of its left edge, so scaling keeps it against the left side of the
    // screen at half height.
    chat->setAnchorPoint(engine::Point(0, 0.5f));
    chat->setScale(getChatScale());
    chat->setPosition(0, getContentSize().height / 2);
    chat->hidePanel();
    // z 1 keeps it above panel-layer children added at the default z, such as the campaign map of
    // showNewWarMap.
    getPanelLayer()->addChild(chat, 1);
}

// Schedules the reminder for 20:00 local time on a day worked out from the game's year and season.
// In year 184, season 1, at 21:00, two years are left, so days = 4 * 2 + 1 = 9 and the delay is 9
// * 86400 + 72000 - 75600 = 774000 seconds.
void TarvoMainSceneShell::setMineBattlePush()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Without a player record year and season are 0, and season 0 falls to the default branch
    // below.
    int year = player ? player->getYear() : 0;
    int season = player ? player->getSeason() : 0;
    // Held at 0 once the last year is past, so the day count cannot turn negative.
    int64_t yearsLeft = year <= kLastGameYear ? kLastGameYear - year : 0;

    engine::Clock* clock = engine::Clock::current();
    engine::LocalTime local = clock->localTime(clock->now().seconds);
    // Time already gone today; it is taken off below because the day count starts at today's
    // midnight.
    int64_t secondsOfDay = local.hour * 3600 + local.minute * 60 + local.second;

    int64_t days = 0;
    // A game year counts as four real days, one for each season, and the season adds its own
    // offset of 0 to 3 days to the years left.
    switch (season) {
    case 1: days = 4 * yearsLeft + 1; break;
    case 2: days = 4 * yearsLeft; break;
    case 3: days = 4 * yearsLeft + 3; break;
    case 4: days = 4 * yearsLeft + 2; break;
    default: pushReminder(kMineBattleId, 0, kMineBattleText); return;
    }
    // This can be negative: in season 2 of the last year days is 0, so at 21:00 the sum is 72000 -
    // 75600 = -3600, and pushReminder drops the reminder as past.
    int64_t delaySeconds = days * kDaySeconds + kBattleTimeOfDay - secondsOfDay;
    pushReminder(kMineBattleId, delaySeconds * 1000, kMineBattleText);
}

void TarvoMainSceneShell::keyBackClicked()
{
    engine::Layer::keyBackClicked();
    WKThirdPartyUtilityManager::sharedInstance()->keyBackClicked();
}

// Closes the tab panels and info panels that are open on the panel layer; panels of other kinds
// stay.
void TarvoMainSceneShell::chkScreenPanel()
{
    engine::Array* panels = getPanelLayer()->getPanels();
    if (!panels) return;
    // Each close takes its panel out of the list, so the walk works on a copy, top first.
    engine::Ref<engine::Array> walk = engine::Array::create();
    walk->addObjectsFromArray(panels);
    // The unsigned counter runs from count down to 1 and the index is i - 1, so it never wraps
    // below zero and an empty list skips the loop.
    for (unsigned i = walk->count(); i > 0; --i) {
        engine::Object* entry = walk->objectAtIndex(i - 1);
        if (dynamic_cast<WKTabPanel*>(entry) || dynamic_cast<WKInfoPanel*>(entry)) static_cast<WKPanel*>(entry)->close();
    }
}

// --- Scenes ---------------------------------------------------------------------------------

WKBaseScene* TarvoMainSceneShell::getCurrentScene() const
{
    // The stored scene counts only while it is still a child of this layer. Once other code has
    // taken it off, callers get null, just as they do before the first scene.
    WKBaseScene* scene = currentScene_.get();
    return scene && scene->getParent() == this ? scene : nullptr;
}

// Swaps the game scene. The new one is added first, then the old one is taken off, and a null
// scene changes nothing, so a failed creation leaves the present scene standing.
void TarvoMainSceneShell::showScene(WKBaseScene* scene)
{
    if (!scene) return;
    // z 0 places it under the layers, which are at kLayerZ.
    addChild(scene, 0);
    if (WKBaseScene* old = getCurrentScene()) {
        // Showing the scene that is already stored must not remove it again.
        if (old != scene) {
            // Kept to the end of the frame step: its own code may be what asked for the switch.
            old->retain();
            old->removeFromParent();
            old->autorelease();
        }
    }
    // Set last, because getCurrentScene above still has to answer with the scene being replaced.
    currentScene_ = scene;
}

// Chooses the music by scene type: 0, 5 and 6 take the city music, 8 the battle music, and other
// values leave the sound as it is. Call it before showScene, since it judges by the scene being
// left.
void TarvoMainSceneShell::playSceneSound(int type)
{
    engine::AudioEngine* audio = engine::AudioEngine::sharedEngine();
    if (type == 0 || type == 5 || type == 6) {
        // Going from the city to the world map, the tune runs on without a break. Coming from the
        // war map, whose class is not in the list, the city music replaces the battle music. If
        // nothing is playing, it starts whichever scene is current.
        if (audio->isBackgroundMusicPlaying()) {
            WKBaseScene* current = getCurrentScene();
            const std::string kind = current ? current->getClassName() : "";
            for (const char* keeps : kCityMusicScenes) {
                // kind is a std::string, so this compares the text, not the pointers.
                if (kind == keeps) return;
            }
        }
        audio->playBackgroundMusic(kCityMusic, true);
    } else if (type == 8) {
        audio->playBackgroundMusic(kBattleMusic, true);
    }
}

// Builds the city fully before showing it, then centres it and sets the HUD. If the city cannot be
// created, the old scene and HUD mode remain, though the music may already have changed.
void TarvoMainSceneShell::showCity()
{
    playSceneSound(0);
    WKCityScene* city = WKCityScene::create();
    if (!city) return;
    city->setBackgroud(kPlaceholderBackground);
    // Resized before setScroll, so the scroll view is set up with the backdrop at its final size.
    if (engine::Sprite* background = city->getBgSprite()) background->setContentSize(city->getDesignSize());
    city->setScroll();
    city->setSwallowsTouches(false);
    showScene(city);
    centreScene(city);
    // The HUD may not exist yet, since showMainUIView makes it separately; the scene is shown
    // without it then.
    if (WKMainUIView* hud = getMainUIView()) {
        hud->showSomeViews(0);
        hud->updataMainButtonsInfo(0);
        hud->closeBtnView();
        // The two city scenes put the military view's buttons in state 1; the war map and the old
        // world map use 0.
        if (WKMilitaryView* military = hud->getMilitaryView()) military->changeBtnState(1);
    }
}

void TarvoMainSceneShell::showOutCity()
{
    playSceneSound(0);
    WKOutCityScene* outCity = WKOutCityScene::create();
    if (!outCity) return;
    outCity->setBackgroud(WKResourceManager::sharedInstance()->getRefreshPath(kOutCityBackground));
    outCity->setSwallowsTouches(false);
    showScene(outCity);
    centreScene(outCity);
    if (WKMainUIView* hud = getMainUIView()) {
        hud->showSomeViews(1);
        hud->updataMainButtonsInfo(1);
        hud->closeBtnView();
        if (WKMilitaryView* military = hud->getMilitaryView()) military->changeBtnState(1);
    }
}

void TarvoMainSceneShell::showMap(int stageId)
{
    // Stages 1 and 2 open without battle music, and so does any stage while the guide film is
    // playing; stage 0 and those from 3 on start it.
    if ((stageId == 0 || stageId > 2) && WKGuideFilmView::getState() != WKGuideFilmView::kStatePlaying)
        playSceneSound(8);
    WKVWarMapScene* map = WKVWarMapScene::create();
    if (!map) return;
    // The map joins the main scene before its background and units are loaded, unlike the city,
    // which is prepared first.
    showScene(map);
    map->loadBg();
    map->loadUnits(stageId, true);
    map->scaleRight();
    if (WKMainUIView* hud = getMainUIView()) {
        hud->showSomeViews(8);
        hud->updataMainButtonsInfo(8);
        hud->closeBtnView();
        if (WKMilitaryView* military = hud->getMilitaryView()) military->changeBtnState(0);
    }
}

void TarvoMainSceneShell::setCityBtnsEnabel(bool enabled)
{
    // dynamic_cast gives null for a null scene as well as for another class, so this does nothing
    // unless the city is showing. The update methods below rely on the same test.
    if (auto* city = dynamic_cast<WKCityScene*>(getCurrentScene())) city->setSomeBtnsEnabel(enabled);
}

void TarvoMainSceneShell::updateActivityView()
{
    auto* city = dynamic_cast<WKCityScene*>(getCurrentScene());
    if (WKActivityView* strip = city ? city->getActivityView() : nullptr) strip->loadInfo();
}

// Centres the content of a scrollable scene. An axis on which the zoomed content is larger than
// the view gets half the overhang as a negative offset: content 2000 wide at zoom 0.8 is 1600, so
// in a view of 960 x is -640 and the offset -320. An axis that fits keeps offset 0.
void TarvoMainSceneShell::centreScene(WKBaseScene* scene)
{
    engine::ScrollView* view = scene ? scene->getScaledContentView() : nullptr;
    if (!view) return;
    const engine::Size shown = view->getViewSize();
    const engine::Size content = view->getContentSize();
    const float zoom = view->getZoomScale();
    const float x = content.width * zoom > shown.width ? shown.width - content.width * zoom : 0;
    const float y = content.height * zoom > shown.height ? shown.height - content.height * zoom : 0;
    view->setContentOffset(engine::Point(x / 2, y / 2), false);
}

void TarvoMainSceneShell::updateCity()
{
    if (auto* city = dynamic_cast<WKCityScene*>(getCurrentScene())) city->reloadData();
}

void TarvoMainSceneShell::updateOutCity()
{
    if (auto* outCity = dynamic_cast<WKOutCityScene*>(getCurrentScene())) outCity->reloadData();
}

// With transfer set, the migration animation is played in place of a reload; the data is not
// reloaded from here in that case.
void TarvoMainSceneShell::updateNewWorld(bool transfer)
{
    auto* world = dynamic_cast<WKNewWorldScene*>(getCurrentScene());
    if (!world) return;
    if (transfer) world->tranferAnimation(kTransferFrameDelay);
    else world->reloadData();
}

void TarvoMainSceneShell::updateWorld(bool animate)
{
    auto* world = dynamic_cast<WKWorldScene*>(getCurrentScene());
    if (!world) return;
    if (animate) world->tranferAnimation(kTransferFrameDelay);
    else world->reloadData();
}

void TarvoMainSceneShell::updateRegion()
{
    auto* world = dynamic_cast<WKNewWorldScene*>(getCurrentScene());
    if (!world) return;
    // showRegion hangs the region map under the current scene, so it is found as that scene's
    // child by tag, not through getCurrentScene.
    if (auto* region = dynamic_cast<WKRegionScene*>(world->getChildByTag(kRegionTag))) region->reloadData();
}

void TarvoMainSceneShell::showWorld()
{
    // While the guide film is playing, the music is left alone.
    if (WKGuideFilmView::getState() != WKGuideFilmView::kStatePlaying) playSceneSound(6);
    WKWorldScene* world = WKWorldScene::create();
    if (!world) return;
    world->setBackgroud(kWorldBackground);
    world->setSwallowsTouches(false);
    showScene(world);
    if (WKMainUIView* hud = getMainUIView()) {
        hud->showSomeViews(6);
        hud->updataMainButtonsInfo(6);
        hud->closeBtnView();
        if (WKMilitaryView* military = hud->getMilitaryView()) military->changeBtnState(0);
    }
}

// Does nothing if the new world is already showing, so a repeated call neither rebuilds the map
// nor touches the music.
void TarvoMainSceneShell::showNewWorld()
{
    if (dynamic_cast<WKNewWorldScene*>(getCurrentScene())) return;
    playSceneSound(6);
    WKNewWorldScene* world = WKNewWorldScene::create();
    if (!world) return;
    world->setBackgroud(kNewWorldBackground);
    world->setSwallowsTouches(false);
    showScene(world);
    if (WKMainUIView* hud = getMainUIView()) {
        // The new world has a view mode of its own, 7, but shares button mode 6 with showWorld.
        hud->showSomeViews(7);
        hud->updataMainButtonsInfo(6);
    }
}

// A site map shown at the offset (x z, y z) of its zoom z, with the HUD in `mode`.
void TarvoMainSceneShell::showSiteMap(WKBaseScene* map, const std::string& background, float x, float y, int mode)
{
    map->setBackgroud(background);
    map->setSwallowsTouches(false);
    showScene(map);
    if (engine::ScrollView* view = map->getScaledContentView()) {
        // The offset is given in unzoomed units and multiplied by the zoom, so the same part of
        // the map shows at any scale: -150 at zoom 0.8 becomes -120.
        const float zoom = view->getZoomScale();
        view->setContentOffset(engine::Point(x * zoom, y * zoom), false);
    }
    if (WKMainUIView* hud = getMainUIView()) {
        hud->showSomeViews(mode);
        hud->updataMainButtonsInfo(mode);
        hud->closeBtnView();
    }
}

void TarvoMainSceneShell::showMine()
{
    // An open mine map is kept as it is, along with the place the player has scrolled to; fresh
    // data comes through updateMine.
    if (dynamic_cast<WKMineScene*>(getCurrentScene())) return;
    if (WKMineScene* mine = WKMineScene::create()) showSiteMap(mine, kMineBackground, -150, -150, 2);
}

void TarvoMainSceneShell::showBowlder()
{
    if (dynamic_cast<WKBowlderScene*>(getCurrentScene())) return;
    WKBowlderScene* quarry = WKBowlderScene::create();
    if (quarry) showSiteMap(quarry, WKResourceManager::sharedInstance()->getRefreshPath(kBowlderBackground), -170, -75, 4);
}

void TarvoMainSceneShell::updateMine()
{
    if (auto* mine = dynamic_cast<WKMineScene*>(getCurrentScene())) mine->reloadData();
}

void TarvoMainSceneShell::updateBowlder()
{
    if (auto* quarry = dynamic_cast<WKBowlderScene*>(getCurrentScene())) quarry->reloadData();
}

void TarvoMainSceneShell::updateFarmland()
{
    if (auto* farm = dynamic_cast<WKFarmScene*>(getCurrentScene())) farm->reloadData();
}

// Opens the region map over the current scene instead of replacing it. It does not go through
// showScene, so getCurrentScene keeps answering with the map beneath.
void TarvoMainSceneShell::showRegion(int areaId, int worldType, int tokenType, int tokenId)
{
    playSceneSound(5);
    WKBaseScene* current = getCurrentScene();
    WKRegionScene* region = WKRegionScene::create();
    if (!region) return;
    region->setBackgroud("");
    region->setSwallowsTouches(false);
    region->getRegionInfo(areaId);
    region->setWorldType(worldType);
    region->setUseTokenInfo(tokenType, tokenId);
    // With no scene to lie on, the region is not added anywhere and never appears.
    if (current) current->addChild(region, kRegionTag, kRegionTag);
}

void TarvoMainSceneShell::showNewWarMap(engine::Dictionary* campaign)
{
    // The panel layer is unset until makeLayers has run, so a call before that is ignored, as is
    // one without campaign data.
    if (!campaign || !panelLayer_) return;
    if (WKNewCampaignMapView* map = WKNewCampaignMapView::create(campaign)) panelLayer_->addChild(map);
}

void TarvoMainSceneShell::showBattleField() {}

void TarvoMainSceneShell::showFarmland() {}

void TarvoMainSceneShell::appendUIChatLog(const std::string&, int, float) {}

void TarvoMainSceneShell::menuCloseCallback(engine::Object*) {}

// --- Main HUD -------------------------------------------------------------------------------

WKMainUIView* TarvoMainSceneShell::getMainUIView() const
{
    // Searched by tag on each call instead of kept in a field, so a HUD that has been removed is
    // never reached through an old pointer. Callers must expect null.
    WKView* ui = getUILayer();
    return ui ? dynamic_cast<WKMainUIView*>(ui->getChildByTag(kMainUIViewTag)) : nullptr;
}

// Makes the HUD on the first call and just refreshes it on later ones, so two are never stacked.
void TarvoMainSceneShell::showMainUIView()
{
    WKMainUIView* hud = getMainUIView();
    if (!hud) {
        hud = WKMainUIView::create();
        if (!hud) return;
        // No tag is given here, so the HUD has to carry kMainUIViewTag already; getMainUIView
        // finds it by that tag alone.
        getUILayer()->addChild(hud);
    }
    hud->updateInfo();
}

void TarvoMainSceneShell::removeMainUIView()
{
    if (WKMainUIView* hud = getMainUIView()) hud->removeFromParent();
}

void TarvoMainSceneShell::updateMainUIInfo()
{
    if (WKMainUIView* hud = getMainUIView()) hud->updateInfo();
}

void TarvoMainSceneShell::updateUICDlabels()
{
    if (WKMainUIView* hud = getMainUIView()) hud->updateCDLables();
}

void TarvoMainSceneShell::closeUIMilitaryView()
{
    if (WKMainUIView* hud = getMainUIView()) hud->closeBtnView();
}

void TarvoMainSceneShell::appendUINotice(engine::Dictionary* notice)
{
    (void)notice;
}

void TarvoMainSceneShell::showConfigPanel()
{
    if (WKConfigPanel* panel = WKConfigPanel::create("ui/xitongshezhi", nullptr)) panel->show();
}

// --- Top-layer screens ----------------------------------------------------------------------

void TarvoMainSceneShell::showLoginView(bool)
{
    // Takes the session's parts off the screen before the login screens go up: chat polling,
    // panels, HUD and an earlier start film. The bool argument has no name and no effect.
    WKChatPanel::currentChatPanel()->stopGettingChatLog();
    getPanelLayer()->removeAllPanels();
    removeMainUIView();
    removeStartFilmView();

    WKView* top = getTopLayer();
    // The login view is shared and used again for each login, so it may still hang on a parent
    // from the last time.
    WKLoginView* login = WKLoginView::sharedInstance();
    // Kept through the move: the old parent may hold the only count.
    engine::Ref<WKLoginView> keep = login;
    login->removeFromParent();
    top->addChild(login, 1);
    // Since the same view returns, its buttons are switched on anew, whatever state the last login
    // left them in.
    login->enableBtns(true);
    // Later children at the same z lie over the login screen, the splash uppermost.
    if (WKStartFilmView* start = WKStartFilmView::create()) top->addChild(start, 1);
    if (WKSplashView* splash = WKSplashView::create()) top->addChild(splash, 1);
    if (engine::Node* region = login->getQuyuImg()) region->setVisible(false);
}

void TarvoMainSceneShell::removeStartFilmView()
{
    // Collected first and removed afterwards, because removing a child changes the list the loop
    // is walking.
    std::vector<engine::Node*> starts;
    for (engine::Node* child : getTopLayer()->getChildren()) {
        if (dynamic_cast<WKStartFilmView*>(child)) starts.push_back(child);
    }
    for (engine::Node* start : starts) start->removeFromParent();
}

void TarvoMainSceneShell::showWaitFilmView()
{
    WKWaitFilmView* wait = WKWaitFilmView::create();
    if (!wait) return;
    // The tag is how removeWaitFileView finds the view again.
    wait->setTag(kWaitFilmViewTag);
    getTopLayer()->addChild(wait, kWaitFilmZ);
}

void TarvoMainSceneShell::removeWaitFileView()
{
    auto* wait = dynamic_cast<WKWaitFilmView*>(getTopLayer()->getChildByTag(kWaitFilmViewTag));
    if (!wait) return;
    // Actions and timers are ended before the removal, so the view does no further work even if
    // something else still holds it.
    wait->stopAllActions();
    wait->unscheduleAllSelectors();
    wait->removeFromParent();
}

// Reads the shouqi layout, centres it on the top layer and makes that layer swallow touches, so
// nothing below reacts while the view is open. watchTopLayerScreen undoes the swallowing
// afterwards.
void TarvoMainSceneShell::showShouqiView()
{
    engine::Ref<engine::LayoutReader> reader =
        new engine::LayoutReader(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
    reader->release();  // the Ref holds the only count
    engine::Node* view = reader->readNodeGraphFromFile(kShouqiLayout);
    if (!view) return;  // the reader says why
    // The layout's root may be of another class; it is shown all the same, without initView.
    if (auto* machine = dynamic_cast<WKPerDayRewardView*>(view)) machine->initView();

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Size own = view->getContentSize();
    view->setScale(getPanelWinScaleSize());
    // Worked out from the unscaled size: a view of 600 by 400 in a window of 960 by 640 is placed
    // at (180, 120).
    view->setPosition(engine::Point((window.width - own.width) / 2, (window.height - own.height) / 2));
    WKView* top = getTopLayer();
    top->addChild(view, kShouqiZ);
    top->setSwallowsTouches(true);
    // The view closes itself; the layer must not go on taking every touch after it.
    swallowingScreen_ = view;
    schedule(engine::selector<engine::ScheduleSelector>(&TarvoMainSceneShell::watchTopLayerScreen));
}

// Runs on a timer from showShouqiView on. As long as the view is on the top layer it does nothing;
// once the view is gone or has moved to another parent, it gives touches back to the layers below
// and stops itself.
void TarvoMainSceneShell::watchTopLayerScreen(float)
{
    engine::Node* screen = swallowingScreen_.get();
    if (screen && screen->getParent() == getTopLayer()) return;
    swallowingScreen_ = nullptr;
    getTopLayer()->setSwallowsTouches(false);
    unschedule(engine::selector<engine::ScheduleSelector>(&TarvoMainSceneShell::watchTopLayerScreen));
}

// --- Leaving --------------------------------------------------------------------------------

void TarvoMainSceneShell::clearInGameThings()
{
    // The things that could still act on the old session, the indicator, the guide and the chat
    // polling, are stopped before the scene and data they might use are replaced.
    WKActivityIndicator::killInstance();
    WKGuideManager::sharedInstance()->clearGuide();
    WKChatPanel::currentChatPanel()->stopGettingChatLog();
    WKGuideFilmView::setState(0);
    getPanelLayer()->removeAllPanels();
    // showScene ignores null, so a plain empty scene is what pushes the last game scene out.
    showScene(WKBaseScene::create());

    // Nothing of the player who left may reach the next account: the record and blackboard,
    // and also the battle records, stage marks, lists and flags kept beside them. The general
    // table and the local names are static data and stay.
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    // These two get new empty objects, while the records below are set to null, so code that reads
    // the player right after leaving still finds an object.
    store->setTempInfo(engine::Dictionary::create());
    store->setPlayerInfo(WKPlayerInfo::create());
    store->setWarMapInfo(nullptr);
    store->setSingleBattleXmlInfo(nullptr);
    store->setLegioBattleXmlInfo(nullptr);
    store->setLegioBattleTeamXmlInfo(nullptr);
    store->setCampaignBattleXmlInfo(nullptr);
    store->setSilverBattleXmlInfo(nullptr);
    store->setPowerLists(nullptr);
    store->setBuildings(nullptr);
    store->setOutCityBuildings(nullptr);
    // The values a new store starts with.
    store->setNextMainStageID(0);
    store->setMaxStageID(0);
    store->setMapStageLimit(16);
    store->setCurCantGoStageID(0);
    store->setQueueStageID(0);
    store->setShouldShowVipInfo(false);
    store->setchongji(false);
    store->setGotoLianhua(false);
}

// Returns to the login screen within the same run. The session is cleared first, so the login view
// comes up over an empty scene and a store without the old player's data.
void TarvoMainSceneShell::leaveGame()
{
    TarvoMainScene* main = currentMainScene();
    // With no registered main scene, this object does the work itself.
    if (!main) main = this;
    main->clearInGameThings();
    main->showLoginView(true);
}

// --- Floating messages ----------------------------------------------------------------------

void TarvoMainSceneShell::showFloatingMessages(engine::Array* messages)
{
    if (!messages) return;
    // Banners on screen start to leave at once, before the new batch is drawn, so its first banner
    // finds the place free.
    pushUpBanners();
    if (batchPending_ && getMessageArr()) {
        // A batch still waiting to be drawn is drawn with this one: no message is lost.
        engine::Array* joined = engine::Array::create();
        // Joined in a new array, because the waiting one may be the caller's own and must not grow
        // behind its back.
        joined->addObjectsFromArray(getMessageArr());
        joined->addObjectsFromArray(messages);
        setMessageArr(joined);
    } else {
        setMessageArr(messages);
    }
    // Each batch waits a tenth of a second for the next one to join it, but a steady stream of
    // batches is drawn at the latest half a second after the first of them.
    if (!batchPending_) {
        // Only the first batch of a wait starts this timer. With a batch every 0.08 seconds the
        // short timer is always restarted before it fires, and this one draws them all at 0.5
        // seconds.
        scheduleOnce(engine::selector<engine::ScheduleSelector>(&TarvoMainSceneShell::drawBatchAtTheLatest),
                     kBannerLatestDelay);
    }
    batchPending_ = true;
    const engine::ScheduleSelector draw = engine::selector<engine::ScheduleSelector>(&TarvoMainSceneShell::startAct);
    // Taken off and set again so that the tenth of a second counts from this batch: batches at 0
    // and 0.06 seconds are drawn together at 0.16.
    unschedule(draw);
    scheduleOnce(draw, kBannerDelay);
}

// Ends the wait when batches keep coming. The short timer is removed first, or it would draw the
// same batch a second time.
void TarvoMainSceneShell::drawBatchAtTheLatest(float)
{
    unschedule(engine::selector<engine::ScheduleSelector>(&TarvoMainSceneShell::startAct));
    startAct();
}

void TarvoMainSceneShell::pushUpBanners()
{
    const float s = getPanelWinScaleSize();
    // drawBanner numbers banners upward from kBannerTag, and the walk ends at the first tag that
    // has no banner.
    for (int tag = kBannerTag;; ++tag) {
        engine::Node* banner = getChildByTag(tag);
        if (!banner) break;
        // Stops the banner's own sequence together with the actDone at its end; the sequence that
        // replaces it brings another, so the banner is still removed, after 0.2 seconds of moving
        // and 0.2 of fading.
        banner->stopAllActions();
        banner->runAction(engine::Sequence::create(
            engine::MoveBy::create(0.2f, engine::Point(0, 240 * s)), engine::FadeOut::create(0.2f),
            engine::CallFuncN::create(this, engine::selector<engine::CallFuncNSelector>(&TarvoMainSceneShell::actDone)),
            nullptr));
        // Gives up its number, so the next batch can use the tags from kBannerTag on and a later
        // call does not push this banner again.
        banner->setTag(-1);
    }
}

void TarvoMainSceneShell::startAct(float)
{
    // Whichever of the two timers fires first draws the batch, so the other must not be left
    // running.
    unschedule(engine::selector<engine::ScheduleSelector>(&TarvoMainSceneShell::drawBatchAtTheLatest));
    // messageArr_ keeps the drawn messages; it is this flag that stops the next batch from being
    // joined to them.
    batchPending_ = false;
    engine::Array* messages = getMessageArr();
    if (!messages) return;
    // The index sets both a banner's height on the screen and its tag.
    for (unsigned i = 0; i < messages->count(); ++i) drawBanner(messages->objectAtIndex(i), static_cast<int>(i));
}

void TarvoMainSceneShell::drawBanner(engine::Object* object, int index)
{
    // A null entry or an object of another class draws nothing, but its index stays used up.
    auto* message = dynamic_cast<WKFloatingMessageInfo*>(object);
    if (!message) return;
    engine::Sprite* backdrop = engine::Sprite::create(kBannerPicture);
    if (!backdrop) return;  // the sprite says which picture failed

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float s = getPanelWinScaleSize();
    // Banners stack upward from a little below the middle: in a window 640 high with a vertical
    // scale of 1, the first is at 288 and the second at 373.
    backdrop->setPosition(engine::Point(window.width / 2, window.height * 9 / 20 + getWinScaleY() * 85 * index));
    backdrop->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Starts invisible, so that the FadeIn below has something to bring up.
    backdrop->setOpacity(0);
    backdrop->setScale(s);
    addChild(backdrop, kBannerZ, kBannerTag + index);

    engine::String* text = message->getMessage();
    engine::LabelTTF* label = engine::LabelTTF::create(text ? text->getCString() : "", "", kBannerFontSize);
    const engine::Size area = backdrop->getContentSize();
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setPosition(engine::Point(area.width / 2, area.height / 2));
    label->setHorizontalAlignment(engine::TextAlignment::Center);
    label->setVerticalAlignment(engine::VerticalTextAlignment::Center);
    label->setColor(message->getTextColor());
    // As a child of the backdrop, the text moves and scales with it and needs no motion of its
    // own.
    backdrop->addChild(label);

    engine::String* icon = message->getIcon();
    if (icon && icon->length() > 0) {
        if (engine::Sprite* picture = engine::Sprite::create(kBannerIconFolder + std::string(icon->getCString()))) {
            // Anchored at its right edge and placed at the label's x of 0, the icon ends where the
            // text begins, whatever the text's length.
            picture->setAnchorPoint(engine::Point(1, 0.5f));
            picture->setPosition(engine::Point(0, label->getContentSize().height / 2));
            picture->setScale(1);
            label->addChild(picture);
        }
    }

    const engine::CallFuncNSelector done = engine::selector<engine::CallFuncNSelector>(&TarvoMainSceneShell::actDone);
    // Fades in, swells to 1.3 times its size, holds for 0.2 seconds, shrinks back, rises and fades
    // out, 2.14 seconds in all; the zero MoveBy is just a pause. The closing call removes the
    // backdrop, and the label with it.
    backdrop->runAction(engine::Sequence::create(
        engine::FadeIn::create(0.13f), engine::ScaleTo::create(0.13f, 1.3f * s),
        engine::MoveBy::create(0.2f, engine::Point(0, 0)), engine::ScaleTo::create(0.13f, s),
        engine::MoveBy::create(0.75f, engine::Point(0, 176 * s)), engine::FadeOut::create(0.8f),
        engine::CallFuncN::create(this, done), nullptr));
    // The text has its own fade, after an empty move of 1.12 seconds. It ends at 1.92 seconds,
    // shortly before the backdrop is removed at 2.14.
    label->runAction(engine::Sequence::create(engine::MoveBy::create(1.12f, engine::Point(0, 0)),
                                              engine::FadeOut::create(0.8f), nullptr));
}

void TarvoMainSceneShell::showPromptMessage(engine::String* background, engine::Array* frames, engine::Array* texts,
                                       bool swallowsTouches)
{
    WKPromptMessage* prompt = WKPromptMessage::create(background, frames, texts, swallowsTouches);
    if (!prompt) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Placed at the middle of the window before it is shown.
    prompt->setPosition(engine::Point(window.width / 2, window.height / 2));
    prompt->show();
}

void TarvoMainSceneShell::showPromptMessage(const std::string& layoutFile, engine::Dictionary* data, bool swallowsTouches)
{
    WKAnimationInfoPanel* panel = WKAnimationInfoPanel::create(layoutFile, data);
    if (!panel) return;
    // Set before show(), so the panel already has the wanted touch behaviour when it appears.
    panel->setSwallowsTouches(swallowsTouches);
    panel->show();
}

// The last step of both banner sequences, the normal one and the one from pushUpBanners. Without
// it, faded banners would stay on as invisible children of the main scene.
void TarvoMainSceneShell::actDone(engine::Node* node)
{
    if (node) node->removeFromParent();
}
