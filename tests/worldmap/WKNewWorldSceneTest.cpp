// The new world map on a running main scene: its grid from the fixture areas, the area list
// reply (badge, cooldown strip, names, skipped entries), selection, the token modes and the
// replies that open its panels.
#include "worldmap/WKNewWorldScene.h"

#include "core/sysInfo.h"
#include "widgets/WKCDTimerLabel.h"
#include "framework/WKLabel.h"
#include "worldmap/WKFloatCloudsView.h"
#include "worldmap/WKNewWorldArea.h"
#include "worldmap/WKNewWorldCity.h"
#include "worldmap/WKNewWorldCityInfoView.h"
#include "worldmap/WKNewWorldCityPanel.h"
#include "worldmap/WKNewWorldNationTaskPanel.h"
#include "worldmap/WKNewWorldTokenPanelA.h"
#include "worldmap/WKNewWorldTreasurePanel.h"
#include "worldmap/WKWorldLeagueView.h"
#include "worldmap/WKWorldScene.h"
#include "worldmap/worldMapTestSupport.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Runs the map inside the main scene with prepared replies. The player stands in area 1 and
// belongs to nation 1, and the expected marks in the tests depend on both.
class WKNewWorldSceneTest : public worldtest::WorldMapTest {
protected:
    WKNewWorldSceneTest()
    {
        record()->setAreaid(1);
        record()->setNation(1);
        // Loaded before the first area list arrives, because the entries of that list take their
        // names from it.
        WKPlayerDataManager::sharedInstance()->initlocalNameInfo();
    }

    // The new world shown, its area list answered with `reply` and the chest with its state.
    WKNewWorldScene* show(const char* reply = "getNewArea.xml")
    {
        // Both answers come before showNewWorld, since showing the map sends the two requests.
        answer("getNewArea", reply);
        answer("getNewAreaTreasureInfo", "treasureInfo.xml");
        main_->showNewWorld();
        auto* world = dynamic_cast<WKNewWorldScene*>(main_->getCurrentScene());
        // Both replies are in when this returns, so the next request a test causes is number 3. A
        // failed cast is returned as null for the test's own ASSERT to report.
        if (world) deliver(2);
        return world;
    }

    // The dictionary is keyed by the area id written as a decimal string, so area 6 is found under
    // "6". An unknown id gives null.
    static WKNewWorldCity* city(WKNewWorldScene* world, int id)
    {
        return dynamic_cast<WKNewWorldCity*>(world->getCityDict()->objectForKey(std::to_string(id)));
    }
    // The picture of the same area, under the same key as its city node.
    static WKNewWorldArea* area(WKNewWorldScene* world, int id)
    {
        return dynamic_cast<WKNewWorldArea*>(world->getAreaDict()->objectForKey(std::to_string(id)));
    }

    // A real tap on the middle of the node, wherever it stands on the screen. The start-up's
    // login screens leave the top layer first, as a login would take them away.
    void tap(engine::Node* node)
    {
        main_->getTopLayer()->removeAllChildren();
        const engine::Size size = node->getContentSize();
        // Converted to screen coordinates so that the tap still hits when the node sits in the
        // zoomed or scrolled map.
        const engine::Point centre = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        // The touch goes through hit testing, so something lying over the node could take it.
        // Tests that send a control event to a button directly skip that part.
        harness_.touchBegan(1, centre.x, centre.y);
        harness_.touchEnded(1, centre.x, centre.y);
        harness_.stepFrame();
    }

    // Changes one entry and saves the whole list again, which keeps the other settings as they
    // were. The map does not follow by itself: call this before show() or before a reload.
    static void switchSetting(const char* id, const char* state)
    {
        engine::Array* settings = initSysInfoForLocal(1);
        for (engine::Object* object : *settings) {
            auto* setting = dynamic_cast<engine::Dictionary*>(object);
            if (text(setting, "id") == id) setting->setObject(engine::String::create(state), "state");
        }
        saveSysInfoToLocal(settings);
    }
};

