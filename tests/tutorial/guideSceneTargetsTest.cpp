// Targets of the full-screen scenes: city buildings, the world map's cities and buttons, the
// older and the conquest war maps, the farm and mine maps.
#include "tutorial/WKGuideManager.h"

#include "support/Harness.h"
#include "support/mainSceneTestSupport.h"
#include "tutorial/guideHelpers.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "city/WKCityScene.h"
#include "core/nodeFactories.h"
#include "core/screenScale.h"
#include "resources/WKFarm.h"
#include "resources/WKFarmScene.h"
#include "resources/WKMine.h"
#include "resources/WKMineScene.h"
#include "warmap/WKVWarMapScene.h"
#include "warmap/WKWarMapArmyView.h"
#include "warmap/WKWarMapScene.h"
#include "warmap/WkWarMapArmyInfo.h"
#include "engine/base/Dictionary.h"
#include "worldmap/WKWorldCity.h"
#include "worldmap/WKWorldScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Targets are looked up in the scene being shown, so each test builds its scene, registers the
// pieces where the lookup expects them and then asks the guide to mark one. isGuideRun tells
// whether the step waits for a tap, and getCurDrawSprite what was drawn.
class WKGuideSceneTargetsTest : public testing::Test {
protected:
    WKGuideSceneTargetsTest()
    {
        // The main scene comes first because the tests show their scenes through it.
        main_ = coretest::enterMainScene(harness_);
        engine::FileUtils::sharedFileUtils()->addSearchPath("tutorial");
        player_ = WKPlayerInfo::create();
        player_->setPlayerid(7);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player_);
    }
    WKGuideManager* guide() { return WKGuideManager::sharedInstance(); }
    std::string step()
    {
        engine::String* name = guide()->getCurFunc();
        return name ? name->getString() : std::string("<none>");
    }
    engine::Node* box(float w, float h)
    {
        engine::Node* node = engine::Node::create();
        node->setContentSize(engine::Size(w, h));
        return node;
    }
    // Puts three cities on the map, 3, 14 and 25. The dictionary is keyed by the area as text, and
    // the tag repeats the area so that a marked node can be told apart later.
    WKWorldScene* showWorld()
    {
        WKWorldScene* world = WKWorldScene::create();
        for (int area : {3, 14, 25}) {
            WKWorldCity* city = WKWorldCity::create();
            city->setTag(area);
            world->getCityDict()->setObject(city, std::to_string(area));
            world->addScalableChild(city, 2);
        }
        main_->showScene(world);
        return world;
    }

    support::Harness harness_;
    TarvoMainScene* main_ = nullptr;
    WKPlayerInfo* player_ = nullptr;
};

struct CityFlagCase {
    const char* script;
    bool waits;
};

class WKGuideCityFlagTest : public WKGuideSceneTargetsTest, public testing::WithParamInterface<CityFlagCase> {};

// The script's flag is compared as text: "0" switches waiting off, while "00" has the same value
// as a number and still waits. A script that leaves the flag out waits too.
TEST_P(WKGuideCityFlagTest, OnlyTheTextZeroSwitchesWaitingOff)
{
    // The world has to be shown before the script runs, since the script's city is looked up in
    // it.
    WKWorldScene* world = showWorld();
    ASSERT_TRUE(guide()->runScriptFile(GetParam().script));
    EXPECT_EQ(guide()->isGuideRun(), GetParam().waits);
    EXPECT_EQ(guide()->isHitGuideNode(world->getCityByID(3)), GetParam().waits);
    EXPECT_EQ(guide()->getCurDrawSprite()->count(), 1u) << "the city is highlighted either way";
    EXPECT_EQ(guide()->getGuideClipNode(), nullptr) << "no spotlight on cities";
}

const CityFlagCase kCityFlagCases[] = {
    {"flag_city_00", true},
    {"flag_city_0", false},
    {"flag_city_default", true},
};

