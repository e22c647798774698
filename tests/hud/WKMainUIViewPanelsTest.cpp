/*
 * These tests drive a HUD that the fixture has already built and check what its taps and server
 * replies bring about: war bubbles, open panels, alerts and requests. A test first sets up the
 * player record, the confirmations or a layout, then calls the HUD's handler directly or sends a
 * touch through the harness, and finally reads the outcome back through the helpers. The setup has
 * to come first, because handlers act on the state they find when they are called. Requests are
 * counted from startRequests_, so whatever was sent before the test body does not matter. Tables
 * of named rows run the same steps over several buttons, wars or replies.
 */
#include "hud/mainUIViewFixture.h"

#include "legionbattle/WKLegioBattleView.h"
#include "login/loginHooks.h"

using namespace mainuitest;

namespace {

// --- Build queues, bubble and open panels -----------------------------------------------------------

TEST_F(WKMainUIViewTest, QueueCounterShowsFreeOverAllQueues)
{
    // The record is filled before the label is refreshed, since the refresh writes what it finds
    // there. The expected text puts the free queues first and the total second.
    record()->setConstructArray(arrayForKey(hudFixture("queues/threeQueues.xml"), "constructordto"));
    record()->setConstructCD();
    hud_->updateCDLables();
    EXPECT_EQ(textOf(hud_->getCDNumLabel()), "2/3");
}

struct WarBubbleCase {
    const char* name;
    bool areaWar;
    bool jadeWar;
    int type;  // 0: the bubble is not touched
};

const WarBubbleCase kWarBubbles[] = {
    {"NoWarLeavesTheBubble", false, false, 0},
    {"RegionWar", true, false, 5},
    {"JadeWar", false, true, 6},
    // The jade war comes last but has no texts: the bubble keeps showing, and leading to, the
    // region war.
    {"BothWarsKeepTheRegionWarOnShow", true, true, 5},
};

class WKMainUIViewWarBubbleTest : public WKMainUIViewTest, public testing::WithParamInterface<WarBubbleCase> {};

TEST_P(WKMainUIViewWarBubbleTest, BubbleAnnouncesTheWar)
{
    // Starting from 0 tells an untouched bubble apart from one that was set to 5 or 6.
    hud_->getBubbleView()->setBubbleType(0);
    if (GetParam().areaWar) record()->setAreaBattle(engine::String::create("1"));
    // The jade war is put on record through two fields together, so a row's single flag stands for
    // both.
    if (GetParam().jadeWar) {
        record()->setNationbowlderresbattleinfo(1);
        record()->setInnewarea(1);
    }
    hud_->setBattleBubbleInfo();
    EXPECT_EQ(hud_->getBubbleView()->getBubbleType(), GetParam().type);
}

// GoogleTest takes the row's name into the test's name, so names must be unique within a table and
// hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Wars, WKMainUIViewWarBubbleTest, testing::ValuesIn(kWarBubbles),
                         [](const auto& info) { return std::string(info.param.name); });

// The login screen sets the bubbles of a player who just entered through the shell's hook.
TEST_F(WKMainUIViewTest, EnteringFromTheLoginShowsTheEnteredBubbleThenAWar)
{
    hud_->getBubbleView()->setBubbleType(0);
    // The hook can run more than once on the same HUD. With no war on record it ends on type 2;
    // after the area battle is set, the second call ends on 5, the region war's type in the table
    // above.
    showEnteredHudBubbles();
    EXPECT_EQ(hud_->getBubbleView()->getBubbleType(), 2);
    record()->setAreaBattle(engine::String::create("1"));
    showEnteredHudBubbles();
    EXPECT_EQ(hud_->getBubbleView()->getBubbleType(), 5);
}

TEST_F(WKMainUIViewTest, OpenBoxTapClosesTheTabPanelsNewestFirstAndKeepsTheOthers)
{
    // The alert stands between the two tab panels, so a tap that closed just the topmost panel, or
    // everything down to the oldest tab panel, would fail the checks below.
    std::vector<std::string> closed;
    hudtest::openPanels({"WKTabPanel", "WKAlertPanel", "WKTabPanel"}, &closed);
    hud_->yinbiOpenBtnFuc(nullptr);
    // This vector is two copies of the name: both old tab panels were closed, and the alert is not
    // in the list.
    EXPECT_EQ(closed, std::vector<std::string>(2, "WKTabPanel"));
    // The old tab panels went; the tax page's own opened over the alert.
    EXPECT_THAT(hudtest::openPanelNames(), testing::ElementsAre("WKAlertPanel", "WKTabPanel"));
    // The panel's name cannot tell a fresh tab panel from an old one, but the selected page can.
    EXPECT_EQ(hudtest::shownTabPage(), "ui/zhengshou");
}

