// The running main scene's layers and screens: login, wait and daily-reward screens, the HUD,
// scene switches with their music, and leaving the game.
#include "core/TarvoMainScene.h"

#include "app/mainSceneFixture.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "battle/WKSingleBattleXmlInfo.h"
#include "campaign/WKNewCampaignMapView.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKBaseScene.h"
#include "app/WKTimeoutPanel.h"
#include "framework/WKPanel.h"
#include "framework/WKPanelLayer.h"
#include "framework/WKTabPanel.h"
#include "framework/WKView.h"
#include "hud/WKMainUIView.h"
#include "login/WKLoginView.h"
#include "login/WKWaitFilmView.h"
#include "prompts/WKActivityIndicator.h"
#include "prompts/WKAlertPanel.h"
#include "framework/WKInfoPanel.h"
#include "social/WKChatPanel.h"
#include "tutorial/WKGuideFilmView.h"
#include "tutorial/WKGuideManager.h"
#include "warmap/WKWarMapInfo.h"
#include "widgets/WKLabelCommonTimer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using coretest::RunningMainScene;
using testing::ElementsAre;

// The RunningMainScene base supplies main_ and harness_, so the tests below begin with a main
// scene whose start-up is already done and never build one themselves.
class TarvoMainSceneLayersTest : public testing::Test, public RunningMainScene {};

TEST_F(TarvoMainSceneLayersTest, FourLayersCarryTheirTagsInTheirOrder)
{
    std::vector<int> tags;
    for (engine::Node* child : main_->getChildren()) {
        // Children at any other z are passed over, so the list holds the four layers alone, in the
        // order of the scene's child list.
        if (child->getZOrder() == 1) tags.push_back(child->getTag());
    }
    // ElementsAre compares order as well as content: the alert layer, 102, has to come after the
    // top layer, 103, although its tag is lower. Adding the layers in tag order would fail here.
    EXPECT_THAT(tags, ElementsAre(100, 101, 103, 102));
    EXPECT_EQ(main_->getChildByTag(100), main_->getUILayer());
    EXPECT_EQ(main_->getChildByTag(101), main_->getPanelLayer());
    EXPECT_EQ(main_->getChildByTag(102), main_->getAlertLayer());
    EXPECT_EQ(main_->getChildByTag(103), main_->getTopLayer());
    // The element type is spelled out because the getters do not share one return type (WKView and
    // WKPanelLayer pointers), so a bare braced list could not deduce it.
    for (WKView* layer : std::vector<WKView*>{main_->getUILayer(), main_->getPanelLayer(), main_->getAlertLayer(),
                                              main_->getTopLayer()}) {
        EXPECT_FALSE(layer->getSwallowsTouches());
        EXPECT_EQ(layer->getContentSize(), engine::Size(960, 640));
        EXPECT_EQ(layer->getFillAlpha(), 0);
    }
}

TEST_F(TarvoMainSceneLayersTest, OnlyTheAlertLayerHasAHiddenFullLayerBackdrop)
{
    engine::Scale9Sprite* backdrop = main_->getAlertLayer()->getBackground();
    // A fatal check, since the lines below dereference the backdrop. The panel layer has none, as
    // the last line shows, so code that asks a panel layer for its background must allow for null.
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getParent(), main_->getAlertLayer());
    EXPECT_FALSE(backdrop->isVisible());
    EXPECT_EQ(backdrop->getContentSize(), engine::Size(960, 640));
    EXPECT_EQ(backdrop->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(main_->getPanelLayer()->getBackground(), nullptr);
}

TEST_F(TarvoMainSceneLayersTest, PanelShownWithoutAViewOpensOnThePanelLayer)
{
    WKPanel* panel = WKPanel::create(engine::Rect(0, 0, 300, 200));
    panel->show(nullptr);
    EXPECT_EQ(panel->getParent(), main_->getPanelLayer());
    // The list is checked before its count because a panel layer has no list until a panel has
    // been opened on it.
    ASSERT_NE(main_->getPanelLayer()->getPanels(), nullptr);
    EXPECT_EQ(main_->getPanelLayer()->getPanels()->count(), 1u);
}

