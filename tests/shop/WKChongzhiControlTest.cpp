/*
 * Tests the recharge page from browsing VIP levels to the panel that reports a finished purchase.
 * Starting a purchase remembers the gold held at that moment; a success report then asks the
 * server for the player's record, and the panel shows how much the gold has grown. Prepared
 * answers stand in for the server, and the number given to deliver() is the total of replies so
 * far. The later fixtures hold replies back to test two orders that overlap.
 */
#include "shop/WKChongzhiControl.h"

#include "shopFixture.h"
#include "shop/WKChongZhiChoosePanel.h"
#include "shop/WKChongZhiInput.h"
#include "shop/WKChongZhiResult.h"
#include "framework/WKButton.h"
#include "framework/WKSubView.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "widgets/WKListContainer.h"
#include "widgets/WKListContainerCell.h"
#include "framework/WKEditBox.h"
#include "widgets/WKValueLabel.h"

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The run of spaces belongs to the text and must match exactly.
constexpr const char* kBrowseHeadline = "升级为             您将获得以下特权";

class WKChongzhiControlTest : public shoptest::ShopFixture {
protected:
    WKChongzhiControlTest()
        : ShopFixture({"chongzhi", "chongzhi_vip", "chongzhichenggong", "chongzhi_shuru", "chongzhi_xuanze"})
    {
        WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
        bridge->setPlayerLoginID(engine::String::create("uid-7"));
        bridge->setServerID(3);
        // The id and the name end the recharge button's note, "uid-7#3#jw#5001#曹操".
        player()->setPlayerid(5001);
        player()->setPlayername(engine::String::create("曹操"));
        // Both kinds of gold count together: 150 + 50 = 200 is the starting point of the gains
        // expected below.
        player()->setUser_gold(150);
        player()->setSys_gold(50);
    }

    // Stores the page for the lookups below, which find nothing until it is set.
    WKPanelPage* open(const char* pageData)
    {
        page_ = openPage("buy.chongzhi", "getVipInfo", pageData);
        return page_;
    }

    engine::Node* node(int tag) const { return page_ ? page_->getChildByTag(tag) : nullptr; }
    // False for a hidden node and also for one that does not exist.
    bool visible(int tag) const { return node(tag) && node(tag)->isVisible(); }
    // "?" stands for a missing node or one that is no label, so a failed lookup shows up in the
    // comparison.
    std::string text(int tag) const
    {
        auto* label = dynamic_cast<engine::LabelTTF*>(node(tag));
        return label ? label->getString() : "?";
    }
    WKListContainer* list() const { return dynamic_cast<WKListContainer*>(node(WKChongzhiControl::kPrivilegeListTag)); }

    // The privileges the list shows, in order.
    std::vector<std::string> privileges() const
    {
        std::vector<std::string> rows;
        WKListContainer* vip = list();
        engine::TableView* table = vip ? vip->getTable() : nullptr;
        // Without a list or table the loop does not run and the result is empty.
        for (unsigned i = 0; table && i < vip->numberOfCellsInTableView(table); ++i) {
            auto* cell = dynamic_cast<WKListContainerCell*>(table->cellAtIndex(i));
            // Each step down to the label may be null. Such a row is still added, as "no row", so
            // the count and order of rows stay true to the table.
            auto* label = cell && cell->getContent() && cell->getContent()->getControls()
                              ? dynamic_cast<engine::LabelTTF*>(cell->getContent()->getControls()->objectForKey("text"))
                              : nullptr;
            rows.push_back(label ? label->getString() : "no row");
        }
        return rows;
    }

    void tapTag(int tag) { tap(node(tag)); }

    WKPanelPage* page_ = nullptr;
};

// The page presents the level the player can reach next, so without VIP it opens on level 1, where
// there is nothing to go back to.
TEST_F(WKChongzhiControlTest, PlayerWithoutVipSeesNoPreviousButtonAndTheFirstLevelsPrivileges)
{
    ASSERT_NE(open("vipNone.xml"), nullptr);
    EXPECT_FALSE(visible(WKChongzhiControl::kPreviousButtonTag));
    EXPECT_TRUE(visible(WKChongzhiControl::kNextButtonTag));
    EXPECT_FALSE(visible(WKChongzhiControl::kTopLevelNoteTag));
    EXPECT_EQ(text(WKChongzhiControl::kLevelLabelTag), "1");
    EXPECT_THAT(privileges(), ElementsAre("每日免费征收一次"));
    EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(node(WKChongzhiControl::kHostessTag)),
                      "ui/ccbResources/chongzhi/chongzhi_pic_mm.png"));
}