struct TabButtonCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything; the HUD
    // reaches them as the argument.
    void (*press)(WKMainUIView* hud);
    const char* page;  // selected in the tab panel that opens
    // Whether the handler itself plays the button sound. The test expects exactly one sound or
    // none, so a handler that clicks twice fails as well.
    bool clicks;
};

const TabButtonCase kTabButtons[] = {
    {"SilverOpensTheLevy", [](WKMainUIView* h) { h->yinbiOpenBtnFuc(nullptr); }, "ui/zhengshou", false},
    {"JadeOpensTheGathering", [](WKMainUIView* h) { h->yushiOpenBtnFuc(nullptr); }, "ui/caiji", false},
    {"MeritOpensTheRanking", [](WKMainUIView* h) { h->jungongOpenBtnFuc(nullptr); }, "ui/paiwei", false},
    {"PrestigeOpensTheRanking", [](WKMainUIView* h) { h->weiwangOpenBtnFuc(nullptr); }, "ui/paiwei", false},
    {"FoodOpensTheProvisions", [](WKMainUIView* h) { h->liangcaoOpenBtnFuc(nullptr); }, "ui/liangcao", false},
    {"SoldiersOpenTheRecruitment", [](WKMainUIView* h) { h->shibingOpenBtnFuc(nullptr); }, "ui/zhengbing", false},
    {"GoldOpensTheRecharge", [](WKMainUIView* h) { h->jinbiBuyAction(nullptr); }, "ui/chongzhi", true},
    {"SecretaryOpensGovernmentAffairs", [](WKMainUIView* h) { h->activityAction(nullptr); }, "ui/zhengwu", true},
    {"RecommendationOpensTheBattleHistory", [](WKMainUIView* h) { h->tuijianBtnAction(nullptr); }, "ui/duizhanlishi", false},
};

class WKMainUIViewTabButtonTest : public WKMainUIViewTest, public testing::WithParamInterface<TabButtonCase> {};

