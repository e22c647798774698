/*
 * Takes a city building button from creation to tap: it starts as a placeholder, gets its place
 * and picture from a static record, then its level and plate layout from a server record.
 * placeAs() stands for the first step and updateInfo() for the second. A tap writes its results
 * into the server record the building holds, so the tests read them back from that same
 * dictionary. The player's skin and the tutorial state live outside the building, so tests set
 * them before they tap. Two tables cover what differs by building kind and by city skin.
 */
#include "city/WKBuilding.h"

#include "cityTestSupport.h"
#include "support/Harness.h"
#include "support/playedSounds.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "tutorial/WKGuideManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

engine::Dictionary* record(std::initializer_list<std::pair<const char*, const char*>> fields)
{
    engine::Dictionary* dict = engine::Dictionary::create();
    for (const auto& field : fields) dict->setObject(engine::String::create(field.second), field.first);
    return dict;
}

// A static record of the building file: the picture "minju" is 120 x 100.
engine::Dictionary* staticRecord(const char* id)
{
    return record({{"id", id},
                   {"building_pos", "100,200"},
                   {"building_pic", "minju"},
                   {"name_pic", "name_guanfu.png"},
                   {"building_pic2", "minju_big"},
                   {"hefeng_pic2", "minju_hf"},
                   {"luoma_pic2", "minju_lm"}});
}

// GoogleTest makes a new fixture for each test, so no scale or position carries over. Members are
// destroyed in reverse order of declaration: building_ goes before harness_ and must stay declared
// after it.
class WKBuildingTest : public testing::Test {
protected:
    WKBuildingTest()
    {
        citytest::useCityFiles();
        building_ = WKBuilding::create();
    }

    // What the city does with a record of its building file.
    void placeAs(const char* id)
    {
        engine::Dictionary* dbDict = staticRecord(id);
        // One dictionary serves as both look and static record, so getdbDict() returns the same
        // object that gave the position and picture.
        building_->setLook(dbDict);
        building_->setdbDict(dbDict);
    }

    support::Harness harness_;
    engine::Ref<WKBuilding> building_;
};

// Covers the state straight after create(), before any record. Both dictionaries must already
// exist and be empty: the last test taps a building that had no updateInfo() and still finds its
// result in getWebDict().
TEST_F(WKBuildingTest, StartsAsAPlaceholderButtonWithBothPlates)
{
    ASSERT_NE(building_, nullptr);
    EXPECT_FALSE(building_->getZoomOnTouchDown());
    EXPECT_EQ(building_->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(building_->getContentSize(), engine::Size(130, 80));
    ASSERT_NE(building_->getdbDict(), nullptr);
    EXPECT_EQ(building_->getdbDict()->count(), 0u);
    ASSERT_NE(building_->getWebDict(), nullptr);
    EXPECT_EQ(building_->getWebDict()->count(), 0u);

    engine::Sprite* name = building_->getNameImg();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getParent(), building_.get());
    EXPECT_EQ(name->getZOrder(), 2);
    EXPECT_EQ(name->getPosition(), engine::Point(165, 20));

    engine::Sprite* plate = building_->getLevelBg();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->getZOrder(), 2);
    EXPECT_EQ(plate->getPosition(), engine::Point(95, 46));
    EXPECT_TRUE(plate->isVisible());

    engine::LabelTTF* level = building_->getLevelLabel();
    ASSERT_NE(level, nullptr);
    // The label is a child of the level plate, so its (0, 0) is the plate's lower left corner, and
    // it moves and scales with the plate.
    EXPECT_EQ(level->getParent(), plate);
    EXPECT_EQ(level->getZOrder(), 3);
    EXPECT_EQ(level->getDimensions(), engine::Size(60, 24));
    EXPECT_EQ(level->getFontSize(), 18);
    EXPECT_EQ(level->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(level->getPosition(), engine::Point(0, 0));
}

TEST_F(WKBuildingTest, LookPlacesTheBuildingAndTakesItsPictureSize)
{
    // The position text is split at the comma and keeps its fraction: "735.5,384" gives (735.5,
    // 384).
    building_->setLook(record({{"building_pos", "735.5,384"}, {"building_pic", "zhucheng"}}));
    EXPECT_EQ(building_->getPosition(), engine::Point(735.5f, 384));
    EXPECT_EQ(building_->getContentSize(), engine::Size(300, 260));
    ASSERT_NE(building_->getBackgroundSpriteForState(engine::kControlStateNormal), nullptr);
    ASSERT_NE(building_->getBackgroundSpriteForState(engine::kControlStateHighlighted), nullptr);
}