TEST_F(WKChongzhiControlTest, HostessFollowsTheSeasonOfAPlayerWithVip)
{
    // The season is set before the page opens, so that the picture is chosen with it; the player
    // without VIP above gets the plain picture.
    player()->setSeason(2);
    ASSERT_NE(open("vipThree.xml"), nullptr);
    EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(node(WKChongzhiControl::kHostessTag)),
                      "ui/ccbResources/chongzhi/chongzhi_pic_mmxia.png"));
    // Level 4 is the one after the player's own level 3.
    EXPECT_EQ(text(WKChongzhiControl::kLevelLabelTag), "4");
    EXPECT_THAT(privileges(), ElementsAre("委派上限加一"));
}

TEST_F(WKChongzhiControlTest, TopLevelShowsItsHeadlineAndNoteWithoutTheNextButton)
{
    ASSERT_NE(open("vipTop.xml"), nullptr);
    EXPECT_EQ(text(WKChongzhiControl::kHeadlineTag), "您当前已为最高等级VIP");
    EXPECT_TRUE(visible(WKChongzhiControl::kTopLevelNoteTag));
    EXPECT_FALSE(visible(WKChongzhiControl::kNextButtonTag));
    // The control is looked up as the page's last child, so this depends on the order in which the
    // page adds its children.
    auto* control = dynamic_cast<WKChongzhiControl*>(page_->getChildren().back());
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->getIsFinalVip());
    EXPECT_EQ(text(WKChongzhiControl::kLevelLabelTag), "10") << "the label shows the reply's own level";
}

// One step back from 10 must undo everything special about the top level: headline, note and the
// missing next button.
TEST_F(WKChongzhiControlTest, BrowsingBackFromTheTopRestoresTheHeadline)
{
    ASSERT_NE(open("vipTop.xml"), nullptr);
    tapTag(WKChongzhiControl::kPreviousButtonTag);
    EXPECT_EQ(text(WKChongzhiControl::kHeadlineTag), kBrowseHeadline);
    EXPECT_FALSE(visible(WKChongzhiControl::kTopLevelNoteTag));
    EXPECT_TRUE(visible(WKChongzhiControl::kLevelLabelTag));
    EXPECT_EQ(text(WKChongzhiControl::kLevelLabelTag), "9");
    EXPECT_TRUE(visible(WKChongzhiControl::kNextButtonTag));
    EXPECT_THAT(privileges(), ElementsAre("征收暴击"));
}

TEST_F(WKChongzhiControlTest, BrowsingStopsAtTheLevelsOneAndTen)
{
    ASSERT_NE(open("vipThree.xml"), nullptr);
    // Six taps lead from 4 to 10; the two extra ones must change nothing.
    for (int i = 0; i < 8; ++i) tapTag(WKChongzhiControl::kNextButtonTag);
    EXPECT_EQ(list()->getVipLevel(), 10);
    EXPECT_FALSE(visible(WKChongzhiControl::kNextButtonTag));
    EXPECT_TRUE(visible(WKChongzhiControl::kPreviousButtonTag));
    EXPECT_THAT(privileges(), ElementsAre("全部特权", "专属头像", "专属称号"));

    // Nine taps lead from 10 to 1, and the other three must leave the level there.
    for (int i = 0; i < 12; ++i) tapTag(WKChongzhiControl::kPreviousButtonTag);
    EXPECT_EQ(list()->getVipLevel(), 1);
    EXPECT_EQ(text(WKChongzhiControl::kLevelLabelTag), "1");
    EXPECT_FALSE(visible(WKChongzhiControl::kPreviousButtonTag));
    EXPECT_TRUE(visible(WKChongzhiControl::kNextButtonTag));
}

// `level`, `firstPrivilege` and the two flags describe the page after a single tap on `tappedTag`.
struct BrowseCase {
    const char* name;
    const char* currentVip;
    const char* nextVip;  // the list's first level, as the reply gives it
    int tappedTag;
    int level;
    const char* firstPrivilege;
    bool previousShown;
    bool nextShown;
};

