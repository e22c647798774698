// The main scene's ways onto the world maps: the old and the new world as the current scene
// with the HUD's world modes, the region map laid over the current scene, their refreshes, the
// HUD's world and area buttons, and the token slot's loader.
#include "core/TarvoMainScene.h"

#include "hud/WKMainButtonsView.h"
#include "hud/WKMainUIView.h"
#include "hud/WKMilitaryView.h"
#include "region/WKRegionScene.h"
#include "worldmap/WKNewWorldScene.h"
#include "worldmap/WKWorldScene.h"
#include "worldmap/worldMapTestSupport.h"

#include "engine/layout/NodeLoaderLibrary.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Adds one helper to the shared world map fixture: a way to find the region map, which
// getCurrentScene does not return because the region is a child laid over the scene.
class TarvoMainSceneWorldsTest : public worldtest::WorldMapTest {
protected:
    // The record gets its area and nation before any test body runs, so no test has to set them
    // itself.
    TarvoMainSceneWorldsTest()
    {
        record()->setAreaid(3);
        record()->setNation(1);
    }

    // Gives null for a missing scene, for a scene with no child tagged 98 and for a child of
    // another class, so callers assert on the result before using it.
    WKRegionScene* regionOver(engine::Node* scene) const
    {
        return scene ? dynamic_cast<WKRegionScene*>(scene->getChildByTag(98)) : nullptr;
    }
};

TEST_F(TarvoMainSceneWorldsTest, TheOldWorldIsShownFreshEachTimeWithTheHudsWorldMode)
{
    // The HUD has to be up before the world opens, since the checks below read its visibility and
    // its military view.
    main_->showMainUIView();
    main_->showWorld();
    auto* first = dynamic_cast<WKWorldScene*>(main_->getCurrentScene());
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->getSwallowsTouches());
    ASSERT_NE(first->getBgSprite(), nullptr);
    WKMainUIView* hud = main_->getMainUIView();
    EXPECT_FALSE(hud->isVisible());
    EXPECT_EQ(hud->getMilitaryView()->getSetState(), 0);
    // Asking again while the old world is current builds a second scene and sends a second
    // getArea, hence the two equal commands. From here on first serves only as an address to
    // compare, because the scene behind it may be gone.
    main_->showWorld();
    EXPECT_NE(main_->getCurrentScene(), first);
    EXPECT_THAT(commands(2), ElementsAre("world!getArea.action?#getArea", "world!getArea.action?#getArea"));
}

TEST_F(TarvoMainSceneWorldsTest, TheNewWorldIsShownOnceWithTheHudsNewWorldMode)
{
    main_->showMainUIView();
    main_->showNewWorld();
    auto* world = dynamic_cast<WKNewWorldScene*>(main_->getCurrentScene());
    ASSERT_NE(world, nullptr);
    WKMainUIView* hud = main_->getMainUIView();
    EXPECT_TRUE(hud->isVisible());
    EXPECT_TRUE(hud->getGongjilingByButton()->isVisible());
    // Taken after the first opening, so the opening's own requests do not count. The second call
    // must leave both the scene and this number as they are, unlike showWorld above.
    const size_t sent = sentCount();
    main_->showNewWorld();
    EXPECT_EQ(main_->getCurrentScene(), world);
    EXPECT_EQ(sentCount(), sent);
}

TEST_F(TarvoMainSceneWorldsTest, TheRegionMapLiesOverTheCurrentSceneAtDepth98AndAsksForItsArea)
{
    main_->showNewWorld();
    WKBaseScene* world = main_->getCurrentScene();
    // The arguments come back through the getters: world type 1, token type 5 and token id 77,
    // while area 14 shows up in the request as areaId=14.
    main_->showRegion(14, 1, 5, 77);
    WKRegionScene* region = regionOver(world);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->getZOrder(), 98);
    // The region is a child of the new world, so the current scene is still the one captured
    // before showRegion.
    EXPECT_EQ(main_->getCurrentScene(), world);
    EXPECT_EQ(region->getWorldType(), 1);
    EXPECT_EQ(region->getTokenType(), 5);
    EXPECT_EQ(region->getTokenId(), 77);
    ASSERT_NE(region->getBgSprite(), nullptr);
    EXPECT_EQ(region->getBgSprite()->getContentSize(), engine::Size(1000, 600));
    EXPECT_EQ(commands(3).back(), "world!lookAreaCity.action?areaId=14&#lookAreaCity");
}

