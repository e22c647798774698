// The old world map on a running main scene: built from the fixture realm, the area list
// reply applied, areas chosen and centred, the cooldown box, the new-world way, the carriage.
#include "worldmap/WKWorldScene.h"

#include "resources/WKSilverBattleView.h"
#include "resources/WKWorldFarm.h"
#include "widgets/WKCDTimerLabel.h"
#include "worldmap/WKApplyToNewWorldPanel.h"
#include "worldmap/WKNewWorldScene.h"
#include "worldmap/WKWorldCity.h"
#include "worldmap/WKWorldCityPanel.h"
#include "worldmap/worldMapTestSupport.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Fixture for the old world tests. The base constructor has run first, so the scene is up and the
// player record is fresh before this class fills it in.
class WKWorldSceneTest : public worldtest::WorldMapTest {
protected:
    // Sets the default player: home area 3 at area level 25, player level 30. A test that needs
    // another player changes the record before it shows the world.
    WKWorldSceneTest()
    {
        record()->setAreaid(3);
        record()->setArealevel(25);
        record()->setPlayerlevel(30);
    }

    // The old world shown with the reply `reply` to its area list delivered.
    WKWorldScene* show(const char* reply = "getArea.xml")
    {
        // The reply is queued before the world is shown, because the scene sends its getArea
        // request as soon as it is shown.
        answer("getArea", reply);
        main_->showWorld();
        auto* world = dynamic_cast<WKWorldScene*>(main_->getCurrentScene());
        // Gives null when the scene on screen is not the old world, so each caller asserts on the
        // result before using it. The count 1 is the getArea request, the test's first.
        if (world) deliver(1);
        return world;
    }

    // A reply of the cooldown, the new-world opening and one area (the player's).
    static std::string stateReply(int cooldown, int opened)
    {
        // The one area row has id 3, matching the fixture's player, so the reply finds the
        // player's own area. Only the cooldown and the opened flag vary between cases.
        return "<results><state>1</state><tranfercd>" + std::to_string(cooldown) + "</tranfercd><newareaopened>" +
               std::to_string(opened) +
               "</newareaopened><applystate>0</applystate><area><areaid>3</areaid><nation>1</nation>"
               "<maxlevel>25</maxlevel></area></results>";
    }

    // Looks a node up by its id as text. It gives null for an unknown id, and most callers use the
    // result unchecked, so pass ids that the area file holds.
    static WKWorldCity* city(WKWorldScene* world, const char* id)
    {
        return dynamic_cast<WKWorldCity*>(world->getCityDict()->objectForKey(id));
    }
};

TEST_F(WKWorldSceneTest, BuildsOneNodePerAreaRowAndATileForEachSiteRowButNoneForAMine)
{
    // No reply is queued or delivered here, so the checks see the map as built from the area file
    // alone: area 3 is still disabled and tile 101 still hidden.
    main_->showWorld();
    auto* world = dynamic_cast<WKWorldScene*>(main_->getCurrentScene());
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->getCityDict()->count(), 10u);
    EXPECT_EQ(world->getFarmDict()->count(), 2u);
    EXPECT_EQ(world->getCityArray()->count(), 13u);
    // Left edge 620 and 80 below the line 730, centred on the 64 x 46 node.
    EXPECT_EQ(city(world, "3")->getPosition(), engine::Point(652, 627));
    EXPECT_FALSE(city(world, "3")->isEnabled());
    EXPECT_FALSE(dynamic_cast<WKWorldFarm*>(world->getFarmDict()->objectForKey("101"))->isVisible());
    EXPECT_TRUE(dynamic_cast<WKWorldFarm*>(world->getFarmDict()->objectForKey("201"))->isVisible());
    EXPECT_THAT(commands(1), ElementsAre("world!getArea.action?#getArea"));
}

