/*
 * Checks the board of twelve merchant cards, both alone and inside its trade page. Most tests open
 * the page with a canned reply to getTradeInfo, take the board out by its tag and read back which
 * cards show their fronts, which ones flipped and what the labels say. Later replies go straight
 * into the board's reloadData, so the step from one state to the next is seen without another
 * request. Turns and glows run on frame time, which the tests move on by hand with stepFrame.
 */
#include "shop/WKShangduiControl.h"

#include "tradeFixture.h"
#include "framework/WKButton.h"
#include "shop/WKShangduiItem.h"
#include "shop/WKTongshangPage.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kTongshang = "ui/ccbResources/tongshang/";

class WKShangduiControlTest : public tradetest::TradeFixture {
protected:
    WKShangduiControlTest() : TradeFixture({"tongshang"}) {}

    WKTongshangPage* openWith(const char* pageData)
    {
        return openPage<WKTongshangPage>("economic.tongshang", "getTradeInfo", pageData);
    }

    // Tag 10 is the board's place in the page's layout. A missing child or one of another class
    // gives null, which the tests assert on before they go on.
    static WKShangduiControl* boardOf(WKTongshangPage* page)
    {
        return dynamic_cast<WKShangduiControl*>(page->getChildByTag(10));
    }

    // Card tags are 100 plus the merchant id, so merchant 3 is child 103. The result is null for
    // an id without a card.
    static WKShangduiItem* card(WKShangduiControl* board, int id)
    {
        return dynamic_cast<WKShangduiItem*>(board->getChildByTag(100 + id));
    }

    // The ids of the cards showing their fronts.
    static std::vector<int> fronts(WKShangduiControl* board)
    {
        std::vector<int> ids;
        // Every id from 1 to 12 must have its card, since the result of card() is used unchecked.
        // Counting upwards gives the ids in rising order, which the ElementsAre checks rely on.
        for (int id = 1; id <= 12; ++id) {
            if (card(board, id)->isFrontShown()) ids.push_back(id);
        }
        return ids;
    }

    // Reads the board's own list of flipped cards in its stored order. A card is listed whichever
    // way it turned, so this has to be read together with fronts().
    static std::vector<int> flipped(WKShangduiControl* board)
    {
        std::vector<int> ids;
        for (engine::Object* object : *board->getCanFlipItems()) ids.push_back(static_cast<WKShangduiItem*>(object)->getMerchantId());
        return ids;
    }

    // A card without a mark sprite counts as unmarked, the same as one whose mark is hidden.
    static bool markShown(WKShangduiControl* board, int id)
    {
        engine::Sprite* mark = card(board, id)->getAlreadyTongshang();
        return mark && mark->isVisible();
    }

    // Gives "?" for a missing label, so a wrong tag fails with a readable difference instead of a
    // crash.
    std::string labelText(WKTongshangPage* page, int tag)
    {
        auto* label = dynamic_cast<engine::LabelTTF*>(page->getChildByTag(tag));
        return label ? label->getString() : "?";
    }
};

TEST_F(WKShangduiControlTest, TwelveCardsShowTheirBacksInTwoRowsOfSix)
{
    WKShangduiControl* board = WKShangduiControl::create();
    ASSERT_NE(board, nullptr);
    std::vector<std::string> places;
    // These four ids are the ends of the two rows: 1 and 6 above, 7 and 12 below. Five steps lead
    // from x 0 to x 525, so the cards stand 105 apart, and the rows are 98 apart.
    for (int id : {1, 6, 7, 12}) {
        WKShangduiItem* item = card(board, id);
        ASSERT_NE(item, nullptr) << id;
        places.push_back(std::to_string(int(item->getPosition().x)) + "," + std::to_string(int(item->getPosition().y)));
        EXPECT_EQ(item->getOwner(), board);
    }
    EXPECT_THAT(places, ElementsAre("0,88", "525,88", "0,-10", "525,-10"));
    EXPECT_THAT(fronts(board), IsEmpty());
    WKShangduiItem* third = card(board, 3);
    EXPECT_TRUE(third->getBack()->isVisible());
    EXPECT_FALSE(third->getFront()->isVisible());
    EXPECT_TRUE(shows(third->getShangren(), std::string(kTongshang) + "bashu.jpg"));
    EXPECT_EQ(third->getLabel()->getString(), "巴蜀商人");
    // The qualified call picks the name held by the WKControlConfig base, which has to agree with
    // the text on the label.
    EXPECT_EQ(third->WKControlConfig::getName(), "巴蜀商人");
}

TEST_F(WKShangduiControlTest, CardsOfPresentMerchantsTurnToTheirFronts)
{
    WKTongshangPage* page = openWith("tradePage.xml");
    ASSERT_NE(page, nullptr);
    WKShangduiControl* board = boardOf(page);
    ASSERT_NE(board, nullptr);
    EXPECT_THAT(fronts(board), ElementsAre(1, 3, 5));
    EXPECT_THAT(flipped(board), ElementsAre(1, 3, 5));
    EXPECT_EQ(textAt(card(board, 3)->getDictValue(), "goods"), "蜀锦");

}

