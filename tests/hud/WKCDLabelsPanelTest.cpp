/*
 * Checks the building queue panel against queue replies loaded from XML fixtures. The fixture
 * installs the layout and gives the shared player manager a new record; queues() fills that
 * record, and the panel takes its rows from it when created or when updateInfo() runs. Server
 * replies are handed straight to requestDidFinish(), so just the buy button test waits for a real
 * request.
 */
#include "hud/WKCDLabelsPanel.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "core/keyPaths.h"
#include "hudTestSupport.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKCDTimerLabel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The harness is declared before the layers because they are built from it. The player record is
// replaced for each test, since the manager is a singleton that would carry queues over.
class WKCDLabelsPanelTest : public testing::Test {
protected:
    WKCDLabelsPanelTest() : layers_(harness_)
    {
        layers_.install("jianzhuduilie");
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
    }
    static WKPlayerInfo* record() { return WKPlayerDataManager::sharedInstance()->getPlayerInfo(); }
    static void queues(const char* fixture)
    {
        engine::Dictionary* reply = dictFromXml((std::string("hud/queues/") + fixture + ".xml").c_str());
        // The array goes in first, because setConstructCD() is passed no queues and relies on what
        // the record holds.
        record()->setConstructArray(arrayForKey(reply, "constructordto"));
        record()->setConstructCD();
    }
    static engine::Node* background(WKCDLabelsPanel* panel, unsigned j)
    {
        // The cast is unchecked and j must be below the array's count, so a test should assert the
        // count before calling this.
        return static_cast<engine::Node*>(panel->getCDTimerbgArr()->objectAtIndex(j));
    }

    support::Harness harness_;
    hudtest::Layers layers_;
};

TEST_F(WKCDLabelsPanelTest, RowsStandInTwoColumnsUnderTheCounter)
{
    queues("threeQueues");
    record()->setShowAddConstructButton(true);
    WKCDLabelsPanel* panel = WKCDLabelsPanel::create("ui/jianzhuduilie", nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getCDLabelsNumLabel()->getString(), "已开启:3");
    ASSERT_EQ(panel->getCDTimerbgArr()->count(), 3u);
    EXPECT_EQ(background(panel, 0)->getPosition(), engine::Point(79, 270));
    EXPECT_EQ(background(panel, 1)->getPosition(), engine::Point(326, 270));
    // Rows fill left to right, then down. Index 2 is back in the left column at x 79 and one row
    // lower, 270 - 67 = 203.
    EXPECT_EQ(background(panel, 2)->getPosition(), engine::Point(79, 203));
    EXPECT_EQ(panel->getFullCDNum(), 1);
    EXPECT_TRUE(panel->getAddConstructButton()->isVisible());
    EXPECT_EQ(panel->getAddConstructButton()->getPosition(), engine::Point(435, 326));
}

TEST_F(WKCDLabelsPanelTest, MoreThanSevenQueuesHideTheBuyButton)
{
    queues("tenQueues");
    record()->setShowAddConstructButton(true);
    WKCDLabelsPanel* panel = WKCDLabelsPanel::create("ui/jianzhuduilie", nullptr);
    // Ten queues in the record give eight rows. The buy button stays hidden even though the
    // record's flag asks for it.
    EXPECT_EQ(panel->getCDTimerbgArr()->count(), 8u);
    EXPECT_FALSE(panel->getAddConstructButton()->isVisible());
}

TEST_F(WKCDLabelsPanelTest, TheTutorialFindsTheClearButtonOfTheFirstCoolingQueue)
{
    queues("threeQueues");
    WKCDLabelsPanel* panel = WKCDLabelsPanel::create("ui/jianzhuduilie", nullptr);
    auto* first = dynamic_cast<WKCDTimerLabel*>(panel->getCDLablesDict()->objectForKey("11"));
    ASSERT_NE(first, nullptr);
    // The name "cd" has no fixed control: it resolves to the stop button of queue 11 while that
    // queue is cooling.
    EXPECT_EQ(panel->getChildByName("cd", -1), first->getStopButton());
    EXPECT_EQ(panel->getChildByName("add", -1), panel->getAddConstructButton());

    queues("tenQueues");  // nothing cooling: the name goes to the layout's own control
    // queues() changes only the record, so the panel has to be told to read it again.
    panel->updateInfo();
    engine::Node* own = panel->getChildByName("cd", -1);
    EXPECT_NE(own, nullptr);
    EXPECT_NE(own, first->getStopButton());
}

TEST_F(WKCDLabelsPanelTest, ABoughtQueueRefreshesThePanel)
{
    queues("threeQueues");
    WKCDLabelsPanel* panel = WKCDLabelsPanel::create("ui/jianzhuduilie", nullptr);
    // No updateInfo() follows, so the reply itself must bring the rows up to date: queue 12 goes,
    // 14 arrives and the counter drops from 3 to 2.
    panel->requestDidFinish("addC", dictFromXml("hud/queues/addC.xml"), nullptr);
    EXPECT_EQ(panel->getCDLabelsNumLabel()->getString(), "已开启:2");
    EXPECT_EQ(panel->getCDLablesDict()->objectForKey("12"), nullptr);
    EXPECT_NE(panel->getCDLablesDict()->objectForKey("14"), nullptr);
}

TEST_F(WKCDLabelsPanelTest, ThePriceIsConfirmedAndReportedToAWaitingTutorial)
{
    WKCDLabelsPanel* panel = WKCDLabelsPanel::create("ui/jianzhuduilie", nullptr);
    // The tutorial has to be waiting before the reply comes in. No touch is sent here, so the tap
    // it sees is reported by the handling of the price reply.
    hudtest::tutorialWaitsOn(panel->getAddConstructButton());
    panel->requestDidFinish("preAddC", dictFromXml("hud/queues/preAddC.xml"), nullptr);
    EXPECT_EQ(layers_.lastAlertText(), "您确定要花费50金币购买一个建筑队列吗？");
    EXPECT_TRUE(hudtest::tutorialSawTap());
}

TEST_F(WKCDLabelsPanelTest, TheBuyButtonAsksThePrice)
{
    WKCDLabelsPanel* panel = WKCDLabelsPanel::create("ui/jianzhuduilie", nullptr);
    panel->getAddConstructButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    // An assert rather than an expect, because the next line indexes the first request.
    ASSERT_TRUE(harness_.http().waitForRequests(1));
    EXPECT_NE(harness_.http().requests()[0].url.find("mainCity!preAddC"), std::string::npos);
    EXPECT_EQ(support::buttonSounds(), 1);
}

TEST_F(WKCDLabelsPanelTest, AMissingLayoutGivesNoPanel)
{
    // A layout that cannot be loaded makes create() return null, so callers have to check the
    // result.
    EXPECT_EQ(WKCDLabelsPanel::create("ui/nothing-here", nullptr), nullptr);
}

}  // namespace
