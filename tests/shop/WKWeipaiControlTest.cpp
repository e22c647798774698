/*
 * Checks the commission page through its two controls: the board of eight merchants and the switch
 * that allows gold. The page data fills both. The board chooses a merchant by itself on each
 * reload that offers one, and the switch decides whether the page shows its silver or its gold
 * button. A trade then combines the board's merchant id with the switch's allowgold value, and the
 * gold button asks for confirmation before anything is sent.
 */
#include "shop/WKWeipaiControl.h"

#include "tradeFixture.h"
#include "framework/WKButton.h"
#include "shop/WKWeipaiGoldControl.h"
#include "shop/WKWeipaiPage.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

class WKWeipaiControlTest : public tradetest::TradeFixture {
protected:
    WKWeipaiControlTest() : TradeFixture({"weipai"}) {}

    WKWeipaiPage* openWith(const char* pageData)
    {
        return openPage<WKWeipaiPage>("item.weipai", "getMerchant", pageData);
    }

    // The board has tag 10 in the page's layout and the gold switch has tag 11. Both lookups give
    // null when the child is missing or of another class.
    static WKWeipaiControl* boardOf(WKWeipaiPage* page)
    {
        return dynamic_cast<WKWeipaiControl*>(page->getChildByTag(10));
    }

    static WKWeipaiGoldControl* switchOf(WKWeipaiPage* page)
    {
        return dynamic_cast<WKWeipaiGoldControl*>(page->getChildByTag(11));
    }

    // The ids of the selected merchant buttons.
    static std::vector<int> selected(WKWeipaiControl* board)
    {
        // Merchant buttons carry their bare id as tag, from 1 to 8. A missing button is passed
        // over like an unselected one, so an empty result covers both.
        std::vector<int> ids;
        for (int id = 1; id <= 8; ++id) {
            auto* button = dynamic_cast<WKButton*>(board->getChildByTag(id));
            if (button && button->isSelected()) ids.push_back(id);
        }
        return ids;
    }

    // Each price label of the board as "text r,g,b x,y".
    static std::vector<std::string> priceLabels(WKWeipaiControl* board)
    {
        std::vector<std::string> labels;
        // The array holds the labels together with other nodes of the prices, so whatever isn't a
        // label is skipped. The labels come out in the array's order, which the tests compare as
        // well.
        for (engine::Object* object : *board->getPicArray()) {
            auto* label = dynamic_cast<engine::LabelTTF*>(object);
            if (!label) continue;
            const engine::Color3B colour = label->getColor();
            labels.push_back(label->getString() + " " + std::to_string(colour.r) + "," + std::to_string(colour.g) + "," +
                             std::to_string(colour.b) + " " + std::to_string(int(label->getPosition().x)) + "," +
                             std::to_string(int(label->getPosition().y)));
        }
        return labels;
    }
};

TEST_F(WKWeipaiControlTest, BoardHoldsEightButtonsInTwoRowsByTheirId)
{
    WKWeipaiControl* board = WKWeipaiControl::create();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getContentSize(), engine::Size(470, 300));
    std::vector<std::string> places;
    for (int id = 1; id <= 8; ++id) {
        // On this board an index is the merchant's id, so the lookup starts at 1 and not at 0.
        engine::Node* button = board->getChildByIndex(id);
        ASSERT_NE(button, nullptr) << id;
        places.push_back(std::to_string(int(button->getPosition().x)) + "," + std::to_string(int(button->getPosition().y)));
    }
    // Columns are 95 apart from x 9, and the rows lie at y 135 and -5. Merchant 6 is therefore in
    // the second column of the lower row, at 104,-5.
    EXPECT_THAT(places, ElementsAre("9,135", "104,135", "199,135", "294,135", "9,-5", "104,-5", "199,-5", "294,-5"));
    // The selection picture is made with the board but stays hidden while no merchant is selected.
    ASSERT_NE(board->getSelectPic(), nullptr);
    EXPECT_FALSE(board->getSelectPic()->isVisible());
}

TEST_F(WKWeipaiControlTest, ReloadPicksTheLastMerchantOfTheUpperRow)
{
    WKWeipaiPage* page = openWith("weipaiMixed.xml");
    ASSERT_NE(page, nullptr);
    WKWeipaiControl* board = boardOf(page);
    ASSERT_NE(board, nullptr);
    // The reply offers 1 and 2 in the upper row and 6 in the lower one. Before any tap the upper
    // row counts as picked, and its last merchant on offer is 2.
    EXPECT_THAT(selected(board), ElementsAre(2));
    ASSERT_NE(board->getStringValue(), nullptr);
    EXPECT_EQ(board->getStringValue()->getString(), "2");
    // The board's value is the data of the picked merchant, so the cost has to be that of merchant
    // 2, together with the gold offer.
    EXPECT_EQ(textAt(board->getDictValue(), "cost"), "5000");
    EXPECT_EQ(textAt(board->getDictValue(), "gold"), "1");
}

