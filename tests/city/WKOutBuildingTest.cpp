// The outer building: its plates at start, its look from the outer-city sheet, the plate layout
// by building type, and its tap.
#include "city/WKOutBuilding.h"

#include "WKOutCitySceneFixture.h"

#include "city/WKOutBuildingPanel.h"
#include "framework/WKBaseScene.h"
#include "core/WKResourceManager.h"
#include "core/XmlParser.h"
#include "support/LayoutFixture.h"
#include "support/playedSounds.h"
#include "core/keyPaths.h"
#include "tutorial/WKGuideManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sizes from the fixtures: the placeholder building 130 x 80, the placeholder name plate
// 80 x 30, the level plate 60 x 24; the farm's frames 200 x 150 and its name frame 70 x 26.
class WKOutBuildingTest : public outcitytest::OutCityTest {
protected:
    // The sheet is loaded before any building is made, since looks and name plates take their
    // frames from it.
    WKOutBuildingTest()
    {
        WKResourceManager::sharedInstance()->addSpriteFramesWithFile(kSheet, nullptr);
        XmlParser parser;
        EXPECT_TRUE(parser.parse(outcitytest::fixtureText("datafiles/waichengjianzhu.xml")));
        // The parser ends with the constructor; the reference in records_ keeps the array for the
        // tests.
        records_ = arrayForKey(parser.getDictionary(), "zhuchengjianzhu");
    }

    // The static record of the building file with that "id".
    engine::Dictionary* staticRecord(const std::string& id) const
    {
        // Entries are cast without a check, so each one in the file has to be a dictionary with an
        // "id".
        for (engine::Object* object : *records_) {
            auto* record = static_cast<engine::Dictionary*>(object);
            if (record->valueForKey("id")->getString() == id) return record;
        }
        return nullptr;
    }

    // A building made as the outer city makes it.
    WKOutBuilding* building(const std::string& id)
    {
        WKOutBuilding* made = WKOutBuilding::create();
        // Null is passed on to the caller, which is why the tests assert the building before using
        // it.
        if (!made) return nullptr;
        made->setLook(staticRecord(id));
        made->setdbDict(staticRecord(id));
        return made;
    }

    // A null argument leaves its key out instead of storing an empty string, so a test can tell
    // what a missing type or level does.
    static engine::Dictionary* serverRecord(const char* buildId, const char* level)
    {
        engine::Dictionary* record = engine::Dictionary::create();
        if (buildId) record->setObject(engine::String::create(buildId), "buildid");
        if (level) record->setObject(engine::String::create(level), "buildlevel");
        return record;
    }

    engine::Ref<engine::Array> records_;
};

TEST_F(WKOutBuildingTest, StartsWithThePlaceholderAndItsPlatesAboveTheMiddle)
{
    WKOutBuilding* made = WKOutBuilding::create();
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->getZoomOnTouchDown());
    EXPECT_EQ(made->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(made->getContentSize(), engine::Size(130, 80));
    // These three stop the test before the checks below use the pointers.
    ASSERT_NE(made->getNameImg(), nullptr);
    ASSERT_NE(made->getLevelBg(), nullptr);
    ASSERT_NE(made->getLevelLabel(), nullptr);
    EXPECT_EQ(made->getNameImg()->getPosition(), engine::Point(95, 20));
    EXPECT_FLOAT_EQ(made->getNameImg()->getScale(), 0.8f);
    EXPECT_EQ(made->getNameImg()->getZOrder(), 2);
    EXPECT_EQ(made->getLevelBg()->getPosition(), engine::Point(95, -10));
    EXPECT_FLOAT_EQ(made->getLevelBg()->getScale(), 1);
    EXPECT_TRUE(made->getLevelBg()->isVisible());
    EXPECT_EQ(made->getLevelLabel()->getParent(), made->getLevelBg());
    // The label is as large as the level plate it sits on, 60 x 24.
    EXPECT_EQ(made->getLevelLabel()->getDimensions(), engine::Size(60, 24));
    EXPECT_FLOAT_EQ(made->getLevelLabel()->getFontSize(), 18);
    EXPECT_EQ(made->getLevelLabel()->getColor(), engine::Color3B(255, 255, 255));
    // Both dictionaries exist from the start and are empty, so code may read them before any
    // record is set.
    EXPECT_EQ(made->getdbDict()->count(), 0u);
    EXPECT_EQ(made->getWebDict()->count(), 0u);
}