TEST_P(WKMainUIViewTabButtonTest, ButtonShowsItsTabPanelOnThePanelLayer)
{
    // The player is prepared before the press because the handler opens its panel at once: the
    // checks below read the panel without stepping a frame.
    hudtest::setPlayerWithEveryTab();
    GetParam().press(hud_);
    // ElementsAre matches the whole list, so a second panel opened by the same tap would fail
    // here.
    EXPECT_THAT(hudtest::openPanelNames(), testing::ElementsAre("WKTabPanel"));
    EXPECT_EQ(hudtest::shownTabPage(), GetParam().page);
    EXPECT_EQ(support::buttonSounds(), GetParam().clicks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, WKMainUIViewTabButtonTest, testing::ValuesIn(kTabButtons),
                         [](const auto& info) { return std::string(info.param.name); });

struct PanelButtonCase {
    const char* name;
    void (*press)(WKMainUIView* hud);
    const char* fixture;  // the layout, under tests/fixtures
    // The name under which the fixture's content is written, so that the panel finds it when it
    // loads its layout.
    const char* layout;
    const char* panel;
};

const PanelButtonCase kPanelButtons[] = {
    {"SettingsOpenTheSettingsMenu", [](WKMainUIView* h) { h->quitButtonAction(nullptr); }, "core/xitongshezhi.json", "ui/xitongshezhi",
     "WKConfigPanel"},
    {"QueueButtonOpensTheBuildQueuePopup", [](WKMainUIView* h) { h->cdLabelsButtonAction(nullptr); }, "hud/layouts/jianzhuduilie.json",
     "ui/jianzhuduilie", "WKCDLabelsPanel"},
    {"DelayTestOpensTheDelayTestPopup", [](WKMainUIView* h) { h->delayShowPanel(nullptr); }, "hud/layouts/yanchiceshi.json",
     "ui/yanchiceshi", "WKTestDelayPanel"},
};

class WKMainUIViewPanelButtonTest : public WKMainUIViewTest, public testing::WithParamInterface<PanelButtonCase> {};

TEST_P(WKMainUIViewPanelButtonTest, ButtonShowsItsPanelOnThePanelLayer)
{
    // The layout has to be written before the press, as the panel is built during it. The
    // assertion ends the test if writing fails, instead of letting the panel open without its
    // layout. The root and the file name are joined with no separator between them, so
    // fixtureRoot() must end in a slash.
    support::LayoutFixture layouts(harness_);
    ASSERT_TRUE(layouts.write(GetParam().layout, support::readFile(support::Harness::fixtureRoot() + GetParam().fixture)));
    GetParam().press(hud_);
    EXPECT_THAT(hudtest::openPanelNames(), testing::ElementsAre(GetParam().panel));
}

INSTANTIATE_TEST_SUITE_P(Buttons, WKMainUIViewPanelButtonTest, testing::ValuesIn(kPanelButtons),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKMainUIViewTest, GoldOfBothKindsBeyondTheIntRangeShowsTheLimit)
{
    // The two amounts add up to 2147485647, which is 2000 more than an int holds; a sum that
    // wrapped would come out negative. Held at 2147483647 and written in 万 (ten thousands) with
    // the remainder dropped, it reads 214748万.
    record()->setSys_gold(2147483647);
    record()->setUser_gold(2000);
    hud_->updateInfo();
    advance(4.2f);  // past the flash
    EXPECT_EQ(textOf(hud_->getJinbiLabel()), "214748万");
}


// --- Touches and life -------------------------------------------------------------------------------

TEST_F(WKMainUIViewTest, TapOnTheSettingsButtonThroughTheWindowClicksAndOpensTheSettingsPanel)
{
    support::LayoutFixture layouts(harness_);
    ASSERT_TRUE(layouts.write("ui/xitongshezhi",
                              support::readFile(support::Harness::fixtureRoot() + "core/xitongshezhi.json")));
    // The settings button's centre: (30, 640 - 30) at scale 1.
    harness_.touchBegan(1, 30, 610);
    // Both calls use touch id 1 and the same point, which makes them one tap. The frame is stepped
    // before the sound and the panel are checked.
    harness_.touchEnded(1, 30, 610);
    harness_.stepFrame();
    EXPECT_THAT(effectsPlayed(), testing::ElementsAre("music/anniu.mp3"));
    EXPECT_THAT(hudtest::openPanelNames(), testing::ElementsAre("WKConfigPanel"));
}

TEST_F(WKMainUIViewTest, RemovedHudLetsItsSpritePacksGo)
{
    engine::Dictionary* references = WKResourceManager::sharedInstance()->getSpriteFramesReference();
    ASSERT_NE(references, nullptr);
    // Reads how many users a sprite pack has. A pack without an entry counts as 0, so the
    // comparison also holds when the last user's entry is taken out of the dictionary.
    auto users = [&](const char* pack) {
        auto* count = dynamic_cast<engine::Integer*>(references->objectForKey(pack));
        return count ? count->getValue() : 0;
    };
    const char* battlePack = "ui/ccbResources/zhandouui/zhandouuiPak0.plist";
    // The count is compared with its own earlier value, because others may be using the same pack;
    // the HUD accounts for exactly one user.
    const int withHud = users(battlePack);
    EXPECT_GE(withHud, 1);
    main_->removeMainUIView();
    // The drain comes before the count is read, so that releases left for later are included.
    harness_.drain();
    EXPECT_EQ(users(battlePack), withHud - 1);
    EXPECT_EQ(main_->getMainUIView(), nullptr);
}


// --- Order purchase ---------------------------------------------------------------------------------

TEST_F(WKMainUIViewTest, OrderPriceWithTheConfirmationOffBuysAtOnce)
{
    WKGoldConfirmManager::sharedInstance()->loadData(hudFixture("orders/confirmations.xml"));
    // The entry is switched after loadData, so that loading cannot replace the choice made here.
    // The next test sets the same entry the other way.
    WKGoldConfirmManager::sharedInstance()->setNeedsConfirm(83, false);
    // Requests are held from before the reply until releaseAll at the end, which lets the test
    // inspect the purchase request while it is still waiting.
    harness_.http().setHolding(true);
    engine::Ref<engine::Dictionary> reply(engine::Dictionary::create());
    reply->setObject(engine::String::create("20"), "cost");
    hud_->requestDidFinish("getBuyTokenInfo", reply.get(), nullptr);
    // The count is asserted before indexing: startRequests_ is also the index of the first request
    // sent by this test, and without a new request that index would be out of range.
    ASSERT_EQ(harness_.sentRequests(), startRequests_ + 1);
    EXPECT_THAT(harness_.http().requests()[startRequests_].url, testing::HasSubstr("root/battle!buyToken.action?"));
    harness_.http().releaseAll();
}

TEST_F(WKMainUIViewTest, OrderPriceWithoutACostShowsTheMessageInsteadOfAConfirmationForNothing)
{
    WKGoldConfirmManager::sharedInstance()->loadData(hudFixture("orders/confirmations.xml"));
    // With the confirmation on, a reply taken for a price would ask the player to confirm it. The
    // exact match on the alert texts and the unchanged request count show that neither a question
    // nor a purchase came of it.
    WKGoldConfirmManager::sharedInstance()->setNeedsConfirm(83, true);
    engine::Ref<engine::Dictionary> reply(engine::Dictionary::create());
    reply->setObject(engine::String::create("今日军令已购满"), "message");
    hud_->requestDidFinish("getBuyTokenInfo", reply.get(), nullptr);
    EXPECT_THAT(coretest::alertTexts(main_), testing::ElementsAre("今日军令已购满"));
    EXPECT_EQ(harness_.sentRequests(), startRequests_);
}

TEST_F(WKMainUIViewTest, OrderButtonsClickAndReportTheirTap)
{
    // The tutorial has to be waiting on the button before the tap, and the same button is then
    // passed as the sender, since that is what the tap is matched against.
    hudtest::tutorialWaitsOn(hud_->getJunlingByButton());
    hud_->junlingBuyAction(hud_->getJunlingByButton());
    EXPECT_EQ(support::buttonSounds(), 1);
    EXPECT_TRUE(hudtest::tutorialSawTap());
}


// --- The login site's offers ------------------------------------------------------------------

TEST_F(WKMainUIViewTest, DailyRewardOfferedOutsideTheCityIsKeptForTheNextVisit)
{
    // The request's tag selects the handling and the body is JSON text. Outside the city the offer
    // is kept as a flag while the button stays hidden.
    hud_->requestDidFinishWithString("pre check award", R"({"result": "1"})", nullptr);
    EXPECT_TRUE(hud_->getIsShowMeiriJiangli());
    EXPECT_FALSE(hud_->getmeirijiangliButton()->isVisible());  // no main city on screen
}

TEST_F(WKMainUIViewTest, GrantedDailyRewardRefillsTheRecordAndHidesTheButton)
{
    // The button is shown by hand first; if it were already hidden, the check below would pass
    // without the reply having done anything.
    hud_->getmeirijiangliButton()->setVisible(true);
    hud_->requestDidFinishWithString("get award", R"({"result": "2", "gold": "10"})", nullptr);
    EXPECT_FALSE(hud_->getmeirijiangliButton()->isVisible());
    // The granted amounts are not checked on the record here: the refill is a new request for the
    // player's data.
    ASSERT_EQ(harness_.sentRequests(), startRequests_ + 1);
    EXPECT_THAT(harness_.http().requests()[startRequests_].url, testing::HasSubstr("root/server!getPlayerInfoByUserId.action?"));
}

TEST_F(WKMainUIViewTest, EmptyAnswerOfTheSiteChangesNothing)
{
    hud_->getmeirijiangliButton()->setVisible(true);
    // The tag is that of the granted reward above, but the body is empty and an error text comes
    // with it. The button staying visible shows that an empty body is not taken for a grant.
    hud_->requestDidFinishWithString("get award", "", "连接服务器失败，请检查网络后重试。");
    EXPECT_TRUE(hud_->getmeirijiangliButton()->isVisible());
}

}  // namespace

