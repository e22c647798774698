// The daily login reward panel: no visible close button, placed on the panel layer, and only its
// confirm button clears the reward flag and closes it.
#include "login/WKDengluJiangliPanel.h"

#include "loginTestSupport.h"

#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKButton.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

// The fixture installs the panel's layout and sets the reward flag to 1, so a later 0 shows that
// the panel cleared it.
class WKDengluJiangliPanelTest : public logintest::MainSceneTest {
protected:
    WKDengluJiangliPanelTest()
    {
        EXPECT_TRUE(installLayout(WKDengluJiangliPanel::kLayout, "denglujiangli"));
        player()->setPerdayreward(1);
    }
    static WKPlayerInfo* player() { return WKPlayerDataManager::sharedInstance()->getPlayerInfo(); }
};

TEST_F(WKDengluJiangliPanelTest, ShowsOnThePanelLayerNineRightOfCentreWithoutACloseButton)
{
    WKDengluJiangliPanel* panel =
        WKDengluJiangliPanel::create(WKDengluJiangliPanel::kLayout, engine::Dictionary::create());
    ASSERT_NE(panel, nullptr);
    // Passes for a panel without a close button as well as for one whose button is hidden.
    EXPECT_FALSE(panel->getCloseButton() && panel->getCloseButton()->isVisible());
    EXPECT_TRUE(panel->getSwallowsTouches());
    // No parent is passed, so the panel has to find the main scene's panel layer itself and join
    // its list of panels.
    panel->show();
    EXPECT_EQ(panel->getParent(), main_->getPanelLayer());
    EXPECT_EQ(panel->getPosition(), engine::Point(239, 170));  // (960 - 500) / 2 + 9, (640 - 300) / 2
    EXPECT_EQ(main_->getPanelLayer()->getPanels()->count(), 1u);
}

TEST_F(WKDengluJiangliPanelTest, OnlyTheConfirmButtonClearsTheFlagAndCloses)
{
    // Held by a Ref because closing takes the panel off its parent, and the test still reads it
    // afterwards.
    engine::Ref<WKDengluJiangliPanel> panel =
        WKDengluJiangliPanel::create(WKDengluJiangliPanel::kLayout, engine::Dictionary::create());
    panel->show();
    // Calls the handler directly with a nameless button. The flag and the parent must both stay as
    // they are, which shows that the handler goes by the control's name and not by the mere press.
    panel->controlAction(WKButton::create());  // a control without the name
    EXPECT_EQ(player()->getPerdayreward(), 1);
    EXPECT_EQ(panel->getParent(), main_->getPanelLayer());

    static_cast<WKButton*>(panel->getChildByName("queding_btn", -1))
        ->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(player()->getPerdayreward(), 0);
    // The flag is already 0 before this frame, while the removal is looked for only after it, so
    // the closing may take a frame to finish.
    harness_.stepFrame();
    EXPECT_EQ(panel->getParent(), nullptr);
}

TEST_F(WKDengluJiangliPanelTest, AReplyErrorIsAnAlertAndChangesNothingElse)
{
    WKDengluJiangliPanel* panel =
        WKDengluJiangliPanel::create(WKDengluJiangliPanel::kLayout, engine::Dictionary::create());
    panel->show();
    // The third argument is the error text, shown word for word as an alert. An error neither
    // clears the flag nor closes the panel, so the reward is still marked as waiting.
    panel->requestDidFinish("getPerDayReward", nullptr, "今日已领取");
    EXPECT_THAT(alertTexts(), ElementsAre("今日已领取"));
    EXPECT_EQ(player()->getPerdayreward(), 1);
    EXPECT_EQ(panel->getParent(), main_->getPanelLayer());
}

}  // namespace
