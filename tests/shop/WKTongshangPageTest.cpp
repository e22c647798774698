/*
 * Checks how the trade page handles the replies to its commands: combo rewards, announced profits,
 * the flash on the newest trade, and failures. A trade starts with a tap on a card of the board,
 * and its reply decides whether the page's trade flag is set. The page data requested after the
 * trade then uses up that flag. Requests are counted from the start of the test, the opening page
 * data being the first, so deliver has to be called with rising numbers in the order the requests
 * are sent.
 */
#include "shop/WKTongshangPage.h"

#include "tradeFixture.h"
#include "framework/WKButton.h"
#include "shop/WKShangduiControl.h"
#include "shop/WKShangduiItem.h"
#include "widgets/WKValueLabel.h"
#include "core/keyPaths.h"

#include "engine/actions/ActionManager.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WKTongshangPageTest : public tradetest::TradeFixture {
protected:
    WKTongshangPageTest() : TradeFixture({"tongshang"}) {}

    // Opening already sends and answers one request for the page data, so the first command of a
    // test is request 2.
    WKTongshangPage* open()
    {
        return openPage<WKTongshangPage>("economic.tongshang", "getTradeInfo", "tradePage.xml");
    }

    // The "other" button of the layout sends a command the page has no rule for; "refresh"
    // and "buyTimes" send its own two; the trade goes through the board's value.
    void tapButton(WKTongshangPage* page, int tag) { tap(page->getChildByTag(tag)); }

    // A trade with merchant 3, its card tapped once it has turned face up; the board reports
    // it after its glows flash.
    void tapMerchant(WKTongshangPage* page)
    {
        // A failed ASSERT in this helper ends the helper alone. The calling test runs on and
        // reports its own failures after it.
        auto* board = dynamic_cast<WKShangduiControl*>(page->getChildByTag(10));
        ASSERT_NE(board, nullptr);
        auto* card = dynamic_cast<WKShangduiItem*>(board->getChildByTag(WKShangduiControl::kCardTagBase + 3));
        ASSERT_NE(card, nullptr);
        // A card needs up to 0.3 s to turn up its front, and the front is what gets tapped.
        harness_.stepFrame(0.3f);
        ASSERT_TRUE(card->isFrontShown());
        // The reply is held while the frames run, so it is handed over by `deliver` alone.
        harness_.http().setHolding(true);
        tap(card->getFront());
        // The board reports after more than 0.3 s of flashing, so 0.4 s is enough for the trade to
        // be sent. The wait then looks for two requests, the page data and the trade.
        harness_.stepFrame(0.4f);
        ASSERT_TRUE(harness_.http().waitForSettled(startRequests_ + 2));
        harness_.http().setHolding(false);
        harness_.http().releaseAll();
    }

    // The same answered with the reply fixture, through the page's base command path.
    void trade(WKTongshangPage* page, const char* replyName)
    {
        // The answer has to be in place before the tap, since the request goes out while the
        // frames run. Delivering 2 hands over the trade's reply but not the page data asked for in
        // turn.
        answer("trade!trade", replyName);
        tapMerchant(page);
        deliver(2);
    }

    // Gives "(hidden)" for a missing label as well as for an invisible one, so a hidden result
    // alone doesn't prove that the label exists.
    static std::string comboText(WKTongshangPage* page)
    {
        auto* label = dynamic_cast<WKValueLabel*>(page->getChildByTag(WKTongshangPage::kComboTextTag));
        return label && label->isVisible() ? label->getString() : "(hidden)";
    }

    // A highlight counts as flashing while the action manager still runs an action on it, whatever
    // its opacity. A missing node counts as not flashing.
    static bool isFlashing(WKTongshangPage* page, int tag)
    {
        engine::Node* sprite = page->getChildByTag(tag);
        return sprite && sprite->getActionManager()->numberOfRunningActionsInTarget(sprite) > 0;
    }
};

TEST_F(WKTongshangPageTest, TabOfTheEconomicGroupIsTheTradePageFromLevelFortyOne)
{
    // The level is set before the page opens, because the page is reached through its tab in the
    // economic group.
    player()->setPlayerlevel(41);
    WKTongshangPage* page = open();
    ASSERT_NE(page, nullptr);
    // A sent entry reads as the command, its parameters after the question mark, and the request's
    // tag after the #.
    EXPECT_THAT(sent(), ElementsAre("trade!getTradeInfo?#page data"));
}