TEST_F(TarvoMainSceneLayersTest, AlertOpensOnTheAlertLayerWithItsBackdrop)
{
    WKAlertPanel* alert = WKAlertPanel::create("网络繁忙", false);
    ASSERT_NE(alert, nullptr);
    alert->show();
    EXPECT_EQ(alert->getParent(), main_->getAlertLayer());
    // The backdrop starts hidden, so being visible here is the work of show().
    EXPECT_TRUE(main_->getAlertLayer()->getBackground()->isVisible());
}

TEST_F(TarvoMainSceneLayersTest, BusyIndicatorLivesOnTheTopLayerAtZ201)
{
    WKActivityIndicator* indicator = WKActivityIndicator::sharedIndicator();
    EXPECT_EQ(indicator->getParent(), main_->getTopLayer());
    // Its z is higher than that of the wait screen (100) and the daily-reward view (2), which
    // share the top layer with it.
    EXPECT_EQ(indicator->getZOrder(), 201);
}

TEST_F(TarvoMainSceneLayersTest, SharedCountdownTickerHangsUnderTheMainScene)
{
    EXPECT_EQ(WKLabelCommonTimer::sharedInstance()->getParent(), main_);
}

// --- Login, wait and daily-reward screens ---------------------------------------------------

class TarvoMainSceneScreensTest : public testing::Test, public RunningMainScene {};

TEST_F(TarvoMainSceneScreensTest, StartUpLeavesLoginStartAndSplashScreensSplashUppermost)
{
    // topScreens() gives class names with the uppermost last, so the splash covers the start and
    // login views beneath it.
    EXPECT_THAT(topScreens(), ElementsAre("WKLoginView", "WKStartFilmView", "WKSplashView"));
    WKLoginView* login = WKLoginView::sharedInstance();
    EXPECT_TRUE(login->areBtnsEnabled());
    EXPECT_FALSE(login->getQuyuImg()->isVisible());
}

TEST_F(TarvoMainSceneScreensTest, LoginViewClosesPanelsAndTheHudButLeavesAlerts)
{
    main_->showMainUIView();
    WKPanel* panel = WKPanel::create(engine::Rect(0, 0, 300, 200));
    panel->show(nullptr);
    WKTimeoutPanel* alert = WKTimeoutPanel::create(1);
    alert->show();
    // Switched on first, so that the false read after the call shows the login view turning it off
    // and not merely a value that was never set.
    WKChatPanel::currentChatPanel()->setIsScheduleChat(true);

    // Before the call the top layer holds login, start, splash. The old login and start views go,
    // the old splash stays, and login, start, splash follow above it, so two splash views at once
    // are the expected result.
    main_->showLoginView(true);

    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(alert->getParent(), main_->getAlertLayer());
    EXPECT_EQ(main_->getMainUIView(), nullptr);
    EXPECT_FALSE(WKChatPanel::currentChatPanel()->getIsScheduleChat());
    EXPECT_EQ(WKChatPanel::currentChatPanel()->getParent(), main_->getPanelLayer()) << "the chat panel is no panel";
    // The start screen of the start-up made way for the new one; the splash stays until login.
    EXPECT_THAT(topScreens(), ElementsAre("WKSplashView", "WKLoginView", "WKStartFilmView", "WKSplashView"));
}

TEST_F(TarvoMainSceneScreensTest, WaitScreenComesWithTag30000AndGoes)
{
    main_->showWaitFilmView();
    engine::Node* wait = main_->getTopLayer()->getChildByTag(30000);
    // A dynamic_cast of null gives null, so this one check covers a missing screen as well as a
    // node of another type under that tag.
    ASSERT_NE(dynamic_cast<WKWaitFilmView*>(wait), nullptr);
    EXPECT_EQ(wait->getZOrder(), 100);
    main_->removeWaitFileView();
    EXPECT_EQ(main_->getTopLayer()->getChildByTag(30000), nullptr);
    main_->removeWaitFileView();  // nothing left to remove
}

