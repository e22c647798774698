/*
 * Runs the main city scene inside a test main scene with scripted HTTP answers. A typical test
 * sets fields of the player record, queues an answer for the mainCity request, shows the city,
 * delivers the reply and then reads back buildings, panels, scroll offsets or sent URLs. Order
 * matters: answers are queued before the call that sends the request, and player fields are set
 * before the reply that reads them. The number passed to deliver grows with the city requests of a
 * test, 1 for the first showing, 2 after a reload and 3 after the next. Parameterised subclasses
 * of the one fixture cover levels, areas, scroll targets, site addresses and activity answers.
 */
#include "city/WKCityScene.h"
#include "city/WKOutCityScene.h"

#include "campaign/WKCampaignBattleResult.h"
#include "campaign/WKCampaignBattleView.h"
#include "city/WKBuilding.h"
#include "city/WKBuildingPanel.h"
#include "cityTestSupport.h"
#include "core/TarvoMainScene.h"
#include "support/mainSceneTestSupport.h"
#include "support/nodeTaps.h"
#include "framework/WKPanelLayer.h"
#include "core/WKResourceManager.h"
#include "core/serverSettings.h"
#include "core/sysInfo.h"
#include "events/WKActivityView.h"
#include "hud/WKCDLabelsPanel.h"
#include "hud/WKCDLabelsView.h"
#include "hud/hudActions.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "prompts/WKAlertPanel.h"
#include "framework/WKInfoPanel.h"
#include "resources/WKMineScene.h"
#include "framework/WKButton.h"
#include "support/playedSounds.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"
#include "tutorial/WKGuideManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "warmap/WKVWarMapScene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// The city at a 960 x 640 window: the design 1470 x 768 is zoomed by 640 / 768 (it covers the
// window), so the city is 1225 x 640 on screen and scrolls 265 units sideways.
constexpr float kZoom = 640.0f / 768.0f;

// Plain tests and the parameterised suites share this fixture. GoogleTest builds a new instance
// for each test and each parameter, so the constructor sets up the city files, main scene and
// player record again each time.
class WKCitySceneTest : public coretest::MainScenePageTest {
protected:
    WKCitySceneTest() : MainScenePageTest("city/city/")
    {
        // The city files are in place before the main scene comes up, so any city shown afterwards
        // reads its building file from them.
        citytest::useCityFiles();
        showMainScene();
        player_ = citytest::playerRecord();
    }

    // Shows the city, its "mainCity" answered with the fixture, and hands the answer over.
    WKCityScene* showCityWith(const std::string& fixture)
    {
        // The answer is queued first because showing the city sends the request at once. The
        // pointer returned is null if the reply itself moved on to another scene, as it does for
        // an enlisted army group.
        answer("root/mainCity.action", fixture);
        main_->showCity();
        deliver(1);
        return city();
    }

    // Looked up afresh on each call, since a second showCity builds a new scene. Gives null while
    // something other than the city is the current scene.
    WKCityScene* city() const { return dynamic_cast<WKCityScene*>(main_->getCurrentScene()); }

    // The URLs of the requests since the start-up, once at least `count` of them were sent (and
    // every other one sent so far).
    std::vector<std::string> urls(size_t count)
    {
        // A count of 0 skips the wait, which is what tests for an absent request pass: waiting for
        // a request that is not sent could not succeed. The result of sentRequests is dropped, as
        // it is called here just to catch up with what was sent.
        if (count) harness_.http().waitForRequests(startRequests_ + count);
        harness_.sentRequests();
        std::vector<std::string> found;
        const std::vector<support::RecordedRequest> requests = harness_.http().requests();
        // Starts behind the requests of the start-up, so index 0 of the result is the first
        // request the test itself caused.
        for (size_t i = startRequests_; i < requests.size(); ++i) found.push_back(requests[i].url);
        return found;
    }

    // The count covers all requests since the start-up, not just matching ones. To find one that
    // follows the city request, pass 2: the city request plus the one looked for.
    bool requested(const std::string& part, size_t count)
    {
        for (const std::string& url : urls(count))
            if (url.find(part) != std::string::npos) return true;
        return false;
    }

    // The dictionary is keyed by the id as text, so "13" and not 13. An id without a building
    // gives null, and calling this without a city shown would dereference null.
    WKBuilding* building(const char* id) const
    {
        return dynamic_cast<WKBuilding*>(city()->getBuildingsDict()->objectForKey(id));
    }

    engine::Point offset() const { return city()->getScaledContentView()->getContentOffset(); }

    // The record that the scene reads when a reply arrives. A change made after the reply shows no
    // effect until the next one.
    WKPlayerInfo* player_ = nullptr;
};

// --- Showing and loading ---

TEST_F(WKCitySceneTest, ShowingBuildsEveryBuildingHiddenAndAsksForTheCityState)
{
    // No reply is delivered in this test, so the checks below see the buildings as the showing
    // alone leaves them: built, placed and still hidden.
    main_->showCity();
    WKCityScene* scene = city();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getDesignSize(), engine::Size(1470, 768));
    engine::Dictionary* buildings = scene->getBuildingsDict();
    ASSERT_NE(buildings, nullptr);
    EXPECT_EQ(buildings->count(), 6u);
    // These six ids together with the count of 6 above pin the exact set. A seventh building or a
    // renamed id would fail one of the two checks.
    for (const char* id : {"1", "13", "26", "23", "24", "999"}) {
        SCOPED_TRACE(id);
        WKBuilding* one = building(id);
        ASSERT_NE(one, nullptr);
        EXPECT_FALSE(one->isVisible());
        EXPECT_EQ(one->getZOrder(), 2);
        EXPECT_EQ(one->getParent(), scene->getScaledContentView()->getContainer());
        EXPECT_EQ(one->getdbDict()->valueForKey("id")->getString(), id);
    }
    // Positions are in design units, before the zoom. On screen this point lies at 1400 * 5/6 =
    // 1166.7 from the left edge of the city.
    EXPECT_EQ(building("26")->getPosition(), engine::Point(1400, 700));

    const std::vector<std::string> sent = urls(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("/root/mainCity.action?"), std::string::npos);
}

TEST_F(WKCitySceneTest, ShowingFitsCentresAndPlaysTheCityMusic)
{
    main_->showCity();
    WKCityScene* scene = city();
    ASSERT_NE(scene, nullptr);
    engine::ScrollView* view = scene->getScaledContentView();
    // The zoom has to cover the window in both directions, so the larger ratio wins: 960 / 1470 is
    // about 0.65 and 640 / 768 about 0.83. It is also the minimum scale, since anything smaller
    // would leave a strip of the window empty.
    EXPECT_FLOAT_EQ(view->getZoomScale(), kZoom);
    EXPECT_FLOAT_EQ(view->getZoomScale(), view->getMinScale());
    EXPECT_EQ(scene->getBgSprite()->getContentSize(), engine::Size(1470, 768));
    EXPECT_FALSE(scene->getSwallowsTouches());
    EXPECT_FLOAT_EQ(offset().x, -132.5f);  // (960 - 1225) / 2
    EXPECT_FLOAT_EQ(offset().y, 0);
    EXPECT_TRUE(engine::AudioEngine::sharedEngine()->isBackgroundMusicPlaying());
}