// Position and picture are handled independently: the building still moves to (5, 6) while the 130
// x 80 from creation stays. The log names the full path, with the folder and ".png" added to
// "nosuch".
TEST_F(WKBuildingTest, MissingPictureKeepsTheSizeAndIsLogged)
{
    building_->setLook(record({{"building_pos", "5,6"}, {"building_pic", "nosuch"}}));
    EXPECT_EQ(building_->getPosition(), engine::Point(5, 6));
    EXPECT_EQ(building_->getContentSize(), engine::Size(130, 80));
    EXPECT_TRUE(harness_.logged("city: building picture missing (ui/ccbResources/zhucheng/nosuch.png)"));
}

TEST_F(WKBuildingTest, UpdateShowsTheLevelAndKeepsTheServerRecord)
{
    placeAs("1");
    engine::Dictionary* server = record({{"buildid", "1"}, {"buildlevel", "12"}, {"id", "5001"}});
    building_->updateInfo(server);
    // Compares pointers: the building holds the very dictionary it was given. The skin test needs
    // this, because it looks for the tap's results in its own server record.
    EXPECT_EQ(building_->getWebDict(), server);
    EXPECT_EQ(building_->getLevelLabel()->getString(), "Lv 12");

    // A record without "buildlevel" clears the number instead of leaving the earlier 12.
    building_->updateInfo(record({{"buildid", "1"}}));
    EXPECT_EQ(building_->getLevelLabel()->getString(), "Lv ");
}

TEST_F(WKBuildingTest, NamePlateTakesThePictureButKeepsThePlaceholderSize)
{
    placeAs("1");
    building_->updateInfo(record({{"buildid", "1"}, {"buildlevel", "3"}}));
    engine::Sprite* name = building_->getNameImg();
    EXPECT_NE(name->getTexture()->getPath().find("name_guanfu.png"), std::string::npos);
    EXPECT_EQ(name->getContentSize(), engine::Size(80, 30));
}

// Plates of a 120 x 100 building (w/2 = 60, h = 100); positions worked out from the layout rows.
struct PlateCase {
    const char* name;
    const char* staticId;
    const char* buildId;
    // `level` is where the level plate (getLevelBg) ends up, `plate` where the name plate
    // (getNameImg) does. In the rows that move them, the level plate lies 25 below the name plate,
    // as with -125 and -100; for the altar the gap is 50.
    engine::Point level;
    engine::Point plate;
    float nameScaleX;
    float nameScaleY;
    // Plate scales multiply with the building's own. For the altar, the level plate's 2 times 0.5
    // gives 1 on screen, and the name plate's 3 by 2 gives 1.5 by 1.
    float levelScale;
    float buildingScale;
};

const PlateCase kPlateCases[] = {
    {"MainHall", "1", "1", {60, -125}, {60, -100}, 1, 1, 1, 1},
    {"FirstHouse", "13", "13", {10, -25}, {10, 0}, 1, 1, 1, 1},
    {"LastHouse", "22", "22", {10, -25}, {10, 0}, 1, 1, 1, 1},
    {"Academy", "5", "5", {15, -60}, {15, -35}, 1.5f, 1, 1, 1},
    {"Market", "4", "4", {-20, -35}, {-20, -10}, 1, 1, 1, 1},
    {"Ten", "10", "10", {30, -75}, {30, -50}, 1.5f, 1, 1, 1},
    {"Shop", "6", "6", {30, -10}, {30, 15}, 1, 1, 1, 1},
    {"Thirty", "30", "30", {30, -45}, {30, -20}, 1, 1, 1, 1},
    {"TwentyNine", "29", "29", {30, -15}, {30, 10}, 1, 1, 1, 1},
    {"AltarIsDrawnAtHalfSize", "26", "26", {30, -230}, {30, -180}, 3, 2, 2, 0.5f},
    // Unlisted kinds keep the plates where `init` put them (for a 130 x 80 button).
    {"TwentyThreeKeepsThePlates", "23", "23", {95, 46}, {165, 20}, 1, 1, 1, 1},
    {"TwentyEightKeepsThePlates", "28", "28", {95, 46}, {165, 20}, 1, 1, 1, 1},
    {"AboveThirtyKeepsThePlates", "31", "31", {95, 46}, {165, 20}, 1, 1, 1, 1},
    {"GateWithoutAKindNarrowsItsName", "999", "", {95, 46}, {165, 20}, 1.3f, 0.8f, 1, 1},
};

class WKBuildingPlateTest : public WKBuildingTest, public testing::WithParamInterface<PlateCase> {};