TEST_F(TarvoMainSceneScreensTest, DailyRewardViewTakesTouchesOnlyWhileItIsUp)
{
    support::LayoutFixture layouts(harness_);
    // The layout has to be in place before the view is opened; without it showShouqiView() adds
    // nothing, as the next test checks.
    ASSERT_TRUE(layouts.write("ui/shouqi", support::readFile(support::Harness::fixtureRoot() + "core/shouqi.json")));
    main_->showShouqiView();
    WKView* top = main_->getTopLayer();
    engine::Node* view = nullptr;
    for (engine::Node* child : top->getChildren()) {
        // The view is recognised by its z of 2. If no child has that z, view stays null and the
        // fatal check below ends the test before it is used.
        if (child->getZOrder() == 2) view = child;
    }
    ASSERT_NE(dynamic_cast<WKView*>(view), nullptr);
    EXPECT_EQ(view->getContentSize(), engine::Size(400, 300));
    EXPECT_EQ(view->getPosition(), engine::Point(280, 170));  // ((960 - 400) / 2, (640 - 300) / 2)
    EXPECT_TRUE(top->getSwallowsTouches());

    // A frame with the view still up must keep the layer swallowing touches, and a frame after its
    // removal must end that, or the top layer would go on blocking everything beneath it. The test
    // allows one frame for the change and does not ask for it at the moment of removal.
    harness_.stepFrame();
    EXPECT_TRUE(top->getSwallowsTouches());
    view->removeFromParent();
    harness_.stepFrame();
    EXPECT_FALSE(top->getSwallowsTouches());
}

TEST_F(TarvoMainSceneScreensTest, MissingDailyRewardLayoutShowsNothing)
{
    // The start-up's login screens are already on this layer, so the count is compared with its
    // earlier value and not with zero.
    const unsigned before = main_->getTopLayer()->getChildrenCount();
    main_->showShouqiView();
    EXPECT_EQ(main_->getTopLayer()->getChildrenCount(), before);
    // Swallowing switched on without a view would block touches with nothing on screen that could
    // be removed to release them.
    EXPECT_FALSE(main_->getTopLayer()->getSwallowsTouches());
}

TEST_F(TarvoMainSceneScreensTest, ScreenCheckClosesThePopupsAndTabPanelsAndLeavesPlainPanels)
{
    main_->chkScreenPanel();  // no panel list yet: nothing happens
    support::LayoutFixture layouts(harness_);
    ASSERT_TRUE(layouts.write("ui/kaifazhemingdan",
                              support::readFile(support::Harness::fixtureRoot() + "core/kaifazhemingdan.json")));
    // One panel of each kind goes up: a plain one, a tab panel and an info popup. The plain one is
    // shown first, so the two that must close lie after it in the list.
    WKPanel* plain = WKPanel::create(engine::Rect(0, 0, 300, 200));
    plain->show(nullptr);
    WKTabPanel* tabs = WKTabPanel::create(engine::Rect(0, 0, 898, 510));
    tabs->show(nullptr);
    WKInfoPanel* popup = WKInfoPanel::create("ui/kaifazhemingdan", nullptr, nullptr);
    ASSERT_NE(popup, nullptr);
    popup->show(nullptr);
    // Three before and one after show that the check took its two panels out of the list as well
    // as off the layer.
    ASSERT_EQ(main_->getPanelLayer()->getPanels()->count(), 3u);

    main_->chkScreenPanel();

    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(tabs->getParent(), nullptr);
    EXPECT_EQ(plain->getParent(), main_->getPanelLayer());
    ASSERT_EQ(main_->getPanelLayer()->getPanels()->count(), 1u);
    EXPECT_EQ(main_->getPanelLayer()->getPanels()->objectAtIndex(0), plain);
}