TEST_F(WKCitySceneTest, EachShowingBuildsAFreshCityAndUpdatesReloadTheOneShown)
{
    main_->showCity();
    WKCityScene* first = city();
    main_->showCity();
    EXPECT_NE(city(), first);
    main_->updateCity();
    const std::vector<std::string> sent = urls(3);
    // Two showings and one update make three requests, so each showing asks for itself and
    // updateCity asks once more for the city already on screen.
    ASSERT_EQ(sent.size(), 3u);
    for (const std::string& url : sent) EXPECT_NE(url.find("/root/mainCity.action?"), std::string::npos) << url;
}

TEST_F(WKCitySceneTest, UpdateWithoutACityShownAsksNothing)
{
    // Both calls reach for the current city and have to cope with there being none. The empty list
    // shows that neither sent a request.
    main_->updateCity();
    main_->setCityBtnsEnabel(false);
    EXPECT_TRUE(urls(0).empty());
}

TEST_F(WKCitySceneTest, HudSceneSwitchShowsTheCity)
{
    EXPECT_TRUE(switchHudScene("showCity"));
    EXPECT_NE(city(), nullptr);
    EXPECT_TRUE(requested("/root/mainCity.action?", 1));
}

TEST_F(WKCitySceneTest, UnreadableBuildingFileGivesACityWithoutBuildingsThatStillAsks)
{
    // Swapping the files after the main scene is up still takes effect, because the building file
    // is read when a city is shown.
    citytest::useCityFiles(true);
    main_->showCity();
    ASSERT_NE(city(), nullptr);
    EXPECT_EQ(city()->getBuildingsDict()->count(), 0u);
    EXPECT_TRUE(requested("/root/mainCity.action?", 1));
}

// --- Backdrop and parallax ---