struct GridCase {
    // Counts from 0 while area ids count from 1, so area 34 is index 33.
    int index;
    engine::Point position;
};

// Worked out by hand: four in the top row, then rows of six from x 225.
const GridCase kGridCases[] = {{0, {321, 475}}, {3, {609, 475}}, {4, {225, 410}}, {9, {705, 410}},
                               {10, {225, 345}}, {33, {705, 150}}, {34, {225, 150}}, {39, {705, 85}}};

// The position is a pure function of the index and needs no scene. Columns are 96 apart: the top
// row starts one column in, at 225 + 96 = 321, and index 9, the sixth of the next row, stands at
// 225 + 5 × 96 = 705. The first two rows are 65 apart, 475 and 410.
TEST(WKNewWorldSceneGridTest, TheGridHolds34AreasWithTheFirstFourOnTop)
{
    for (const GridCase& row : kGridCases) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(WKNewWorldScene::cityGridPosition(row.index), row.position);
    }
}

TEST_F(WKNewWorldSceneTest, EveryLayoutRowGetsAnAreaPictureAndACityNodeOnTheGrid)
{
    WKNewWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->getCityDict()->count(), 34u);
    EXPECT_EQ(world->getAreaDict()->count(), 34u);
    // Areas 1 and 34 are indexes 0 and 33 of the grid, the two ends of the layout.
    EXPECT_EQ(city(world, 1)->getPosition(), engine::Point(321, 475));
    EXPECT_EQ(city(world, 34)->getPosition(), engine::Point(705, 150));
    EXPECT_EQ(area(world, 1)->getPosition(), engine::Point(321, 475)) << "under its city node";
    // The map starts at the scale where it fits, the same one the modes return to.
    EXPECT_EQ(world->getFullScale(), world->getScaledContentView()->getZoomScale());
    // The map's own chest request ends in 1. The chest button asks the same action without it, and
    // that reply is the one that opens the panel.
    EXPECT_THAT(commands(2), ElementsAre("world!getNewArea.action?#getNewArea",
                                         "world!getNewAreaTreasureInfo.action?#getNewAreaTreasureInfo1"));
}

TEST_F(WKNewWorldSceneTest, TheReplyShowsTheBonusTheCooldownAndTheCityCount)
{
    WKNewWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(world->getWeakerBg()->isVisible());
    EXPECT_EQ(world->getWeakerBonusLabel()->getString(), "弱国攻防加成15%");
    EXPECT_TRUE(world->getTranferCDBg()->isVisible());
    bool counted = false;
    // The count's label is looked up by its text among the children. The |= keeps a match found
    // earlier when later labels differ.
    for (engine::Node* child : world->getShangdi()->getChildren()) {
        if (auto* label = dynamic_cast<WKLabel*>(child)) counted |= label->getString() == "城市数: 12";
    }
    EXPECT_TRUE(counted);
}

TEST_F(WKNewWorldSceneTest, ACalmReplyHidesTheBadgeAndTheStrip)
{
    WKNewWorldScene* world = show("getNewAreaCalm.xml");
    ASSERT_NE(world, nullptr);
    EXPECT_FALSE(world->getWeakerBg()->isVisible());
    EXPECT_FALSE(world->getTranferCDBg()->isVisible());
    // A reply with neither bonus nor cooldown still has its area entries read.
    EXPECT_EQ(text(city(world, 2)->getInfoDict(), "areaname"), "成都");
}

TEST_F(WKNewWorldSceneTest, EntriesTakeTheirLocalNamesAndTheNodesTheirEntries)
{
    WKNewWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(text(city(world, 6)->getInfoDict(), "areaname"), "成都");
    EXPECT_EQ(text(city(world, 7)->getInfoDict(), "areaname"), "area7");
    // Compared by pointer: the picture and the node share one entry, so a change made through one
    // is seen through the other.
    EXPECT_EQ(area(world, 2)->getInfoDict(), city(world, 2)->getInfoDict());
    EXPECT_TRUE(city(world, 1)->getNamePic()->isVisible());
}