TEST_F(TarvoMainSceneWorldsTest, TheRegionMapReloadsOnlyOverTheNewWorld)
{
    main_->showWorld();
    // The two halves differ both in the scene underneath and in the world type passed, 0 here and
    // 1 below.
    main_->showRegion(3, 0, 0, 0);
    const size_t overOldWorld = sentCount();
    main_->updateRegion();
    EXPECT_EQ(sentCount(), overOldWorld);

    main_->showNewWorld();
    main_->showRegion(14, 1, 0, 0);
    // Counted after showRegion has sent its own request, so that the + 1 below belongs to
    // updateRegion alone.
    const size_t overNewWorld = sentCount();
    main_->updateRegion();
    EXPECT_EQ(sentCount(), overNewWorld + 1);
    // Area and scope come from the area's reply; before it both are 0.
    EXPECT_EQ(commands(overNewWorld + 1).back(), "area!getAllCity.action?areaId=0&scopeId=0&#getAllCity");
}

TEST_F(TarvoMainSceneWorldsTest, RefreshesActOnlyOnTheirOwnMap)
{
    main_->showWorld();
    const size_t sent = sentCount();
    // Each refresh is first called while the other map is current and must send nothing.
    // updateNewWorld is then run over its own map, where it sends one getNewArea.
    main_->updateNewWorld(false);
    EXPECT_EQ(sentCount(), sent);
    main_->showNewWorld();
    const size_t later = sentCount();
    main_->updateWorld(false);
    EXPECT_EQ(sentCount(), later);
    main_->updateNewWorld(false);
    EXPECT_EQ(commands(later + 1).back(), "world!getNewArea.action?#getNewArea");
}

// One row per world the player can be in: inNewArea goes into the record, and sceneClass is the
// class name both buttons must lead to.
struct HudSwitchCase {
    const char* name;
    int inNewArea;
    const char* sceneClass;
};

const HudSwitchCase kHudSwitchCases[] = {
    {"AnOldWorldPlayerGoesToTheOldWorld", 0, "WKWorldScene"},
    {"ANewWorldPlayerGoesToTheNewWorld", 1, "WKNewWorldScene"},
};

class TarvoMainSceneHudSwitchTest : public TarvoMainSceneWorldsTest, public testing::WithParamInterface<HudSwitchCase> {};

TEST_P(TarvoMainSceneHudSwitchTest, TheMilitaryMenusFirstButtonAndTheWorldButtonSwitchScenes)
{
    record()->setInnewarea(GetParam().inNewArea);
    main_->showMainUIView();
    WKMainUIView* hud = main_->getMainUIView();
    // The handlers are called directly and with a null sender, so they have to work without
    // looking at who sent the event.
    hud->getMilitaryView()->downButtonAction(nullptr);
    ASSERT_NE(main_->getCurrentScene(), nullptr);
    EXPECT_STREQ(main_->getCurrentScene()->getClassName(), GetParam().sceneClass);
    // Going back to the city makes the world button switch scenes itself. Without this step the
    // last comparison would pass on the scene the military menu had already opened.
    main_->showCity();
    hud->getMainButtonsView()->worldButtonAction(nullptr);
    EXPECT_STREQ(main_->getCurrentScene()->getClassName(), GetParam().sceneClass);
    EXPECT_FALSE(harness_.logged("no scene switch to take"));
}

INSTANTIATE_TEST_SUITE_P(Players, TarvoMainSceneHudSwitchTest, testing::ValuesIn(kHudSwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TarvoMainSceneWorldsTest, TheHudsAreaButtonOpensThePlayersOwnRegionInTheirWorld)
{
    record()->setInnewarea(1);
    main_->showMainUIView();
    main_->showNewWorld();
    // The button passes no area of its own choosing: the request goes out with areaId=-1, not with
    // the 3 from the record. The world type 1 checked below matches the innewarea set above.
    main_->getMainUIView()->getMainButtonsView()->areaButtonAction(nullptr);
    WKRegionScene* region = regionOver(main_->getCurrentScene());
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->getWorldType(), 1);
    // The HUD asks for its own data too: the region's request is one of those sent.
    EXPECT_THAT(commands(sentCount()), testing::Contains("world!lookAreaCity.action?areaId=-1&#lookAreaCity"));
}

TEST_F(TarvoMainSceneWorldsTest, LayoutsCanHoldTokenSlotsAndAreaPages)
{
    // Loaders are looked up by class name, so both names must stay registered for layouts that
    // mention these classes.
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::sharedNodeLoaderLibrary();
    EXPECT_NE(library->getNodeLoader("WKNewWorldTokenButton"), nullptr);
    EXPECT_NE(library->getNodeLoader("WKRegionPanel"), nullptr);
}

}  // namespace