// Each page starts with both browse buttons shown (no top level, a VIP player), so the tap
// reaches the button even at a bound.
const BrowseCase kBrowseCases[] = {
    {"NextAtTenStaysAtTen", "9", "10", WKChongzhiControl::kNextButtonTag, 10, "全部特权", true, false},
    {"PreviousAtOneStaysAtOne", "1", "1", WKChongzhiControl::kPreviousButtonTag, 1, "每日免费征收一次", false, true},
    {"PreviousFromFiftyCountsFromTen", "9", "50", WKChongzhiControl::kPreviousButtonTag, 9, "征收暴击", true, true},
    {"NextFromMinusFiveCountsFromOne", "1", "-5", WKChongzhiControl::kNextButtonTag, 2, "建筑队列加一", true, true},
};

class WKChongzhiControlBrowseTest : public WKChongzhiControlTest, public testing::WithParamInterface<BrowseCase> {};

// A level outside the range is first brought to the nearest bound and then moved by the tap: 50
// counts as 10 and gives 9, -5 counts as 1 and gives 2.
TEST_P(WKChongzhiControlBrowseTest, TapStaysWithinTheLevelsOneToTen)
{
    const BrowseCase& row = GetParam();
    // The answer must be in place before the panel is shown and asks for its data. A finalvip of 0
    // keeps the page out of its top-level state.
    answerWith("getVipInfo", std::string("<results><state>1</state><currentvip>") + row.currentVip +
                                 "</currentvip><nextvip>" + row.nextVip + "</nextvip><finalvip>0</finalvip></results>");
    WKTabPanel* panel = WKTabPanel::create("buy.chongzhi");
    ASSERT_NE(panel, nullptr);
    panel->show();
    // The page is opened by hand because its reply is built from the row, so page_ has to be set
    // here for the lookups to work.
    page_ = panel->getContentView();
    deliver(1);
    // Makes sure the tap goes to a button that is shown; otherwise an unchanged level would prove
    // nothing.
    ASSERT_TRUE(visible(row.tappedTag));
    tapTag(row.tappedTag);
    EXPECT_EQ(list()->getVipLevel(), row.level);
    EXPECT_EQ(text(WKChongzhiControl::kLevelLabelTag), std::to_string(row.level));
    const std::vector<std::string> rows = privileges();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), row.firstPrivilege);
    EXPECT_EQ(visible(WKChongzhiControl::kPreviousButtonTag), row.previousShown);
    EXPECT_EQ(visible(WKChongzhiControl::kNextButtonTag), row.nextShown);
}