TEST_F(WKNewWorldSceneTest, WithCityNamesSwitchedOffNoNamePictureShows)
{
    // Saved before the map is shown, so the first reply is already handled with the names off.
    switchSetting("3", "0");
    // Ties the literal "3" to the constant the game reads. With another id the test would be
    // switching some other setting.
    ASSERT_FALSE(getSysInfoFromLocalWithId(kSysInfoNewWorldCityNames));
    WKNewWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    // Area 1 shows its name picture when the setting is on, so its absence here is the setting's
    // doing.
    for (int id : {1, 2, 34}) EXPECT_FALSE(city(world, id)->getNamePic()->isVisible()) << id;
}

TEST_F(WKNewWorldSceneTest, SelectingAnAreaBlinksItFillsThePanelAndClearsEveryMode)
{
    WKNewWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    // A mode is set first so that there is something to clear, and area 6 of the player's nation
    // proves that it took hold.
    world->useNationTokenAction(1);
    ASSERT_EQ(city(world, 6)->getActionTag(), 8);
    world->selectCity(2);
    EXPECT_EQ(world->getCurrentSelectedArea(), area(world, 2));
    // The one running action is the blinking.
    EXPECT_EQ(area(world, 2)->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(world->getWorldCityPanel()->isVisible());
    EXPECT_EQ(world->getWorldCityPanel()->getInfo(), city(world, 2)->getInfoDict());
    EXPECT_TRUE(world->getWorldLeagueView()->isVisible());
    ASSERT_NE(world->getBigname(), nullptr);
    // The big name picture hangs in the panel under a fixed tag, by which it can be found again.
    EXPECT_EQ(world->getWorldCityPanel()->getChildByTag(WKNewWorldScene::kBignameTag), world->getBigname());
    for (int id : {1, 2, 6}) EXPECT_EQ(city(world, id)->getActionTag(), 0) << id;
    world->selectCity(5);
    EXPECT_EQ(area(world, 2)->getNumberOfRunningActions(), 0u);
    // Blinking changes the opacity, so stopping it has to restore the full 255, or the area could
    // stay half faded.
    EXPECT_EQ(area(world, 2)->getOpacity(), 255);
    // No name picture for area 5: the one of area 2 stays.
    EXPECT_NE(world->getWorldCityPanel()->getChildByTag(WKNewWorldScene::kBignameTag), nullptr);
}

// The areas with a target get tag 7 and the rest stay at 0. The stored count, 3, matches the
// marked areas 2, 5 and 6.
TEST_F(WKNewWorldSceneTest, APersonalTokenMarksAreasWithOtherPlayersAndSaysSo)
{
    WKNewWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    world->useTokenAction(5, 503);
    EXPECT_EQ(record()->tokenTargetCount, 3);
    for (int id : {2, 5, 6}) EXPECT_EQ(city(world, id)->getActionTag(), 7) << id;
    for (int id : {1, 3, 4}) EXPECT_EQ(city(world, id)->getActionTag(), 0) << id;
    // The second argument is the token's id. It is kept on the marked node, where a later tap can
    // find it.
    EXPECT_EQ(city(world, 2)->getTokenId(), 503);
    EXPECT_THAT(alertTexts(), ElementsAre("可选择底色为红色的城市进入，对其中的敌国玩家使用。"));
}

// Without targets the player gets a different message and the map stays at its fitting scale.
TEST_F(WKNewWorldSceneTest, APersonalTokenWithoutTargetsSaysThereAreNone)
{
    WKNewWorldScene* world = show("getNewAreaCalm.xml");
    ASSERT_NE(world, nullptr);
    world->useTokenAction(2, 9);
    EXPECT_EQ(record()->tokenTargetCount, 0);
    EXPECT_THAT(alertTexts(), ElementsAre("您所在的城市周围没有可使用个人令的玩家。"));
    EXPECT_EQ(world->getScaledContentView()->getZoomScale(), world->getFullScale());
}

TEST_F(WKNewWorldSceneTest, ANationTokenMarksEveryAreaOfThePlayersNation)
{
    WKNewWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    world->useNationTokenAction(2);
    // Goes by the nation in each node's own entry instead of a list of ids, so unmarked nodes are
    // checked as strictly as marked ones. The arrow must show exactly where the tag is 8.
    for (const auto& item : *world->getCityDict()) {
        auto* node = static_cast<WKNewWorldCity*>(item.getObject());
        EXPECT_EQ(node->getActionTag(), text(node->getInfoDict(), "nation") == "1" ? 8 : 0);
        EXPECT_EQ(node->getArrowImage()->isVisible(), node->getActionTag() == 8);
    }
}

TEST_F(WKNewWorldSceneTest, TheChestReplyCarriesTheOfficerTitleIntoItsPanel)
{
    WKNewWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    answer("getNewAreaTreasureInfo", "treasureInfo.xml");
    world->baoxiangBtnFc(nullptr);
    deliver(3);
    auto* chest = openPanel<WKNewWorldTreasurePanel>();
    ASSERT_NE(chest, nullptr);
    // The title is worked out before the panel opens, so it is there without a second request from
    // the panel.
    EXPECT_EQ(text(chest->getInfo(), "nationofficeridstr"), "候");
    EXPECT_EQ(commands(3).back(), "world!getNewAreaTreasureInfo.action?#getNewAreaTreasureInfo");
}

// The lists of the reply are spread over numbered keys, such as todayatt0 or todaydef1, and a
// result adds a picture under the same number.
TEST_F(WKNewWorldSceneTest, TheTaskReplyGetsItsNumberedRowsAndResultPictures)
{
    WKNewWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    answer("getNationTaskInfo", "nationTaskInfo.xml");
    answer("getNewAreaNationToken", "nationToken.xml");
    world->gongjianzhanBtnFc(nullptr);
    deliver(3);
    auto* tasks = openPanel<WKNewWorldNationTaskPanel>();
    ASSERT_NE(tasks, nullptr);
    engine::Dictionary* data = tasks->getInfo();
    EXPECT_EQ(text(dynamic_cast<engine::Dictionary*>(data->objectForKey("todayatt0")), "areaid"), "2");
    EXPECT_EQ(text(data, "attpic0"), "newworld_pic_success.png");
    EXPECT_EQ(text(data, "defpic0"), "newworld_pic_fail.png");
    EXPECT_NE(data->objectForKey("todaydef1"), nullptr);
    // The second defence row exists but has no result picture. "(unset)" is what text() gives for
    // a missing key.
    EXPECT_EQ(text(data, "defpic1"), "(unset)");
    // The tokens come with a request of their own, after the panel has opened, and are put into
    // the dictionary the panel already holds.
    deliver(4);
    EXPECT_NE(data->objectForKey("nationtoken1"), nullptr);
}

TEST_F(WKNewWorldSceneTest, TheTokenReplyOpensThePersonalTokenPanel)
{
    WKNewWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    answer("getNewAreaToken", "tokenList.xml");
    world->gerenlingBtnFc(nullptr);
    deliver(3);
    EXPECT_NE(openPanel<WKNewWorldTokenPanelA>(), nullptr);
}

// A selection and a token mode are both in force, so one press on the background has the mark, the
// panel and the blinking to undo.
TEST_F(WKNewWorldSceneTest, TheMapBackgroundClearsEveryModeAndStopsTheBlinking)
{
    WKNewWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    world->selectCity(3);
    world->useTokenAction(5, 1);
    world->getBgButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(city(world, 2)->getActionTag(), 0);
    EXPECT_FALSE(world->getWorldCityPanel()->isVisible());
    EXPECT_EQ(area(world, 3)->getNumberOfRunningActions(), 0u);
}

TEST_F(WKNewWorldSceneTest, TheCarriageEndsWithAReloadAndNoModeLeft)
{
    WKNewWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    world->useNationTokenAction(1);
    // For the reload at the end of the ride, which is request 3.
    answer("getNewArea", "getNewArea.xml");
    main_->updateNewWorld(true);
    EXPECT_TRUE(world->getTranferAnimateImg()->isVisible());
    // 25 frames of 0.1 s make 2.5 s, long enough for the carriage to finish. The picture must be
    // hidden by then and the reload sent.
    harness_.stepFrames(25, 0.1f);
    EXPECT_FALSE(world->getTranferAnimateImg()->isVisible());
    EXPECT_EQ(commands(3).back(), "world!getNewArea.action?#getNewArea");
    EXPECT_EQ(city(world, 6)->getActionTag(), 0);
}

TEST_F(WKNewWorldSceneTest, TheOldWorldButtonShowsTheOldWorld)
{
    WKNewWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    world->getQujiushijieButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_NE(dynamic_cast<WKWorldScene*>(main_->getCurrentScene()), nullptr);
}

TEST_F(WKNewWorldSceneTest, AnErrorReplyIsShownAndChangesNothing)
{
    WKNewWorldScene* world = show("refused.xml");
    ASSERT_NE(world, nullptr);
    EXPECT_THAT(alertTexts(), ElementsAre("操作失败"));
    // The nodes come from the layout and not from the reply, so they exist after a refusal. Their
    // entry is an empty dictionary, not null.
    EXPECT_EQ(city(world, 1)->getInfoDict()->count(), 0u);
}

TEST_F(WKNewWorldSceneTest, WithoutAReadableAreaFileTheMapHasNoNodes)
{
    std::vector<std::string> paths = engine::FileUtils::sharedFileUtils()->getSearchPaths();
    // Placed in front because the first folder that has the file wins, which makes the unreadable
    // area file hide the good one.
    paths.insert(paths.begin(), "worldmap/broken");
    engine::FileUtils::sharedFileUtils()->setSearchPaths(paths);
    WKNewWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->getCityDict()->count(), 0u);
    // With no nodes an id finds nothing, and selecting it must leave the selection empty instead
    // of failing.
    world->selectCity(1);
    EXPECT_EQ(world->getCurrentSelectedArea(), nullptr);
}