TEST_F(WKOutBuildingTest, LookComesFromTheSheetFramesAtTheNormalFramesSize)
{
    WKOutBuilding* farm = building("2");
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(farm->getPosition(), engine::Point(700, 300));
    // The size changes from the placeholder's 130 x 80 to that of the normal frame.
    EXPECT_EQ(farm->getContentSize(), engine::Size(200, 150));
    engine::Scale9Sprite* normal = farm->getBackgroundSpriteForState(engine::kControlStateNormal);
    engine::Scale9Sprite* pressed = farm->getBackgroundSpriteForState(engine::kControlStateHighlighted);
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(normal->getSourceRect(), engine::Rect(0, 180, 200, 150));
    // The pressed frame lies directly right of the normal one in the sheet: same y of 180, and x
    // moved by one frame width of 200.
    EXPECT_EQ(pressed->getSourceRect(), engine::Rect(200, 180, 200, 150));
}

// The picture of "5" has no frames in the sheet, yet its record must still place the building.
TEST_F(WKOutBuildingTest, APictureWithoutFramesStillMakesABuilding)
{
    WKOutBuilding* quarry = building("5");
    ASSERT_NE(quarry, nullptr);
    EXPECT_EQ(quarry->getPosition(), engine::Point(1500, 600));
}

TEST_F(WKOutBuildingTest, UpdateShowsTheLevelAndTheNameFrameAtItsSize)
{
    WKOutBuilding* farm = building("2");
    ASSERT_NE(farm, nullptr);
    farm->updateInfo(serverRecord("2", "3"));
    EXPECT_EQ(farm->getLevelLabel()->getString(), "Lv 3");
    // This is the size before scaling. With the 0.8 kept from the start the name is drawn at 56 x
    // 20.8.
    EXPECT_EQ(farm->getNameImg()->getContentSize(), engine::Size(70, 26));
    EXPECT_FLOAT_EQ(farm->getNameImg()->getScale(), 0.8f);
    EXPECT_EQ(farm->getWebDict()->valueForKey("buildlevel")->getString(), "3");
}

TEST_F(WKOutBuildingTest, ANameFrameTheSheetLacksKeepsThePlate)
{
    WKOutBuilding* barracks = building("8");
    ASSERT_NE(barracks, nullptr);
    // Taken before the update, so the comparison below proves that the very same texture is still
    // in use.
    engine::Texture2D* placeholder = barracks->getNameImg()->getTexture();
    barracks->updateInfo(serverRecord("8", "2"));
    EXPECT_EQ(barracks->getNameImg()->getContentSize(), engine::Size(80, 30));
    EXPECT_EQ(barracks->getNameImg()->getTexture(), placeholder);
}

TEST_F(WKOutBuildingTest, ARecordWithoutLevelShowsAnEmptyLevel)
{
    WKOutBuilding* farm = building("2");
    ASSERT_NE(farm, nullptr);
    farm->updateInfo(serverRecord("2", nullptr));
    // The prefix stays, with its trailing space, when the record has no level.
    EXPECT_EQ(farm->getLevelLabel()->getString(), "Lv ");
}

TEST_F(WKOutBuildingTest, UpdateReappliesTheStaticLook)
{
    WKOutBuilding* farm = building("2");
    ASSERT_NE(farm, nullptr);
    // Moves the building away first; otherwise an update that did nothing to the position would
    // pass as well.
    farm->setPosition(engine::Point(1, 1));
    farm->updateInfo(serverRecord("2", "3"));
    EXPECT_EQ(farm->getPosition(), engine::Point(700, 300));
    EXPECT_EQ(farm->getContentSize(), engine::Size(200, 150));
}