TEST_F(WKTongshangPageTest, ComboShowsItsRewardForTwoSecondsAndNoProfit)
{
    WKTongshangPage* page = open();
    ASSERT_NE(page, nullptr);
    trade(page, "tradeCombo.xml");
    EXPECT_EQ(comboText(page), "150银币");
    EXPECT_TRUE(page->getChildByTag(WKTongshangPage::kComboPictureTag)->isVisible());
    EXPECT_THAT(floatingTexts(), IsEmpty());
    // A combo leaves the flag unset, and this is what keeps the next page data from flashing a
    // trade.
    EXPECT_FALSE(page->getTradeFlag());
    // The steps of 1.9 s and 0.2 s fall on either side of the two seconds: still shown at 1.9 s,
    // gone at 2.1 s.
    harness_.stepFrame(1.9f);
    EXPECT_EQ(comboText(page), "150银币");
    harness_.stepFrame(0.2f);
    EXPECT_EQ(comboText(page), "(hidden)");
    EXPECT_FALSE(page->getChildByTag(WKTongshangPage::kComboPictureTag)->isVisible());
}

TEST_F(WKTongshangPageTest, ComboWithoutItsRewardShowsZero)
{
    WKTongshangPage* page = open();
    ASSERT_NE(page, nullptr);
    trade(page, "tradeComboJade.xml");
    // The unit is still written when the amount is missing, so the text reads "0玉石" and isn't left
    // blank.
    EXPECT_EQ(comboText(page), "0玉石");
}

// One trade reply and the single message expected from it. The name becomes part of the test's
// name, so it must be unique and made of letters and digits.
struct ProfitCase {
    const char* name;
    const char* reply;
    const char* message;
};

// The doubled case expects one floating text with a line break in it, not two texts.
const ProfitCase kProfitCases[] = {
    {"Doubled", "tradeDoubled.xml", "通商出现2倍暴击\n获得利润300银币"},
    {"Plain", "tradeProfit.xml", "获得利润120银币"},
};

// WithParamInterface adds GetParam to a fixture that is already a test. TestWithParam would bring
// in a second Test base.
class WKTongshangPageProfitTest : public WKTongshangPageTest, public testing::WithParamInterface<ProfitCase> {};

TEST_P(WKTongshangPageProfitTest, ProfitIsAnnouncedAndStoredForTheLayout)
{
    WKTongshangPage* page = open();
    ASSERT_NE(page, nullptr);
    trade(page, GetParam().reply);
    EXPECT_THAT(floatingTexts(), ElementsAre(GetParam().message));
    EXPECT_TRUE(page->getTradeFlag());
}

