/*
 * Checks the popup of display switches, its table of check boxes and the single stored string
 * behind them. The panel reads that string when it opens, or shows four ticked switches when there
 * is none, and rewrites it when a box is tapped or the all-on or all-off button is pressed. The
 * tests compare both ends, the boxes through row() and the string through stored(), and also read
 * switches back by id with getSysInfoFromLocalWithId.
 */
#include "app/WKSystemInfoPanel.h"

#include "support/mainSceneTestSupport.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"
#include "support/LayoutFixture.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/platform/JniRecorder.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"
#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "app/WKSysInfoCheckBox.h"
#include "framework/WKButton.h"
#include "prompts/WKAlertPanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The switches share one string under this key, each written as name, id and flag with a closing
// ",;". In "外城建筑名,2,1,;" the id is 2 and the flag 1 means ticked.
const char kKey[] = "sysInfo_LocalSave";

// The main scene running, the switches popup's layout and the check box pictures in place.
class WKSystemInfoPanelTest : public testing::Test {
protected:
    // The check box pictures and the layout are in place before the main scene starts and before
    // any panel is created.
    WKSystemInfoPanelTest()
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("widgets");
        EXPECT_TRUE(layouts_.write("ui/xitongshezhi_jiemian",
                                   support::readFile(support::Harness::fixtureRoot() + "core/xitongshezhi_jiemian.json")));
        coretest::enterMainScene(harness_);
    }

    WKSystemInfoPanel* shown()
    {
        WKSystemInfoPanel* panel = WKSystemInfoPanel::create("ui/xitongshezhi_jiemian", nullptr);
        if (!panel) return nullptr;
        panel->show();
        harness_.stepFrames(8);  // past the zoom-in
        return panel;
    }

    // The boxes of a table row as "name id ticked" for the visible ones, "-" for hidden ones.
    static std::vector<std::string> row(WKSystemInfoPanel* panel, unsigned index)
    {
        std::vector<std::string> boxes;
        engine::TableViewCell* cell = panel->getSwitchTableView()->cellAtIndex(index);
        // A row that does not exist gives an empty list, which differs from a row of hidden boxes.
        if (!cell) return boxes;
        // The tags are the columns, 0 to 2 from the left. A box that is absent altogether is
        // skipped, so a short list means missing boxes, not hidden ones.
        for (int tag = 0; tag < 3; ++tag) {
            auto* box = dynamic_cast<WKSysInfoCheckBox*>(cell->getChildByTag(tag));
            if (!box) continue;
            if (!box->isVisible()) {
                boxes.push_back("-");
                continue;
            }
            // Only the id and the state are written, so switch 4 when ticked reads "4 on".
            boxes.push_back(std::to_string(box->getSysID()) + (box->isChecked() ? " on" : " off"));
        }
        return boxes;
    }

    // The node is used without a check, so it must not be null, and it must have reached its final
    // size and place for the touch to land on it.
    void tapAt(engine::Node* node)
    {
        const engine::Size size = node->getContentSize();
        const engine::Point middle = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        harness_.touchBegan(1, middle.x, middle.y);
        harness_.touchEnded(1, middle.x, middle.y);
    }

    static std::string stored() { return engine::UserDefault::sharedUserDefault()->getStringForKey(kKey); }

    support::Harness harness_;
    engine::JniRecorder* recorder_ = engine::JniRecorder::install();
    support::LayoutFixture layouts_{harness_};
};

TEST_F(WKSystemInfoPanelTest, FreshInstallShowsFourTickedBoxesThreeThenOne)
{
    WKSystemInfoPanel* panel = shown();
    ASSERT_NE(panel, nullptr);
    engine::TableView* table = panel->getSwitchTableView();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getParent(), panel);
    EXPECT_EQ(table->getZOrder(), 2);
    EXPECT_EQ(table->getViewSize(), engine::Size(450, 240));
    // Four switches at three to a row need two rows; the second holds switch 4 and two hidden
    // boxes.
    EXPECT_EQ(panel->numberOfCellsInTableView(table), 2u);
    EXPECT_THAT(row(panel, 0), testing::ElementsAre("1 on", "2 on", "3 on"));
    EXPECT_THAT(row(panel, 1), testing::ElementsAre("4 on", "-", "-"));

    // Tag 1 is the second column, so the x offset checked below contains one column width.
    auto* first = dynamic_cast<WKSysInfoCheckBox*>(table->cellAtIndex(0)->getChildByTag(1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPosition(), engine::Point(290, 8));  // 1 x 240 + 50, half of no height + 8
}

