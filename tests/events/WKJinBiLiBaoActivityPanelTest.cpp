/*
 * Opens the gold box panel from canned replies and checks each box's picture, threshold and
 * status, and what a tap on it does. The status decides the tap: a locked or opened box shows a
 * short prompt without contacting the server, while a reached box sends a claim and changes to
 * opened only if the reply names gifts. Boxes that the reply doesn't list are still present in the
 * panel but have no data. Claim tests queue the reply, tap, then deliver by request number.
 */
#include "events/WKGiftEventGoldControl.h"
#include "events/WKJinBiLiBaoActivityPanel.h"

#include "eventGamesFixture.h"

#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"

#include "engine/base/Dictionary.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/TextureCache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Ends in a slash because picture names are appended directly.
const char kBoxes[] = "ui/ccbResources/dangqianhuodong/jinbilibao/";

class WKJinBiLiBaoActivityPanelTest : public eventstest::EventGamesFixture {
protected:
    WKJinBiLiBaoActivityPanelTest() : EventGamesFixture({"jinbilibao"}) {}

    // Returns null if creation fails, so each test asserts on the result before using it. The
    // frame is stepped in either case.
    WKJinBiLiBaoActivityPanel* open(const char* name)
    {
        WKJinBiLiBaoActivityPanel* panel = WKJinBiLiBaoActivityPanel::create("ui/jinbilibao", reply(name));
        if (panel) panel->show();
        harness_.stepFrame(0.3f);
        return panel;
    }
    static WKGiftEventGoldControl* box(WKJinBiLiBaoActivityPanel* panel, int id)
    {
        // Box controls are tagged 10 plus their id, so box 3 has tag 13. The lookup goes through
        // the content view, not the panel itself.
        return dynamic_cast<WKGiftEventGoldControl*>(panel->getContentView()->getChildByTag(10 + id));
    }
    // Whether the box button's normal background is that picture of the boxes' folder.
    static bool showsBox(WKGiftEventGoldControl* control, const char* name)
    {
        engine::Scale9Sprite* background =
            control->getLibaoBtn()->getBackgroundSpriteForState(engine::kControlStateNormal);
        // Textures are compared by pointer. This relies on the cache returning the same texture
        // for a path it has already loaded.
        return background && background->getTexture() &&
               background->getTexture() ==
                   engine::TextureCache::sharedTextureCache()->addImage(std::string(kBoxes) + name);
    }
    // The prompt bubble's text, "" when none is shown.
    static std::string prompt(WKGiftEventGoldControl* control)
    {
        engine::Scale9Sprite* bubble = control->getPromptMsg();
        // A bubble that still exists but has no parent counts as not shown, which is its state
        // once the prompt is over.
        if (!bubble || !bubble->getParent()) return "";
        for (engine::Node* child : bubble->getChildren()) {
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) return label->getString();
        }
        // Keeps a visible bubble without a label apart from no bubble at all, so a check for ""
        // fails on it.
        return "(no text)";
    }
};