// isFrontShown tells which side a card is turning to, and the visibility of the two faces tells
// what is on screen. The two differ during the first part of the turn.
TEST_F(WKShangduiControlTest, FacesSwapHalfWayThroughTheTurn)
{
    WKTongshangPage* page = openWith("tradePage.xml");
    ASSERT_NE(page, nullptr);
    WKShangduiControl* board = boardOf(page);
    ASSERT_NE(board, nullptr);
    // Merchant 12 is absent from the first data and present in this one, so its turn starts here,
    // with no frame run yet.
    board->reloadData(reply("tradePageLater.xml"));
    WKShangduiItem* last = card(board, 12);
    EXPECT_TRUE(last->isFrontShown());
    EXPECT_FALSE(last->getFront()->isVisible());
    EXPECT_TRUE(last->getBack()->isVisible());
    // After 0.2 s the back is still up. The next step brings the total to 0.3 s, and by then the
    // faces have been exchanged.
    harness_.stepFrame(0.2f);
    EXPECT_FALSE(last->getFront()->isVisible());
    harness_.stepFrame(0.1f);
    EXPECT_TRUE(last->getFront()->isVisible());
    EXPECT_FALSE(last->getBack()->isVisible());
}

TEST_F(WKShangduiControlTest, TradedMarkFollowsTheState)
{
    WKTongshangPage* page = openWith("tradePage.xml");
    ASSERT_NE(page, nullptr);
    WKShangduiControl* board = boardOf(page);
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(markShown(board, 1));
    EXPECT_TRUE(markShown(board, 3));
    EXPECT_FALSE(markShown(board, 5));

    // Merchant 3 is still present in the later data, so its card doesn't flip. The mark must
    // therefore be updated for unflipped cards too.
    board->reloadData(reply("tradePageLater.xml"));
    EXPECT_FALSE(markShown(board, 3));
}

TEST_F(WKShangduiControlTest, OnlyCardsWhosePresenceChangedFlipAgain)
{
    WKTongshangPage* page = openWith("tradePage.xml");
    ASSERT_NE(page, nullptr);
    WKShangduiControl* board = boardOf(page);
    ASSERT_NE(board, nullptr);
    board->reloadData(reply("tradePageLater.xml"));
    // The fronts go from 1, 3, 5 to 1, 3, 12. Card 5 turned back and card 12 turned up, so those
    // two make the new flipped list, while 1 and 3 stay as they were and drop out of it.
    EXPECT_THAT(fronts(board), ElementsAre(1, 3, 12));
    EXPECT_THAT(flipped(board), ElementsAre(5, 12));
}

TEST_F(WKShangduiControlTest, IdsWithoutACardTurnNothing)
{
    WKTongshangPage* page = openWith("tradePageOffIds.xml");
    ASSERT_NE(page, nullptr);
    WKShangduiControl* board = boardOf(page);
    ASSERT_NE(board, nullptr);
    // Merchant 3 is the one id in this reply that has a card. The others must neither turn a card
    // nor stop the handling of 3.
    EXPECT_THAT(fronts(board), ElementsAre(3));
    EXPECT_THAT(flipped(board), ElementsAre(3));
}

TEST_F(WKShangduiControlTest, EmptyListTurnsEveryFrontBack)
{
    WKTongshangPage* page = openWith("tradePage.xml");
    ASSERT_NE(page, nullptr);
    WKShangduiControl* board = boardOf(page);
    ASSERT_NE(board, nullptr);
    board->reloadData(reply("tradePageEmpty.xml"));
    EXPECT_THAT(fronts(board), IsEmpty());
    // The list reads the same as after opening, but now it names cards that turned to their backs.
    // The empty fronts list is what shows the change.
    EXPECT_THAT(flipped(board), ElementsAre(1, 3, 5));
}

TEST_F(WKShangduiControlTest, DataWithoutTheListFlipsNothingButEndsTheWait)
{
    WKTongshangPage* page = openWith("tradePage.xml");
    ASSERT_NE(page, nullptr);
    WKShangduiControl* board = boardOf(page);
    ASSERT_NE(board, nullptr);
    // The flag is raised by hand so that the reload has something to clear. An empty list turns
    // cards back, whereas a missing list leaves both the fronts and the last flipped list alone.
    board->setWaitingForData(true);
    board->reloadData(reply("tradePageNoBoard.xml"));
    EXPECT_THAT(fronts(board), ElementsAre(1, 3, 5));
    EXPECT_THAT(flipped(board), ElementsAre(1, 3, 5));
    EXPECT_FALSE(board->getWaitingForData());
}

TEST_F(WKShangduiControlTest, CombosGetTheirConditionsOrTheUnknownOne)
{
    WKTongshangPage* page = openWith("tradePage.xml");
    ASSERT_NE(page, nullptr);
    std::vector<std::string> shown;
    // Each combo has four labels in a row, 800 to 803 and 900 to 903: three conditions, then a
    // number. A condition that can't be told reads "达成条件未知", as the third of the first combo does.
    for (int tag : {800, 801, 802, 803, 900, 901, 902, 903}) shown.push_back(labelText(page, tag));
    EXPECT_THAT(shown, ElementsAre("楼兰商人", "巴蜀商人", "达成条件未知", "500", "达成条件未知", "达成条件未知",
                                   "达成条件未知", "800"));
}