TEST_F(WKWeipaiControlTest, TappedRowIsKeptAcrossReloads)
{
    WKWeipaiPage* page = openWith("weipaiMixed.xml");
    ASSERT_NE(page, nullptr);
    WKWeipaiControl* board = boardOf(page);
    ASSERT_NE(board, nullptr);
    listen(board, engine::kControlEventTouchDown);
    tap(board->getChildByTag(6));
    EXPECT_THAT(selected(board), ElementsAre(6));
    EXPECT_EQ(board->getStringValue()->getString(), "6");
    EXPECT_EQ(events_.count, 1);
    // The tap stores the row and not just the merchant, and later reloads choose by it.
    EXPECT_EQ(board->getPickedRow(), WKWeipaiControl::kLowerRow);

    // The same data arrives again. If the row weren't kept, the pick would jump back to merchant 2
    // in the upper row.
    board->reloadData(reply("weipaiMixed.xml"));
    EXPECT_THAT(selected(board), ElementsAre(6));
    EXPECT_EQ(board->getStringValue()->getString(), "6");
}

TEST_F(WKWeipaiControlTest, TapOnAMerchantNotOnOfferChangesNothing)
{
    WKWeipaiPage* page = openWith("weipaiMixed.xml");
    ASSERT_NE(page, nullptr);
    WKWeipaiControl* board = boardOf(page);
    ASSERT_NE(board, nullptr);
    // Merchant 8 has a button but isn't in the offer. The tap leaves its trace in the log, and
    // both the selection and the value stay with 2.
    tap(board->getChildByTag(8));
    EXPECT_THAT(selected(board), ElementsAre(2));
    EXPECT_EQ(board->getStringValue()->getString(), "2");
    EXPECT_THAT(harness_.logLines(), testing::Contains(testing::HasSubstr("btn.tag = 8")));
}

TEST_F(WKWeipaiControlTest, WithoutAMerchantOfThePickedRowTheFirstOnOfferIsPicked)
{
    WKWeipaiPage* page = openWith("weipaiLower.xml");
    ASSERT_NE(page, nullptr);
    WKWeipaiControl* board = boardOf(page);
    ASSERT_NE(board, nullptr);
    // The picked row is still the upper one, which has nothing on offer in this reply. The board
    // then falls back to the first merchant of the offer, 7, so that there is something to trade
    // with.
    EXPECT_THAT(selected(board), ElementsAre(7));
    EXPECT_EQ(textAt(board->getDictValue(), "gold"), "0");
}

TEST_F(WKWeipaiControlTest, PricesShowTheCostInTheColourOfTheMerchant)
{
    WKWeipaiPage* page = openWith("weipaiMixed.xml");
    ASSERT_NE(page, nullptr);
    WKWeipaiControl* board = boardOf(page);
    ASSERT_NE(board, nullptr);
    // A price stands 42 to the right of its button's position and 20 below it: merchant 1 at 9,135
    // has its price at 51,115. Merchants 2 and 6 share a colour, as types 2 and 6 do in
    // WeipaiColor.
    EXPECT_THAT(priceLabels(board), ElementsAre("1000银币 255,255,255 51,115", "5000银币 80,169,226 146,115",
                                                "20000银币 80,169,226 146,-25"));
    // Three merchants on offer give six entries, so each price adds its label and one more node.
    EXPECT_EQ(board->getPicArray()->count(), 6u);
}

// The place is a true remainder: 9 + 3 leaves 4, the place of 1, and -5 + 3 = -2 has to give 6,
// the place of 3. The % operator of C++ gives -2 there, and 2147483647 + 3 doesn't fit in an int,
// so both ends of the range are tried.
TEST_F(WKWeipaiControlTest, PricesOfIdsOffTheBoardWrapOntoItsPlacesAndNoneIsPicked)
{
    WKWeipaiPage* page = openWith("weipaiOutsideIds.xml");
    ASSERT_NE(page, nullptr);
    WKWeipaiControl* board = boardOf(page);
    ASSERT_NE(board, nullptr);
    // Places run 5 6 7 8 1 2 3 4 by (id + 3) mod 8: 2147483647 falls on 7's, -2147483648 on 8's,
    // -5 on 3's and 9 on 1's.
    EXPECT_THAT(priceLabels(board), ElementsAre("100银币 255,255,255 241,-25", "200银币 255,255,255 336,-25",
                                                "300银币 255,255,255 241,115", "400银币 255,255,255 51,115"));
    // The prices are drawn, but an id without a button can't be selected, and wrapping doesn't
    // turn 9 into merchant 1.
    EXPECT_THAT(selected(board), ElementsAre());
}