// One building type with the places expected for its two plates.
struct PlateCase {
    const char* name;
    // The type as the server sends it; null leaves "buildid" out of the record.
    const char* buildId;
    // Where the level plate goes.
    engine::Point level;
    // Where the name plate goes.
    engine::Point plate;
};

// Worked out on the farm's 200 x 150 (w/2 = 100) with its 70 x 26 name frame and the 60 x 24
// level plate; the last rows keep the places set at start on the 130 x 80 placeholder.
const PlateCase kPlateCases[] = {
    {"MainMineHangsByThePlatesHeights", "1", {85, -54}, {100, -6}},
    {"Two", "2", {100, 10}, {90, 40}},
    {"Three", "3", {100, 10}, {100, 40}},
    {"Thirteen", "13", {100, 10}, {100, 40}},
    {"Fifteen", "15", {100, 10}, {100, 40}},
    {"Twelve", "12", {70, -20}, {100, 10}},
    {"Ten", "10", {85, -10}, {100, 20}},
    {"Seven", "7", {85, -10}, {100, 20}},
    {"Nine", "9", {85, -10}, {100, 20}},
    {"Eleven", "11", {85, 10}, {100, 40}},
    {"Fourteen", "14", {85, 10}, {100, 40}},
    {"Eight", "8", {80, 10}, {90, 40}},
    {"Sixteen", "16", {85, 10}, {100, 40}},
    {"FourKeepsItsPlates", "4", {95, -10}, {95, 20}},
    {"TwentySixKeepsItsPlates", "26", {95, -10}, {95, 20}},
    {"NoTypeKeepsItsPlates", nullptr, {95, -10}, {95, 20}},
};

// Joins the building fixture with one row of the table per test run.
class WKOutBuildingPlateTest : public WKOutBuildingTest, public testing::WithParamInterface<PlateCase> {};