// --- HUD ------------------------------------------------------------------------------------

TEST_F(TarvoMainSceneScreensTest, HudIsMadeOnceOnTheUILayerAndTakenAway)
{
    main_->updateMainUIInfo();  // no HUD yet: nothing happens
    main_->updateUICDlabels();
    main_->closeUIMilitaryView();
    EXPECT_EQ(main_->getMainUIView(), nullptr);

    main_->showMainUIView();
    WKMainUIView* hud = main_->getMainUIView();
    ASSERT_NE(hud, nullptr);
    // The second call has to find the HUD and leave it alone. The same pointer shows that it was
    // not replaced, and the child count would reveal an extra HUD that the getter does not report.
    main_->showMainUIView();
    EXPECT_EQ(main_->getMainUIView(), hud);
    EXPECT_EQ(main_->getUILayer()->getChildrenCount(), 1u);
    EXPECT_EQ(hud->getTag(), 10000);

    main_->removeMainUIView();
    EXPECT_EQ(main_->getMainUIView(), nullptr);
}

// --- Scenes ---------------------------------------------------------------------------------

TEST_F(TarvoMainSceneScreensTest, NewSceneIsAddedBeforeTheOldOneLeavesAtTheEndOfTheStep)
{
    EXPECT_EQ(main_->getCurrentScene(), nullptr);
    WKBaseScene* first = WKBaseScene::create();
    main_->showScene(first);
    EXPECT_EQ(main_->getCurrentScene(), first);
    EXPECT_EQ(first->getZOrder(), 0);
    harness_.stepFrame();

    // A weak reference watches the scene without keeping it alive. After the last step the raw
    // pointer may no longer be used, so the final check has to go through this one.
    engine::WeakRef<WKBaseScene> old = first;
    WKBaseScene* second = WKBaseScene::create();
    main_->showScene(second);
    EXPECT_EQ(main_->getCurrentScene(), second);
    // The old scene loses its parent within showScene() but is not destroyed there, so code of the
    // old scene that asked for the switch can still finish its step.
    EXPECT_EQ(first->getParent(), nullptr);
    ASSERT_NE(old.get(), nullptr) << "held to the end of the step";
    harness_.stepFrame();
    EXPECT_EQ(old.get(), nullptr);
}

TEST_F(TarvoMainSceneScreensTest, CampaignMapOpensOnThePanelLayerOverTheSceneThatStays)
{
    WKBaseScene* city = WKBaseScene::create();
    main_->showScene(city);
    // The chat panel already sits on the panel layer, so children are counted relative to this
    // value.
    const size_t before = main_->getPanelLayer()->getChildren().size();
    main_->showNewWarMap(nullptr);
    EXPECT_EQ(main_->getPanelLayer()->getChildren().size(), before) << "no campaign, no map";

    engine::Dictionary* campaign = engine::Dictionary::create();
    campaign->setObject(engine::String::create("7"), "id");
    main_->showNewWarMap(campaign);
    ASSERT_EQ(main_->getPanelLayer()->getChildren().size(), before + 1);
    WKNewCampaignMapView* map = nullptr;
    for (engine::Node* child : main_->getPanelLayer()->getChildren())
        if (auto* found = dynamic_cast<WKNewCampaignMapView*>(child)) map = found;
    ASSERT_NE(map, nullptr);
    // Pointers are compared: the map refers to the very dictionary it was given, not to a copy.
    EXPECT_EQ(map->getCampaignDict(), campaign);
    EXPECT_EQ(main_->getCurrentScene(), city);
}

