/*
 * Checks the two result panels of a finished campaign: the numbers the big one writes into the
 * campaign's state, and the claims that both send. The parameterised suite builds the big panel
 * straight from scripted state, without a map, and reads the changed state back. The other tests
 * open the map with a finished reply, reach the panel through it and tap a claim. Once the reward
 * reply is delivered the panel layer empties or the map goes, while a failed claim leaves map and
 * panel in place.
 */
#include "campaign/WKNewCampaignBigResult.h"
#include "campaign/WKNewCampaignSmallResult.h"
#include "support/failureForms.h"

#include "campaign/stageFixture.h"
#include "widgets/WKCheckBox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using campaigntest::StageFixture;

// A null `dictionary` reads the top level of `info`. A missing dictionary or key gives "(none)",
// so an absent reward is told apart from one of "0".
std::string valueOf(engine::Dictionary* info, const char* dictionary, const char* key)
{
    auto* inner = dictionary ? dynamic_cast<engine::Dictionary*>(info->objectForKey(dictionary)) : info;
    engine::String* value = inner ? inner->valueForKey(key) : nullptr;
    return value ? value->getString() : "(none)";
}

// The expected numbers are text because they are compared as the state stores them, and some, such
// as 10737418235, do not fit a 32-bit int.
struct BigCase {
    const char* name;
    const char* stateXml;
    const char* lefttimes;
    const char* copper;
    const char* bowlder;
    const char* tf;
    const char* jungong;
};

class WKNewCampaignBigResultTest : public StageFixture, public testing::WithParamInterface<BigCase> {};

TEST_P(WKNewCampaignBigResultTest, TheInfoShowsTheRewardsMultipliedAndTheClaimsLeft)
{
    engine::Dictionary* state = campaigntest::reply(GetParam().stateXml);
    // create() changes `state` in place: the checks below read the same dictionary that was passed
    // in, not one fetched from the panel.
    WKNewCampaignBigResult* result = WKNewCampaignBigResult::create("ui/newbattle_jieguoliubei", state);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(valueOf(state, nullptr, "lefttimes"), GetParam().lefttimes);
    EXPECT_EQ(valueOf(state, "prereward", "copper"), GetParam().copper);
    EXPECT_EQ(valueOf(state, "prereward", "bowlder"), GetParam().bowlder);
    EXPECT_EQ(valueOf(state, "prereward", "tf"), GetParam().tf);
    EXPECT_EQ(valueOf(state, "finishreward", "jungong"), GetParam().jungong);
    // The page shows the changed values.
    auto* page = result->getContentView();
    auto* shown = dynamic_cast<WKValueLabel*>(page->controlByName("lefttimes", -1));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getString(), std::string("今日剩余次数：") + GetParam().lefttimes);
    // A row that expects "(none)" is recognised by its opening bracket and skipped here, as is a
    // page without a copper label.
    if (auto* copper = dynamic_cast<WKValueLabel*>(page->controlByName("copper", -1)); copper && GetParam().copper[0] != '(') {
        EXPECT_EQ(copper->getString(), std::string("银币+") + GetParam().copper);
    }
}

// The claims left are 2 minus rewardtimes, the prereward values are multiplied by 5 and jungong by
// 6: 100 becomes 500 and 50 becomes 300. At the limits, 2 - 2147483647 = -2147483645 is not raised
// to zero, and 2147483647 * 6 = 12884901882 needs more than 32 bits. The exp values are part of
// the input but are not checked.
INSTANTIATE_TEST_SUITE_P(
    States, WKNewCampaignBigResultTest,
    testing::Values(
        BigCase{"neverClaimed",
                "<rewardtimes>0</rewardtimes><prereward><copper>100</copper><bowlder>10</bowlder><tf>2</tf></prereward>"
                "<finishreward><jungong>50</jungong><exp>10</exp></finishreward>",
                "2", "500", "50", "10", "300"},
        BigCase{"claimedTwice", "<rewardtimes>2</rewardtimes><prereward><copper>1</copper><bowlder>0</bowlder><tf>3</tf></prereward>",
                "0", "5", "0", "15", "(none)"},
        BigCase{"withoutRewards", "<rewardtimes>1</rewardtimes>", "1", "(none)", "(none)", "(none)", "(none)"},
        // Numbers at and past the int range ("9999999999" reads as its low 32 bits, 1410065407;
        // "1e10" as 1): the products and the difference are exact, never wrapped.
        BigCase{"atTheLimits",
                "<rewardtimes>-2147483648</rewardtimes><prereward><copper>2147483647</copper><bowlder>-2147483648</bowlder>"
                "<tf>9999999999</tf></prereward><finishreward><jungong>1e10</jungong><exp>10</exp></finishreward>",
                "2147483650", "10737418235", "-10737418240", "7050327035", "6"},
        BigCase{"pastTheLimits",
                "<rewardtimes>2147483647</rewardtimes><prereward><copper>-1</copper><bowlder>1e10</bowlder>"
                "<tf>-2147483648</tf></prereward><finishreward><jungong>2147483647</jungong><exp>10</exp></finishreward>",
                "-2147483645", "-5", "5", "-10737418240", "12884901882"}),
    [](const testing::TestParamInfo<BigCase>& info) { return std::string(info.param.name); });

