/*
 * Checks the copper gift panel, a three by three board of coins and empty bowls whose rows and
 * columns the player shifts to get lines of equal cells. The server's number becomes nine binary
 * digits, which fill the cells and set the number of lines and the reward. Up to two moves are
 * kept on the player record until they are undone or claimed, and while they are pending a new
 * board from the server is ignored. Tests open the panel with a reply, press buttons by name, and
 * compare the cells, the panel's info and the requests sent.
 */
#include "events/WKCopperGiftActivityPanel.h"

#include "eventGamesFixture.h"

#include "framework/WKInfoPanelPage.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WKCopperGiftActivityPanelTest : public eventstest::EventGamesFixture {
protected:
    // Names the layout that open() later loads as "ui/yinbifanfanle"; the two have to agree.
    WKCopperGiftActivityPanelTest() : EventGamesFixture({"yinbifanfanle"}) {}

    WKCopperGiftActivityPanel* open(engine::Dictionary* data)
    {
        WKCopperGiftActivityPanel* panel = WKCopperGiftActivityPanel::create("ui/yinbifanfanle", data);
        if (panel) panel->show();
        // These 0.3 seconds already count towards the blinking of the lines, which the blink test
        // relies on.
        harness_.stepFrame(0.3f);
        return panel;
    }
    // The opening reply with another board.
    WKCopperGiftActivityPanel* openWithSquare(const char* square)
    {
        // Changes just the square in the opening reply, so the price and the other values stay
        // those of the open.xml fixture.
        engine::Dictionary* data = reply("copperBoard/open.xml");
        data->setObject(engine::String::create(square), "square");
        return open(data);
    }
    void press(WKCopperGiftActivityPanel* panel, const char* name) { tap(panel->getChildByName(name, -1)); }

    // The board as its cells show it: "1" coins, "0" the empty bowl, "?" another picture.
    std::string shownBoard(WKCopperGiftActivityPanel* panel) const
    {
        // Reads the pictures and not getSquareStr(), so a board that is computed correctly but not
        // drawn is noticed. Cells run row by row from the top left: index 4 is the centre and
        // index 8 the bottom right.
        std::string board;
        for (engine::Object* object : *panel->getCellsArray()) {
            auto* cell = dynamic_cast<WKCopperGiftActivityCell*>(object);
            if (shows(cell->getIconImag(), "ui/ccbResources/fanfanle/fanfanle_pic_yinbi.png")) {
                board += "1";
            } else if (shows(cell->getIconImag(), "ui/ccbResources/fanfanle/fanfanle_pic_powan.png")) {
                board += "0";
            } else {
                board += "?";
            }
        }
        return board;
    }
    std::string values(WKCopperGiftActivityPanel* panel) const
    {
        // Gives reward, moves made and counting lines, in that order: "600 1 5" is 600 silver
        // after one move with five lines.
        engine::Dictionary* info = panel->getInfo();
        return text(info, "rewardCopper") + " " + text(info, "setupNum") + " " + text(info, "comboNum");
    }
    // One entry per cell, in the same order as shownBoard(), telling whether its highlight is
    // visible.
    std::vector<bool> highlighted(WKCopperGiftActivityPanel* panel) const
    {
        std::vector<bool> shown;
        for (engine::Object* object : *panel->getCellsArray())
            shown.push_back(dynamic_cast<WKCopperGiftActivityCell*>(object)->getAnimateImg()->isVisible());
        return shown;
    }
};