TEST_F(WKWorldSceneTest, TheReplyChoosesThePlayersAreaAndFillsBothPanels)
{
    WKWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    // The panels are compared by pointer: both must hold the node's own dictionary, not an equal
    // copy. The derived keys checked below are read from that same dictionary.
    engine::Dictionary* entry = city(world, "3")->getInfoDict();
    EXPECT_EQ(world->getCityInfoUp()->getInfo(), entry);
    EXPECT_EQ(world->getCityInfoDown()->getInfo(), entry);
    EXPECT_TRUE(world->getCityInfoUp()->isVisible());
    EXPECT_TRUE(world->getCityInfoDown()->isVisible());
    // The share is kept as percent text with one decimal; in the type cases a possession of 0.5
    // becomes 50.0.
    EXPECT_EQ(text(entry, "possessionNew"), "12.3");
    EXPECT_EQ(text(entry, "level"), "25");
    EXPECT_EQ(text(entry, "name"), "beiping_b");
    EXPECT_EQ(text(entry, "type"), "pic_junshi");
    // The hand stands 20 above the centre of the chosen node: area 3 lies at (652, 627), so the
    // hand is at (652, 647).
    engine::Sprite* hand = world->getCurrentHand();
    ASSERT_NE(hand->getParent(), nullptr);
    EXPECT_EQ(hand->getPosition(), engine::Point(652, 647));
    EXPECT_TRUE(city(world, "14")->isEnabled());
    EXPECT_FALSE(city(world, "25")->isEnabled());
}

// The y axis runs upward from the foot of the screen, so the upper panel's top edge equals the
// scene height and the lower panel's bottom edge is 0.
TEST_F(WKWorldSceneTest, TheUpperPanelHangsFromTheTopOfTheScreenAndTheLowerOneStandsOnItsFoot)
{
    WKWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    const float height = world->getContentSize().height;
    const engine::Rect up = world->getCityInfoUp()->boundingBox();
    EXPECT_FLOAT_EQ(up.getMaxY(), height);
    EXPECT_LT(up.getMinY(), height) << "the panel lies on the screen, not above it";
    EXPECT_FLOAT_EQ(up.getMinX(), 0);
    const engine::Rect down = world->getCityInfoDown()->boundingBox();
    EXPECT_FLOAT_EQ(down.getMinY(), 0);
    EXPECT_FLOAT_EQ(down.getMinX(), 0);
}

// One area type and the picture name expected for it. `name` becomes part of the test's name, so
// it must be unique and hold only letters, digits or underscores.
struct TypeCase {
    const char* name;
    const char* areaType;
    const char* type;
};