TEST_F(WKWeipaiControlTest, ReplyWithoutMerchantsKeepsTheOffer)
{
    WKWeipaiPage* page = openWith("weipaiMixed.xml");
    ASSERT_NE(page, nullptr);
    WKWeipaiControl* board = boardOf(page);
    ASSERT_NE(board, nullptr);
    engine::Dictionary* empty = engine::Dictionary::create();
    // The reply does carry a gold value, different from the present one. The flag must still read
    // 1 afterwards, since a reply without merchants is ignored as a whole and not merged in part.
    empty->setObject(engine::String::create("0"), "gold");
    board->reloadData(empty);
    EXPECT_THAT(selected(board), ElementsAre(2));
    EXPECT_EQ(board->getGoldFlag(), 1);
    EXPECT_EQ(board->getPicArray()->count(), 6u);
}

// Types n and n + 4 have the same colour, so 3 and 7 match. Types outside 1 to 8 fall back to the
// white of type 1, here tried with 0 and 9.
TEST(WeipaiColorTest, TypesShareColoursInPairs)
{
    const struct {
        int type;
        engine::Color3B colour;
    } cases[] = {{1, {255, 255, 255}}, {2, {80, 169, 226}}, {3, {97, 211, 135}}, {4, {233, 134, 47}},
                 {5, {255, 255, 255}}, {6, {80, 169, 226}}, {7, {97, 211, 135}}, {8, {233, 134, 47}},
                 {0, {255, 255, 255}}, {9, {255, 255, 255}}};
    for (const auto& row : cases) {
        // Adds the type to a failure message, since the colour parts alone wouldn't tell which row
        // of the table failed.
        SCOPED_TRACE(row.type);
        const engine::Color3B colour = WeipaiColor(row.type);
        EXPECT_EQ(colour.r, row.colour.r);
        EXPECT_EQ(colour.g, row.colour.g);
        EXPECT_EQ(colour.b, row.colour.b);
    }
}

// --- The gold switch ---

TEST_F(WKWeipaiControlTest, GoldNotOfferedMakesNoSwitchAndShowsTheSilverButton)
{
    WKWeipaiPage* page = openWith("weipaiLower.xml");
    ASSERT_NE(page, nullptr);
    WKWeipaiGoldControl* gold = switchOf(page);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getChildByTag(WKWeipaiGoldControl::kSwitchTag), nullptr);
    // The value exists even without a switch, so a trade can still send allowgold as 0.
    EXPECT_EQ(textAt(gold->getDictValue(), "allowgold"), "0");
    // Child 123 is the silver button and 124 the gold one. They stand in for each other, and one
    // of them is visible at a time.
    EXPECT_TRUE(page->getChildByTag(123)->isVisible());
    EXPECT_FALSE(page->getChildByTag(124)->isVisible());
}

TEST_F(WKWeipaiControlTest, TappingTheSwitchTurnsGoldOnAndShowsTheGoldButton)
{
    WKWeipaiPage* page = openWith("weipaiMixed.xml");
    ASSERT_NE(page, nullptr);
    WKWeipaiGoldControl* gold = switchOf(page);
    ASSERT_NE(gold, nullptr);
    engine::Node* button = gold->getChildByTag(WKWeipaiGoldControl::kSwitchTag);
    ASSERT_NE(button, nullptr);
    // The switch starts off even when gold is on offer, so spending gold takes a choice by the
    // player.
    EXPECT_EQ(textAt(gold->getDictValue(), "allowgold"), "0");
    listen(gold, engine::kControlEventValueChanged);
    tap(button);
    EXPECT_EQ(events_.count, 1);
    EXPECT_EQ(textAt(gold->getDictValue(), "allowgold"), "1");
    // The two keys differ: gold tells whether the server offers it, allowgold whether the player
    // has turned it on.
    EXPECT_EQ(textAt(gold->getDictValue(), "gold"), "1");
    EXPECT_FALSE(page->getChildByTag(123)->isVisible());
    EXPECT_TRUE(page->getChildByTag(124)->isVisible());
}