INSTANTIATE_TEST_SUITE_P(Trades, WKTongshangPageProfitTest, testing::ValuesIn(kProfitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKTongshangPageTest, PlainTradeFlashesTheNewestTradeOfTheNextPageData)
{
    WKTongshangPage* page = open();
    ASSERT_NE(page, nullptr);
    // This replaces the answer used for opening, so it has to come after open() and before the
    // trade whose reply triggers the new request.
    answer("getTradeInfo", "tradePageLater.xml");  // the page data the trade's reply asks for
    trade(page, "tradeQuiet.xml");
    // This trade announces nothing, yet it sets the flag just as a profit does.
    EXPECT_THAT(floatingTexts(), IsEmpty());
    EXPECT_TRUE(page->getTradeFlag());
    deliver(3);
    EXPECT_THAT(sent(), ElementsAre("trade!getTradeInfo?#page data", "trade!trade?merchantId=3&#trade",
                                    "trade!getTradeInfo?#page data"));
    // The flag is used up by the page data, so one trade causes one flash.
    EXPECT_FALSE(page->getTradeFlag());
    // The newest record is the third.
    EXPECT_TRUE(isFlashing(page, 3002));
    EXPECT_FALSE(isFlashing(page, 3003));
    auto* highlight = static_cast<engine::Sprite*>(page->getChildByTag(3002));
    // The flash starts from transparent, is fully opaque at 0.3 s and is transparent again with
    // its action ended at 0.9 s.
    EXPECT_EQ(highlight->getOpacity(), 0);
    harness_.stepFrame(0.3f);
    EXPECT_EQ(highlight->getOpacity(), 255);
    harness_.stepFrame(0.6f);
    EXPECT_EQ(highlight->getOpacity(), 0);
    EXPECT_FALSE(isFlashing(page, 3002));
}

TEST_F(WKTongshangPageTest, EntriesAfterTheNewestRecordThatAreNoRecordsAreSkipped)
{
    WKTongshangPage* page = open();
    ASSERT_NE(page, nullptr);
    // The trade sets the flag that arms the flash. Without it the page data below would flash
    // nothing whatever its records are.
    trade(page, "tradeQuiet.xml");
    engine::Dictionary* data = reply("tradePageLater.xml");
    engine::Array* recent = arrayForKey(data, "recent");
    ASSERT_NE(recent, nullptr);
    // The added text takes the fourth place, whose highlight is 3003. Picking the last entry
    // without looking at its type would flash that one instead of the third, 3002.
    recent->addObject(engine::String::create("旧账"));
    // The changed data is given to the page directly under the page data tag, since a canned reply
    // couldn't hold the extra entry.
    page->__requestDidFinish(WKPanelPage::kPageDataTag, data, nullptr);
    EXPECT_TRUE(isFlashing(page, 3002));
    EXPECT_FALSE(isFlashing(page, 3003));
}

TEST_F(WKTongshangPageTest, ComboTradeLeavesTheNextPageDataWithoutFlash)
{
    WKTongshangPage* page = open();
    ASSERT_NE(page, nullptr);
    answer("getTradeInfo", "tradePageLater.xml");
    trade(page, "tradeCombo.xml");
    deliver(3);
    // The new page data does hold a newest trade. It stays unlit because the combo never set the
    // flag.
    for (int tag = 3000; tag < 3005; ++tag) EXPECT_FALSE(isFlashing(page, tag)) << tag;
}

TEST_F(WKTongshangPageTest, PageDataWithoutTradesFlashesNothingButClearsTheFlag)
{
    WKTongshangPage* page = open();
    ASSERT_NE(page, nullptr);
    answer("getTradeInfo", "tradePageNoBoard.xml");
    trade(page, "tradeQuiet.xml");
    deliver(3);
    // The flag has to go even when there is nothing to flash, or a later page data would light up
    // an old trade.
    EXPECT_FALSE(page->getTradeFlag());
    for (int tag = 3000; tag < 3005; ++tag) EXPECT_FALSE(isFlashing(page, tag)) << tag;
}

TEST_F(WKTongshangPageTest, NewMerchantsTakeThePagesUsualWay)
{
    WKTongshangPage* page = open();
    ASSERT_NE(page, nullptr);
    answer("refreshTrader", "tradePageLater.xml");
    answer("getTradeInfo", "tradePage.xml");
    tapButton(page, 601);
    deliver(2);
    // The button is usable again as soon as its own reply is handled, before the page data that
    // follows has been delivered.
    EXPECT_TRUE(static_cast<WKButton*>(page->getChildByTag(601))->isEnabled());
    // The page's usual handling asks for the page data again.
    EXPECT_THAT(sent(), ElementsAre("trade!getTradeInfo?#page data", "trade!refreshTrader?#refreshTrader",
                                    "trade!getTradeInfo?#page data"));
    // More trades bought the same way.
    deliver(3);
    // Request 3 had to be finished first. Buying is request 4, and its reply asks for the page
    // data a fifth time in the count.
    answer("buyTradeTimes", "tradePage.xml");
    tapButton(page, 602);
    deliver(4);
    EXPECT_TRUE(static_cast<WKButton*>(page->getChildByTag(602))->isEnabled());
    EXPECT_THAT(sent(), ElementsAre("trade!getTradeInfo?#page data", "trade!refreshTrader?#refreshTrader",
                                    "trade!getTradeInfo?#page data", "trade!buyTradeTimes?#buyTradeTimes",
                                    "trade!getTradeInfo?#page data"));
}

TEST_F(WKTongshangPageTest, CommandWithoutARuleOnlyEnablesItsButton)
{
    WKTongshangPage* page = open();
    ASSERT_NE(page, nullptr);
    // The answer is a reply that announces a doubled profit when it comes from a trade. Here it
    // must cause no text, leave the page's data unchanged and send no further request, which shows
    // that the page goes by the command and not by the content.
    answer("tradeHistory", "tradeDoubled.xml");
    tapButton(page, 603);
    deliver(2);
    EXPECT_TRUE(static_cast<WKButton*>(page->getChildByTag(603))->isEnabled());
    EXPECT_EQ(textAt(page->getRootDict(), "times"), "");
    EXPECT_THAT(floatingTexts(), IsEmpty());
    EXPECT_TRUE(noRequestBeyond(2));
}

// Runs its tests once for each way a failure can be reported, with form() giving the current one.
class WKTongshangPageFailureTest : public support::EachFailureForm<WKTongshangPageTest> {};

TEST_P(WKTongshangPageFailureTest, FailedTradeIsShownAndLeavesTheFlag)
{
    WKTongshangPage* page = open();
    ASSERT_NE(page, nullptr);
    failWith("trade!trade", form(), "今日通商次数已用完");
    tapMerchant(page);
    deliver(2);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("今日通商次数已用完")));
    // A flag set by a failed trade would make the next page data flash a trade that never took
    // place.
    EXPECT_FALSE(page->getTradeFlag());
    EXPECT_THAT(floatingTexts(), IsEmpty());
}

TEST_P(WKTongshangPageFailureTest, FailedPageDataKeepsThePage)
{
    WKTongshangPage* page = open();
    ASSERT_NE(page, nullptr);
    failWith("getTradeInfo", form(), "服务器繁忙");
    // The page has opened well by now, so this second load is the one that fails. Child 101 of the
    // board, the card of merchant 1, must still be visible afterwards.
    page->loadPageData();
    deliver(2);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("服务器繁忙")));
    EXPECT_EQ(textAt(page->getRootDict(), "trader"), "");
    auto* board = page->getChildByTag(10);
    EXPECT_TRUE(static_cast<engine::Node*>(board->getChildByTag(101))->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Forms, WKTongshangPageFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