// --- What stands on the screen around and over the map ---

struct ModeButtonCase {
    const char* name;
    // A pointer to the getter, so one test body can serve both buttons. It is called on the scene
    // as (world->*button)().
    WKButton* (WKNewWorldScene::*button)() const;
    engine::Point position;  // in the 960 x 640 window, where sx and sy are 1
    // The action tag the button puts on the areas its mode takes.
    int mode;
    int markedArea;    // an area the mode takes
    int unmarkedArea;  // one it does not take (-1: it takes all)
    const char* question;
};

// Migrating takes area 3 but not area 2, while scouting has no refused area to name. The 5 in the
// scout's question is its price in gold and has nothing to do with mode 5.
const ModeButtonCase kModeButtonCases[] = {
    {"Migrate", &WKNewWorldScene::getQianyiButton, {190, 50}, 2, 3, 2, "您确定要迁移到该地区吗？"},
    {"Scout", &WKNewWorldScene::getQingbaoButton, {274, 50}, 5, 2, -1, "您确定要花费5金币获取该地区的情报吗？"},
};

class WKNewWorldSceneModeButtonTest : public WKNewWorldSceneTest, public testing::WithParamInterface<ModeButtonCase> {};

TEST_P(WKNewWorldSceneModeButtonTest, AModeButtonAtTheFootOfTheMapMarksItsAreasAndZoomsOutToTheFit)
{
    WKNewWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    WKButton* button = (world->*GetParam().button)();
    ASSERT_NE(button, nullptr);
    // The button belongs to the scene and not to the scrolling content, so zooming the map does
    // not move it.
    EXPECT_EQ(button->getParent(), world);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->getPosition(), GetParam().position);
    // Zoomed in first, since at the fitting scale a zoom-out could not be seen.
    world->getScaledContentView()->setZoomScale(world->getFullScale() * 1.5f);
    tap(button);
    EXPECT_EQ(world->getScaledContentView()->getZoomScale(), world->getFullScale());
    EXPECT_EQ(city(world, GetParam().markedArea)->getActionTag(), GetParam().mode);
    if (GetParam().unmarkedArea > 0) {
        EXPECT_EQ(city(world, GetParam().unmarkedArea)->getActionTag(), 0);
    }
    harness_.stepFrames(10);
    tap(city(world, GetParam().markedArea));
    // In a mode, tapping a marked area asks for confirmation. The list holds this one question, so
    // the button itself raised no alert.
    EXPECT_THAT(alertTexts(), ElementsAre(GetParam().question));
}