// The building is always the farm and only "buildid" in the server record changes. The plates
// therefore follow the server's type and not the static record, and the sizes used in the table
// hold for every row.
TEST_P(WKOutBuildingPlateTest, PlatesGoWhereTheBuildingTypeSays)
{
    WKOutBuilding* farm = building("2");
    ASSERT_NE(farm, nullptr);
    farm->updateInfo(serverRecord(GetParam().buildId, "1"));
    // Type "2" moves the level plate from its start at (95, -10) to (100, 10), and the name plate
    // from (95, 20) to (90, 40). Rows that keep their plates expect the start values again.
    EXPECT_EQ(farm->getLevelBg()->getPosition(), GetParam().level);
    EXPECT_EQ(farm->getNameImg()->getPosition(), GetParam().plate);
    // No type scales anything.
    EXPECT_FLOAT_EQ(farm->getScale(), 1);
    EXPECT_FLOAT_EQ(farm->getLevelBg()->getScale(), 1);
    // Each axis is checked alone, so stretching the plate in one direction would be noticed.
    EXPECT_FLOAT_EQ(farm->getNameImg()->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(farm->getNameImg()->getScaleY(), 0.8f);
}

INSTANTIATE_TEST_SUITE_P(BuildingTypes, WKOutBuildingPlateTest, testing::ValuesIn(kPlateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The static record stands in for the server's one here. It gives no level, so the label shows the
// bare prefix, and the 0.8 from the start must survive.
TEST_F(WKOutBuildingTest, TheGateUpdatedWithItsOwnRecordKeepsItsPlatesUnscaled)
{
    WKOutBuilding* gate = building("999");
    ASSERT_NE(gate, nullptr);
    gate->updateInfo(gate->getdbDict());
    EXPECT_EQ(gate->getLevelLabel()->getString(), "Lv ");
    EXPECT_FLOAT_EQ(gate->getNameImg()->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(gate->getNameImg()->getScaleY(), 0.8f);
}

// --- Tap ----------------------------------------------------------------------------------------

// The outer building popup's layout and pictures, where the popup's own tests keep them.
class WKOutBuildingTapTest : public WKOutBuildingTest {
protected:
    // layouts_ is built from harness_, which the base class has already set up by then.
    WKOutBuildingTapTest() : layouts_(harness_)
    {
        // Lets the popup's pictures be found by the names its layout uses.
        engine::FileUtils::sharedFileUtils()->addSearchPath("city/buildpanel");
        const std::string json =
            support::readFile(support::Harness::fixtureRoot() + "city/buildpanel/waicheng_jianzhu.json");
        // The empty check comes first, so an unreadable file fails here and no empty layout is
        // written.
        EXPECT_TRUE(!json.empty() && layouts_.write("ui/waicheng_jianzhu", json));
    }
    // Looks only at the last panel in the layer. Null when there is none or when the last one is
    // of another class.
    WKOutBuildingPanel* openPanel() const
    {
        engine::Array* panels = main_->getPanelLayer()->getPanels();
        return panels && panels->count() ? dynamic_cast<WKOutBuildingPanel*>(panels->lastObject()) : nullptr;
    }
    support::LayoutFixture layouts_;

    // Puts the node among those the tutorial waits for and turns the run flag on. The tap tests
    // then check that the building's tap turns the flag off again.
    static void tutorialWaitsOn(engine::Node* node)
    {
        WKGuideManager::sharedInstance()->getCurGuideNodes()->addObject(node);
        WKGuideManager::sharedInstance()->setIsGuideRun(true);
    }
};

TEST_F(WKOutBuildingTapTest, TheGateGoesBackToTheMainCity)
{
    // The building is never added to a parent here, so this reference keeps it alive through the
    // change of scene and for the checks after it.
    engine::Ref<WKOutBuilding> gate = building("999");
    ASSERT_NE(gate, nullptr);
    tutorialWaitsOn(gate.get());
    // Sent straight to the control, so no touch position or scene placement is involved.
    gate->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(support::buttonSounds(), 1);
    // Stops before the class name is read from a null scene.
    ASSERT_NE(main_->getCurrentScene(), nullptr);
    EXPECT_STREQ(main_->getCurrentScene()->getClassName(), "WKCityScene");
    // The gate leaves without preparing data for a popup, so its static record is not put into the
    // web dictionary. An ordinary building does put it there, as the next test shows.
    EXPECT_EQ(gate->getWebDict()->objectForKey("dbDict"), nullptr);
    EXPECT_EQ(openPanel(), nullptr);
    EXPECT_FALSE(WKGuideManager::sharedInstance()->isGuideRun());
}

TEST_F(WKOutBuildingTapTest, AnotherBuildingOpensTheOuterBuildingPanelWithItsRecords)
{
    engine::Ref<WKOutBuilding> farm = building("2");
    ASSERT_NE(farm, nullptr);
    // Gives the farm its server record before the tap, since that dictionary is what the popup
    // receives.
    farm->updateInfo(serverRecord("2", "3"));
    tutorialWaitsOn(farm.get());
    farm->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(support::buttonSounds(), 1);
    // Compares pointers: the tap adds the static record itself, not a copy.
    EXPECT_EQ(farm->getWebDict()->objectForKey("dbDict"), farm->getdbDict());
    EXPECT_EQ(farm->getWebDict()->objectForKey("citySkin_pic"), nullptr);
    WKOutBuildingPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // The panel and the building share one dictionary, so a change made through either is seen by
    // both.
    EXPECT_EQ(panel->getInfo(), farm->getWebDict());
    // The city stays where it is.
    EXPECT_FALSE(main_->getCurrentScene() && std::string(main_->getCurrentScene()->getClassName()) == "WKCityScene");
    EXPECT_FALSE(WKGuideManager::sharedInstance()->isGuideRun());
}

}  // namespace