TEST_F(WKJinBiLiBaoActivityPanelTest, EveryBoxShowsItsStatusThresholdAndTheNextBoxItsMissingGold)
{
    WKJinBiLiBaoActivityPanel* panel = open("giftBox/open.xml");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getIsMutex());
    EXPECT_EQ(text(panel->getInfo(), "totalgold"), "1000");
    EXPECT_EQ(text(panel->getInfo(), "getbox"), "3");
    struct Expected {
        int id;
        int status;
        const char* box;
        const char* threshold;
    };
    // The digit ending the box picture's name follows the status: 1 for locked, 2 for opened, 3
    // for reached.
    const Expected expected[] = {
        {1, WKGiftEventGoldControl::kOpened, "jinbi_pic_xiaohe2.png", "jinbi_pic_200.png"},
        {2, WKGiftEventGoldControl::kReached, "jinbi_pic_xiaohe3.png", "jinbi_pic_500.png"},
        {3, WKGiftEventGoldControl::kLocked, "jinbi_pic_xiaohe1.png", "jinbi_pic_1000.png"},
    };
    for (const Expected& each : expected) {
        SCOPED_TRACE(each.id);
        WKGiftEventGoldControl* control = box(panel, each.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->getStatus(), each.status);
        EXPECT_TRUE(showsBox(control, each.box));
        EXPECT_TRUE(shows(control->getKeduGold(), std::string(kBoxes) + each.threshold));
        // Only a box that can be claimed zooms when touched.
        EXPECT_EQ(control->getLibaoBtn()->getZoomOnTouchDown(), each.status == WKGiftEventGoldControl::kReached);
        EXPECT_EQ(text(control->getDictValue(), "currgold"), "600");
    }
    // Box 2 is already reached, so nothing is missing and its label stays hidden.
    EXPECT_FALSE(box(panel, 2)->getLeftGoldLabel()->isVisible());
    EXPECT_TRUE(box(panel, 3)->getLeftGoldLabel()->isVisible());
    // The threshold of 1000 less the 600 in currgold leaves 400.
    EXPECT_EQ(box(panel, 3)->getLeftGoldLabel()->getString(), "(还差400)");
    // The event doesn't list box 9, so its control exists with null data.
    EXPECT_EQ(box(panel, 9)->getDictValue(), nullptr);
    EXPECT_EQ(box(panel, 1)->getContentSize(), engine::Size(60, 130));
}

TEST_F(WKJinBiLiBaoActivityPanelTest, ALoneBoxIsAListOfOneAndBoxesPastThreeAreLarge)
{
    // A reply with a single box must be read like a list. Box 4 also uses the "dahe" pictures in
    // place of the "xiaohe" ones of boxes 1 to 3.
    WKJinBiLiBaoActivityPanel* panel = open("giftBox/lone.xml");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(panel->getInfo(), "totalgold"), "2000");
    EXPECT_EQ(text(panel->getInfo(), "getbox"), "4");
    EXPECT_EQ(box(panel, 4)->getStatus(), WKGiftEventGoldControl::kReached);
    EXPECT_TRUE(showsBox(box(panel, 4), "jinbi_pic_dahe3.png"));
    EXPECT_EQ(box(panel, 1)->getDictValue(), nullptr);
}

TEST_F(WKJinBiLiBaoActivityPanelTest, ALockedOrOpenedBoxSaysSoForASecond)
{
    WKJinBiLiBaoActivityPanel* panel = open("giftBox/open.xml");
    ASSERT_NE(panel, nullptr);
    const struct {
        int id;
        const char* text;
    } cases[] = {{3, "消费1000金币可领取3礼包"}, {1, "已领取过礼包"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.id);
        WKGiftEventGoldControl* control = box(panel, each.id);
        tap(control->getLibaoBtn());
        EXPECT_EQ(prompt(control), each.text);
        EXPECT_FALSE(control->getLibaoBtn()->isEnabled());
        // 31 frames of 1/30 s come to about 1.03 s, just past the second for which the prompt
        // shows and the button is disabled.
        harness_.stepFrames(31, 1.0f / 30);
        EXPECT_EQ(prompt(control), "");
        EXPECT_TRUE(control->getLibaoBtn()->isEnabled());
    }
    EXPECT_TRUE(noRequestBeyond(0));
}