INSTANTIATE_TEST_SUITE_P(Bounds, WKChongzhiControlBrowseTest, testing::ValuesIn(kBrowseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKChongzhiControlTest, ReloadedPageStillMovesOneLevelPerTap)
{
    ASSERT_NE(open("vipThree.xml"), nullptr);
    // Hands the page its data a second time. If the buttons were hooked up twice, one tap would go
    // from 4 to 6 and sound twice; the test wants level 5 and one sound.
    page_->__requestDidFinish(WKPanelPage::kPageDataTag, reply("vipThree.xml"), nullptr);
    tapTag(WKChongzhiControl::kNextButtonTag);
    EXPECT_EQ(list()->getVipLevel(), 5);
    EXPECT_EQ(support::buttonSounds(), 1);
}

TEST_F(WKChongzhiControlTest, RechargeButtonHandsTheNoteToThePlatformAndNothingMore)
{
    ASSERT_NE(open("vipThree.xml"), nullptr);
    const size_t before = harness_.sentRequests();
    tapTag(WKChongzhiControl::kRechargeButtonTag);
    EXPECT_THAT(purchaseNotes(), ElementsAre("uid-7#3#jw#5001#曹操"));
    // This is the gold held when the button was tapped, 150 + 50, from which the gain is measured
    // later.
    EXPECT_EQ(WKThirdPartyUtilityManager::sharedInstance()->getGoldBought(), 200);
    // The tap itself sends nothing to the game server; the record is asked for once a success is
    // reported.
    EXPECT_EQ(harness_.sentRequests(), before);
}

TEST_F(WKChongzhiControlTest, RawReplyStartingWithOneGrantsNoGold)
{
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setTag("chongzhi");
    engine::HttpResponse* response = engine::HttpResponse::create(request);
    response->setResponseCode(200);
    response->setSucceed(true);
    // A successful reply with the body "1" must neither add gold nor open the panel.
    response->setResponseData({'1'});
    // The Ref keeps the control alive through both calls, as no page holds it here.
    engine::Ref<WKChongzhiControl> control(WKChongzhiControl::create());
    control->onGetFinished(nullptr, response);
    EXPECT_EQ(player()->getUser_gold(), 150);
    EXPECT_EQ(panelWith("gold"), nullptr);
    // A null response must be tolerated as well.
    control->onGetFinished(nullptr, nullptr);
}

// --- The success panel ---

TEST_F(WKChongzhiControlTest, SuccessShowsTheGainOfTheServersRecord)
{
    answer("getPlayerInfoByUserId", "recordCredited.xml");
    // Remembers the 200 gold held now. Without this call the report would count as belonging to no
    // purchase of this run.
    WKThirdPartyUtilityManager::sharedInstance()->purchaseAction();
    WKThirdPartyUtilityManager::sharedInstance()->purchaseSuccess("order-1", "gold", 10.0, "CNY", 100.0, "note");
    deliver(1);
    WKInfoPanel* panel = panelWith("gold");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(textOf(panel, "gold"), "100");
    // The money is worked out from the gain, a tenth of 100, while the paid gold rises from 150 to
    // 250.
    EXPECT_EQ(textOf(panel, "money"), "10");
    EXPECT_EQ(textOf(panel, "vip"), "1");
    EXPECT_EQ(player()->getUser_gold(), 250);
}

TEST_F(WKChongzhiControlTest, SuccessReportWithoutTheServersCreditShowsNothing)
{
    answer("getPlayerInfoByUserId", "recordUncredited.xml");
    WKThirdPartyUtilityManager::sharedInstance()->purchaseAction();
    // A report without order details takes the same path: the record is requested, but with no
    // growth in it no panel opens.
    WKThirdPartyUtilityManager::sharedInstance()->sdkPaySuccess();
    deliver(1);
    EXPECT_EQ(panelWith("gold"), nullptr);
    EXPECT_EQ(player()->getUser_gold(), 150);
}

TEST_F(WKChongzhiControlTest, SuccessWithoutAPurchaseOfThisRunShowsNothing)
{
    // An order paid before the game was started again: this run started no purchase.
    WKThirdPartyUtilityManager::sharedInstance()->purchaseSuccess("order-0", "gold", 30.0, "CNY", 300.0,
                                                                 "uid-7#3#jw#5001#曹操");
    // The report is dropped before any record is requested, which the log line confirms.
    EXPECT_TRUE(noRequestBeyond(0));
    EXPECT_EQ(panelWith("gold"), nullptr);
    EXPECT_TRUE(harness_.logged("without a purchase of this run"));
}

TEST_F(WKChongzhiControlTest, OrderReportedTwiceShowsOnePanel)
{
    answer("getPlayerInfoByUserId", "recordCredited.xml");
    WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
    // Two purchases are started so that the second report is not turned away for lack of one; the
    // repeated order number alone has to stop it.
    bridge->purchaseAction();
    bridge->purchaseAction();
    bridge->purchaseSuccess("order-1", "gold", 10.0, "CNY", 100.0, "uid-7#3#jw#5001#曹操");
    bridge->purchaseSuccess("order-1", "gold", 10.0, "CNY", 100.0, "uid-7#3#jw#5001#曹操");
    deliver(1);
    EXPECT_TRUE(noRequestBeyond(1)) << "one record asked for the one order";
    ASSERT_NE(panelWith("gold"), nullptr);
    EXPECT_EQ(textOf(panelWith("gold"), "gold"), "100");
}

TEST_F(WKChongzhiControlTest, EachOrderIsMeasuredFromTheGoldOfItsOwnPurchase)
{
    WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
    bridge->purchaseAction(12u);  // at 200 gold
    player()->setUser_gold(270);  // its 120 credited meanwhile
    bridge->purchaseAction(6u);   // at 320 gold
    // The second order is reported first: the record then holds 380.
    answerWith("getPlayerInfoByUserId", "<results><state>1</state><player><playerid>5001</playerid>"
                                        "<sys_gold>50</sys_gold><user_gold>330</user_gold><vip>1</vip></player></results>");
    bridge->purchaseSuccess("order-6", "gold", 0.6, "CNY", 6.0, "uid-7#3#jw 6");
    deliver(1);
    ASSERT_NE(panelWith("gold"), nullptr);
    // 380 - 320 = 60. Measured from the first purchase's 200 gold it would be 180.
    EXPECT_EQ(textOf(panelWith("gold"), "gold"), "60");
    EXPECT_EQ(textOf(panelWith("gold"), "money"), "6");
}

// Two purchases at 200 gold (12 and 6 units: 120 and 60 gold credited), both reported paid before
// either record reply: the first order's record was answered after its own credit alone (320),
// the second's after both (380). A success panel replaces the one before it.
class WKChongZhiResultTwoOrdersTest : public WKChongzhiControlTest {
protected:
    // `firstRecordGold` is the paid gold in the first record; with the 50 granted, 270 makes 320
    // in total.
    explicit WKChongZhiResultTwoOrdersTest(int firstRecordGold = 270)
    {
        WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
        bridge->purchaseAction(12u);
        bridge->purchaseAction(6u);
        // Replies are held from here on, so each test decides when and in which order they reach
        // the game.
        harness_.http().setHolding(true);
        // The count of earlier requests, so that seen_ + 0 and seen_ + 1 are the two record
        // requests made below.
        seen_ = harness_.http().requests().size();
        // The answers are used in the order given: the first request gets this one, the second the
        // record with 330.
        answerWith("getPlayerInfoByUserId", record(firstRecordGold));
        answerWith("getPlayerInfoByUserId", record(330));
        bridge->purchaseSuccess("order-12", "gold", 1.2, "CNY", 12.0, "uid-7#3#jw 12");
        bridge->purchaseSuccess("order-6", "gold", 0.6, "CNY", 6.0, "uid-7#3#jw 6");
        // Both requests must be settled before a test releases either, or the index could name a
        // request not yet made.
        EXPECT_TRUE(harness_.http().waitForSettled(seen_ + 2));
    }

    // The total the game compares is `userGold` plus the fixed 50: 330 makes 380.
    static std::string record(int userGold)
    {
        return "<results><state>1</state><player><playerid>5001</playerid><sys_gold>50</sys_gold><user_gold>" +
               std::to_string(userGold) + "</user_gold><vip>1</vip></player></results>";
    }
    // The reply to the first (0) or the second (1) record request reaches the game.
    void reply(size_t order, size_t delivered)
    {
        ASSERT_TRUE(harness_.http().release(seen_ + order));
        // `delivered` is the total of replies after this one, not the number released now: the
        // second call in a test passes 2.
        deliver(delivered);
    }
    // A missing panel becomes a text, so it can be compared like an amount and reads clearly in a
    // failure.
    std::string shownGold() const
    {
        WKInfoPanel* panel = panelWith("gold");
        return panel ? textOf(panel, "gold") : "no panel";
    }
    std::string shownOrders() const
    {
        WKInfoPanel* panel = panelWith("gold");
        return panel ? textOf(panel, "orders") : "no panel";
    }

    size_t seen_ = 0;
};

// The text from "#" on is the request's tag. Two equal tags would leave the replies impossible to
// tell apart by tag.
TEST_F(WKChongZhiResultTwoOrdersTest, EachRecordRequestHasATagOfItsOwn)
{
    const std::vector<std::string> asked = sent();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_NE(asked[0].substr(asked[0].find('#')), asked[1].substr(asked[1].find('#')));
}

// The first panel shows 320 - 200 = 120. The second starts from the record just applied, 380 - 320
// = 60, although both purchases began at 200.
TEST_F(WKChongZhiResultTwoOrdersTest, RepliesInOrderShowEachOrdersOwnCredit)
{
    reply(0, 1);
    EXPECT_EQ(shownGold(), "120");
    EXPECT_EQ(player()->getUser_gold(), 270);
    reply(1, 2);
    EXPECT_EQ(shownGold(), "60");
    EXPECT_EQ(player()->getUser_gold(), 330);
}

// The second order's record waits for the first's: neither an older record replaces the newer
// one nor is the first order's credit shown again as the second's.
TEST_F(WKChongZhiResultTwoOrdersTest, TheSecondReplyFirstWaitsForTheFirstAndShowsItsOwnCredit)
{
    reply(1, 1);
    EXPECT_EQ(shownGold(), "no panel");
    // The waiting record must not touch the player's gold either.
    EXPECT_EQ(player()->getUser_gold(), 150);
    // Releasing the first reply settles both: its own credit is applied, then the waiting record,
    // whose panel is the one left showing.
    reply(0, 2);
    EXPECT_EQ(shownGold(), "60");
    EXPECT_EQ(player()->getUser_gold(), 330);
}

// The same two purchases, the server's first record already holding both credits (330): no panel
// shows nothing, and the one the player is left with shows the sum named as the two purchases'.
class WKChongZhiResultOneRecordForBothTest : public WKChongZhiResultTwoOrdersTest {
protected:
    WKChongZhiResultOneRecordForBothTest() : WKChongZhiResultTwoOrdersTest(330) {}
};

// The first record gives 380 - 200 = 180. The second adds nothing to it, so the panel keeps 180
// and now says that two purchases make up the sum.
TEST_F(WKChongZhiResultOneRecordForBothTest, InOrderTheSecondPanelNamesTheSumOfBoth)
{
    reply(0, 1);
    EXPECT_EQ(shownGold(), "180");
    EXPECT_EQ(shownOrders().find("笔"), std::string::npos);  // one purchase, as far as the game knows yet
    reply(1, 2);
    EXPECT_EQ(shownGold(), "180");
    EXPECT_EQ(shownOrders(), WKChongZhiResult::ordersText(2));
    EXPECT_EQ(player()->getUser_gold(), 330);
}

// The arrival order must not matter for the end state: the same 180 and the same wording as above.
TEST_F(WKChongZhiResultOneRecordForBothTest, TheSecondReplyFirstStillEndsOnTheSumNamedAsSuch)
{
    reply(1, 1);
    EXPECT_EQ(shownGold(), "no panel");
    reply(0, 2);
    EXPECT_EQ(shownGold(), "180");
    EXPECT_EQ(shownOrders(), WKChongZhiResult::ordersText(2));
}

// The panel tests compare with ordersText() itself, so its literal wording is pinned down here.
TEST(WKChongZhiResultOrdersTextTest, OnePurchaseNeedsNoWordAndMoreAreCounted)
{
    EXPECT_EQ(WKChongZhiResult::ordersText(1), "");
    EXPECT_EQ(WKChongZhiResult::ordersText(2), "共2笔充值");
}

// How a purchase starts: the page's recharge button, an amount typed in the input panel, a
// price chosen in the choose panel; each a real tap.
enum class PurchaseStart { RechargeButton, TypedAmount, ChosenPrice };

struct CreditCase {
    const char* name;
    PurchaseStart start;
    const char* note;      // what the platform is handed
    int userGoldCredited;  // the record's paid gold once the server credited the order (150 before)
    const char* gold;
    const char* money;
};

// With the 50 granted gold added and the starting 200 taken off, 250 gives 100, 270 gives 120 and
// 210 gives 60; the money is a tenth of each.
const CreditCase kCreditCases[] = {
    {"RechargeButton", PurchaseStart::RechargeButton, "uid-7#3#jw#5001#曹操", 250, "100", "10"},
    {"TypedTwelve", PurchaseStart::TypedAmount, "uid-7#3#jw 12", 270, "120", "12"},
    {"ChosenSix", PurchaseStart::ChosenPrice, "uid-7#3#jw 6", 210, "60", "6"},
};

class WKChongZhiResultCreditTest : public WKChongzhiControlTest, public testing::WithParamInterface<CreditCase> {
protected:
    // A failed ASSERT leaves just this helper, not the test; the caller's check of the purchase
    // notes then stops the test.
    void startPurchase(PurchaseStart start)
    {
        if (start == PurchaseStart::RechargeButton) {
            ASSERT_NE(open("vipThree.xml"), nullptr);
            tapTag(WKChongzhiControl::kRechargeButtonTag);
        } else if (start == PurchaseStart::TypedAmount) {
            WKChongZhiInput* input = WKChongZhiInput::create("ui/chongzhi_shuru", nullptr);
            ASSERT_NE(input, nullptr);
            input->show();
            engine::EditBox* box = input->getNumField()->getEditBox();
            ASSERT_TRUE(box->beginEditing());
            ASSERT_TRUE(box->typeText("12"));
            ASSERT_TRUE(box->endEditing());
            tap(input->getChildByName("ok", -1));
        } else {
            WKChongZhiChoosePanel* choose = WKChongZhiChoosePanel::create("ui/chongzhi_xuanze", nullptr);
            ASSERT_NE(choose, nullptr);
            choose->show();
            tap(choose->getChildByName("six", -1));
        }
    }
};

TEST_P(WKChongZhiResultCreditTest, PanelShowsWhatTheServerCreditedForTheOrder)
{
    const CreditCase& row = GetParam();
    startPurchase(row.start);
    ASSERT_THAT(purchaseNotes(), ElementsAre(row.note));
    // Meanwhile the server credits the order.
    answerWith("getPlayerInfoByUserId",
               "<results><state>1</state><player><playerid>5001</playerid><sys_gold>50</sys_gold><user_gold>" +
                   std::to_string(row.userGoldCredited) + "</user_gold><vip>1</vip></player></results>");
    // The recharge button's start has already opened a page with a request of its own, so the
    // count is taken now instead of being assumed.
    const size_t before = requestUrls().size();
    // The reported amounts are the same for each row, so figures such as 120 and 12 cannot come
    // from them, but must come from the record and the remembered gold.
    WKThirdPartyUtilityManager::sharedInstance()->purchaseSuccess("order-7", "gold", 1.0, "CNY", 10.0, row.note);
    deliver(before + 1);
    WKInfoPanel* panel = panelWith("gold");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(textOf(panel, "gold"), row.gold);
    EXPECT_EQ(textOf(panel, "money"), row.money);
}

INSTANTIATE_TEST_SUITE_P(Starts, WKChongZhiResultCreditTest, testing::ValuesIn(kCreditCases),
                         [](const auto& info) { return std::string(info.param.name); });

using WKChongZhiResultFailureTest = support::EachFailureForm<WKChongzhiControlTest>;

// Runs once for each form of failure. A reported success is not enough: without a usable record
// there is no panel and the gold stays at 150.
TEST_P(WKChongZhiResultFailureTest, RecordRequestThatFailsShowsNoPanel)
{
    failWith("getPlayerInfoByUserId", form(), "服务器繁忙");
    WKThirdPartyUtilityManager::sharedInstance()->purchaseAction();
    WKThirdPartyUtilityManager::sharedInstance()->sdkPaySuccess();
    deliver(1);
    EXPECT_EQ(panelWith("gold"), nullptr);
    EXPECT_EQ(player()->getUser_gold(), 150);
}

INSTANTIATE_TEST_SUITE_P(Forms, WKChongZhiResultFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

// A null `gold` means that no panel may open.
struct GainCase {
    const char* name;
    int goldBefore;
    const char* gold;
    const char* money;
};

// The record holds 150 + 50 = 200 gold.
const GainCase kGainCases[] = {
    {"TwentyFiveGold", 175, "25", "2"},
    {"NineGoldPayNothing", 191, "9", "0"},
    {"NoGain", 200, nullptr, nullptr},
    {"GoldSpentSince", 215, nullptr, nullptr},
};

class WKChongZhiResultGainTest : public WKChongzhiControlTest, public testing::WithParamInterface<GainCase> {};

TEST_P(WKChongZhiResultGainTest, PanelShowsOnlyAGain)
{
    // The gain is the 200 held now less `goldBefore`. From 175 it is 25, which pays 2 after
    // dropping the remainder; from 191 it is 9 and pays 0, yet still opens the panel; from 215 it
    // is -15 and opens none.
    WKInfoPanel* panel = WKChongZhiResult::showGainSince(GetParam().goldBefore);
    if (!GetParam().gold) {
        EXPECT_EQ(panel, nullptr);
        EXPECT_EQ(panelWith("gold"), nullptr);
        return;
    }
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(textOf(panel, "gold"), GetParam().gold);
    EXPECT_EQ(textOf(panel, "money"), GetParam().money);
}

INSTANTIATE_TEST_SUITE_P(Gains, WKChongZhiResultGainTest, testing::ValuesIn(kGainCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