TEST_F(WKCopperGiftActivityPanelTest, TheServersBoardFillsTheNineCellsAndItsLinesPriceTheReward)
{
    WKCopperGiftActivityPanel* panel = open(reply("copperBoard/open.xml"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getIsMutex());
    ASSERT_EQ(panel->getCellsArray()->count(), 9u);
    EXPECT_EQ(shownBoard(panel), "000000101");
    // The panel keeps the board as binary digits, padded with zeros to nine, not as the number the
    // server sent.
    EXPECT_EQ(panel->getSquareStr()->getString(), "000000101");
    // Two empty rows and the empty middle column: 100 × (3 + 1).
    EXPECT_EQ(values(panel), "400 0 3");
    auto* cell = dynamic_cast<engine::Node*>(panel->getCellsArray()->objectAtIndex(4));
    EXPECT_EQ(cell->getPosition(), engine::Point(230, 226));
}

struct BoardCase {
    const char* name;
    const char* square;
    const char* board;
    const char* values;
};

// The first digit is the top left cell, so 256, the highest of nine binary digits, sets that cell
// alone, and 511 sets all nine. 512 would need a tenth digit and gives an empty board, as do a
// negative number and "5a", of which not even the 5 is used. Equal bowls count as a line just like
// equal coins, so a uniform board has all 8 lines: 100 × (8 + 1) = 900. For 256, two rows, two
// columns and one diagonal remain: 100 × (5 + 1) = 600.
const BoardCase kBoards[] = {
    {"NineEmptyBowls", "0", "000000000", "900 0 8"},
    {"NineCoins", "511", "111111111", "900 0 8"},
    {"PastNineDigitsNothingIsSet", "512", "000000000", "900 0 8"},
    {"BelowZeroNothingIsSet", "-3", "000000000", "900 0 8"},
    {"NotANumber", "5a", "000000000", "900 0 8"},
    {"TheTopLeftCell", "256", "100000000", "600 0 5"},
};

class WKCopperGiftBoardTest : public WKCopperGiftActivityPanelTest, public testing::WithParamInterface<BoardCase> {};

TEST_P(WKCopperGiftBoardTest, ReadsTheBoardFromItsBaseTwoDigits)
{
    WKCopperGiftActivityPanel* panel = openWithSquare(GetParam().square);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getSquareStr()->getString(), GetParam().board);
    EXPECT_EQ(shownBoard(panel), GetParam().board);
    EXPECT_EQ(values(panel), GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(Squares, WKCopperGiftBoardTest, testing::ValuesIn(kBoards),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKCopperGiftActivityPanelTest, TwoMovesAreTakenAThirdIsRefusedAndUndoGoesBackInReverse)
{
    WKCopperGiftActivityPanel* panel = openWithSquare("256");
    ASSERT_NE(panel, nullptr);
    press(panel, "setupt_btn1");  // top row to the left: the coins wrap to the right
    EXPECT_EQ(shownBoard(panel), "001000000");
    EXPECT_EQ(values(panel), "600 1 5");
    // The right column 1,0,0 becomes 0,1,0, which moves the coins from index 2 to index 5.
    press(panel, "setupt_btn6");  // right column down
    EXPECT_EQ(shownBoard(panel), "000001000");
    EXPECT_EQ(player()->getGiftCopperStep1(), 1);
    EXPECT_EQ(player()->getGiftCopperStep2(), 6);
    // With both step fields taken, a third move must change neither the board nor the count.
    press(panel, "setupt_btn3");
    EXPECT_EQ(shownBoard(panel), "000001000");
    EXPECT_EQ(text(panel->getInfo(), "setupNum"), "2");
    // Undoes move 6 with 10 first and then move 1 with 9: 000001000 becomes 001000000 and then
    // 100000000. In the other order the coins would stop at the top right.
    press(panel, "reset_btn");
    EXPECT_EQ(shownBoard(panel), "100000000");
    EXPECT_EQ(values(panel), "600 0 5");
    EXPECT_EQ(player()->getGiftCopperStep1() + player()->getGiftCopperStep2(), 0);
    EXPECT_TRUE(noRequestBeyond(0));
}

TEST_F(WKCopperGiftActivityPanelTest, EveryMoveIsUndoneByItsInverse)
{
    // Indexed by move - 1. A move and its inverse add up to 10 for 1 to 3 and 7 to 9, and to 16
    // for 4 to 6 and 10 to 12. Numbers outside 1 to 12 give 0, the value that stands for no move.
    const int inverses[] = {9, 8, 7, 12, 11, 10, 3, 2, 1, 6, 5, 4};
    for (int move = 1; move <= 12; ++move) EXPECT_EQ(WKCopperGiftActivityPanel::getResumeSetup(move), inverses[move - 1]);
    EXPECT_EQ(WKCopperGiftActivityPanel::getResumeSetup(0), 0);
    EXPECT_EQ(WKCopperGiftActivityPanel::getResumeSetup(13), 0);
}

TEST_F(WKCopperGiftActivityPanelTest, PendingMovesSurviveReopeningAndIgnoreTheNewBoard)
{
    // The reference keeps the first panel valid across its closing and the opening of the second.
    engine::Ref<WKCopperGiftActivityPanel> first(openWithSquare("256"));
    press(first.get(), "setupt_btn1");
    first->close();
    WKCopperGiftActivityPanel* again = openWithSquare("5");
    ASSERT_NE(again, nullptr);
    // Without a pending move, 5 would show as 000000101. The moved board from the first panel
    // wins, together with its count of 1.
    EXPECT_EQ(shownBoard(again), "001000000");
    EXPECT_EQ(text(again->getInfo(), "setupNum"), "1");
}

TEST_F(WKCopperGiftActivityPanelTest, TheClaimCarriesTheMovesLinesAndBoardAndTheReplyDealsAFreshBoard)
{
    WKCopperGiftActivityPanel* panel = openWithSquare("256");
    ASSERT_NE(panel, nullptr);
    press(panel, "setupt_btn1");
    answer("getCopperEventReward", "copperBoard/claimed.xml");
    press(panel, "getReward_btn");
    deliver(1);
    // An unused second move is sent as 0, and the square goes out as the nine digits after the
    // moves, not as the server's original number.
    EXPECT_THAT(sent(), ElementsAre("giftEvent!getCopperEventReward?step1=1&step2=0&combo=5&square=001000000&"
                                    "#getCopperEventReward"));
    EXPECT_THAT(floatingMessages(), ElementsAre("tongyong_pic_piaoyinbi.png|获得600银币"));
    EXPECT_EQ(player()->getGiftCopperStep1(), 0);
    EXPECT_EQ(shownBoard(panel), "111111111");
    // The new board has all 8 lines and no moves. 1800 is 200 × (8 + 1), so the unit price has
    // been taken from the claim's reply too; the message above still names the 600 of the old
    // board.
    EXPECT_EQ(values(panel), "1800 0 8");
}

using WKCopperGiftClaimFailureTest = support::EachFailureForm<WKCopperGiftActivityPanelTest>;

// The panel stays open with the move and the rearranged board intact, so the same claim can be
// made again.
TEST_P(WKCopperGiftClaimFailureTest, ShowsTheErrorAndKeepsTheBoardAndMoves)
{
    WKCopperGiftActivityPanel* panel = openWithSquare("256");
    ASSERT_NE(panel, nullptr);
    press(panel, "setupt_btn1");
    failWith("getCopperEventReward", form(), "领取失败");
    press(panel, "getReward_btn");
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("领取失败")));
    EXPECT_THAT(floatingMessages(), IsEmpty());
    EXPECT_EQ(player()->getGiftCopperStep1(), 1);
    EXPECT_EQ(shownBoard(panel), "001000000");
    EXPECT_NE(panel->getParent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Forms, WKCopperGiftClaimFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

TEST_F(WKCopperGiftActivityPanelTest, BuyingTriesIsConfirmedAndKeepsTheRearrangedBoard)
{
    WKCopperGiftActivityPanel* panel = openWithSquare("256");
    ASSERT_NE(panel, nullptr);
    press(panel, "setupt_btn1");
    press(panel, "setupt_btn6");
    press(panel, "addNum_btn");
    ASSERT_NE(confirmation(), nullptr);
    // The id of this purchase's question. Later tests use it to switch the question off.
    EXPECT_EQ(confirmation()->getGcID(), 229);
    EXPECT_THAT(alertTexts(), ElementsAre("你确定要花费20金币购买次数吗"));
    EXPECT_TRUE(noRequestBeyond(0));
    answer("buyCopperEventNum", "copperBoard/bought.xml");
    answerAlert(true);
    deliver(1);
    EXPECT_THAT(sent(), ElementsAre("giftEvent!buyCopperEventNum?#buyCopperEventNum"));
    // "gold" is the price of the next purchase: 20 in the question above, 30 after the reply.
    EXPECT_EQ(text(panel->getInfo(), "gold"), "30");
    // Two moves are pending, so the reply's board is not taken and the count stays at 2.
    EXPECT_EQ(shownBoard(panel), "000001000");
    EXPECT_EQ(text(panel->getInfo(), "setupNum"), "2");
}

TEST_F(WKCopperGiftActivityPanelTest, ACancelledPurchaseSendsNothingAndASwitchedOffOneBuysAtOnce)
{
    WKCopperGiftActivityPanel* panel = open(reply("copperBoard/open.xml"));
    ASSERT_NE(panel, nullptr);
    press(panel, "addNum_btn");
    answerAlert(false);
    // Gives a wrongly sent request some frames to show up before its absence is checked.
    harness_.stepFrames(3);
    EXPECT_TRUE(noRequestBeyond(0));
    // Set before the press, which then sends the purchase without an alert to answer.
    WKGoldConfirmManager::sharedInstance()->setNeedsConfirm(229, false);
    answer("buyCopperEventNum", "copperBoard/bought.xml");
    press(panel, "addNum_btn");
    deliver(1);
    EXPECT_THAT(sent(), ElementsAre("giftEvent!buyCopperEventNum?#buyCopperEventNum"));
    // The opening board was 000000101. With no move pending, the board in the purchase reply
    // replaces it.
    EXPECT_EQ(shownBoard(panel), "000000000");
}

using WKCopperGiftBuyFailureTest = support::EachFailureForm<WKCopperGiftActivityPanelTest>;

// The server's error text is dropped in favour of one fixed message, and the price stays at 20.
TEST_P(WKCopperGiftBuyFailureTest, SaysTheGoldIsShortWhateverTheError)
{
    WKGoldConfirmManager::sharedInstance()->setNeedsConfirm(229, false);
    WKCopperGiftActivityPanel* panel = open(reply("copperBoard/open.xml"));
    ASSERT_NE(panel, nullptr);
    failWith("buyCopperEventNum", form(), "次数已满");
    press(panel, "addNum_btn");
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre("主公，好可惜，我们的金币不够了！"));
    EXPECT_EQ(text(panel->getInfo(), "gold"), "20");
}

INSTANTIATE_TEST_SUITE_P(Forms, WKCopperGiftBuyFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

TEST_F(WKCopperGiftActivityPanelTest, CountingLinesBlinkOneASecondAndANewBoardRestartsThem)
{
    WKCopperGiftActivityPanel* panel = openWithSquare("5");  // lines: top row, middle row, middle column
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(highlighted(panel), (std::vector<bool>{true, true, true, false, false, false, false, false, false}));
    // One second in 30 frames, on top of the 0.3 from opening: the blink advances once, to the
    // middle row, while the top row is still lit.
    harness_.stepFrames(30, 1.0f / 30);
    EXPECT_EQ(highlighted(panel), (std::vector<bool>{true, true, true, true, true, true, false, false, false}));
    press(panel, "setupt_btn3");  // bottom row to the left: 0,1,1; the running blink stops
    harness_.stepFrame();
    EXPECT_EQ(shownBoard(panel), "000000011");
    EXPECT_EQ(highlighted(panel), (std::vector<bool>{true, true, true, false, false, false, false, false, false}));
    // Five seconds are enough for the four lines of 000000011: top row, middle row, left column
    // and the diagonal from the top right. After the last one all highlights must be off.
    harness_.stepFrames(150, 1.0f / 30);
    for (bool shown : highlighted(panel)) EXPECT_FALSE(shown);
}

}  // namespace