TEST_F(WKCitySceneTest, BackdropLiesOnTheBackgroundInDrawingOrder)
{
    main_->showCity();
    WKCityScene* scene = city();
    // Child order is drawing order, so the indices below fix what covers what: a layer at the
    // back, two clouds, three mountains, and one more in front of them.
    const std::vector<engine::Node*> layers = scene->getBgSprite()->getChildren();
    ASSERT_EQ(layers.size(), 7u);
    EXPECT_EQ(layers[1], scene->getYun1());
    EXPECT_EQ(layers[2], scene->getYun2());
    EXPECT_EQ(layers[3], scene->getShan1());
    EXPECT_EQ(layers[4], scene->getShan2());
    EXPECT_EQ(layers[5], scene->getShan3());
    // Anchored by its top left corner at y 768, the back layer hangs from the top edge of the
    // design. The front layer is anchored at the bottom left and so stands on the lower edge.
    EXPECT_EQ(layers[0]->getAnchorPoint(), engine::Point(0, 1));
    EXPECT_EQ(layers[0]->getPosition(), engine::Point(0, 768));
    EXPECT_EQ(layers[6]->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(layers[6]->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(scene->getShan1()->getPosition(), engine::Point(0, 628));
    EXPECT_EQ(scene->getShan2()->getPosition(), engine::Point(1470, 628));
    EXPECT_EQ(scene->getShan3()->getPosition(), engine::Point(0, 628));
    // The anchor is the right top corner, so at x 0 this mountain lies wholly to the left of the
    // background. It is the piece that comes into view when the mountains shift to the right.
    EXPECT_EQ(scene->getShan3()->getAnchorPoint(), engine::Point(1, 1));
    EXPECT_EQ(scene->getYun2()->getPosition(), engine::Point(-1470, 628));
}

TEST_F(WKCitySceneTest, CloudsDriftRightAndComeBackFromTheLeft)
{
    main_->showCity();
    WKCityScene* scene = city();
    // Sixty steps of one second move a cloud by 60 * 12.25 = 735 units, half of the design width.
    harness_.stepFrames(60, 1.0f);
    EXPECT_NEAR(scene->getYun1()->getPosition().x, 735, 0.5f);   // 1470 / 120 units a second
    EXPECT_NEAR(scene->getYun2()->getPosition().x, -735, 0.5f);  // from -1470 at the same pace
    harness_.stepFrames(90, 1.0f);
    // The first cloud reached the right edge after 120 s and started again at -1470.
    EXPECT_NEAR(scene->getYun1()->getPosition().x, -1470 + 30 * 12.25f, 13);
    // At 150 s the first cloud is 30 s into its second pass, near -1102.5, while the second is
    // still on its first pass, near 367.5. The tolerance of 13 is just above one frame's drift of
    // 12.25, so a restart that falls one frame off still passes.
    EXPECT_NEAR(scene->getYun2()->getPosition().x, -1470 + 150 * 12.25f, 13);
    EXPECT_EQ(scene->getYun1()->getPosition().y, 628);
}

TEST_F(WKCitySceneTest, MountainsFollowAThirdOfTheScrollOnceThereIsAnEarlierOffset)
{
    main_->showCity();
    WKCityScene* scene = city();
    engine::ScrollView* view = scene->getScaledContentView();
    EXPECT_FLOAT_EQ(scene->getOldOffsetX(), -132.5f);  // centring was the first scroll event

    // The scroll moves by -162.5 - (-132.5) = -30, and a third of that is -10. All three mountains
    // shift by the same amount, so the gaps between them stay as they were, and their height does
    // not change.
    view->setContentOffset(engine::Point(-162.5f, 0));
    EXPECT_FLOAT_EQ(scene->getShan1()->getPosition().x, -10);
    EXPECT_FLOAT_EQ(scene->getShan2()->getPosition().x, 1460);
    EXPECT_FLOAT_EQ(scene->getShan3()->getPosition().x, -10);
    EXPECT_FLOAT_EQ(scene->getShan1()->getPosition().y, 628);

    // An offset of exactly 0 counts as none: the next event only records where it is.
    scene->setOldOffsetX(0);
    // With the earlier offset at 0, this event moves nothing: the mountain stays at -10 and -62.5
    // is recorded. The next event has a base again, and -2.5 - (-62.5) = 60 gives a shift of 20,
    // from -10 to 10.
    view->setContentOffset(engine::Point(-62.5f, 0));
    EXPECT_FLOAT_EQ(scene->getShan1()->getPosition().x, -10);
    EXPECT_FLOAT_EQ(scene->getOldOffsetX(), -62.5f);
    view->setContentOffset(engine::Point(-2.5f, 0));
    EXPECT_FLOAT_EQ(scene->getShan1()->getPosition().x, 10);
    EXPECT_FLOAT_EQ(scene->getYun2()->getPosition().y, 628);
}

// --- The city state ---

TEST_F(WKCitySceneTest, ReplyShowsTheListedBuildingsWithTheirLevels)
{
    WKCityScene* scene = showCityWith("mainCity.xml");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(building("1")->isVisible());
    EXPECT_TRUE(building("13")->isVisible());
    EXPECT_EQ(building("1")->getLevelLabel()->getString(), "Lv 12");
    EXPECT_EQ(building("13")->getLevelLabel()->getString(), "Lv 3");
    // The id in the reply's record is not the building's number: building 13 carries record id
    // 5002. Requests about a building use the record id.
    EXPECT_EQ(building("13")->getWebDict()->valueForKey("id")->getString(), "5002");
    for (const char* hidden : {"26", "23", "24", "999"}) EXPECT_FALSE(building(hidden)->isVisible()) << hidden;

    engine::Array* stored = WKPlayerDataManager::sharedInstance()->getBuildings();
    ASSERT_NE(stored, nullptr);
    // The list is kept whole: it holds three records although just two of the six buildings became
    // visible.
    EXPECT_EQ(stored->count(), 3u);
    // Pointers are compared here, so the building and the stored list share one dictionary object.
    // A change made through one is seen through the other.
    EXPECT_EQ(stored->objectAtIndex(1), building("13")->getWebDict());
}

TEST_F(WKCitySceneTest, LaterReplyHidesABuildingThatDroppedOut)
{
    WKCityScene* scene = showCityWith("mainCity.xml");
    // A second answer is queued for the reload. The reply replaces the visible set instead of
    // adding to it, which is why buildings 1 and 13 have to disappear.
    answer("root/mainCity.action", "mainCityBare.xml");
    scene->reloadData();
    deliver(2);
    EXPECT_FALSE(building("1")->isVisible());
    EXPECT_FALSE(building("13")->isVisible());
    EXPECT_TRUE(building("23")->isVisible());
    EXPECT_TRUE(building("26")->isVisible());
}

TEST_F(WKCitySceneTest, ABuildQueueClearedFromTheHudColumnOrPopupAsksForTheCityAgain)
{
    ASSERT_NE(showCityWith("mainCity.xml"), nullptr);
    // The popup is built from this layout, which belongs to the HUD fixtures, so it has to be
    // written before create is called.
    ASSERT_TRUE(layouts_.write("ui/jianzhuduilie",
                               support::readFile(support::Harness::fixtureRoot() + "hud/layouts/jianzhuduilie.json")));
    engine::Ref<WKCDLabelsView> column(WKCDLabelsView::create());
    engine::Ref<WKCDLabelsPanel> popup(WKCDLabelsPanel::create("ui/jianzhuduilie", nullptr));
    ASSERT_NE(popup.get(), nullptr);
    // An empty dictionary is enough: the callbacks react to a reply being there, not to its
    // contents, while a null reply causes no request.
    engine::Dictionary* cleared = engine::Dictionary::create();
    size_t sent = harness_.sentRequests();

    column->cdCallback(column.get(), nullptr);  // no reply: nothing
    EXPECT_EQ(harness_.sentRequests(), sent);
    column->cdCallback(column.get(), cleared);
    ASSERT_EQ(harness_.sentRequests(), sent + 1);
    // The count taken before the call doubles as the index of the next request, since the list
    // starts at 0.
    EXPECT_NE(harness_.http().requests()[sent].url.find("root/mainCity.action"), std::string::npos);
    popup->cdCallback(popup.get(), cleared);
    ASSERT_EQ(harness_.sentRequests(), sent + 2);
    EXPECT_NE(harness_.http().requests()[sent + 1].url.find("root/mainCity.action"), std::string::npos);
}

// One value of the player's area and whether the gate, building 999, is visible there. The outer
// city button is expected to be the opposite.
struct GateCase {
    const char* name;
    int innewarea;
    bool shown;
};

// The value 1051 shows that the area is compared with 1 exactly. Treating any value other than 0
// as true would wrongly show the gate there.
const GateCase kGateCases[] = {
    {"InTheNewWorldArea", 1, true},
    {"OutsideTheNewWorldArea", 0, false},
    {"InAnOldWorldArea", 1051, false},
};

class WKCitySceneGateTest : public WKCitySceneTest, public testing::WithParamInterface<GateCase> {};

TEST_P(WKCitySceneGateTest, GateShowsOnlyInTheNewWorldAreaAndNeverItsLevel)
{
    player_->setInnewarea(GetParam().innewarea);
    showCityWith("mainCity.xml");
    WKBuilding* gate = building("999");
    EXPECT_EQ(gate->isVisible(), GetParam().shown);
    EXPECT_FALSE(gate->getLevelBg()->isVisible());
    if (GetParam().shown) {
        // The gate gets no record of its own from the reply, so its building file entry also
        // serves as its web record. That entry yields no level, hence the label "Lv " without a
        // number, and the level plate is kept hidden.
        EXPECT_EQ(gate->getWebDict(), gate->getdbDict());
        EXPECT_EQ(gate->getLevelLabel()->getString(), "Lv ");
    }
}

TEST_P(WKCitySceneGateTest, OuterCityButtonShowsOnlyWhereTheGateDoesNot)
{
    player_->setInnewarea(GetParam().innewarea);
    // The steps of showCityWith are spelled out here because the button has to be checked between
    // the showing and the reply.
    answer("root/mainCity.action", "mainCity.xml");
    main_->showCity();
    WKButton* button = city()->getGotoOutcityBtn();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible()) << "hidden until the city state arrives";
    EXPECT_EQ(button->getParent(), city()->getScaledContentView()->getContainer());
    EXPECT_EQ(button->getZOrder(), 2);
    EXPECT_EQ(button->getPosition(), engine::Point(1150, 130));
    EXPECT_EQ(button->getContentSize(), engine::Size(120, 60));
    deliver(1);
    // Once the reply is in, exactly one of gate and button is visible, so the player has one way
    // out of the city in each area.
    EXPECT_EQ(button->isVisible(), !GetParam().shown);
}

// The case names become part of the test names, so they must be unique and consist of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Areas, WKCitySceneGateTest, testing::ValuesIn(kGateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKCitySceneTest, NameSwitchOffHidesThePlatesButNotTheBuildings)
{
    // The switch is read again with each reply: the plates are gone after the first one and come
    // back after the reload, without a new city being built.
    saveSysInfoToLocal(initSysInfoForLocal(0));
    showCityWith("mainCity.xml");
    EXPECT_TRUE(building("1")->isVisible());
    EXPECT_FALSE(building("1")->getNameImg()->isVisible());
    EXPECT_FALSE(building("1")->getLevelBg()->isVisible());

    saveSysInfoToLocal(initSysInfoForLocal(1));
    answer("root/mainCity.action", "mainCity.xml");
    city()->reloadData();
    deliver(2);
    EXPECT_TRUE(building("1")->getNameImg()->isVisible());
    EXPECT_TRUE(building("1")->getLevelBg()->isVisible());
}

TEST_F(WKCitySceneTest, ReplyFillsThePlayerRecord)
{
    // These two fields keep their old value when a reply does not mention them. Clearing them
    // first means the values of 1 checked below can only come from the reply.
    player_->setWuJiang(0);
    player_->setWorldGoodsEvent(0);
    showCityWith("mainCity.xml");
    EXPECT_EQ(player_->getOfficerup(), 1);
    EXPECT_TRUE(player_->getShowAddConstructButton());
    ASSERT_NE(player_->getConstructArray(), nullptr);
    EXPECT_EQ(player_->getConstructArray()->count(), 2u);
    EXPECT_EQ(player_->getConstructCD(0), 60000);
    EXPECT_EQ(player_->getRightNum(), 3);
    EXPECT_EQ(player_->getRightCD(), 5000);
    EXPECT_EQ(player_->getBingQiHuoDong(), 1);
    EXPECT_EQ(player_->getWuJiangHuoDong(), 1);
    EXPECT_EQ(player_->getKaoGuHuoDong(), 1);
    EXPECT_EQ(player_->getWorldGoodsEvent(), 1);
}

TEST_F(WKCitySceneTest, CityStateTakesTheWaitingFilmAway)
{
    answer("root/mainCity.action", "mainCity.xml");
    main_->showCity();
    main_->showWaitFilmView();
    // Asserting that the film is there first gives the later check its meaning: without it, a film
    // that was not shown at all would also pass.
    ASSERT_NE(main_->getTopLayer()->getChildByTag(30000), nullptr);
    deliver(1);
    EXPECT_EQ(main_->getTopLayer()->getChildByTag(30000), nullptr);
}

TEST_F(WKCitySceneTest, AReplyWithoutBuildingsLeavesTheWaitingFilm)
{
    answer("root/mainCity.action", "mainCityWithoutBuildings.xml");
    main_->showCity();
    main_->showWaitFilmView();
    deliver(1);
    EXPECT_NE(main_->getTopLayer()->getChildByTag(30000), nullptr);
}

TEST_F(WKCitySceneTest, ReplyWithoutFlagsResetsSomeAndKeepsOthers)
{
    // Each flag starts as set, so a reset can be told from a value left alone. BingQi, KaoGu and
    // the construct button fall back to off, whereas WuJiang, the world goods event and officerup
    // keep their value.
    player_->setBingQi(1);
    player_->setKaoGu(1);
    player_->setWuJiang(1);
    player_->setWorldGoodsEvent(1);
    player_->setOfficerup(1);
    player_->setShowAddConstructButton(true);
    showCityWith("mainCityBare.xml");
    EXPECT_EQ(player_->getBingQiHuoDong(), 0);
    EXPECT_EQ(player_->getKaoGuHuoDong(), 0);
    EXPECT_EQ(player_->getWuJiangHuoDong(), 1);
    EXPECT_EQ(player_->getWorldGoodsEvent(), 1);
    EXPECT_EQ(player_->getOfficerup(), 1);
    EXPECT_FALSE(player_->getShowAddConstructButton());
    EXPECT_EQ(player_->getRightNum(), 0);
}

TEST_F(WKCitySceneTest, ReplyWithoutBuildingsClearsTheListAndAppliesNothingElse)
{
    // An empty array is stored first so that the null checked below is a real change. The list is
    // cleared before the reply is given up, and the right count of 4 shows that the rest was not
    // applied.
    WKPlayerDataManager::sharedInstance()->setBuildings(engine::Array::create());
    player_->setRightNum(4);
    showCityWith("mainCityWithoutBuildings.xml");
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getBuildings(), nullptr);
    EXPECT_EQ(player_->getRightNum(), 4);
    EXPECT_EQ(player_->getOfficerup(), 0);
    EXPECT_FALSE(building("1")->isVisible());
}