// The text "(unset)" is what text() returns for a missing key, so types 3 and 7 check that no type
// is written at all.
const TypeCase kTypeCases[] = {
    {"Ordinary", "0", "pic_putong"},   {"Politics", "1", "pic_zhengzhi"}, {"Economy", "2", "pic_jingji"},
    {"TradeWritesNone", "3", "(unset)"}, {"Military", "4", "pic_junshi"},  {"Culture", "5", "pic_wenhua"},
    {"UnknownWritesNone", "7", "(unset)"},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in testing::Test a second
// time beside the fixture's own base.
class WKWorldSceneTypeTest : public WKWorldSceneTest, public testing::WithParamInterface<TypeCase> {};

TEST_P(WKWorldSceneTypeTest, TheLowerPanelsTypeFollowsTheAreaType)
{
    WKWorldScene* world = show("getAreaOne.xml");
    ASSERT_NE(world, nullptr);
    WKWorldCity* node = city(world, "6");
    // The entry starts with two keys only, so the type, possessionNew and name found afterwards
    // must have been written by chooseWorldCity.
    engine::Dictionary* entry = engine::Dictionary::create();
    entry->setObject(engine::String::create(GetParam().areaType), "areatype");
    entry->setObject(engine::String::create("0.5"), "possession");
    node->setInfoDict(entry);
    world->chooseWorldCity(node);
    EXPECT_EQ(text(entry, "type"), GetParam().type);
    EXPECT_EQ(text(entry, "possessionNew"), "50.0");
    EXPECT_EQ(text(entry, "name"), "xuchang_b");
}

// The lambda puts the case's name in the test name in place of its index, so a failing case can be
// told from the output.
INSTANTIATE_TEST_SUITE_P(Types, WKWorldSceneTypeTest, testing::ValuesIn(kTypeCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CooldownCase {
    const char* name;
    int level;
    int cooldown;
    bool shown;
};

// Neighbouring cases differ in one value: the first two only in level, the last two only in
// cooldown. The box needs both level 30 and a cooldown above zero.
const CooldownCase kCooldownCases[] = {
    {"Level29SeesNoBox", 29, 3600000, false},
    {"Level30SeesARunningCooldown", 30, 3600000, true},
    {"Level30SeesNoBoxWithoutCooldown", 30, 0, false},
};

class WKWorldSceneCooldownTest : public WKWorldSceneTest, public testing::WithParamInterface<CooldownCase> {};

TEST_P(WKWorldSceneCooldownTest, TheBoxShowsForARunningCooldownAboveLevel29)
{
    record()->setPlayerlevel(GetParam().level);
    // The steps of show() are repeated here because show() takes the name of a fixture file, while
    // this reply is made up for each case.
    answerWithText("getArea", stateReply(GetParam().cooldown, 0));
    main_->showWorld();
    auto* world = dynamic_cast<WKWorldScene*>(main_->getCurrentScene());
    ASSERT_NE(world, nullptr);
    deliver(1);
    EXPECT_EQ(world->getTranferCDBg()->isVisible(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Levels, WKWorldSceneCooldownTest, testing::ValuesIn(kCooldownCases),
                         [](const auto& info) { return std::string(info.param.name); });

// `inNewArea` and `level` go into the player record, while `opened` arrives with the reply, so the
// button depends on both sources.
struct NewWorldButtonCase {
    const char* name;
    int inNewArea;
    int opened;
    int level;
    bool shown;
};

// Levels 100 and 101 mark the limit for an open world. A player already in the new world sees the
// button even at level 1 with the world closed, and level 200 does not help while it is closed.
const NewWorldButtonCase kNewWorldButtonCases[] = {
    {"OpenWorldAtLevel100StaysHidden", 0, 1, 100, false},
    {"OpenWorldAtLevel101Shows", 0, 1, 101, true},
    {"ANewWorldPlayerAlwaysSeesIt", 1, 0, 1, true},
    {"ClosedWorldStaysHidden", 0, 0, 200, false},
};

class WKWorldSceneNewWorldButtonTest : public WKWorldSceneTest, public testing::WithParamInterface<NewWorldButtonCase> {};

TEST_P(WKWorldSceneNewWorldButtonTest, TheButtonShowsForANewWorldPlayerOrAnOpenWorldAboveLevel100)
{
    record()->setInnewarea(GetParam().inNewArea);
    record()->setPlayerlevel(GetParam().level);
    answerWithText("getArea", stateReply(0, GetParam().opened));
    main_->showWorld();
    auto* world = dynamic_cast<WKWorldScene*>(main_->getCurrentScene());
    ASSERT_NE(world, nullptr);
    deliver(1);
    EXPECT_EQ(world->getQuxinshijieButton()->isVisible(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Players, WKWorldSceneNewWorldButtonTest, testing::ValuesIn(kNewWorldButtonCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKWorldSceneTest, APlayerInArea1SeesTheCapitalChosenAndTheWaitingFilmGoes)
{
    record()->setAreaid(1);
    main_->showWaitFilmView();
    // The film is checked to be there first; without this the null check at the end would pass
    // even if the film had never been shown.
    ASSERT_NE(main_->getTopLayer()->getChildByTag(TarvoMainScene::kWaitFilmViewTag), nullptr);
    WKWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    // The record says area 1, yet the lower panel must hold the entry of area 2.
    EXPECT_EQ(world->getCityInfoDown()->getInfo(), city(world, "2")->getInfoDict());
    EXPECT_EQ(main_->getTopLayer()->getChildByTag(TarvoMainScene::kWaitFilmViewTag), nullptr);
}

// The reply holds a single area, for the player's own area 2. Area 3 is not in it and must stay
// disabled.
TEST_F(WKWorldSceneTest, ALoneAreaIsAppliedLikeAListOfOne)
{
    record()->setAreaid(2);
    record()->setArealevel(45);
    WKWorldScene* world = show("getAreaOne.xml");
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(city(world, "2")->isEnabled());
    EXPECT_EQ(text(city(world, "2")->getInfoDict(), "areaid"), "2");
    EXPECT_FALSE(city(world, "3")->isEnabled());
}

struct OffsetCase {
    const char* name;
    const char* area;
    engine::Point offset;
};

// At zoom 1 the 1150 x 780 map lies under a 960 x 640 window: worked out by hand.
const OffsetCase kOffsetCases[] = {
    {"NearTheLowerLeftCornerStaysAtTheOrigin", "1", {0, 0}},
    {"InTheMiddleIsCentred", "5", {0, -87}},
    {"NearTheTopAlignsTheTopEdge", "3", {-172, -140}},
};

class WKWorldSceneOffsetTest : public WKWorldSceneTest, public testing::WithParamInterface<OffsetCase> {};

// Centring puts the node at (480, 320) in the window, then limits x to -190..0 and y to -140..0.
// Area 3 at (652, 627) gives x 480 - 652 = -172, and y 320 - 627 = -307, which is held at -140.
TEST_P(WKWorldSceneOffsetTest, TheMapIsNeverScrolledPastItsEdges)
{
    WKWorldScene* world = show("getAreaOne.xml");
    ASSERT_NE(world, nullptr);
    engine::ScrollView* view = world->getScaledContentView();
    // The expected offsets hold only at scale 1, so the zoom is set before the scene works out the
    // offset.
    view->setZoomScale(1.0f);
    world->offsetScene(city(world, GetParam().area));
    // The frames give a scroll that moves over time the chance to come to rest before the offset
    // is read.
    harness_.stepFrames(30);
    EXPECT_NEAR(view->getContentOffset().x, GetParam().offset.x, 0.01);
    EXPECT_NEAR(view->getContentOffset().y, GetParam().offset.y, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Areas, WKWorldSceneOffsetTest, testing::ValuesIn(kOffsetCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Two choices follow the one made by the reply. If an earlier bobbing action were left running,
// the hand would have more than one.
TEST_F(WKWorldSceneTest, ChoosingAnotherAreaMovesTheOneHandWithOneBobbingAction)
{
    WKWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    world->chooseWorldCity(city(world, "14"));
    world->chooseWorldCity(city(world, "5"));
    engine::Sprite* hand = world->getCurrentHand();
    EXPECT_EQ(hand->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(hand->getPosition(), city(world, "5")->getPosition() + engine::Point(0, 20));
    // Counts how often this same sprite is among its parent's children, so adding it again on each
    // choice would show up as more than 1.
    unsigned hands = 0;
    for (engine::Node* child : hand->getParent()->getChildren()) hands += child == hand ? 1 : 0;
    EXPECT_EQ(hands, 1u);
}

TEST_F(WKWorldSceneTest, TheCarriageRunsTwelveFramesInTwoPointFourSecondsThenTheMapReloads)
{
    WKWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    // show() has used up the first queued reply, so the reload needs its own, queued before the
    // carriage starts.
    answer("getArea", "getArea.xml");
    main_->updateWorld(true);
    engine::Sprite* carriage = world->getTranferAnimateImg();
    EXPECT_TRUE(carriage->isVisible());
    // 23 steps of 0.1 s make 2.3 s, just short of the 2.4 s run; two more make 2.5 s. Neither
    // check falls on the end itself, where float rounding could decide it.
    harness_.stepFrames(23, 0.1f);
    EXPECT_TRUE(carriage->isVisible());
    // sentCount() does not wait for a further request, so it can show that no reload was sent
    // while the carriage runs.
    EXPECT_EQ(sentCount(), 1u);
    harness_.stepFrames(2, 0.1f);
    EXPECT_FALSE(carriage->isVisible());
    EXPECT_THAT(commands(2), ElementsAre("world!getArea.action?#getArea", "world!getArea.action?#getArea"));
}

TEST_F(WKWorldSceneTest, UpdateWorldWithoutAnimationReloadsAtOnceAndNothingOverAnotherScene)
{
    WKWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    main_->updateWorld(false);
    // The test steps no frame after the call, and the second getArea command must still be sent.
    EXPECT_EQ(commands(2).size(), 2u);
    EXPECT_FALSE(world->getTranferAnimateImg()->isVisible());
}

// The checks match the state before any reply: area 3 disabled and the lower panel hidden. The
// refusal reaches the player only as an alert.
TEST_F(WKWorldSceneTest, AnErrorReplyIsShownAndChangesNothing)
{
    WKWorldScene* world = show("refused.xml");
    ASSERT_NE(world, nullptr);
    EXPECT_THAT(alertTexts(), ElementsAre("操作失败"));
    EXPECT_FALSE(city(world, "3")->isEnabled());
    EXPECT_FALSE(world->getCityInfoDown()->isVisible());
}

TEST_F(WKWorldSceneTest, WithoutAReadableAreaFileTheMapHasNoNodesAndStillAsks)
{
    std::vector<std::string> paths = engine::FileUtils::sharedFileUtils()->getSearchPaths();
    // The base constructor put "worldmap" at the front of the search paths. This folder must come
    // before it, and before show() builds the scene, for its area file to be found first.
    paths.insert(paths.begin(), "worldmap/broken");
    engine::FileUtils::sharedFileUtils()->setSearchPaths(paths);
    WKWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->getCityDict()->count(), 0u);
    EXPECT_TRUE(harness_.logged("old world: area file does not parse"));
    EXPECT_EQ(world->getCityByID(3), nullptr);
}

TEST_F(WKWorldSceneTest, TheNewWorldButtonOfANewWorldPlayerShowsTheNewWorld)
{
    record()->setInnewarea(1);
    WKWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    world->getQuxinshijieButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    // The scene on screen is read only after a frame, so that the change of scene can take effect.
    harness_.stepFrame();
    EXPECT_NE(dynamic_cast<WKNewWorldScene*>(main_->getCurrentScene()), nullptr);
}

TEST_F(WKWorldSceneTest, TheNewWorldButtonOfAnOpenWorldOffersTheMoveWithTheApplicationState)
{
    WKWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    // The handler is called directly with no sender. At level 30 an old-world player would not see
    // the button, yet the panel opens, so the handler does not apply the level limit itself.
    world->quxinshijieBtnFc(nullptr);
    auto* panel = openPanel<WKApplyToNewWorldPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(panel->getInfo(), "applystate"), "2");
}

TEST_F(WKWorldSceneTest, TheNewWorldButtonOfAClosedWorldDoesNothing)
{
    WKWorldScene* world = show("getAreaOne.xml");
    ASSERT_NE(world, nullptr);
    world->quxinshijieBtnFc(nullptr);
    // A closed world gives neither the panel nor a change of scene.
    EXPECT_EQ(openPanel<WKApplyToNewWorldPanel>(), nullptr);
    EXPECT_EQ(main_->getCurrentScene(), world);
}

TEST_F(WKWorldSceneTest, TheMineButtonAsksForTheMineBattleAndItsReplyCoversTheScreen)
{
    WKWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    // The queued reply goes to the next request with "miner" in its URL. The later miner!refresh
    // request would match too, but this reply is used up by then.
    answer("miner", "ok.xml");
    world->mineButtonAction(nullptr);
    // The count includes the getArea request that show() delivered, so the mine request is the
    // second.
    deliver(2);
    // The battle view the reply opens asks for the battle's state at once.
    const std::vector<std::string> sent = commands(3);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1], "miner.action?#miner");
    EXPECT_EQ(sent[2], "miner!refresh.action?#silver_init");
    bool covered = false;
    for (engine::Node* child : main_->getTopLayer()->getChildren()) covered |= dynamic_cast<WKSilverBattleView*>(child) != nullptr;
    EXPECT_TRUE(covered);
}

// Tile 101 was hidden on the freshly built map; here, after the area reply, it has a visible flag
// and takes taps.
TEST_F(WKWorldSceneTest, ASiteTileShowsItsFlagAndOpensItsPanelWithTheImpositionsLeft)
{
    WKWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    auto* farm = dynamic_cast<WKWorldFarm*>(world->getFarmDict()->objectForKey("101"));
    EXPECT_TRUE(farm->getFlagImage()->isVisible());
    EXPECT_TRUE(farm->isEnabled());
    farm->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    // openPanel() matches by dynamic_cast, so a panel of a class derived from WKInfoPanel would be
    // found as well.
    auto* panel = openPanel<WKInfoPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(panel->getInfo(), "leftimposenum"), "3");
}

// getCityByID takes a number although the dictionary is keyed by text, so 14 must find the node
// under "14". An unknown id or button index gives null.
TEST_F(WKWorldSceneTest, TheTutorialFindsAreasAndTheFieldsButton)
{
    WKWorldScene* world = show();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->getCityByID(14), city(world, "14"));
    EXPECT_EQ(world->getCityByID(404), nullptr);
    EXPECT_EQ(world->getButtonByIndex(0), world->getQutiankuangButton());
    EXPECT_EQ(world->getButtonByIndex(1), nullptr);
}

}  // namespace