TEST_P(WKBuildingPlateTest, PlatesFollowTheKindOfBuilding)
{
    const PlateCase& row = GetParam();
    placeAs(row.staticId);
    // An empty buildId stands for the gate: its static record goes in as the update, and that has
    // neither "buildid" nor "buildlevel".
    building_->updateInfo(*row.buildId ? record({{"buildid", row.buildId}, {"buildlevel", "7"}})
                                       : building_->getdbDict());
    EXPECT_EQ(building_->getLevelBg()->getPosition(), row.level);
    EXPECT_EQ(building_->getNameImg()->getPosition(), row.plate);
    EXPECT_FLOAT_EQ(building_->getNameImg()->getScaleX(), row.nameScaleX);
    EXPECT_FLOAT_EQ(building_->getNameImg()->getScaleY(), row.nameScaleY);
    EXPECT_FLOAT_EQ(building_->getLevelBg()->getScaleX(), row.levelScale);
    EXPECT_FLOAT_EQ(building_->getScaleX(), row.buildingScale);
    EXPECT_EQ(building_->getContentSize(), engine::Size(120, 100));
}

// The row's name becomes part of the test name, so it must be unique in its table and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, WKBuildingPlateTest, testing::ValuesIn(kPlateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An update to kind 1 moves the plates but does not reset scales. After 26 and then 1, the level
// plate is at the main hall's (60, -125) while the altar's 0.5 and 2 remain.
TEST_F(WKBuildingTest, ScalesOfAnEarlierUpdateStay)
{
    placeAs("26");
    building_->updateInfo(record({{"buildid", "26"}}));
    building_->updateInfo(record({{"buildid", "1"}}));
    EXPECT_FLOAT_EQ(building_->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(building_->getLevelBg()->getScaleX(), 2);
    EXPECT_EQ(building_->getLevelBg()->getPosition(), engine::Point(60, -125));
}

// Skin 1 picks "hefeng_pic2", 5 picks "luoma_pic2", and the other rows fall back to
// "building_pic2". The first two also get a folder: "minju_hf" becomes "hefeng/minju_hf.png".
struct SkinCase {
    const char* name;
    int skin;
    const char* picture;
};

const SkinCase kSkinCases[] = {
    {"HefengSkin", 1, "hefeng/minju_hf.png"},
    {"LuomaSkin", 5, "luoma/minju_lm.png"},
    {"DefaultSkin", 0, "minju_big.png"},
    {"AnyOtherSkin", 3, "minju_big.png"},
};

class WKBuildingSkinTest : public WKBuildingTest, public testing::WithParamInterface<SkinCase> {};

TEST_P(WKBuildingSkinTest, TapHandsThePanelTheRecordsAndTheSkinPicture)
{
    citytest::playerRecord()->setCityskin(GetParam().skin);
    placeAs("13");
    engine::Dictionary* server = record({{"buildid", "13"}, {"buildlevel", "4"}});
    building_->updateInfo(server);
    // Sent as a control event, not as a direct touchAction() call, so the button's event wiring is
    // covered too.
    building_->sendActionsForControlEvents(engine::kControlEventTouchUpInside);

    EXPECT_EQ(server->objectForKey("dbDict"), building_->getdbDict());
    ASSERT_NE(server->valueForKey("citySkin_pic"), nullptr);
    EXPECT_EQ(server->valueForKey("citySkin_pic")->getString(), GetParam().picture);
    EXPECT_EQ(support::buttonSounds(), 1);
}

INSTANTIATE_TEST_SUITE_P(Skins, WKBuildingSkinTest, testing::ValuesIn(kSkinCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The gate was updated with its static record, so getWebDict() and getdbDict() are one dictionary
// here. No "dbDict" entry may appear in it, yet the sound plays and the guide flag drops.
TEST_F(WKBuildingTest, TapOnTheGateOpensNoPanelAndStillTellsTheTutorial)
{
    placeAs("999");
    building_->updateInfo(building_->getdbDict());
    WKGuideManager::sharedInstance()->getCurGuideNodes()->addObject(building_);
    WKGuideManager::sharedInstance()->setIsGuideRun(true);

    building_->touchAction(building_);
    EXPECT_FALSE(WKGuideManager::sharedInstance()->isGuideRun());
    EXPECT_EQ(building_->getWebDict()->objectForKey("dbDict"), nullptr);
    EXPECT_FALSE(harness_.logged("building panel"));
    EXPECT_EQ(support::buttonSounds(), 1);
}

TEST_F(WKBuildingTest, TutorialOpeningABuildingIsReportedLikeATap)
{
    // There is no updateInfo() in this test, so "citySkin_pic" lands in the empty dictionary the
    // building was created with.
    placeAs("13");
    WKGuideManager::sharedInstance()->getCurGuideNodes()->addObject(building_);
    WKGuideManager::sharedInstance()->setIsGuideRun(true);
    building_->touchAction(building_);
    EXPECT_FALSE(WKGuideManager::sharedInstance()->isGuideRun());
    EXPECT_NE(building_->getWebDict()->objectForKey("citySkin_pic"), nullptr);
}

}  // namespace