TEST_F(WKWeipaiControlTest, GoldWithdrawnTurnsTheSwitchOffForGood)
{
    WKWeipaiPage* page = openWith("weipaiMixed.xml");
    ASSERT_NE(page, nullptr);
    WKWeipaiGoldControl* gold = switchOf(page);
    ASSERT_NE(gold, nullptr);
    tap(gold->getChildByTag(WKWeipaiGoldControl::kSwitchTag));
    ASSERT_EQ(textAt(gold->getDictValue(), "allowgold"), "1");

    // This reply offers no gold, which drops the player's choice. The next one offers it again,
    // and the choice must not come back by itself: the switch stays off until it is tapped.
    gold->reloadData(reply("weipaiLower.xml"));
    EXPECT_EQ(textAt(gold->getDictValue(), "allowgold"), "0");
    gold->reloadData(reply("weipaiMixed.xml"));
    EXPECT_EQ(textAt(gold->getDictValue(), "allowgold"), "0");
    // The page's buttons follow the switch through these reloads too, although the data went to
    // the control and not to the page.
    EXPECT_TRUE(page->getChildByTag(123)->isVisible());
    EXPECT_FALSE(page->getChildByTag(124)->isVisible());
}

// --- The page ---

TEST_F(WKWeipaiControlTest, TradeResultReadsTreasureHuntForItsFirstTrade)
{
    WKWeipaiPage* page = openWith("weipaiMixed.xml");
    ASSERT_NE(page, nullptr);
    answer("merchant!trade", "weipaiTrade.xml");
    tap(page->getChildByTag(123));
    deliver(2);
    // The wording is changed in the first place alone: the message opens with "寻宝", while "交易"
    // further on is left as it is.
    EXPECT_EQ(textAt(page->getRootDict(), "message"), "寻宝成功，再次交易可得双倍");
    // The id is the merchant the board picked on its own, and allowgold comes from the untouched
    // switch.
    EXPECT_THAT(sent(), ElementsAre("merchant!getMerchant?#page data", "merchant!trade?merchantId=2&allowgold=0&#trade"));
    EXPECT_TRUE(static_cast<WKButton*>(page->getChildByTag(123))->isEnabled());
}

TEST_F(WKWeipaiControlTest, GoldCommissionAsksBeforeItSpends)
{
    WKWeipaiPage* page = openWith("weipaiMixed.xml");
    ASSERT_NE(page, nullptr);
    // The gold button is hidden until the switch is on, so the switch has to be tapped first.
    tap(switchOf(page)->getChildByTag(WKWeipaiGoldControl::kSwitchTag));
    ASSERT_TRUE(page->getChildByTag(124)->isVisible());

    tap(page->getChildByTag(124));
    ASSERT_THAT(alertTexts(), ElementsAre("银币不足时将使用金币寻宝，确定吗？"));
    EXPECT_TRUE(noRequestBeyond(1));
    // The alert's buttons are found by name: "0" cancels and "1" confirms.
    tap(lastAlert()->getChildByName("0", -1));
    EXPECT_TRUE(noRequestBeyond(1)) << "cancelled: nothing spent";

    // The cancelled question must leave the page as it was, so that a second tap on the same
    // button asks again.
    answer("merchant!trade", "weipaiTrade.xml");
    tap(page->getChildByTag(124));
    ASSERT_NE(lastAlert(), nullptr);
    tap(lastAlert()->getChildByName("1", -1));
    deliver(2);
    // A single trade is listed after two taps on the gold button, and it carries allowgold=1 from
    // the switch.
    EXPECT_THAT(sent(), ElementsAre("merchant!getMerchant?#page data", "merchant!trade?merchantId=2&allowgold=1&#trade"));
}

// Repeats the failure test for each form of failure on top of the board's fixture, which brings
// openWith and the lookups along.
class WKWeipaiPageFailureTest : public support::EachFailureForm<WKWeipaiControlTest> {};

TEST_P(WKWeipaiPageFailureTest, FailedTradeIsShownAndTheButtonComesBack)
{
    WKWeipaiPage* page = openWith("weipaiMixed.xml");
    ASSERT_NE(page, nullptr);
    failWith("merchant!trade", form(), "银币不足");
    tap(page->getChildByTag(123));
    deliver(2);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("银币不足")));
    // The button has to be usable again after a failure as well, or the player couldn't try
    // another trade on this page.
    EXPECT_TRUE(static_cast<WKButton*>(page->getChildByTag(123))->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Forms, WKWeipaiPageFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