TEST_F(WKCitySceneTest, GameErrorShowsAnAlertAndLeavesTheCityAsItWas)
{
    WKCityScene* scene = showCityWith("mainCity.xml");
    answer("root/mainCity.action", "refused.xml");
    scene->reloadData();
    deliver(2);
    // The whole vector is compared, so exactly one alert with this text may be open.
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"城池数据异常"});
    EXPECT_TRUE(building("1")->isVisible());
    // A refused request keeps the old list of three records, unlike an accepted reply without
    // buildings, which sets the list to null.
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getBuildings()->count(), 3u);
}

// Shared by the daily reward and the notice suites. The last field is the expected effect: a
// request sent in the first suite, a panel opened in the second.
struct LevelCase {
    const char* name;
    int level;
    bool asks;
};

// The two levels lie on either side of the limit: 17 is still too low and 18 is the first that
// asks. An off-by-one in the comparison fails one of them.
const LevelCase kDailyRewardCases[] = {
    {"LevelSeventeenDoesNotAsk", 17, false},
    {"LevelEighteenAsks", 18, true},
};

class WKCitySceneDailyRewardTest : public WKCitySceneTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(WKCitySceneDailyRewardTest, WaitingDailyRewardIsAskedForAboveLevelSeventeen)
{
    player_->setPlayerlevel(GetParam().level);
    player_->setPerdayreward(1);
    showCityWith("mainCityBare.xml");
    // Two requests are awaited when the reward is due, the city's and the reward's. In the other
    // case the count is 0, because waiting for a second request would not end well.
    EXPECT_EQ(requested("/root/mainCity!getPerDayReward.action?", GetParam().asks ? 2 : 0), GetParam().asks);
}

INSTANTIATE_TEST_SUITE_P(Levels, WKCitySceneDailyRewardTest, testing::ValuesIn(kDailyRewardCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKCitySceneTest, NoWaitingDailyRewardIsNotAskedFor)
{
    // Level 30 is well above the limit, so the missing reward flag is the one thing that holds the
    // request back.
    player_->setPlayerlevel(30);
    player_->setPerdayreward(0);
    showCityWith("mainCityBare.xml");
    EXPECT_FALSE(requested("getPerDayReward", 0));
}

const LevelCase kNoticeCases[] = {
    {"LevelTwentyFourSeesNone", 24, false},
    {"LevelTwentyFiveSeesIt", 25, true},
};

class WKCitySceneNoticeTest : public WKCitySceneTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(WKCitySceneNoticeTest, NoticeOfTheKingOpensAboveLevelTwentyFour)
{
    // The notice is an info panel built from this layout, so the file has to exist before the
    // reply opens it.
    ASSERT_TRUE(layouts_.write("ui/liguozhao",
                               support::readFile(support::Harness::fixtureRoot() + "city/city/liguozhao.json")));
    player_->setPlayerlevel(GetParam().level);
    showCityWith("mainCityNotice.xml");
    // The search runs over the whole panel list by type, and the list itself may be null when no
    // panel was opened. At level 24 the pointer stays null and the test ends after the next
    // assertion.
    WKInfoPanel* notice = nullptr;
    engine::Array* panels = main_->getPanelLayer()->getPanels();
    for (unsigned i = 0; panels && i < panels->count(); ++i)
        if (auto* panel = dynamic_cast<WKInfoPanel*>(panels->objectAtIndex(i))) notice = panel;
    ASSERT_EQ(notice != nullptr, GetParam().asks);
    if (!notice) return;
    engine::Dictionary* info = notice->getInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->valueForKey("title")->getString(), "国王诏书");
}