// A scene that calls itself by another scene's class name.
class NamedScene : public WKBaseScene {
public:
    // Two-step creation: a scene whose init() fails is released at once and null is returned.
    // Otherwise the reference goes to the autorelease pool, so the caller owns nothing and must
    // hand the scene on, here to showScene(), if it is to stay.
    static NamedScene* create(const char* name)
    {
        auto* scene = new NamedScene(name);
        if (!scene->init()) {
            scene->release();
            return nullptr;
        }
        scene->autorelease();
        return scene;
    }
    // The pointer is kept, not the text, so the string must outlive the scene. The names in the
    // table below are literals and do.
    explicit NamedScene(const char* name) : name_(name) {}
    // Lets a plain scene pass for the city, world or war-map scene wherever the choice is made by
    // class name, without building the real one.
    const char* getClassName() const override { return name_; }

private:
    const char* name_;
};

struct SoundCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    const char* playing;  // music already playing, or null
    const char* current;  // class name of the current scene, or null for none
    int type;
    const char* music;    // the music playing afterwards ("" none)
    // The file name cannot tell a track that runs on from the same track started anew; this count
    // can.
    size_t plays;         // calls that reached the audio engine, the first one's included
};

// With music already playing, 1 means it was left to run and 2 that playSceneSound() started a
// track. Type 5 over WKWorldScene keeps the city track at 1, while type 6 over WKBaseScene starts
// that same file again and gives 2.
const SoundCase kSoundCases[] = {
    {"CityMusicStartsWhenNoneIsPlaying", nullptr, nullptr, 0, "music/city_bgm.mp3", 1},
    {"CityMusicRunsOnOverTheCity", "music/city_bgm.mp3", "WKCityScene", 0, "music/city_bgm.mp3", 1},
    {"RegionOverTheOldWorldKeepsTheMusic", "music/city_bgm.mp3", "WKWorldScene", 5, "music/city_bgm.mp3", 1},
    {"CityFromTheWarMapSwitchesTheMusic", "music/battleground_bgm.mp3", "WKVWarMapScene", 0,
     "music/city_bgm.mp3", 2},
    {"WorldFromAPlainSceneStartsTheCityMusic", "music/city_bgm.mp3", "WKBaseScene", 6, "music/city_bgm.mp3", 2},
    {"WarMapAlwaysRestartsTheBattleMusic", "music/battleground_bgm.mp3", "WKVWarMapScene", 8,
     "music/battleground_bgm.mp3", 2},
    {"OtherTypesPlayNothing", nullptr, "WKCityScene", 3, "", 0},
};

class TarvoMainSceneSoundTest : public testing::TestWithParam<SoundCase>, public RunningMainScene {};

TEST_P(TarvoMainSceneSoundTest, SceneTypePlaysItsMusic)
{
    engine::AudioEngine::end();  // the start screen's login music of the start-up is left out
    engine::AudioEngine* audio = engine::AudioEngine::sharedEngine();
    // This play is counted too, so a row that seeds music never expects fewer than 1.
    if (GetParam().playing) audio->playBackgroundMusic(GetParam().playing, true);
    // With a null name no scene is shown, which leaves the main scene without a current one.
    if (GetParam().current) main_->showScene(NamedScene::create(GetParam().current));

    main_->playSceneSound(GetParam().type);

    EXPECT_EQ(audio->getBackgroundMusicFile(), GetParam().music);
    EXPECT_EQ(audio->getMusicPlays().size(), GetParam().plays);
    // Looping is checked only where something was played; the row for other types has no music to
    // ask about.
    if (GetParam().plays > 0) {
        EXPECT_TRUE(audio->isBackgroundMusicLooping());
    }
}

