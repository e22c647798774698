// The new-world city node over the fixture map: its picture by kind and nation, its markers,
// its taps in and out of the token modes and the nation token's request.
#include "worldmap/WKNewWorldCity.h"

#include "core/WKResourceManager.h"
#include "region/WKRegionScene.h"
#include "worldmap/WKNewWorldCityPanel.h"
#include "worldmap/WKNewWorldScene.h"
#include "worldmap/worldMapTestSupport.h"

#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Opens the new world for a player of nation 1 whose own area is 1, and delivers the replies to
// its two opening requests. The first request a test causes is therefore the third in total, which
// is why the tests use deliver(3) and commands(3).
class WKNewWorldCityTest : public worldtest::WorldMapTest {
protected:
    WKNewWorldCityTest()
    {
        record()->setAreaid(1);
        record()->setNation(1);
        answer("getNewArea", "getNewArea.xml");
        answer("getNewAreaTreasureInfo", "treasureInfo.xml");
        main_->showNewWorld();
        world_ = dynamic_cast<WKNewWorldScene*>(main_->getCurrentScene());
        EXPECT_NE(world_, nullptr);
        deliver(2);
    }

    // The dictionary is keyed by the area id as decimal text, so area 6 is found under "6". The
    // result is null when the map has no such area.
    WKNewWorldCity* city(int id) const
    {
        return dynamic_cast<WKNewWorldCity*>(world_->getCityDict()->objectForKey(std::to_string(id)));
    }
    // Compares texture pointers, not pixels. The cache returns the same texture for the same path,
    // so equal pointers mean that this very picture is used. A node without a background sprite
    // counts as not matching.
    static bool background(WKNewWorldCity* node, const std::string& picture)
    {
        engine::Scale9Sprite* sprite = node->getBackgroundSpriteForState(engine::kControlStateNormal);
        return sprite && sprite->getTexture() ==
                             engine::TextureCache::sharedTextureCache()->addImage("ui/ccbResources/newworld/" + picture);
    }
    // Also a pointer comparison: it works because the frame expected here comes from the shared
    // resource manager, which has to give the same object each time.
    static bool shows(engine::Sprite* sprite, const char* frame)
    {
        return sprite->displayFrame() == WKResourceManager::sharedInstance()->getSpriteFrame(frame);
    }
    // Fires the touch-up action directly on the node. No screen position or hit test is involved,
    // so a test does not depend on where the city lies.
    void tap(WKNewWorldCity* node) { node->sendActionsForControlEvents(engine::kControlEventTouchUpInside); }

    WKNewWorldScene* world_ = nullptr;
};

struct KindCase {
    const char* name;
    // The area id in the fixture map, which decides the kind and nation being tested.
    int area;
    const char* picture;
};