TEST_F(WKJinBiLiBaoActivityPanelTest, AReachedBoxIsClaimedItsGiftsAnnouncedAndItOpens)
{
    WKJinBiLiBaoActivityPanel* panel = open("giftBox/open.xml");
    ASSERT_NE(panel, nullptr);
    WKGiftEventGoldControl* control = box(panel, 2);
    answer("getGoldEventGiftReward", "giftBox/claimed.xml");
    tap(control->getLibaoBtn());
    // The button is disabled as soon as the claim is sent, before any reply, so a second tap can't
    // repeat it.
    EXPECT_FALSE(control->getLibaoBtn()->isEnabled());
    deliver(1);
    // Box 2 is claimed with rewardId=1, so the box id and the reward id are not interchangeable.
    EXPECT_THAT(sent(), ElementsAre("giftEvent!getGoldEventGiftReward?rewardId=1&#getGoldEventGiftReward"));
    EXPECT_THAT(alertTexts(), ElementsAre("恭喜你获得: \n1000银币\n5军令"));
    EXPECT_EQ(control->getStatus(), WKGiftEventGoldControl::kOpened);
    EXPECT_TRUE(showsBox(control, "jinbi_pic_xiaohe2.png"));
    // A box opened by a claim keeps its button disabled. Box 1, already opened when the panel
    // loaded, can still be tapped and answers with its prompt.
    EXPECT_FALSE(control->getLibaoBtn()->isEnabled());
}

TEST_F(WKJinBiLiBaoActivityPanelTest, AReplyNamingNoGiftOpensNothingAndTheBoxMayBeTriedAgain)
{
    WKJinBiLiBaoActivityPanel* panel = open("giftBox/open.xml");
    ASSERT_NE(panel, nullptr);
    WKGiftEventGoldControl* control = box(panel, 2);
    // A reply that names no gift is not taken as a claim: the status stays kReached and the button
    // is enabled again.
    answer("getGoldEventGiftReward", "giftBox/claimedNothing.xml");
    tap(control->getLibaoBtn());
    deliver(1);
    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_EQ(control->getStatus(), WKGiftEventGoldControl::kReached);
    EXPECT_TRUE(control->getLibaoBtn()->isEnabled());
}

TEST_F(WKJinBiLiBaoActivityPanelTest, ABoxTheEventDoesNotListStaysUsableAndClaimsNothing)
{
    WKJinBiLiBaoActivityPanel* panel = open("giftBox/open.xml");
    ASSERT_NE(panel, nullptr);
    WKGiftEventGoldControl* control = box(panel, 9);
    // Without data there is no status to explain and no reward to ask for, so the tap shows no
    // prompt, sends nothing and leaves the button enabled.
    tap(control->getLibaoBtn());
    EXPECT_TRUE(control->getLibaoBtn()->isEnabled());
    EXPECT_EQ(prompt(control), "");
    EXPECT_TRUE(noRequestBeyond(0));
}

using WKJinBiLiBaoClaimFailureTest = support::EachFailureForm<WKJinBiLiBaoActivityPanelTest>;

// Runs once for each failure form. Whatever the form, the box has to stay claimable, which the
// second, successful claim proves.
TEST_P(WKJinBiLiBaoClaimFailureTest, ShowsTheErrorAndLeavesTheBoxToClaimAgain)
{
    WKJinBiLiBaoActivityPanel* panel = open("giftBox/open.xml");
    ASSERT_NE(panel, nullptr);
    WKGiftEventGoldControl* control = box(panel, 2);
    failWith("getGoldEventGiftReward", form(), "礼包已领取");
    tap(control->getLibaoBtn());
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("礼包已领取")));
    EXPECT_EQ(control->getStatus(), WKGiftEventGoldControl::kReached);
    EXPECT_TRUE(control->getLibaoBtn()->isEnabled());
    // The error alert is answered before the next tap. The failed claim counts as request 1, so
    // the retry is delivered as 2.
    answerAlert(true);
    harness_.stepFrame(0.3f);
    answer("getGoldEventGiftReward", "giftBox/claimed.xml");
    tap(control->getLibaoBtn());
    deliver(2);
    EXPECT_EQ(control->getStatus(), WKGiftEventGoldControl::kOpened);
}

INSTANTIATE_TEST_SUITE_P(Forms, WKJinBiLiBaoClaimFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