TEST_F(WKShangduiControlTest, RecentTradesFillFivePlacesAndRefuseOddPictureNames)
{
    WKTongshangPage* page = openWith("tradePage.xml");
    ASSERT_NE(page, nullptr);
    std::vector<std::string> names;
    // The five places use parallel tags: for place i the picture is 1000 + i and the name 2000 +
    // i.
    for (int i = 0; i < 5; ++i) names.push_back(labelText(page, 2000 + i));
    EXPECT_THAT(names, ElementsAre("楼兰商人", "巴蜀商人", "无名", "大理商人", "闽南商人"));
    auto* first = dynamic_cast<engine::Sprite*>(page->getChildByTag(1000));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(shows(first, std::string(kTongshang) + "loulan.jpg"));
    EXPECT_FLOAT_EQ(first->getScale(), 0.7f);
    // The third place has its picture hidden but still carries a name, and the fifth is shown, so
    // one place without a picture doesn't stop the filling of those after it.
    EXPECT_FALSE(page->getChildByTag(1002)->isVisible());
    EXPECT_TRUE(page->getChildByTag(1004)->isVisible());
    EXPECT_THAT(harness_.logLines(), testing::Contains(testing::HasSubstr("picture name refused (../secret)")));
}

TEST_F(WKShangduiControlTest, TutorialLookupWaitsForTheFirstDataAndGetsTheFirstFlippedCard)
{
    WKShangduiControl* board = WKShangduiControl::create();
    ASSERT_NE(board, nullptr);
    // No layout builds this board, so the test gives it its key before the first data arrives.
    board->setKey("trader");
    EXPECT_EQ(board->getChildByIndex(4), nullptr);
    board->reloadData(reply("tradePage.xml"));
    EXPECT_FALSE(board->getWaitingForData());
    // Index 4 doesn't mean card 4. Cards 1, 3 and 5 flipped, and the lookup returns the front of
    // the first of them, the node a tutorial can point at.
    EXPECT_EQ(board->getChildByIndex(4), card(board, 1)->getFront());
}

TEST_F(WKShangduiControlTest, TapReportsTheMerchantAfterTheGlowsFlash)
{
    WKTongshangPage* page = openWith("tradePage.xml");
    ASSERT_NE(page, nullptr);
    WKShangduiControl* board = boardOf(page);
    ASSERT_NE(board, nullptr);
    harness_.stepFrame(0.3f);  // the fronts have turned up
    listen(board, engine::kControlEventValueChanged);
    // The reply is prepared before the tap, because the page sends the trade by itself once the
    // board reports.
    answer("trade!trade", "tradeQuiet.xml");
    tap(card(board, 3)->getFront());
    // Nothing is reported 0.3 s after the tap, and the report has come by 0.4 s. The event
    // therefore follows the flash and is sent once.
    harness_.stepFrame(0.3f);
    EXPECT_EQ(events_.count, 0);
    harness_.stepFrame(0.1f);
    EXPECT_EQ(events_.count, 1);
    EXPECT_EQ(textAt(board->getDictValue(), "goods"), "蜀锦");
    EXPECT_THAT(harness_.logLines(), testing::Contains("Shangren btn : id = 3"));
    // The board's event also drives the page: the second request, after the one for the page data,
    // carries the id of the tapped card.
    EXPECT_THAT(queriesAfter(2), testing::Contains(testing::HasSubstr("trade!trade.action?merchantId=3")));
}

TEST_F(WKShangduiControlTest, ReplyWithoutMerchantsFillsTheCardsFromTheDataFile)
{
    WKShangduiControl* board = WKShangduiControl::create();
    ASSERT_NE(board, nullptr);
    // An empty dictionary stands for a reply without merchants. The cards then have their details
    // all the same, even 12, which was never shown as present.
    board->requestDidFinish("any", engine::Dictionary::create(), nullptr);
    EXPECT_EQ(textAt(card(board, 3)->getDictValue(), "goods"), "蜀锦");
    EXPECT_EQ(textAt(card(board, 12)->getDictValue(), "name"), "岭南商人");
}

TEST_F(WKShangduiControlTest, CardsHoldTheirBoardWeakly)
{
    WKShangduiControl* board = WKShangduiControl::create();
    ASSERT_NE(board, nullptr);
    // This reference keeps the card alive after its board is gone. Without it the later getOwner
    // call could reach a freed card.
    engine::Ref<WKShangduiItem> kept = card(board, 2);
    ASSERT_EQ(kept->getOwner(), board);
    harness_.stepFrame();  // the board, never added anywhere, is let go
    EXPECT_EQ(kept->getOwner(), nullptr);
    kept->blinkAfter();  // no board to hear of it
}

}  // namespace