// The fixture's six special areas and normal areas of Wu, Shu and no nation.
const KindCase kKindCases[] = {
    {"CapitalOfWei", 1, "newworld_pic_weidu.png"},
    {"DevelopmentAreaOfShu", 2, "newworld_pic_shucheng.png"},
    {"TradeAreaOfWu", 3, "newworld_pic_wucheng1.png"},
    {"NeutralCapital", 4, "newworld_pic_zhonglicheng.png"},
    {"NeutralDevelopmentArea", 5, "newworld_pic_zhonglicheng1.png"},
    {"NormalAreaOfWei", 6, "newworld_pic_weicheng1.png"},
    {"NormalAreaOfWu", 7, "newworld_pic_wucheng.png"},
    {"NormalAreaOfShu", 10, "newworld_pic_shucheng.png"},
    {"NormalNeutralArea", 8, "newworld_pic_zhonglicheng.png"},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in testing::Test a second
// time, next to the one already inherited through the city fixture.
class WKNewWorldCityKindTest : public WKNewWorldCityTest, public testing::WithParamInterface<KindCase> {};

TEST_P(WKNewWorldCityKindTest, TheBackgroundFollowsTheKindAndTheNation)
{
    EXPECT_TRUE(background(city(GetParam().area), GetParam().picture));
}

INSTANTIATE_TEST_SUITE_P(Kinds, WKNewWorldCityKindTest, testing::ValuesIn(kKindCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKNewWorldCityTest, TasksAndTokensShowTheirMarkers)
{
    EXPECT_TRUE(city(1)->getbgPic()->isVisible());
    EXPECT_FALSE(city(2)->getbgPic()->isVisible());
    EXPECT_TRUE(city(2)->getNationTaskPic()->isVisible());
    // One running action is the marker's animation; the next test checks that it can be stopped
    // again.
    EXPECT_EQ(city(2)->getNationTaskPic()->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(city(2)->getTokenPic()->isVisible());
    EXPECT_TRUE(shows(city(2)->getTokenPic(), "newWorld_pic_gongjiling.png"));
    EXPECT_TRUE(shows(city(3)->getTokenPic(), "newWorld_pic_fangyuling.png"));
    // Area 6 has neither a task nor a token and serves as the counterexample.
    EXPECT_FALSE(city(6)->getNationTaskPic()->isVisible());
    EXPECT_FALSE(city(6)->getTokenPic()->isVisible());
}

TEST_F(WKNewWorldCityTest, ATaskAboveTwoStopsTheEarlierAnimationAndKeepsThePictures)
{
    WKNewWorldCity* node = city(2);
    // This is the dictionary the city itself reads, so changes to it show once updateInfo() runs.
    engine::Dictionary* entry = node->getInfoDict();
    entry->setObject(engine::String::create("3"), "nationtasktype");
    entry->setObject(engine::String::create("3"), "areatoken");
    node->updateInfo();
    EXPECT_TRUE(node->getNationTaskPic()->isVisible());
    // The marker stays visible but no longer moves: the action started for the earlier task type
    // has to be stopped, not just left without a successor.
    EXPECT_EQ(node->getNationTaskPic()->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(node->getTokenPic()->isVisible());
    // The same picture area 2 had before the change, so a token value of 3 leaves the old frame in
    // place.
    EXPECT_TRUE(shows(node->getTokenPic(), "newWorld_pic_gongjiling.png"));
}

TEST_F(WKNewWorldCityTest, AFrameTheCacheLacksKeepsTheCurrentPicture)
{
    WKNewWorldCity* node = city(4);
    engine::SpriteFrame* before = node->getBaoweiPic()->displayFrame();
    // No frame exists for the value "9". The picture must then stay as it was and not be replaced
    // by an empty one.
    node->getInfoDict()->setObject(engine::String::create("9"), "siegeinfo");
    node->updateInfo();
    EXPECT_EQ(node->getBaoweiPic()->displayFrame(), before);
}

TEST_F(WKNewWorldCityTest, ATapWithoutModeSelectsTheArea)
{
    tap(city(6));
    EXPECT_EQ(world_->getCurrentSelectedCity(), city(6));
    EXPECT_TRUE(city(6)->getSelectedPic()->isVisible());
    // 0 is the tag of a city that is in no token mode, so this tap took the plain selection path.
    EXPECT_EQ(city(6)->getActionTag(), 0);
    EXPECT_TRUE(world_->getWorldCityPanel()->isVisible());
}

TEST_F(WKNewWorldCityTest, ATapOnAPersonalTokenTargetOpensItsRegionInTokenMode)
{
    // The first number is the token's type and the second its id. Both have to reach the region
    // scene unchanged, as the checks on getTokenType() and getTokenId() show.
    world_->useTokenAction(6, 42);
    tap(city(5));
    auto* region = dynamic_cast<WKRegionScene*>(world_->getChildByTag(98));
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->getTokenType(), 6);
    EXPECT_EQ(region->getTokenId(), 42);
    EXPECT_EQ(commands(3).back(), "world!lookAreaCity.action?areaId=5&#lookAreaCity");
}

TEST_F(WKNewWorldCityTest, ATapOnAnAreaTheTokenCannotTakeSelectsItInstead)
{
    world_->useTokenAction(6, 42);
    // With the same token as in the previous test, area 5 opens its region but area 3 does not.
    // The tap must not be lost: it selects the area as if no mode were on.
    tap(city(3));
    EXPECT_EQ(world_->getChildByTag(98), nullptr);
    EXPECT_EQ(world_->getCurrentSelectedCity(), city(3));
}

struct NationTokenCase {
    const char* name;
    // Chooses the question and the announcement, and is also sent to the server as nationTokenId.
    int kind;
    const char* question;
    const char* announcement;
};

const NationTokenCase kNationTokenCases[] = {
    {"Attack", 1, "您确定要对该地区使用国家攻击令吗？", "成功使用了攻击令！"},
    {"Defence", 2, "您确定要对该地区使用国家防御令吗？", "成功使用了防御令！"},
};

// Built like the kind test above: the city fixture plus a parameter, without a second test base
// class.
class WKNewWorldCityNationTokenTest : public WKNewWorldCityTest, public testing::WithParamInterface<NationTokenCase> {};

TEST_P(WKNewWorldCityNationTokenTest, ANationTokenIsAskedForSentAndThenNotOfferedAgain)
{
    world_->useNationTokenAction(GetParam().kind);
    tap(city(6));
    // The question is checked before any reply is set, since the request goes out only after it is
    // accepted.
    EXPECT_THAT(alertTexts(), ElementsAre(GetParam().question));
    answer("useNewAreaNationToken", "ok.xml");
    answerAlert("1");
    deliver(3);
    // For the defence row this reads areaId=6&nationTokenId=2& before the command name is repeated
    // after the #.
    EXPECT_EQ(commands(3).back(), "world!useNewAreaNationToken.action?areaId=6&nationTokenId=" +
                                      std::to_string(GetParam().kind) + "&#useNewAreaNationToken");
    EXPECT_THAT(floatingTexts(), ElementsAre(GetParam().announcement));
    // Success ends the mode for the whole map, so areas that were not tapped are checked as well
    // as the tapped one.
    for (int id : {1, 6, 9}) EXPECT_EQ(city(id)->getActionTag(), 0) << id;
    EXPECT_EQ(main_->getCurrentScene(), world_);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WKNewWorldCityNationTokenTest, testing::ValuesIn(kNationTokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKNewWorldCityTest, ARefusedNationTokenKeepsTheModeAndShowsTheText)
{
    world_->useNationTokenAction(1);
    answer("useNewAreaNationToken", "refused.xml");
    tap(city(6));
    answerAlert("1");
    deliver(3);
    EXPECT_THAT(alertTexts(), ElementsAre("操作失败"));
    // 8 is the tag of a city that can take a nation token. It is still set after a refusal, so the
    // player can tap again, while an accepted token sets it back to 0.
    EXPECT_EQ(city(6)->getActionTag(), 8);
}

TEST_F(WKNewWorldCityTest, ModesDoNothingWhileAnotherSceneIsCurrent)
{
    // Holds the city by reference, because showing another scene may release the world scene and
    // its cities with it.
    engine::Ref<WKNewWorldCity> node(city(6));
    main_->showScene(WKBaseScene::create());
    // The same tag the nation token mode uses. It is not taken over here, because the current
    // scene is no longer the new world.
    node->setActionInfo(8);
    EXPECT_EQ(node->getActionTag(), 0);
}

TEST_F(WKNewWorldCityTest, TheNeighbourPassHidesTheTargetMarker)
{
    world_->useNationTokenAction(1);
    // Makes sure the marker is showing first; otherwise finding it hidden below would prove
    // nothing.
    ASSERT_TRUE(city(6)->getArrowImage()->isVisible());
    city(6)->isSelectSideCity("1,1");
    EXPECT_FALSE(city(6)->getArrowImage()->isVisible());
    // "x" holds no pair of coordinates, and the call has to cope with that and still leave the
    // marker hidden.
    city(9)->isSelectSideCity("x");
    EXPECT_FALSE(city(9)->getArrowImage()->isVisible());
}

TEST_F(WKNewWorldCityTest, TheNeighbourPassTakesCoordinatesAtAndPastTheIntsEnds)
{
    world_->useNationTokenAction(1);
    // The first two pairs sit exactly on the ends of a 32-bit int, which lie 4294967295 apart,
    // more than an int can hold. The third lies beyond those ends, and the last uses an exponent,
    // where reading may stop at the letter.
    for (const char* coordinate : {"-2147483648,2147483647", "2147483647,-2147483648", "9999999999,-9999999999", "1e10,-1"}) {
        SCOPED_TRACE(coordinate);
        // Each pass hides the marker, so it is shown again before the next one; without this only
        // the first coordinate would be tested.
        city(6)->getArrowImage()->setVisible(true);
        city(6)->isSelectSideCity(coordinate);
        EXPECT_FALSE(city(6)->getArrowImage()->isVisible());
    }
}

}  // namespace