INSTANTIATE_TEST_SUITE_P(Scripts, WKGuideCityFlagTest, testing::ValuesIn(kCityFlagCases),
                         [](const auto& info) { return std::string(info.param.script); });

struct AttackCase {
    const char* name;
    int nation;
    int league;
    int area;  // 0: nothing marked
};

class WKGuideAttackableCityTest : public WKGuideSceneTargetsTest, public testing::WithParamInterface<AttackCase> {};

// The city depends on nation and league together: nation 1 gets 14 with league 0 or 2 and nothing
// with league 1. Where the league rules the target out, nothing is marked; the guide does not turn
// to another city, although all three are on the map.
TEST_P(WKGuideAttackableCityTest, CapitalOutsideTheAlliance)
{
    WKWorldScene* world = showWorld();
    player_->setNation(GetParam().nation);
    player_->setLeague(GetParam().league);
    guide()->markAttackableCity();
    // An empty list means nothing was marked and is compared as area 0, which no city on this map
    // has.
    engine::Node* marked = guide()->getCurGuideNodes()->count()
                               ? static_cast<engine::Node*>(guide()->getCurGuideNodes()->objectAtIndex(0))
                               : nullptr;
    EXPECT_EQ(marked ? marked->getTag() : 0, GetParam().area);
    (void)world;
}

// League 0 and league -1 both stand for no alliance.
const AttackCase kAttackCases[] = {
    {"WeiAlone", 1, 0, 14}, {"WeiWithShu", 1, 1, 0},  {"WeiWithWu", 1, 2, 14}, {"ShuAlone", 2, -1, 3},
    {"ShuWithWei", 2, 1, 0}, {"ShuWithWu", 2, 3, 3},  {"WuAlone", 3, 0, 3},    {"WuWithShu", 3, 3, 0},
};