INSTANTIATE_TEST_SUITE_P(Buttons, WKNewWorldSceneModeButtonTest, testing::ValuesIn(kModeButtonCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKNewWorldSceneTest, TheStripBesideTheMapShowsTheSelectedAreaUntilTheMapIsTapped)
{
    WKNewWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    WKNewWorldCityInfoView* strip = world->getWorldCityView();
    ASSERT_NE(strip, nullptr);
    // Beside the map and not inside its scrolling content, so it stays in place when the map
    // moves.
    EXPECT_EQ(strip->getParent(), world);
    EXPECT_FALSE(strip->isVisible());
    tap(city(world, 3));
    EXPECT_TRUE(strip->isVisible());
    // The strip holds the node's own entry, not a copy, and builds its labels from it.
    EXPECT_EQ(strip->getCityDict(), city(world, 3)->getInfoDict());
    EXPECT_EQ(strip->getLeixingLabel()->getString(), "类型:贸易区");
    EXPECT_EQ(strip->getFanrongLabel()->getString(), "繁荣:1003");
    world->getBgButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_FALSE(strip->isVisible());
}

TEST_F(WKNewWorldSceneTest, TheRoutePictureLiesOnTheMapWhileTheRouteSettingIsOn)
{
    WKNewWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    engine::Sprite* routes = world->getWorldRoadMap();
    // Part of the map's content, so the routes scroll and zoom with the areas they join.
    EXPECT_EQ(routes->getParent(), world->getScaledContentView()->getContainer());
    EXPECT_EQ(routes->getPosition(), engine::Point(400, 320));
    EXPECT_TRUE(routes->isVisible()) << "every setting is on while none is saved";
    switchSetting("4", "0");
    answer("getNewArea", "getNewArea.xml");
    // The saved setting takes effect when the next area list is handled, hence the reload and its
    // delivery, request 3.
    world->reloadData();
    deliver(3);
    EXPECT_FALSE(routes->isVisible());
}

TEST_F(WKNewWorldSceneTest, CloudsDriftOverTheNodesAndLetTheirTapsThrough)
{
    WKNewWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    WKFloatCloudsView* clouds = world->getCloudsView();
    ASSERT_NE(clouds, nullptr);
    EXPECT_EQ(clouds->getParent(), world->getScaledContentView()->getContainer());
    // The clouds lie above the nodes and cover the whole map, so they would be asked about a touch
    // first. The tap below reaches area 6 because they decline it.
    EXPECT_GT(clouds->getZOrder(), city(world, 6)->getZOrder());
    EXPECT_EQ(clouds->getContentSize(), engine::Size(960, 640));
    EXPECT_EQ(clouds->getChildren().size(), 1u) << "the first cloud comes with the map";
    tap(city(world, 6));
    EXPECT_EQ(world->getCurrentSelectedCity(), city(world, 6));
}

TEST_F(WKNewWorldSceneTest, AnAreaUnderSiegeShowsItsDirectionOnItsNode)
{
    WKNewWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    engine::Sprite* siege = city(world, 4)->getBaoweiPic();
    EXPECT_EQ(siege->getParent(), city(world, 4));
    EXPECT_TRUE(siege->isVisible());
    // Relative to the node, so the picture moves with its area.
    EXPECT_EQ(siege->getPosition(), engine::Point(20, -5));
    // An area without a siege has the picture too, but hidden.
    EXPECT_FALSE(city(world, 3)->getBaoweiPic()->isVisible());
}

}  // namespace