INSTANTIATE_TEST_SUITE_P(Levels, WKCitySceneNoticeTest, testing::ValuesIn(kNoticeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKCitySceneTest, NoticeCloseButtonMovesLeftAndDown)
{
    ASSERT_TRUE(layouts_.write("ui/liguozhao",
                               support::readFile(support::Harness::fixtureRoot() + "city/city/liguozhao.json")));
    // A panel from the same layout, opened without the city, gives the usual place of the close
    // button. The expected shift is measured against it, so the test holds if the layout moves the
    // button.
    WKInfoPanel* plain = WKInfoPanel::create("ui/liguozhao", nullptr, nullptr);
    ASSERT_NE(plain, nullptr);
    const engine::Point usual = plain->getCloseButton()->getPosition();
    player_->setPlayerlevel(25);
    showCityWith("mainCityNotice.xml");
    engine::Array* panels = main_->getPanelLayer()->getPanels();
    ASSERT_NE(panels, nullptr);
    auto* notice = dynamic_cast<WKInfoPanel*>(panels->lastObject());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getCloseButton()->getPosition(), engine::Point(usual.x - 40, usual.y - 15));
}

TEST_F(WKCitySceneTest, HallOfLevelEightyTwoOffersHelpTopicSevenOnce)
{
    // Checked before the reply as well, so the topic must have been set by this reply and not by
    // something earlier.
    EXPECT_FALSE(WKGuideManager::sharedInstance()->isActionGuideSet(7));
    showCityWith("mainCityHelpTopic.xml");
    EXPECT_TRUE(WKGuideManager::sharedInstance()->isActionGuideSet(7));
}

TEST_F(WKCitySceneTest, ActivityStripIsReloadedAfterEachReply)
{
    // Replaces loadInfo with a counter, so the strip can be watched without its real loading. As
    // init calls loadInfo too, the count is already 1 before the city touches the strip.
    struct CountingStrip : WKActivityView {
        void loadInfo() override { ++loads; }
        int loads = 0;
    };
    auto* strip = new CountingStrip();
    strip->init();  // which loads it once
    strip->autorelease();
    answer("root/mainCity.action", "mainCityBare.xml");
    main_->showCity();
    // The strip can be attached only once the city exists, and it has to be there before the reply
    // is delivered. The expected 2 is one load from init and one from the reply.
    city()->setActivityView(strip);
    deliver(1);
    EXPECT_EQ(strip->loads, 2);
}

TEST_F(WKCitySceneTest, MainSceneReloadsTheStripOfTheCityShown)
{
    struct CountingStrip : WKActivityView {
        void loadInfo() override { ++loads; }
        int loads = 0;
    };
    // Covers three states in turn: no city, a city without a strip, and a city with one. Just the
    // last may raise the count, from 1 after init to 2.
    main_->updateActivityView();  // no city yet: nothing to reload
    auto* strip = new CountingStrip();
    strip->init();  // which loads it once
    strip->autorelease();
    main_->showCity();
    main_->updateActivityView();  // a city without a strip
    city()->setActivityView(strip);
    main_->updateActivityView();
    EXPECT_EQ(strip->loads, 2);
}

TEST_F(WKCitySceneTest, EnlistedArmyGroupAsksForTheWarMap)
{
    player_->setArmiesid(3);
    showCityWith("mainCityBare.xml");
    // The reply itself changes the scene, so from here on city() would give null.
    EXPECT_NE(dynamic_cast<WKVWarMapScene*>(main_->getCurrentScene()), nullptr);
    EXPECT_TRUE(harness_.logged("/root/battle.action?"));
}

TEST_F(WKCitySceneTest, TapOnABuildingOpensItsPanelWithTheEnrichedRecord)
{
    ASSERT_TRUE(layouts_.write("ui/zhucheng_jianzhu", support::readFile(support::Harness::fixtureRoot() +
                                                                        "city/buildpanel/zhucheng_jianzhu.json")));
    player_->setCityskin(5);
    showCityWith("mainCity.xml");
    harness_.stepFrames(100);  // the start picture (3 s) has left and the scroll has ended
    WKBuilding* hall = building("1");
    ASSERT_TRUE(support::tapNode(harness_, hall));
    engine::Array* panels = main_->getPanelLayer()->getPanels();
    ASSERT_NE(panels, nullptr);
    auto* panel = dynamic_cast<WKBuildingPanel*>(panels->lastObject());
    ASSERT_NE(panel, nullptr);
    engine::Dictionary* info = panel->getInfo();
    ASSERT_NE(info, nullptr);
    // The panel gets the building's number, 1, and not the record id 5001 that the upgrade request
    // sends.
    EXPECT_EQ(info->valueForKey("buildid")->getString(), "1");
    EXPECT_EQ(info->valueForKey("citySkin_pic")->getString(), "luoma/guanfu_lm.png");
    // The same dictionary object is passed on, not a copy, so the panel sees the building's own
    // file entry.
    EXPECT_EQ(info->objectForKey("dbDict"), hall->getdbDict());
}

TEST_F(WKCitySceneTest, TappedHallsPanelUpgradesItThroughItsButton)
{
    ASSERT_TRUE(layouts_.write("ui/zhucheng_jianzhu", support::readFile(support::Harness::fixtureRoot() +
                                                                        "city/buildpanel/zhucheng_jianzhu.json")));
    showCityWith("mainCity.xml");
    harness_.stepFrames(100);  // the start picture (3 s) has left and the scroll has ended
    ASSERT_TRUE(support::tapNode(harness_, building("1")));
    engine::Array* panels = main_->getPanelLayer()->getPanels();
    ASSERT_NE(panels, nullptr);
    auto* panel = dynamic_cast<WKBuildingPanel*>(panels->lastObject());
    ASSERT_NE(panel, nullptr);
    // The button is tapped at its place on screen, so the panel has to reach its final size first.
    harness_.stepFrames(8);  // past the zoom-in
    ASSERT_TRUE(support::tapNode(harness_, panel->getChildByName("shengji", -1)));
    // The closing ampersand pins the complete value, so an id such as 50010 would not match. The
    // count of 2 stands for the city request and the upgrade.
    EXPECT_TRUE(requested("/root/mainCity!upgradeLevel.action?player_BuildingId=5001&", 2));
}

TEST_F(WKCitySceneTest, TapOnTheGateOpensNoPanel)
{
    player_->setInnewarea(1);
    showCityWith("mainCity.xml");
    // The event is sent straight to the gate instead of tapping the screen, so the test does not
    // depend on the gate being scrolled into view.
    building("999")->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    engine::Array* panels = main_->getPanelLayer()->getPanels();
    // No list and an empty list both mean that no panel is open.
    EXPECT_TRUE(!panels || panels->count() == 0u);
    EXPECT_NE(dynamic_cast<WKOutCityScene*>(main_->getCurrentScene()), nullptr);
}

TEST_F(WKCitySceneTest, OuterCityButtonFollowsTheAreaOfEachReply)
{
    player_->setInnewarea(0);
    WKCityScene* scene = showCityWith("mainCity.xml");
    WKButton* button = scene->getGotoOutcityBtn();
    ASSERT_TRUE(button->isVisible());
    EXPECT_FALSE(building("999")->isVisible());

    // Changing the record alone does nothing on screen. The button and the gate swap when the next
    // reply arrives, and the third reply proves that they swap back as well.
    player_->setInnewarea(1);  // moved to the new world area
    answer("root/mainCity.action", "mainCity.xml");
    scene->reloadData();
    deliver(2);
    EXPECT_FALSE(button->isVisible());
    EXPECT_TRUE(building("999")->isVisible());

    player_->setInnewarea(0);
    answer("root/mainCity.action", "mainCity.xml");
    scene->reloadData();
    deliver(3);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(building("999")->isVisible());
}