INSTANTIATE_TEST_SUITE_P(Types, TarvoMainSceneSoundTest, testing::ValuesIn(kSoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Leaving the game -----------------------------------------------------------------------

TEST_F(TarvoMainSceneScreensTest, LeavingForgetsThePreviousPlayerAndShowsTheLoginScreens)
{
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    WKPlayerInfo* player = store->getPlayerInfo();
    // The values set from here on differ from those expected after leaving, for example 5 against
    // 10 here and 30 against 16 for the stage limit, so a field that is not reset shows up.
    player->setRightNum(5);
    store->getTempInfo()->setObject(engine::String::create("1"), "seen");
    // Empty containers are enough, since the checks below ask whether the store still has an
    // object at all.
    store->setBuildings(engine::Array::create());
    store->setOutCityBuildings(engine::Array::create());
    store->setPowerLists(engine::Dictionary::create());
    store->setMaxStageID(12);
    store->setNextMainStageID(13);
    store->setMapStageLimit(30);
    store->setCurCantGoStageID(4);
    store->setQueueStageID(5);
    store->setShouldShowVipInfo(true);
    store->setchongji(true);
    store->setGotoLianhua(true);
    engine::Dictionary* generals = store->getGeneralInfo();
    WKBaseScene* city = WKBaseScene::create();
    main_->showScene(city);
    main_->showMainUIView();
    WKPanel::create(engine::Rect(0, 0, 300, 200))->show(nullptr);
    WKTimeoutPanel* alert = WKTimeoutPanel::create(1);
    alert->show();
    // Held weakly, so that the check below can see this very indicator destroyed.
    engine::WeakRef<WKActivityIndicator> indicator = WKActivityIndicator::sharedIndicator();
    WKGuideManager::sharedInstance()->setIsGuideRun(true);
    WKGuideFilmView::setState(1);

    main_->leaveGame();
    // A scene that is replaced lives to the end of the step, so the frame completes the change
    // before anything is checked.
    harness_.stepFrame();

    EXPECT_NE(store->getPlayerInfo(), player);
    EXPECT_EQ(store->getPlayerInfo()->getRightNum(), 10) << "a new record's value";
    EXPECT_EQ(store->getTempInfo()->count(), 0u);
    EXPECT_EQ(store->getWarMapInfo(), nullptr);
    EXPECT_EQ(store->getBuildings(), nullptr);
    EXPECT_EQ(store->getOutCityBuildings(), nullptr);
    EXPECT_EQ(store->getPowerLists(), nullptr);
    EXPECT_EQ(store->getSingleBattleXmlInfo(), nullptr);
    EXPECT_EQ(store->getMaxStageID(), 0);
    EXPECT_EQ(store->getNextMainStageID(), 0);
    EXPECT_EQ(store->getMapStageLimit(), 16);
    EXPECT_EQ(store->getCurCantGoStageID(), 0);
    EXPECT_EQ(store->getQueueStageID(), 0);
    EXPECT_FALSE(store->getShouldShowVipInfo());
    EXPECT_FALSE(store->getchongji());
    EXPECT_FALSE(store->getGotoLianhua());
    EXPECT_EQ(store->getGeneralInfo(), generals) << "static data stays";

    WKBaseScene* empty = main_->getCurrentScene();
    // Leaving puts up a new scene without a background picture, so the main scene still has a
    // current scene beneath the login screens.
    ASSERT_NE(empty, nullptr);
    EXPECT_NE(empty, city);
    EXPECT_EQ(empty->getBgSprite(), nullptr);
    EXPECT_EQ(main_->getMainUIView(), nullptr);
    // The list object itself stays and is merely emptied, so it can be asked for its count.
    EXPECT_EQ(main_->getPanelLayer()->getPanels()->count(), 0u);
    EXPECT_EQ(alert->getParent(), main_->getAlertLayer()) << "the alert layer stays";
    EXPECT_EQ(indicator.get(), nullptr);
    EXPECT_FALSE(WKGuideManager::sharedInstance()->isGuideRun());
    EXPECT_EQ(WKGuideFilmView::getState(), 0);
    EXPECT_THAT(topScreens(), ElementsAre("WKSplashView", "WKLoginView", "WKStartFilmView", "WKSplashView"));
}

}  // namespace