namespace {

struct HudWarCase {
    const char* name;
    const char* tag;
    // Null for a plain success. The text used in two rows says that the player cannot join the
    // team twice; for these tags it counts as being in the war already, so the view opens all the
    // same.
    const char* error;
    LegioBattleType mode;
};

const HudWarCase kHudWarCases[] = {
    {"ResourceWarJoined", "resWar", nullptr, LegioBattleTypeResWar},
    {"AreaWarJoined", "areaWar", nullptr, LegioBattleTypeAreaWar},
    {"AlreadyInTheResourceWar", "resWar", "您不能重复加入队伍", LegioBattleTypeResWar},
    {"AlreadyInTheAreaWar", "areaWar", "您不能重复加入队伍", LegioBattleTypeAreaWar},
};

class WKMainUIViewWarTest : public WKMainUIViewTest, public testing::WithParamInterface<HudWarCase> {};

TEST_P(WKMainUIViewWarTest, WarReplyOpensItsLegionBattleViewOnTheTopLayer)
{
    // The reply is an empty dictionary in each row, so the tag alone decides which war's view
    // opens.
    hud_->requestDidFinish(GetParam().tag, engine::Dictionary::create(), GetParam().error);
    // The types of all battle views on the layer are collected, so a view opened twice fails just
    // like a missing one. The braces in the expected vector make it a list of one element, where
    // parentheses could be read as a length.
    std::vector<LegioBattleType> modes;
    for (engine::Node* child : main_->getTopLayer()->getChildren())
        if (auto* view = dynamic_cast<WKLegioBattleView*>(child)) modes.push_back(view->getLegioType());
    EXPECT_EQ(modes, std::vector<LegioBattleType>{GetParam().mode});
    // The text about joining twice must not reach the player as an alert.
    EXPECT_TRUE(coretest::alertTexts(main_).empty());
}

INSTANTIATE_TEST_SUITE_P(Replies, WKMainUIViewWarTest, testing::ValuesIn(kHudWarCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