TEST_F(WKCitySceneTest, ReplyWithoutBuildingsLeavesTheOuterCityButtonAsItWas)
{
    player_->setInnewarea(0);
    WKCityScene* scene = showCityWith("mainCity.xml");
    // In area 1 an applied reply would hide the button. That it stays visible shows that a reply
    // without buildings stops before the area is looked at.
    player_->setInnewarea(1);
    answer("root/mainCity.action", "mainCityWithoutBuildings.xml");
    scene->reloadData();
    deliver(2);
    EXPECT_TRUE(scene->getGotoOutcityBtn()->isVisible());
}

TEST_F(WKCitySceneTest, TapOnTheOuterCityButtonShowsTheMineMap)
{
    player_->setInnewarea(0);
    showCityWith("mainCity.xml");
    harness_.stepFrames(100);  // the start picture (3 s) has left and the scroll has ended
    // The sounds are counted before the tap and compared as a difference, so those played earlier
    // do not matter.
    const int sounds = support::buttonSounds();
    ASSERT_TRUE(support::tapNode(harness_, city()->getGotoOutcityBtn()));
    EXPECT_NE(dynamic_cast<WKMineScene*>(main_->getCurrentScene()), nullptr);
    EXPECT_EQ(support::buttonSounds(), sounds + 1);
    EXPECT_TRUE(requested("/root/area!getYKResource.action?", 2));
    engine::Array* panels = main_->getPanelLayer()->getPanels();
    EXPECT_TRUE(!panels || panels->count() == 0u);
}

TEST_F(WKCitySceneTest, TutorialWaitingOnTheOuterCityButtonSeesItsTap)
{
    player_->setInnewarea(0);
    showCityWith("mainCity.xml");
    harness_.stepFrames(100);
    WKButton* button = city()->getGotoOutcityBtn();
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    // The guide must be running and hold the button before the tap. Afterwards the button no
    // longer counts as the guide's node, and the mine map still opens, so the guide does not
    // swallow the tap.
    guide->setIsGuideRun(true);
    guide->attachGuideNode(button);
    ASSERT_TRUE(support::tapNode(harness_, button));
    EXPECT_FALSE(guide->isHitGuideNode(button)) << "the step that waited on the button has ended";
    EXPECT_NE(dynamic_cast<WKMineScene*>(main_->getCurrentScene()), nullptr);
}

TEST_F(WKCitySceneTest, RunningCampaignIsResumedOnTheTopLayer)
{
    player_->setCampaignstate(2);
    player_->setCampaignid(5);
    showCityWith("mainCityBare.xml");
    WKCampaignBattleView* campaign = nullptr;
    // The view is searched on the top layer and not in the city, because that is where a resumed
    // campaign is placed.
    for (engine::Node* child : main_->getTopLayer()->getChildren())
        if (auto* view = dynamic_cast<WKCampaignBattleView*>(child)) campaign = view;
    ASSERT_NE(campaign, nullptr);
    EXPECT_EQ(campaign->getCampaign(), 5);
}

TEST_F(WKCitySceneTest, CampaignWithoutAnIdIsNotResumed)
{
    // The same state as in the resumed case, so the id of 0 is what prevents the view.
    player_->setCampaignstate(2);
    player_->setCampaignid(0);
    showCityWith("mainCityBare.xml");
    for (engine::Node* child : main_->getTopLayer()->getChildren())
        EXPECT_EQ(dynamic_cast<WKCampaignBattleView*>(child), nullptr);
}

// How many nodes of type T lie on `layer`.
template <class T>
unsigned countOn(engine::Node* layer)
{
    // Looks at direct children and leaves deeper ones out. Subclasses of T are counted too, since
    // dynamic_cast accepts them. The layer must not be null.
    unsigned found = 0;
    for (engine::Node* child : layer->getChildren())
        if (dynamic_cast<T*>(child)) ++found;
    return found;
}

TEST_F(WKCitySceneTest, LaterReplyWithChestsReplacesTheResultLayer)
{
    player_->setBxnum(2);
    WKCityScene* scene = showCityWith("mainCityBare.xml");
    // Held weakly so that the test does not keep the first layer alive after the second reply
    // replaces it.
    engine::WeakRef<engine::Node> first = scene->getCampaignResult();
    answer("root/mainCity.action", "mainCityBare.xml");
    scene->reloadData();
    deliver(2);
    // A count of one proves that the earlier layer was taken away and not just covered by the new
    // one.
    ASSERT_EQ(countOn<WKCampaignBattleResult>(main_->getTopLayer()), 1u);
    auto* shown = dynamic_cast<WKCampaignBattleResult*>(scene->getCampaignResult());
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, first.get());
    EXPECT_EQ(shown->getParent(), main_->getTopLayer());
    EXPECT_EQ(shown->getDelegate(), nullptr);
    EXPECT_FLOAT_EQ(shown->getScale(), 1);  // the panel scale of a 960 x 640 window
}

TEST_F(WKCitySceneTest, LeavingTheCityTakesItsResultLayerAlong)
{
    player_->setBxnum(2);
    showCityWith("mainCityBare.xml");
    ASSERT_EQ(countOn<WKCampaignBattleResult>(main_->getTopLayer()), 1u);
    // The result layer is a child of the top layer, so removing the city does not remove it by
    // itself. The scene has to take it down when it leaves, or it would stay above whatever comes
    // next.
    main_->getCurrentScene()->removeFromParent();
    EXPECT_EQ(countOn<WKCampaignBattleResult>(main_->getTopLayer()), 0u);
}

TEST_F(WKCitySceneTest, LaterReplyReplacesTheCampaignView)
{
    player_->setCampaignstate(2);
    player_->setCampaignid(5);
    // Each view asks "ready"; one that hears of a failure gives up, so both are told to wait.
    for (int view = 0; view < 2; ++view) {
        // Two replies bring up two views, and each sends its own request, hence two queued
        // answers. With one answer the second view could vanish, and the count would say nothing
        // about replacement.
        answerWith("campaign!ready", "<results><state>1</state><cd>12000</cd></results>");
    }
    WKCityScene* scene = showCityWith("mainCityBare.xml");
    answer("root/mainCity.action", "mainCityBare.xml");
    scene->reloadData();
    deliver(2);
    EXPECT_EQ(countOn<WKCampaignBattleView>(main_->getTopLayer()), 1u);
}