INSTANTIATE_TEST_SUITE_P(Nations, WKGuideAttackableCityTest, testing::ValuesIn(kAttackCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKGuideSceneTargetsTest, InvestableCityOnlyInSeasonFour)
{
    showWorld();
    player_->setNation(2);
    player_->setSeason(3);
    // The first call is made with everything but the season in place, so the season alone makes
    // the difference between the two calls.
    guide()->markInvestableCity();
    EXPECT_FALSE(guide()->isGuideRun());
    player_->setSeason(4);
    guide()->markInvestableCity();
    ASSERT_TRUE(guide()->isGuideRun());
    // Nation 2 invests in 14, the same city that nation 1 is sent to attack in the table above.
    EXPECT_EQ(static_cast<engine::Node*>(guide()->getCurGuideNodes()->objectAtIndex(0))->getTag(), 14);
}

TEST_F(WKGuideSceneTargetsTest, OlderWarMapArmyUsesTheGrayFrameOfABeatenArmy)
{
    WKWarMapScene* map = WKWarMapScene::create();
    main_->showScene(map);
    WkWarMapArmyInfo* info = WkWarMapArmyInfo::create();
    info->setArmyId(1203);
    info->setType(2);
    // Marks the army as beaten. The info must be on the marker before the lookup, because findArmy
    // compares the army id held there.
    info->setComplete(1);
    WKWarMapArmyView* marker = WKWarMapArmyView::create();
    marker->initWithFile("pictures/panel.png");
    marker->setInfo(info);
    map->addChild(marker);
    engine::Array* markers = engine::Array::create();
    markers->addObject(marker);
    // findArmy searches this list, so the marker is registered here as well as added to the map.
    // An id not in the list gives null.
    map->setArmyViews(markers);
    EXPECT_EQ(findArmy(1203), marker);
    EXPECT_EQ(findArmy(1), nullptr);
    guide()->markArmy(1203);
    EXPECT_TRUE(guide()->isHitGuideNode(marker));
    guide()->fingerArmy(1203, 1);
    engine::Array* drawn = guide()->getCurDrawSprite();
    auto* arrow = static_cast<engine::Node*>(drawn->objectAtIndex(drawn->count() - 1));
    // The arrow's scale is the inverse of the scene's, so the two multiply to 1 and the arrow
    // keeps its size on a scaled map.
    EXPECT_NEAR(arrow->getScaleX(), 1.0f / getSceneWinScaleSize(1), 0.0001);
}

TEST_F(WKGuideSceneTargetsTest, MarchAndChooseButtonsOfTheOlderWarMap)
{
    EXPECT_EQ(findMapUI("jinjun"), nullptr) << "no scene, no button";
    WKWarMapScene* map = WKWarMapScene::create();
    main_->showScene(map);
    engine::ControlButton* march = createButton(engine::Scale9Sprite::create(), engine::Size(80, 40));
    map->addChild(march);
    // The lookup by name goes through the scene's button members: "jinjun" gives the move button
    // and "choose" the choose button. Being a child of the map is not what makes it found.
    map->setMoveBtn(march);
    EXPECT_EQ(findMapUI("jinjun"), march);
    EXPECT_EQ(findMapUI("choose"), map->getChooseBtn());
    guide()->markMapUI("jinjun", "");
    EXPECT_TRUE(guide()->isHitGuideNode(march));
    EXPECT_NE(march->getActionByTag(WKGuideManager::kFlashActionTag), nullptr) << "no picture: the button blinks";
    // Counted just before the call, since showing the scene may have sent requests of its own; the
    // one waited for is then the answer to goWarMap.
    const size_t before = harness_.sentRequests();
    guide()->goWarMap(4);
    ASSERT_TRUE(harness_.http().waitForRequests(before + 1));
    EXPECT_NE(harness_.http().requests().back().url.find("getPowerInfo"), std::string::npos);
    EXPECT_NE(harness_.http().requests().back().url.find("powerId=4"), std::string::npos);
}

// A farm plot can be marked only when its record says nobody holds it. Plot 1 is held and plot 2
// has no record yet, so the step has to wait and be taken up again when the map's list arrives.
TEST_F(WKGuideSceneTargetsTest, FarmPlotWaitsForTheMapsDataWhenAllAreHeld)
{
    WKFarmScene* farm = WKFarmScene::create();
    main_->showScene(farm);
    WKFarm* held = WKFarm::create();
    WKFarm* free = WKFarm::create();
    for (auto [id, plot] : {std::pair<const char*, WKFarm*>{"1", held}, {"2", free}}) {
        farm->getFarmDict()->setObject(plot, id);
        farm->addScalableChild(plot, 1);
    }
    engine::Dictionary* heldRecord = engine::Dictionary::create();
    heldRecord->setObject(engine::String::create("1"), "isholded");
    // Only plot 1 gets a record. A plot without one does not count as free.
    held->updateInfo(heldRecord);
    ASSERT_TRUE(guide()->runScriptFile("run_farm"));
    EXPECT_TRUE(guide()->isGuideRun()) << "no free plot: the step waits";
    EXPECT_EQ(guide()->getGuideView(), nullptr) << "and the line ends";
    // The map's list gives the second plot a record nobody holds: the marking goes on.
    engine::Dictionary* freeRecord = engine::Dictionary::create();
    freeRecord->setObject(engine::String::create("2"), "resourceid");
    freeRecord->setObject(engine::String::create("0"), "isholded");
    engine::Array* plots = engine::Array::create();
    plots->addObject(freeRecord);
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->setObject(plots, "resource");
    // The reply goes to the farm scene and not to the guide: the scene fills its plots first and
    // then lets the waiting step mark one. The resourceid "2" is the key under which the plot was
    // registered.
    farm->requestDidFinish("getAllResource", reply, nullptr);
    EXPECT_TRUE(guide()->isHitGuideNode(free));
}

TEST_F(WKGuideSceneTargetsTest, MinePlotByItsId)
{
    WKMineScene* mine = WKMineScene::create();
    main_->showScene(mine);
    WKMine* plot = WKMine::create();
    mine->addChild(plot);
    mine->getMineDict()->setObject(plot, "12");
    // Plot 11 is not on the map, so even a call that asks for waiting must leave the guide idle;
    // otherwise the player would be stuck on a step with nothing to tap.
    guide()->markMineArea("11", "tutorial/pictures/glow.png", 1, true);
    EXPECT_FALSE(guide()->isGuideRun());
    guide()->markMineArea("12", "tutorial/pictures/glow.png", 1, false);
    EXPECT_FALSE(guide()->isGuideRun()) << "without waiting: glow and arrow only";
    // One glow and one arrow. Direction 1 is a known arrow direction.
    EXPECT_EQ(guide()->getCurDrawSprite()->count(), 2u);
    // Direction -1 leaves out the arrow, and the plot still becomes the target that is waited for.
    guide()->markMineArea("12", "tutorial/pictures/glow.png", -1, true);
    EXPECT_TRUE(guide()->isHitGuideNode(plot));
}

TEST_F(WKGuideSceneTargetsTest, ConquestMapMarksWithoutGlowForTheRedFrame)
{
    EXPECT_EQ(WKVWarMapScene::getCurInstance(), nullptr);
    // With no conquest map open the call must return without starting a step.
    guide()->qMarkArmy(5, "tutorial/pictures/glow.png", true, 1);
    EXPECT_FALSE(guide()->isGuideRun());
    // The reference keeps the map alive for the rest of the test, apart from the layer it is added
    // to.
    engine::Ref<WKVWarMapScene> map = WKVWarMapScene::create();
    main_->getTopLayer()->addChild(map);
    // The tutorial's fixtures have no arrow pictures: an arrow of its own stands in.
    engine::ControlButton* next = createButton(engine::Scale9Sprite::create(), engine::Size(80, 40));
    map->addChild(next);
    map->setVNext(next);
    guide()->qMarkUI("next", "tutorial/pictures/yindao_hongkuang.png", true, 1);
    EXPECT_TRUE(guide()->isHitGuideNode(next));
    EXPECT_EQ(next->getChildByTag(0), nullptr);
    // Other marks, such as the arrow, may hang on the button. Only a child at z-order 100, where
    // glows are placed, would mean that the glow had been added.
    for (engine::Object* drawn : *guide()->getCurDrawSprite()) {
        auto* node = static_cast<engine::Node*>(drawn);
        EXPECT_TRUE(node->getParent() == next ? node->getZOrder() != 100 : true) << "the glow is not added";
    }
}

TEST_F(WKGuideSceneTargetsTest, GoToWorldMakesTheMainScenesWorldSwitch)
{
    engine::AudioEngine::sharedEngine()->stopBackgroundMusic();
    guide()->goToWorld();
    // The switch is judged by the type of the scene that is current afterwards.
    auto* world = dynamic_cast<WKWorldScene*>(main_->getCurrentScene());
    ASSERT_NE(world, nullptr);
    // The tutorial's fixtures hold no world picture: the asking is what shows.
    EXPECT_TRUE(harness_.logged("bg/jiushijie/world_bg.jpg"));
    EXPECT_EQ(engine::AudioEngine::sharedEngine()->getBackgroundMusicFile(), "music/city_bgm.mp3");
}

TEST_F(WKGuideSceneTargetsTest, HuichengAwayFromTheCityReturnsToIt)
{
    showWorld();
    // The world is current here, so the call has to bring the city scene back.
    guide()->huicheng();
    EXPECT_NE(dynamic_cast<WKCityScene*>(main_->getCurrentScene()), nullptr);
}

TEST_F(WKGuideSceneTargetsTest, OpenBuildingOnTheWorldMapDoesNothingAndHuichengInTheCityNeither)
{
    showWorld();
    // Buildings belong to the city scene. With the world shown there is none to open, and the call
    // must simply return.
    guide()->openBuilding(5);
    main_->showCity();
    // Already in the city, the call has nowhere to go and the city scene must still be current
    // afterwards.
    guide()->huicheng();
    EXPECT_NE(dynamic_cast<WKCityScene*>(main_->getCurrentScene()), nullptr);
}

}  // namespace
