/*
 * Drives two event panels with simulated taps and prepared server replies: a notice that leaves
 * through its confirm button, and an event panel that shows a remaining time and sends a purchase
 * command. An opening helper creates the panel, keeps a reference to it, shows it and steps 0.3 s
 * before the test touches it. For a command, the reply or failure is registered first, then the
 * button is tapped, then the reply is delivered. The checks read the sent requests, the alerts,
 * the labels and the panel layer.
 */
#include "events/WKActivityAlertPanel.h"
#include "events/WKQijiActivity.h"

#include "activityFixture.h"
#include "framework/WKButton.h"
#include "support/playedSounds.h"

#include "engine/base/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/Control.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WKEventNoticePanelsTest : public eventstest::ActivityTest {
protected:
    WKActivityAlertPanel* openAlert(const char* layout)
    {
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::String::create("活动开始了"), "text");
        WKActivityAlertPanel* panel = WKActivityAlertPanel::create(layout, data);
        if (!panel) return nullptr;
        // The reference keeps the panel alive after a tap has closed it, so a test can still hand
        // the pointer to onPanelLayer.
        held_ = panel;
        panel->show();
        harness_.stepFrame(0.3f);
        return panel;
    }

    WKQijiActivity* openMiracle(const char* replyName)
    {
        WKQijiActivity* panel = WKQijiActivity::create("ui/qijihuodong", reply(replyName));
        if (!panel) return nullptr;
        held_ = panel;
        panel->show();
        harness_.stepFrame(0.3f);
        return panel;
    }

    std::string remaining(WKInfoPanel* panel) const
    {
        // A child that is missing or is no label gives "?", which matches none of the expected
        // times, so the test fails on a comparison and not on a null pointer.
        auto* label = dynamic_cast<engine::LabelTTF*>(panel->getChildByName("remaintime", -1));
        return label ? label->getString() : "?";
    }

    engine::Ref<WKInfoPanel> held_;
};

// --- The event notice ---

TEST_F(WKEventNoticePanelsTest, NoticeHidesItsCloseButtonAndClosesOnItsConfirmButton)
{
    WKActivityAlertPanel* panel = openAlert("ui/huodongtishi");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(onPanelLayer(panel));
    EXPECT_FALSE(panel->getCloseButton()->isVisible());
    // Counted after opening and compared as a difference, so sounds played earlier do not matter:
    // "other" must add none, the confirm button exactly one.
    const int before = support::buttonSounds();
    tap(panel->getChildByName("other", -1));
    EXPECT_TRUE(onPanelLayer(panel));
    EXPECT_EQ(support::buttonSounds(), before);
    tap(panel->getChildByName("queding_btn", -1));
    EXPECT_FALSE(onPanelLayer(panel));
    EXPECT_EQ(support::buttonSounds(), before + 1);
}

TEST_F(WKEventNoticePanelsTest, NoticeWithoutAConfirmButtonCannotBeLeft)
{
    WKActivityAlertPanel* panel = openAlert("ui/huodongtishi_wuqueding");
    ASSERT_NE(panel, nullptr);
    tap(panel->getChildByName("other", -1));
    // The tap goes straight to the close button, and even that must leave the notice on its layer.
    tap(panel->getCloseButton());
    EXPECT_TRUE(onPanelLayer(panel));
}

TEST_F(WKEventNoticePanelsTest, NoticeShowsAnErrorAndTakesANullTag)
{
    WKActivityAlertPanel* panel = openAlert("ui/huodongtishi");
    ASSERT_NE(panel, nullptr);
    // The error text alone decides: the first call has neither tag nor data and still raises its
    // alert, the second has both but no error and adds nothing, so one text is listed.
    panel->requestDidFinish(nullptr, nullptr, "服务器繁忙");
    panel->requestDidFinish("any", engine::Dictionary::create(), nullptr);
    EXPECT_THAT(alertTexts(), ElementsAre("服务器繁忙"));
    EXPECT_TRUE(onPanelLayer(panel));
}

TEST_F(WKEventNoticePanelsTest, NoticeOfAMissingLayoutIsNull)
{
    EXPECT_EQ(WKActivityAlertPanel::create("ui/nosuchnotice", nullptr), nullptr);
}

// --- The miracle event ---

TEST_F(WKEventNoticePanelsTest, MiracleShowsTheRepliesRemainingTimeUnchanged)
{
    WKQijiActivity* panel = openMiracle("getMiracleInfo.xml");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getIsMutex());
    // The seconds appear as the bare number from the reply, not as hours and minutes.
    EXPECT_EQ(remaining(panel), "3600");
}

TEST_F(WKEventNoticePanelsTest, MiracleWithoutARemainingTimeShowsZero)
{
    WKQijiActivity* panel = openMiracle("getMiracleInfoNoTime.xml");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(remaining(panel), "0");
}

TEST_F(WKEventNoticePanelsTest, MiracleCommandThatSucceedsLeavesThePanelAsItWasWithItsButtonOff)
{
    WKQijiActivity* panel = openMiracle("getMiracleInfo.xml");
    ASSERT_NE(panel, nullptr);
    auto* button = dynamic_cast<engine::Control*>(panel->getChildByName("zhunbei_OK_btn", -1));
    ASSERT_NE(button, nullptr);
    // Registered before the tap because the tap sends the request at once.
    answer("miracleEvent!buy", "bought.xml");
    tap(button);
    EXPECT_THAT(sent(), ElementsAre("miracleEvent!buy?#buy"));
    deliver(1);
    EXPECT_EQ(remaining(panel), "3600");
    // A successful purchase does not switch the button on again, nor does it touch the time shown.
    EXPECT_FALSE(button->isEnabled());
    EXPECT_THAT(alertTexts(), IsEmpty());
}

// Runs the test once for each form a failed reply can take; form() gives the current one and
// failureText the alert expected for it.
class WKQijiActivityFailureTest : public support::EachFailureForm<WKEventNoticePanelsTest> {};

TEST_P(WKQijiActivityFailureTest, MiracleCommandThatFailsShowsItsErrorAndKeepsItsButtonOff)
{
    WKQijiActivity* panel = openMiracle("getMiracleInfo.xml");
    ASSERT_NE(panel, nullptr);
    auto* button = dynamic_cast<engine::Control*>(panel->getChildByName("zhunbei_OK_btn", -1));
    ASSERT_NE(button, nullptr);
    failWith("miracleEvent!buy", form(), "金币不足");
    tap(button);
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("金币不足")));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(onPanelLayer(panel));
}

INSTANTIATE_TEST_SUITE_P(Forms, WKQijiActivityFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