class WKNewCampaignResultPanelsTest : public StageFixture {};

TEST_F(WKNewCampaignResultPanelsTest, TheBigClaimIsPlainAndClearsThePanelLayerWithTheMap)
{
    ASSERT_NE(openMap("finished-0.xml", "1", "1"), nullptr);
    auto* result = panel<WKNewCampaignBigResult>();
    ASSERT_NE(result, nullptr);
    answerStage("campaign!getCampaignNewReward", "reward.xml");
    tapCentre(result->getContentView()->getChildByTag(WKNewCampaignBigResult::kClaimTag));
    expectNextQuery("campaign!getCampaignNewReward.action?mode=0&");
    deliverNext();
    EXPECT_EQ(main_->getPanelLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(map(), nullptr);
}

TEST_F(WKNewCampaignResultPanelsTest, TheCheckBoxSwitchesBetweenThePlainAndTheGoldClaim)
{
    ASSERT_NE(openMap("finished-3.xml", "1", "1"), nullptr);
    auto* result = panel<WKNewCampaignSmallResult>();
    ASSERT_NE(result, nullptr);
    auto* page = result->getContentView();
    auto visible = [page](int tag) { return page->getChildByTag(tag)->isVisible(); };
    // Control 99 and controls 100 to 105 take turns: ticking the box swaps the two groups, and a
    // second tap must bring the first state back.
    EXPECT_TRUE(visible(99));
    for (int tag = 100; tag <= 105; ++tag) EXPECT_FALSE(visible(tag)) << tag;

    auto* box = dynamic_cast<WKCheckBox*>(page->getChildByTag(WKNewCampaignSmallResult::kCheckBoxTag));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPosition(), engine::Point(194, 168));
    // The point is in the button's own coordinates; tapAt() turns it into a window position and
    // sends a real touch, so the box changes through its normal input path.
    tapAt(box->getCheckButton(), engine::Point(10, 10));
    ASSERT_TRUE(box->isChecked());
    EXPECT_FALSE(visible(99));
    for (int tag = 100; tag <= 105; ++tag) EXPECT_TRUE(visible(tag)) << tag;
    tapAt(box->getCheckButton(), engine::Point(10, 10));
    EXPECT_TRUE(visible(99));
    for (int tag = 100; tag <= 105; ++tag) EXPECT_FALSE(visible(tag)) << tag;

    answerStage("campaign!getCampaignNewReward", "reward.xml");
    tapCentre(page->getChildByTag(WKNewCampaignSmallResult::kPlainClaimTag));
    expectNextQuery("campaign!getCampaignNewReward.action?mode=0&");
    deliverNext();
    EXPECT_EQ(main_->getPanelLayer()->getChildrenCount(), 0u);
}

// Recoveries run once for each form in which the request can fail.
using WKNewCampaignResultPanelsTestFailureForms = support::EachFailureForm<WKNewCampaignResultPanelsTest>;

TEST_P(WKNewCampaignResultPanelsTestFailureForms, TheGoldClaimIsSentOnlyAfterItsConfirmationAndARefusalKeepsThePanel)
{
    ASSERT_NE(openMap("finished-3.xml", "1", "1"), nullptr);
    auto* result = panel<WKNewCampaignSmallResult>();
    ASSERT_NE(result, nullptr);
    auto* page = result->getContentView();
    auto* box = dynamic_cast<WKCheckBox*>(page->getChildByTag(WKNewCampaignSmallResult::kCheckBoxTag));
    tapAt(box->getCheckButton(), engine::Point(10, 10));
    tapCentre(page->getChildByTag(WKNewCampaignSmallResult::kGoldClaimTag));
    EXPECT_EQ(pending(), 0u) << "nothing before the confirmation";
    ASSERT_NE(lastAlert(), nullptr);

    support::queueFailure(harness_.http(), "campaign!getCampaignNewReward", form(), "金币不足");
    lastAlert()->acceptButtonTapped(nullptr);
    harness_.stepFrame();
    expectNextQuery("campaign!getCampaignNewReward.action?mode=1&");
    deliverNext();
    EXPECT_EQ(alertTexts().back(), failureText("金币不足"));
    // Compares with the pointer from before the claim: the failure must leave the open panel
    // itself in place, so that the claim can be tried again from it.
    EXPECT_EQ(panel<WKNewCampaignSmallResult>(), result);
    EXPECT_NE(map(), nullptr);

    // Another try goes through.
    lastAlert()->acceptButtonTapped(nullptr);
    harness_.stepFrame();
    // The refusal alert has been accepted by now and the box is still ticked. This tap therefore
    // asks for a fresh confirmation, which is the alert that the next lastAlert() must return.
    tapCentre(page->getChildByTag(WKNewCampaignSmallResult::kGoldClaimTag));
    answerStage("campaign!getCampaignNewReward", "reward.xml");
    lastAlert()->acceptButtonTapped(nullptr);
    harness_.stepFrame();
    deliverNext();
    EXPECT_EQ(map(), nullptr);
}

// Without this the failure suite would have no cases to run.
INSTANTIATE_TEST_SUITE_P(Forms, WKNewCampaignResultPanelsTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