TEST_F(WKSystemInfoPanelTest, UntickingTheRouteMapStoresItOff)
{
    WKSystemInfoPanel* panel = shown();
    ASSERT_NE(panel, nullptr);
    // Switch 4 has index 3, which puts it in row 3 / 3 = 1 and column 3 % 3 = 0.
    auto* route = dynamic_cast<WKSysInfoCheckBox*>(panel->getSwitchTableView()->cellAtIndex(1)->getChildByTag(0));
    ASSERT_NE(route, nullptr);
    // The box's own touch-down handler, as a finger on its mark runs it.
    route->checkButtonTapped(route->getCheckButton(), engine::kControlEventTouchDown);

    EXPECT_FALSE(route->isChecked());
    // Unticking one box writes the whole list, although nothing was stored before. Only the flag
    // of id 4 becomes 0; the order and the other three entries stay.
    EXPECT_EQ(stored(), "主城建筑名,1,1,;外城建筑名,2,1,;新世界城市名,3,1,;新世界路线图,4,0,;");
    EXPECT_FALSE(getSysInfoFromLocalWithId(kSysInfoNewWorldRoutes));
    EXPECT_TRUE(getSysInfoFromLocalWithId(kSysInfoNewWorldCityNames));
}

TEST_F(WKSystemInfoPanelTest, AllOffButtonUnticksAndStoresEverySwitch)
{
    WKSystemInfoPanel* panel = shown();
    ASSERT_NE(panel, nullptr);
    tapAt(panel->getChildByName("quanguan_btn", -1));

    // Every flag is 0, while names, ids and order are unchanged.
    EXPECT_EQ(stored(), "主城建筑名,1,0,;外城建筑名,2,0,;新世界城市名,3,0,;新世界路线图,4,0,;");
    EXPECT_THAT(row(panel, 0), testing::ElementsAre("1 off", "2 off", "3 off"));
    EXPECT_THAT(row(panel, 1), testing::ElementsAre("4 off", "-", "-"));
    ASSERT_FALSE(engine::AudioEngine::sharedEngine()->getPlayedEffects().empty());
    EXPECT_EQ(engine::AudioEngine::sharedEngine()->getPlayedEffects().back().file, "music/anniu.mp3");

    // Pressed after everything is off, since a fresh panel starts ticked and all-on would have
    // nothing to change.
    tapAt(panel->getChildByName("quankai_btn", -1));
    EXPECT_THAT(row(panel, 0), testing::ElementsAre("1 on", "2 on", "3 on"));
    EXPECT_TRUE(getSysInfoFromLocalWithId(kSysInfoCityBuildingNames));
}

TEST_F(WKSystemInfoPanelTest, StoredSwitchesAreWhatThePanelOpensWith)
{
    // Stored before the panel is made, because the switches are read as it opens. A string with
    // one entry gives one row with one visible box; the other three switches are not filled in
    // from the defaults.
    engine::UserDefault::sharedUserDefault()->setStringForKey(kKey, "外城建筑名,2,1,;");
    WKSystemInfoPanel* panel = shown();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->numberOfCellsInTableView(panel->getSwitchTableView()), 1u);
    EXPECT_THAT(row(panel, 0), testing::ElementsAre("2 on", "-", "-"));
}

TEST_F(WKSystemInfoPanelTest, ErrorReplyIsShownInAnAlert)
{
    WKSystemInfoPanel* panel = shown();
    ASSERT_NE(panel, nullptr);
    // The tag is null, so the error text alone must be enough to raise the alert.
    panel->__requestDidFinish(nullptr, nullptr, "网络繁忙");
    WKPanelLayer* alerts = TarvoMainScene::currentMainScene()->getAlertLayer();
    ASSERT_NE(alerts->getPanels(), nullptr);
    ASSERT_EQ(alerts->getPanels()->count(), 1u);
    EXPECT_NE(dynamic_cast<WKAlertPanel*>(alerts->getPanels()->objectAtIndex(0)), nullptr);
}

}  // namespace