TEST_F(WKCitySceneTest, LaterReplyReplacesTheNoticeOfTheKing)
{
    ASSERT_TRUE(layouts_.write("ui/liguozhao",
                               support::readFile(support::Harness::fixtureRoot() + "city/city/liguozhao.json")));
    player_->setPlayerlevel(25);
    WKCityScene* scene = showCityWith("mainCityNotice.xml");
    answer("root/mainCity.action", "mainCityNotice.xml");
    scene->reloadData();
    deliver(2);
    harness_.stepFrame();
    // The notice is checked in two places, as a child of the panel layer and as an entry in its
    // panel list. A replacement that cleaned up just one of them would fail here.
    EXPECT_EQ(countOn<WKInfoPanel>(main_->getPanelLayer()), 1u);
    engine::Array* panels = main_->getPanelLayer()->getPanels();
    unsigned notices = 0;
    for (unsigned i = 0; panels && i < panels->count(); ++i)
        if (dynamic_cast<WKInfoPanel*>(panels->objectAtIndex(i))) ++notices;
    EXPECT_EQ(notices, 1u);
}

TEST_F(WKCitySceneTest, EnlistedTeamsJoinTheirBattlesInOrder)
{
    player_->setLegionteam(1);
    player_->setAreateam(1);
    player_->setBowlderresteam(1);
    showCityWith("mainCityBare.xml");
    // Four requests are the city's at index 0 and one for each of the three teams. The fixed
    // indices test the order, which the joins must keep: resource war, area war, then the Bowlder
    // war.
    const std::vector<std::string> sent = urls(4);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_NE(sent[1].find("/root/resWar.action?"), std::string::npos) << sent[1];
    EXPECT_NE(sent[2].find("/root/areaWar.action?"), std::string::npos) << sent[2];
    EXPECT_NE(sent[3].find("/root/resWar!applyBowlderResWar.action?"), std::string::npos) << sent[3];
}

TEST_F(WKCitySceneTest, NoTeamJoinsNothing)
{
    showCityWith("mainCityBare.xml");
    // The text "War" occurs in all three join requests, so a single search rules them all out.
    EXPECT_FALSE(requested("War", 0));
}

// --- Scrolling to buildings ---

struct ScrollCase {
    const char* name;
    // Kept as text because the building dictionary uses text keys. The test turns it into a number
    // for getBuildingByID.
    const char* id;
    engine::Point offset;
};

// Offsets worked out with the zoom 5/6, the window 960 x 640 and the design 1470 x 768.
const ScrollCase kScrollCases[] = {
    {"NearTheLeftAndBottomEdges", "13", {0, 0}},         // (100, 100)
    {"NearTheRightAndTopEdges", "26", {-265, 0}},        // (1400, 700): 640 - 640 = 0 upwards too
    {"InTheMiddleIsCentred", "1", {-132.5f, 0}},         // (735, 384): 612.5 - 480
    {"JustRightOfTheLeftEdge", "23", {-20, 0}},          // (600, 200): 500 - 480
};

// The target is x * 5/6 - 480, limited to the range 0 to 265 and then negated. For x 100 this
// gives a negative number and so 0, for x 1400 it gives 686.7 and so 265, and for x 600 it gives
// 20. Upwards the city is exactly as high as the window, so y stays 0.
class WKCitySceneScrollTest : public WKCitySceneTest, public testing::WithParamInterface<ScrollCase> {};

