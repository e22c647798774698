/*
 * Checks the alert that asks before gold is spent, together with its optional switch for not
 * asking again. The fixture loads the table of confirmation kinds before a panel exists, since the
 * id given to create() decides through that table whether a switch is offered. Button taps and
 * server replies are made by calling the handlers directly, and the opener notes which callback it
 * received. Showing the panel also informs the tutorial, which the last tests observe through a
 * flag of the guide manager.
 */
#include "prompts/WKConsumptionConfirmPanel.h"

#include "core/XmlParser.h"
#include "prompts/WKGoldConfirmInfo.h"
#include "prompts/WKGoldConfirmManager.h"
#include "prompts/WKGoldConfirmSwitch.h"
#include "prompts/promptsTestSupport.h"
#include "support/Harness.h"
#include "support/shellHooks.h"
#include "tutorial/WKGuideCommand.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKValueLabel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using prompts_test::Layers;
using prompts_test::Opener;
using testing::ElementsAre;

// The panel calls these on opener_; each leaves a word in opener_.calls, "accept" or "cancel".
const engine::ControlSelector kAccept = engine::selector<engine::ControlSelector>(&Opener::accepted);
const engine::ControlSelector kCancel = engine::selector<engine::ControlSelector>(&Opener::cancelled);

class WKConsumptionConfirmPanelTest : public testing::Test {
protected:
    WKConsumptionConfirmPanelTest() : layers_(harness_)
    {
        WKGoldConfirmManager::sharedInstance()->loadData(dictFromXml("prompts/goldConfirm/extraInfo.xml"));
    }
    WKConsumptionConfirmPanel* create(int id)
    {
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::String::create("20"), "cost");
        // The part after the comma names the key whose value replaces "&", so a cost of 20 gives
        // "花费20金币加速?".
        return WKConsumptionConfirmPanel::create("花费&金币加速?,cost", &opener_, kAccept, kCancel, data, id);
    }
    static void waitForTutorialCommand(const char* command)
    {
        // The guide takes a list of lines, each a list of steps; this is one line holding a single
        // step.
        engine::Array* line = engine::Array::create();
        WKGuideCommand* step = WKGuideCommand::create();
        step->setCommand(command);
        line->addObject(step);
        engine::Array* lines = engine::Array::create();
        lines->addObject(line);
        WKGuideManager* guide = WKGuideManager::sharedInstance();
        guide->setCommandList(lines);
        // Held while a panel zooms: a run of the line is noted instead of done, which shows it.
        guide->setIsInPanelScale(true);
        // Cleared so that a true value afterwards can only come from the panel being shown.
        guide->setIsNeedScaleOverCall(false);
    }

    support::Harness harness_;
    support::ShellHooks shellHooks_;
    Layers layers_;
    Opener opener_;
};

TEST_F(WKConsumptionConfirmPanelTest, IsATwoButtonTemplateAlertOnTheAlertLayer)
{
    WKConsumptionConfirmPanel* panel = create(5);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTextLabel()->getString(), "花费20金币加速?");
    EXPECT_EQ(panel->getGcID(), 5);
    EXPECT_NE(panel->getChildByName("0", 0), nullptr);

    panel->show();
    EXPECT_EQ(panel->getParent(), layers_.alertLayer());
    // A tap both calls the opener and closes the alert, so the parent is null afterwards.
    panel->acceptButtonTapped(nullptr);
    EXPECT_THAT(opener_.calls, ElementsAre("accept"));
    EXPECT_EQ(panel->getParent(), nullptr);
}

TEST_F(WKConsumptionConfirmPanelTest, KindWithAnEntryOffersATickedSwitch)
{
    WKConsumptionConfirmPanel* panel = create(5);
    // The switch takes its text from this entry, so the label checked below must match the entry's
    // name.
    WKGoldConfirmInfo* entry = WKGoldConfirmManager::sharedInstance()->getGoldConfirmInfoByID(5);
    ASSERT_NE(entry->getName(), nullptr);
    EXPECT_EQ(entry->getName()->getString(), "一直提醒。");

    WKGoldConfirmSwitch* box = panel->getCheckBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), panel);
    EXPECT_EQ(box->getZOrder(), 2);
    EXPECT_EQ(box->getPosition(), engine::Point(361.5f, 260));
    EXPECT_EQ(box->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(box->getContentLabel()->getString(), "一直提醒。");
}

TEST_F(WKConsumptionConfirmPanelTest, UntickingThenCancellingSwitchesTheKindOffAndSpendsNothing)
{
    WKConsumptionConfirmPanel* panel = create(5);
    panel->show();
    // The tap unticks the box; the reply is then fed in by hand, with a null error standing for
    // success.
    panel->getCheckBox()->checkButtonTapped(nullptr, 1);
    panel->getCheckBox()->requestDidFinish("goldConfirmShowChange", engine::Dictionary::create(), nullptr);
    panel->cancelButtonTapped(nullptr);

    // The choice holds although the purchase was cancelled: it goes through the switch's own
    // request, not through the accept button.
    EXPECT_FALSE(WKGoldConfirmManager::sharedInstance()->needsConfirm(5));
    EXPECT_THAT(opener_.calls, ElementsAre("cancel"));
}

TEST_F(WKConsumptionConfirmPanelTest, KindWithoutAnEntryIsAPlainConfirmation)
{
    // -1 has no entry in the table, so the panel still works but getCheckBox() is null and must be
    // tested before use.
    WKConsumptionConfirmPanel* panel = create(-1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getGcID(), -1);
    EXPECT_EQ(panel->getCheckBox(), nullptr);
    // Another kind is found in the same table, so the switch is absent because of the id and not
    // because nothing was loaded.
    EXPECT_EQ(WKGoldConfirmManager::sharedInstance()->getGoldConfirmInfoByID(7)->getName()->getString(), "刷新任务");
}

TEST_F(WKConsumptionConfirmPanelTest, ShowingRunsATutorialStepWaitingForIt)
{
    waitForTutorialCommand("markConsumptionAlertPanel(1)");
    // The flag is set only if show() makes the guide run the waiting line, which it postpones
    // while a panel is scaling.
    create(5)->show();
    EXPECT_TRUE(WKGuideManager::sharedInstance()->getIsNeedScaleOverCall());
}

TEST_F(WKConsumptionConfirmPanelTest, ShowingLeavesOtherTutorialStepsAlone)
{
    // Same set-up with a command that does not concern this panel, so the flag must stay false.
    waitForTutorialCommand("markButton(1)");
    create(5)->show();
    EXPECT_FALSE(WKGuideManager::sharedInstance()->getIsNeedScaleOverCall());
}

TEST_F(WKConsumptionConfirmPanelTest, ErrorOfItsOwnRequestGoesToAMessageAlert)
{
    WKConsumptionConfirmPanel* panel = create(5);
    panel->show();
    // No data and an error text: the failed form of the reply that the switch test feeds in as a
    // success.
    panel->requestDidFinish("goldConfirmShowChange", nullptr, "网络异常");
    std::vector<engine::Node*> alerts = Layers::panelsOn(layers_.alertLayer());
    // The confirmation was shown on this layer too, yet a single alert is listed, and it carries
    // the error text. The size must be asserted before the first element is read.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(static_cast<WKAlertPanel*>(alerts[0])->getTextLabel()->getString(), "网络异常");
}

}  // namespace
