/*
 * Checks a route editor: a marker is chosen, touches place points with it, and saving prints one
 * fragment for each point. The fixture puts the editor into the scene and wraps these steps in
 * pick(), tap() and saved(). Every test calls setMapID() first, because the map and the number of
 * armies already used decide how many points fit and which army each one goes to.
 */
#include "hud/WKTestLayer.h"

#include "hudTestSupport.h"
#include "support/Harness.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class WKTestLayerTest : public testing::Test {
protected:
    WKTestLayerTest() : layers_(harness_)
    {
        // The path is added before the editor is created, so files it looks up by bare name can be
        // found in this folder.
        engine::FileUtils::sharedFileUtils()->addSearchPath("hud");
        editor_ = WKTestLayer::create();
        harness_.scene()->addChild(editor_, 5);
    }
    void tap(float x, float y)
    {
        harness_.touchBegan(1, x, y);
        harness_.touchEnded(1, x, y);
    }
    void pick(int marker)
    {
        // choose() takes the marker number from the sender's tag, so a bare node is enough to
        // stand for a marker button.
        engine::Node* sender = engine::Node::create();
        sender->setTag(marker);
        editor_->choose(sender);
    }
    std::string saved()
    {
        // save() writes to standard output. The capture opens just before the call and closes
        // right after it, so the text holds nothing from earlier steps.
        testing::internal::CaptureStdout();
        editor_->save();
        return testing::internal::GetCapturedStdout();
    }

    support::Harness harness_;
    hudtest::Layers layers_;
    WKTestLayer* editor_ = nullptr;
};

TEST_F(WKTestLayerTest, MapZeroMeansRouteMapOneAndCountsTheArmiesLeft)
{
    // Map 0 is taken as map 1, and with no armies used before it all 6 are left.
    editor_->setMapID(7, 0, 0);
    EXPECT_EQ(editor_->getIndex(), 1);
    EXPECT_EQ(editor_->getPowerID(), 7);
    EXPECT_EQ(editor_->getDict()->count(), 6u);
    EXPECT_EQ(editor_->getLeftCount()->getString(), "还剩6");
}

TEST_F(WKTestLayerTest, ATouchWithoutAMarkerIsRefused)
{
    editor_->setMapID(7, 1, 0);
    tap(100, 200);
    EXPECT_EQ(layers_.lastAlertText(), "没有选择纹理");
    EXPECT_EQ(editor_->getPts()->count(), 0u);
}

TEST_F(WKTestLayerTest, ATouchPlacesAPointWithTheChosenMarker)
{
    editor_->setMapID(7, 1, 0);
    pick(6);
    // Coordinates are cut, not rounded: 100.7 is stored as "100", where rounding would give 101.
    tap(100.7f, 200.2f);
    ASSERT_EQ(editor_->getPts()->count(), 1u);
    auto* point = static_cast<engine::Dictionary*>(editor_->getPts()->objectAtIndex(0));
    EXPECT_STREQ(point->valueForKey("x")->getCString(), "100");
    EXPECT_STREQ(point->valueForKey("y")->getCString(), "200");
    EXPECT_STREQ(point->valueForKey("bg")->getCString(), "boss_1_1");
    EXPECT_EQ(editor_->getSs()->count(), 1u);
    EXPECT_EQ(editor_->getLeftCount()->getString(), "还剩5");
}

TEST_F(WKTestLayerTest, OneDropsTheLastPointAndTheMarkerChoice)
{
    editor_->setMapID(7, 1, 0);
    pick(0);
    tap(10, 20);
    tap(30, 40);
    // Two points left 4 of the 6 armies; taking one back makes it 5. The marker choice goes too,
    // so the next tap is refused and adds nothing.
    editor_->one();
    EXPECT_EQ(editor_->getPts()->count(), 1u);
    EXPECT_EQ(editor_->getLeftCount()->getString(), "还剩5");
    tap(50, 60);
    EXPECT_EQ(layers_.lastAlertText(), "没有选择纹理");
    EXPECT_EQ(editor_->getPts()->count(), 1u);
}

TEST_F(WKTestLayerTest, ClearDropsEveryPoint)
{
    editor_->setMapID(7, 1, 0);
    pick(1);
    tap(10, 20);
    tap(30, 40);
    // The reference keeps the marker node alive after clear() lets go of it, so its parent can
    // still be read.
    const engine::Ref<engine::Node> marker(static_cast<engine::Node*>(editor_->getSs()->objectAtIndex(0)));
    editor_->clear();
    EXPECT_EQ(editor_->getPts()->count(), 0u);
    EXPECT_EQ(editor_->getSs()->count(), 0u);
    EXPECT_EQ(marker->getParent(), nullptr);
    EXPECT_EQ(editor_->getLeftCount()->getString(), "还剩6");
}

TEST_F(WKTestLayerTest, SavePrintsAFragmentPerPointInDrawOrder)
{
    editor_->setMapID(7, 1, 0);
    pick(2);
    tap(10, 20);
    pick(3);
    tap(30, 40);
    // Points take the armies in order: the first gets key 102 with order 1, the second key 104
    // with order 2. The keys need not be consecutive, and index is the map number, 1 for both.
    EXPECT_EQ(saved(),
              "<key>102</key>\n<dict>\n<key>order</key>\n<string>1</string>\n<key>bg</key>\n<string>jingying_1_1</string>\n"
              "<key>x</key>\n<string>10</string>\n<key>y</key>\n<string>20</string>\n"
              "<key>index</key>\n<string>1</string>\n</dict>\n"
              "<key>104</key>\n<dict>\n<key>order</key>\n<string>2</string>\n<key>bg</key>\n<string>jingying_2_1</string>\n"
              "<key>x</key>\n<string>30</string>\n<key>y</key>\n<string>40</string>\n"
              "<key>index</key>\n<string>1</string>\n</dict>\n");
}

TEST_F(WKTestLayerTest, OnALaterMapTheFirstPointGoesToTheArmyAfterThePreCount)
{
    editor_->setMapID(7, 2, 5);
    pick(7);
    tap(1, 2);
    // A pre-count of 5 skips five armies, so the first point gets order 6, and index is 2 for the
    // second map.
    EXPECT_EQ(saved(),
              "<key>103</key>\n<dict>\n<key>order</key>\n<string>6</string>\n<key>bg</key>\n<string>boss_2_1</string>\n"
              "<key>x</key>\n<string>1</string>\n<key>y</key>\n<string>2</string>\n"
              "<key>index</key>\n<string>2</string>\n</dict>\n");
}

TEST_F(WKTestLayerTest, MorePointsThanArmiesLeftPrintsNothing)
{
    editor_->setMapID(7, 2, 5);
    pick(7);
    tap(1, 2);
    // Only one army is left after the five counted before, so this second point is one too many.
    // Then nothing is printed, not even the point that would fit.
    tap(3, 4);
    EXPECT_EQ(saved(), "");
    EXPECT_EQ(layers_.lastAlertText(), "记录点的数量有问题");
    EXPECT_TRUE(harness_.logged("route editor: more points than armies"));
}

TEST_F(WKTestLayerTest, AWrongCountOnMapZeroIsShownAndNothingIsPrinted)
{
    editor_->setMapID(7, 1, 0);
    // setMapID() would turn 0 into 1, so the index is set afterwards to make save() meet map 0
    // itself.
    editor_->setIndex(0);
    pick(0);
    tap(5, 5);
    EXPECT_EQ(saved(), "");
    EXPECT_EQ(layers_.lastAlertText(), "记录点的数量有问题");
}

}  // namespace