TEST_P(WKCitySceneScrollTest, BuildingByIdScrollsAsNearTheMiddleAsTheEdgesAllow)
{
    main_->showCity();
    // The start of -100 differs from all four targets, so a lookup that did not scroll fails in
    // each case.
    city()->getScaledContentView()->setContentOffset(engine::Point(-100, 0));
    WKBuilding* found = city()->getBuildingByID(std::atoi(GetParam().id));
    EXPECT_EQ(found, building(GetParam().id));
    // The lookup starts a scroll that takes some frames, so the offset is read after ten of them.
    harness_.stepFrames(10);
    EXPECT_NEAR(offset().x, GetParam().offset.x, 0.01f);
    EXPECT_NEAR(offset().y, GetParam().offset.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Buildings, WKCitySceneScrollTest, testing::ValuesIn(kScrollCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKCitySceneTest, UnknownBuildingIdGivesNothingAndDoesNotScroll)
{
    main_->showCity();
    // No building has the number 42. The offset remains at the -132.5 set by the centring, even
    // after the frames in which a scroll would have run.
    EXPECT_EQ(city()->getBuildingByID(42), nullptr);
    harness_.stepFrames(10);
    EXPECT_FLOAT_EQ(offset().x, -132.5f);
}

TEST_F(WKCitySceneTest, EveryReplyScrollsToTheMainHall)
{
    main_->showCity();
    // The centring already puts the city at -132.5, which is also the target for the main hall.
    // Moving away first is what makes the scroll visible.
    city()->getScaledContentView()->setContentOffset(engine::Point(0, 0));
    answer("root/mainCity.action", "mainCity.xml");
    city()->reloadData();
    deliver(2);
    harness_.stepFrames(10);
    EXPECT_NEAR(offset().x, -132.5f, 0.01f);
}

TEST_F(WKCitySceneTest, GateButtonIndexZeroScrollsToTheRightEnd)
{
    main_->showCity();
    EXPECT_EQ(city()->getButtonByIndex(0), nullptr);  // nothing fills the jade-quarry gate
    // The right end is 960 - 1225 = -265. No frame is stepped before the check, so the jump
    // happens at once and not as a moving scroll.
    EXPECT_FLOAT_EQ(offset().x, -265);
    EXPECT_FLOAT_EQ(offset().y, 0);
    // Moved to an offset that is neither end, so a scroll caused by index 1 would show.
    city()->getScaledContentView()->setContentOffset(engine::Point(-50, 0));
    EXPECT_EQ(city()->getButtonByIndex(1), nullptr);
    EXPECT_FLOAT_EQ(offset().x, -50);
}

// --- Leaving ---

TEST_F(WKCitySceneTest, LeavingLetsGoOfOneReferenceToEachSkinSheet)
{
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    const char* sheet = "ui/ccbResources/zhucheng/luoma/luomaPak1.plist";
    resources->retainSpriteFramesWithFile(sheet);
    // Retained twice so that an entry is left to read after the city goes: 2 - 1 = 1. With a
    // single reference, one release could not be told from several.
    resources->retainSpriteFramesWithFile(sheet);
    main_->showCity();
    main_->getCurrentScene()->removeFromParent();
    harness_.stepFrame();
    auto* count = dynamic_cast<engine::Integer*>(resources->getSpriteFramesReference()->objectForKey(sheet));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getValue(), 1);
}

// --- Rush-level activity ---

TEST_F(WKCitySceneTest, GameYear184ChecksTheRushLevelActivityWithASignedRequest)
{
    player_->setYear(184);
    player_->setPlayerlevel(30);
    // The space and the ampersand have to be percent-encoded in the URL, as %20 and %26, while the
    // signature is taken over the plain id. Signing the encoded form would give a different value.
    WKThirdPartyUtilityManager::sharedInstance()->setPlayerLoginID(engine::String::create("u 42&x"));
    WKThirdPartyUtilityManager::sharedInstance()->setServerID(7);
    showCityWith("mainCityBare.xml");
    std::string check;
    for (const std::string& url : urls(2))
        if (url.find("activity_0704_jw.php?") != std::string::npos) check = url;
    // The signature is the MD5 of "check", "u 42&x", "jw", "7", "30" and the signing salt.
    EXPECT_NE(check.find("activity_0704_jw.php?type=check&userid=u%2042%26x&mixflag=jw&gsid=7&curlv=30"
                         "&sign=1dfed8eb4f207bdd67af7b02ae3ae12b"),
              std::string::npos)
        << check;
}

TEST_F(WKCitySceneTest, RushLevelCheckNeverLogsTheSigningSalt)
{
    player_->setYear(184);
    showCityWith("mainCityBare.xml");
    // The check must really have been sent. Otherwise the log would hold nothing about it, and the
    // loop below would pass without testing anything.
    ASSERT_TRUE(requested("activity_0704_jw.php?", 2));
    for (const std::string& line : harness_.logLines()) EXPECT_EQ(line.find(kActivitySignSalt), std::string::npos) << line;
}

struct SiteCase {
    const char* name;
    const char* site;
    const char* sentTo;  // the start of the check's URL, "" for no check
};

// The scheme is compared without regard to case but sent as written. Other schemes, a missing
// host, a user part, a query and a plain name are turned down, since the script name and its
// parameters are appended straight to the address.
const SiteCase kSiteCases[] = {
    {"HttpsSite", "https://act.example.com/jw/", "https://act.example.com/jw/activity_0704_jw.php?type=check&"},
    {"UpperCaseScheme", "HTTP://act.example.com/", "HTTP://act.example.com/activity_0704_jw.php?type=check&"},
    {"OtherScheme", "ftp://act.example.com/", ""},
    {"NoHost", "http:///jw/", ""},
    {"UserPart", "http://me@act.example.com/", ""},
    {"QueryOfItsOwn", "http://act.example.com/?a=", ""},
    {"NotAnAddress", "act.example.com/", ""},
};

class WKCitySceneSiteTest : public WKCitySceneTest, public testing::WithParamInterface<SiteCase> {};

TEST_P(WKCitySceneSiteTest, RushLevelCheckGoesOnlyToAWebAddress)
{
    // The address comes from the stored user settings, so it is set before the reply starts the
    // check.
    engine::UserDefault::sharedUserDefault()->setStringForKey("activity_site_url", GetParam().site);
    player_->setYear(184);
    showCityWith("mainCityBare.xml");
    const std::string expected = GetParam().sentTo;
    std::string check;
    for (const std::string& url : urls(expected.empty() ? 0 : 2))
        if (url.find("activity_0704_jw.php") != std::string::npos) check = url;
    if (expected.empty()) {
        EXPECT_EQ(check, "");
        EXPECT_TRUE(harness_.logged("city: activity site is not a web address"));
    } else {
        // Just the beginning is compared, because the parameters after it depend on the player and
        // on the signature.
        EXPECT_EQ(check.substr(0, expected.size()), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Sites, WKCitySceneSiteTest, testing::ValuesIn(kSiteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKCitySceneTest, RushLevelLoginIdCannotAddParameters)
{
    player_->setYear(184);
    // Unencoded, this id would bring in a second sign parameter and start a fragment. Encoded, the
    // three marks become %26, %3D and %23, and the id remains one value.
    WKThirdPartyUtilityManager::sharedInstance()->setPlayerLoginID(engine::String::create("7&sign=0#x"));
    showCityWith("mainCityBare.xml");
    std::string check;
    for (const std::string& url : urls(2))
        if (url.find("activity_0704_jw.php?") != std::string::npos) check = url;
    EXPECT_NE(check.find("&userid=7%26sign%3D0%23x&mixflag=jw&"), std::string::npos) << check;
    // Everything after a # is a fragment and is not sent to the server, so a raw one would cut off
    // the parameters that follow the id.
    EXPECT_EQ(check.find("#"), std::string::npos) << check;
}

TEST_F(WKCitySceneTest, OtherGameYearsSendNoRushLevelCheck)
{
    player_->setYear(183);
    showCityWith("mainCityBare.xml");
    EXPECT_FALSE(requested("activity_0704_jw.php", 0));
}

// A tag and a text as handed to the request callback, with the state expected afterwards: the
// activity switch and the entry kept in the player's temporary info.
struct RushCase {
    const char* name;
    const char* tag;
    const char* text;
    bool switchedOn;
    const char* stored;  // compact JSON of "rush_level_activity", "" for none
};

// Result "1" stores the three gold values and switches off when all of them are "2". Result "2"
// switches off and stores nothing. Values must be JSON strings: the number 2 for gold100 is stored
// as "", as is a missing gold1000, so that case stays on. A result given as a number counts as
// none.
const RushCase kRushCases[] = {
    {"AllRewardsTakenSwitchesOff", "check_level_activity",
     R"({"result":"1","gold100":"2","gold500":"2","gold1000":"2"})", false,
     R"({"gold100":"2","gold500":"2","gold1000":"2"})"},
    {"ARewardLeftKeepsItOn", "check_level_activity", R"({"result":"1","gold100":"2","gold500":"1","gold1000":"2"})",
     true, R"({"gold100":"2","gold500":"1","gold1000":"2"})"},
    {"GoldOfAnotherTypeReadsEmpty", "check_level_activity", R"({"result":"1","gold100":2,"gold500":"2"})", true,
     R"({"gold100":"","gold500":"2","gold1000":""})"},
    {"ResultTwoSwitchesOff", "check_level_activity", R"({"result":"2"})", false, ""},
    {"OtherResultDoesNothing", "check_level_activity", R"({"result":"3"})", true, ""},
    {"ResultAsNumberCountsAsAbsent", "check_level_activity", R"({"result":2})", true, ""},
    {"NoResult", "check_level_activity", R"({"gold100":"2"})", true, ""},
    {"NotJson", "check_level_activity", "<html>", true, ""},
    {"EmptyText", "check_level_activity", "", true, ""},
    {"OtherTag", "pre check award", R"({"result":"2"})", true, ""},
};

class WKCitySceneRushTest : public WKCitySceneTest, public testing::WithParamInterface<RushCase> {};

TEST_P(WKCitySceneRushTest, AnswerDecidesTheActivitySwitch)
{
    main_->showCity();
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    // The callback is called directly, without a request, so tags and texts can be tried freely.
    // The activity starts switched on, which is why the cases that do nothing expect true.
    city()->requestDidFinishWithString(GetParam().tag, GetParam().text, nullptr);
    EXPECT_EQ(store->getchongji(), GetParam().switchedOn);
    // There may be no temporary info at all, or no entry in it. Both end up as an empty text,
    // which matches the cases that expect nothing stored.
    engine::Object* stored = store->getTempInfo() ? store->getTempInfo()->objectForKey("rush_level_activity") : nullptr;
    EXPECT_EQ(stored ? support::compactJson(stored) : std::string(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Answers, WKCitySceneRushTest, testing::ValuesIn(kRushCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKCitySceneTest, NullTagIsIgnored)
{
    main_->showCity();
    // The text would switch the activity off under the right tag, so the switch staying on shows
    // that the null tag ended the handling and was not compared as text.
    city()->requestDidFinishWithString(nullptr, R"({"result":"2"})", nullptr);
    EXPECT_TRUE(WKPlayerDataManager::sharedInstance()->getchongji());
}

}  // namespace
