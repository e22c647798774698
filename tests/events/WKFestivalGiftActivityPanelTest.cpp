/*
 * Tests claiming a gift on a festival panel: the tap sends one request, and its reply brings a
 * floating message and a new gift count. The panel is opened from a stored reply, the claim's
 * answer is registered before the tap, and the result is read from the labels and the floating
 * messages. Failed claims and unrelated controls must leave the count as it was.
 */
#include "events/WKFestivalGiftActivityPanel.h"

#include "giftPanelsFixture.h"
#include "framework/WKInfoPanelPage.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing::ElementsAre;

class WKFestivalGiftActivityPanelTest : public eventstest::GiftPanelTest {
protected:
    WKFestivalGiftActivityPanelTest() : GiftPanelTest("festival", {"zhengshouhuodong"}) {}

    WKFestivalGiftActivityPanel* open()
    {
        WKFestivalGiftActivityPanel* panel =
            WKFestivalGiftActivityPanel::create("ui/zhengshouhuodong", reply("getEventGiftInfo.xml"));
        if (!panel) return nullptr;
        panel->show();
        harness_.stepFrame(0.3f);
        return panel;
    }

    static std::string label(WKFestivalGiftActivityPanel* panel, int tag)
    {
        // Labels are found by number in the content view; "?" stands for one that is missing or is
        // no label.
        auto* text = dynamic_cast<engine::LabelTTF*>(panel->getContentView()->getChildByTag(tag));
        return text ? text->getString() : "?";
    }
};

TEST_F(WKFestivalGiftActivityPanelTest, ClaimAnnouncesTheRewardAndFollowsTheGiftCount)
{
    WKFestivalGiftActivityPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(label(panel, 1), "5");
    answer("receiveEventReward", "receiveEventReward.xml");
    tap(panel->getChildByName("lingqu_btn", -1));
    deliver(1);
    EXPECT_THAT(sent(), ElementsAre("gift!receiveEventReward?#receiveEventReward"));
    // The entry is the icon, a bar and the text, so a message without an icon starts with the bar.
    EXPECT_THAT(floating(), ElementsAre("tongyong_pic_piaotufeiling.png|恭喜你获得3突飞令"));
    EXPECT_EQ(label(panel, 1), "4");
    EXPECT_EQ(label(panel, 2), "端午节礼包");
    // The claim must update the information the panel holds as well as the label: both go from 5
    // to 4.
    EXPECT_EQ(panel->getInfo()->valueForKey("giftnum")->getString(), "4");
}

TEST_F(WKFestivalGiftActivityPanelTest, UnlistedKindShowsTheAmountAloneWithoutIconAndKeepsTheCount)
{
    WKFestivalGiftActivityPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    answer("receiveEventReward", "receiveEventRewardUnlisted.xml");
    tap(panel->getChildByName("lingqu_btn", -1));
    deliver(1);
    // For a kind the panel does not list, the amount 7 is shown with neither a name nor an icon.
    EXPECT_THAT(floating(), ElementsAre("|恭喜你获得7"));
    EXPECT_EQ(label(panel, 1), "5");
}

TEST_F(WKFestivalGiftActivityPanelTest, OtherControlsSendNothing)
{
    WKFestivalGiftActivityPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    tap(panel->getChildByName("other", -1));
    // Zero is the number of requests allowed: opening the panel and tapping "other" must send
    // none.
    EXPECT_TRUE(noRequestBeyond(0));
}

using WKFestivalGiftActivityPanelFailureTest = support::EachFailureForm<WKFestivalGiftActivityPanelTest>;

TEST_P(WKFestivalGiftActivityPanelFailureTest, FailedClaimIsShownAndChangesNothing)
{
    WKFestivalGiftActivityPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    failWith("receiveEventReward", form(), "礼包已领完");
    tap(panel->getChildByName("lingqu_btn", -1));
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("礼包已领完")));
    // A failure goes to the alert alone; a floating reward here would announce something that was
    // not received.
    EXPECT_TRUE(floating().empty());
    EXPECT_EQ(label(panel, 1), "5");
    EXPECT_TRUE(onPanelLayer(panel));
}

INSTANTIATE_TEST_SUITE_P(Forms, WKFestivalGiftActivityPanelFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
