// The start screen: the three login-site requests, the server list with its recommended and
// recent servers, the notice, the announcements, the toggle and the start button.
#include "login/WKStartFilmView.h"

#include "loginTestSupport.h"

#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "app/WKTimeoutPanel.h"
#include "framework/WKButton.h"
#include "login/WKGonggaoPanel.h"
#include "login/WKSeverListCell.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "support/ScriptedHttp.h"
#include "framework/WKLabel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class WKStartFilmViewTest : public logintest::MainSceneTest {
protected:
    // The login state, name and id are set before a test opens its view, because the view sends
    // its requests only when logged in. The space and the & in the id are there to show that it is
    // escaped in the request URL.
    WKStartFilmViewTest()
    {
        setSdkLogin(true);
        WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
        bridge->setPlayerLoginName(engine::String::create("曹孟德"));
        bridge->setPlayerLoginID(engine::String::create("u 42&x"));
    }

    // A new start screen on the top layer whose three requests get these replies (fixtures of
    // tests/fixtures/login/, or "" for an empty 200 body).
    WKStartFilmView* openWith(const std::string& servers, const std::string& notice = "notice.json",
                              const std::string& activities = "activityListEmpty.json")
    {
        // The replies are queued before the view exists, since opening it sends the requests. Each
        // reply is tied to a part of the URL, so it reaches the right request whatever the order.
        for (const auto& [part, fixture] : {std::pair<std::string, std::string>{"gslist_jw.php", servers},
                                            {"notice.php", notice},
                                            {"activitylist_jw.php", activities}}) {
            if (fixture.empty()) {
                harness_.http().queueReply(part, support::ScriptedReply::ok(""));
            } else {
                queueSiteReply(part, fixture);
            }
        }
        // Remembers how many requests went out before, because a test may open several views. The
        // wait below is for a total: with 3 already sent it waits for 6.
        const size_t sent = harness_.sentRequests();
        WKStartFilmView* view = WKStartFilmView::create();
        main_->getTopLayer()->addChild(view, 1);
        // An EXPECT and not an ASSERT, as the ASSERT macros return without a value and cannot be
        // used in a function that returns the view.
        EXPECT_TRUE(harness_.http().waitForRequests(sent + 3));
        deliver(0);
        return view;
    }
    // Stores the ids the view looks up for its two recent cells, where 0 stands for none yet. Call
    // it before openWith(), so that the ids are there when the view fills its cells. The key text
    // has to match the view's own spelling, "sever" included.
    static void recentServers(int id1, int id2)
    {
        engine::UserDefault::sharedUserDefault()->setIntegerForKey("wk recent sever ID1", id1);
        engine::UserDefault::sharedUserDefault()->setIntegerForKey("wk recent sever ID2", id2);
    }
    static std::string nameOf(WKSeverListCell* cell)
    {
        // A missing cell and a hidden one both read as "(hidden)", so a test that expects
        // "(hidden)" does not tell them apart.
        return cell && cell->isVisible() ? cell->getInfoLabel()->getString() : "(hidden)";
    }
    // The names a table row shows, hidden cells as "(hidden)".
    static std::vector<std::string> row(WKStartFilmView* view, unsigned idx)
    {
        // Asks the view for the row directly, without scrolling or drawing the table. Tag 1 is the
        // left cell and tag 2 the right one. The index must be below the number of rows, because
        // the returned cell is used without a null check.
        engine::TableViewCell* cell = view->tableCellAtIndex(view->getSeverListTableView(), idx);
        return {nameOf(dynamic_cast<WKSeverListCell*>(cell->getChildByTag(1))),
                nameOf(dynamic_cast<WKSeverListCell*>(cell->getChildByTag(2)))};
    }
    int topPanels(const char* className) const { return topScreens(className); }
};

// The URLs are compared by position, so this test also fixes the order: servers, notice,
// announcements. No replies are queued, as the sending alone matters here.
TEST_F(WKStartFilmViewTest, AskesTheLoginSiteForServersNoticeAndAnnouncementsInOrder)
{
    WKStartFilmView* view = WKStartFilmView::create();
    main_->getTopLayer()->addChild(view, 1);
    ASSERT_TRUE(requestCame(3));
    std::vector<std::string> urls = sentURLs();
    // The id "u 42&x" arrives as u%2042%26x. Unescaped, the & would end the parameter after "u 42"
    // and start another one named x.
    EXPECT_THAT(urls[0], HasSubstr("site/gslist_jw.php?userid=u%2042%26x&mixflag=jw"));
    EXPECT_THAT(urls[1], HasSubstr("site/notice.php?gsid=0&mixflag=jw"));
    // EndsWith shows that this request carries no query, unlike the other two.
    EXPECT_THAT(urls[2], testing::EndsWith("site/activitylist_jw.php"));
    EXPECT_TRUE(view->isStartBtnEnabled());
    EXPECT_EQ(engine::AudioEngine::sharedEngine()->getBackgroundMusicFile(), "music/login44100dot128k.mp3");
    EXPECT_TRUE(view->getSwallowsTouches());
}

// Overrides the login set in the fixture's constructor. Without it the toggle does not switch the
// list: the type stays 0 and the login panel is asked for instead.
TEST_F(WKStartFilmViewTest, WithoutAPlatformLoginNothingIsAskedAndTheToggleAsksForTheLogin)
{
    setSdkLogin(false);
    WKStartFilmView* view = WKStartFilmView::create();
    main_->getTopLayer()->addChild(view, 1);
    EXPECT_FALSE(view->isStartBtnEnabled());
    view->allSeverAcc(nullptr);
    EXPECT_EQ(view->getServerBtnType(), 0);
    EXPECT_THAT(WKThirdPartyUtilityManager::sharedInstance()->getCallLog(), Contains("showLoginPanel"));
    // Checked last, so that it covers the toggle as well as the opening of the view.
    EXPECT_FALSE(requestCame(1));
}

// Five servers take three rows: 1 and 2, 3 and 4, then 5 beside a hidden cell. The recommended
// server and the default server are separate choices, here 三区 and 二区, so neither can be checked
// through the other.
TEST_F(WKStartFilmViewTest, ServersFillTheTableTwoARowAndTheFirstNewServerIsRecommended)
{
    WKStartFilmView* view = openWith("serverList.json");
    EXPECT_EQ(view->getAllSeverArray()->count(), 5u);
    EXPECT_EQ(view->numberOfCellsInTableView(view->getSeverListTableView()), 3u);
    EXPECT_THAT(row(view, 0), ElementsAre("一区", "二区"));
    EXPECT_THAT(row(view, 2), ElementsAre("五区", "(hidden)"));
    EXPECT_EQ(nameOf(view->getRecomandSever()), "三区");
    EXPECT_STREQ(view->getDefaultSever()->valueForKey("name")->getCString(), "二区");
    EXPECT_EQ(view->getWelcomLabel()->getString(), "曹孟德,欢迎您回来");
    EXPECT_EQ(view->getNoticeLabel()->getString(), "今晚八点停服维护");
}

// The row count is half the server count, rounded up, so 5 servers need 3 rows. The even list
// guards against an extra empty row at the end.
TEST_F(WKStartFilmViewTest, RowsAreAsManyAsTheServersTakeTwoARow)
{
    const struct {
        const char* fixture;
        unsigned rows;
    } cases[] = {{"serverListEven.json", 2}, {"serverList.json", 3}, {"serverListNumbers.json", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        WKStartFilmView* view = openWith(c.fixture);
        EXPECT_EQ(view->numberOfCellsInTableView(view->getSeverListTableView()), c.rows);
        // Takes the view off the layer before the next case opens its own; the pointer is not used
        // after this.
        view->removeFromParent();
    }
}

// Looks at a view whose requests have had no reply handed over, so this is the state a player sees
// while the list is loading. The recommended cell is hidden, but the frame around it is already
// visible.
TEST_F(WKStartFilmViewTest, AnEmptyListGivesNoRowAndNoServerCell)
{
    WKStartFilmView* view = WKStartFilmView::create();
    EXPECT_EQ(view->numberOfCellsInTableView(view->getSeverListTableView()), 0u);
    EXPECT_FALSE(view->getRecomandSever()->isVisible());
    EXPECT_TRUE(view->getRecommandServerBg()->isVisible());
    EXPECT_FALSE(view->getRecentServerBg()->isVisible());
    EXPECT_FALSE(view->getAllSeverListBg()->isVisible());
}

// Without recent servers the recommended frame stands at 440; with them it moves down by 130 to
// 310 and the recent frame appears. An id the list does not hold, such as 9, hides its own cell
// and leaves the other cell and both frames as they are.
TEST_F(WKStartFilmViewTest, RecentServersAreShownByTheirKeysAndMoveTheRecommendedFrame)
{
    const struct {
        const char* name;
        int id1;
        int id2;
        bool frame;
        float recommendedY;
        const char* first;
        const char* second;
    } cases[] = {
        {"NoneYet", 0, 0, false, 440, "(hidden)", "(hidden)"},
        {"Both", 5, 2, true, 310, "五区", "二区"},
        {"LastOneGoneFromTheList", 9, 1, true, 310, "(hidden)", "一区"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before openWith(), and both ids are written in each case, so nothing is left
        // over from the case before.
        recentServers(c.id1, c.id2);
        WKStartFilmView* view = openWith("serverList.json");
        EXPECT_EQ(view->getRecentServerBg()->isVisible(), c.frame);
        EXPECT_EQ(view->getRecommandServerBg()->getPosition().y, c.recommendedY);
        EXPECT_EQ(nameOf(view->getRecentSever1()), c.first);
        EXPECT_EQ(nameOf(view->getRecentSever2()), c.second);
        view->removeFromParent();
    }
}

// The two ways a value can be unusable differ for "normal": sent as a number it reads as 0, while
// a record without the key gets 1. Server id and type sent as numbers also read as 0, and no
// server is recommended from such a list.
TEST_F(WKStartFilmViewTest, RecordValuesSentAsNumbersReadAsEmptyAndNormalAbsentAsChoosable)
{
    WKStartFilmView* view = openWith("serverListNumbers.json");
    engine::TableViewCell* cells = view->tableCellAtIndex(view->getSeverListTableView(), 0);
    auto* cell = dynamic_cast<WKSeverListCell*>(cells->getChildByTag(1));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getSeverId(), 0);
    EXPECT_EQ(cell->getTypeId(), 0);
    EXPECT_EQ(cell->getNormal(), 0);
    EXPECT_EQ(nameOf(view->getRecomandSever()), "(hidden)");

    view = openWith("serverList.json");
    cells = view->tableCellAtIndex(view->getSeverListTableView(), 0);
    EXPECT_EQ(static_cast<WKSeverListCell*>(cells->getChildByTag(2))->getNormal(), 1);  // "二区" has no "normal"
}

// Loads the list a second time on the same view. A reply without servers must not clear what the
// first one brought: five servers and the default 二区 remain.
TEST_F(WKStartFilmViewTest, AListWithoutServersKeepsTheServersHeld)
{
    WKStartFilmView* view = openWith("serverList.json");
    WKStartFilmView* again = view;
    queueSiteReply("gslist_jw.php", "serverListWithoutServers.json");
    size_t sent = harness_.sentRequests();
    again->loadServerList();
    // loadServerList() sends all three requests again, not just the one for the list, so the wait
    // is for three more.
    ASSERT_TRUE(harness_.http().waitForRequests(sent + 3));
    deliver(0);
    EXPECT_EQ(again->getAllSeverArray()->count(), 5u);
    EXPECT_STREQ(again->getDefaultSever()->valueForKey("name")->getCString(), "二区");
}

// One recent server is stored first; without it the recent frame would stay hidden in the short
// view too, and the last check could not hold. Type 0 is the short view and type 1 the full list.
TEST_F(WKStartFilmViewTest, ToggleSwitchesBetweenTheShortViewAndTheFullList)
{
    recentServers(5, 0);
    WKStartFilmView* view = openWith("serverList.json");
    view->allSeverAcc(nullptr);
    EXPECT_EQ(view->getServerBtnType(), 1);
    EXPECT_TRUE(view->getAllSeverListBg()->isVisible());
    EXPECT_FALSE(view->getRecommandServerBg()->isVisible());
    EXPECT_FALSE(view->getRecentServerBg()->isVisible());
    view->allSeverAcc(nullptr);
    EXPECT_EQ(view->getServerBtnType(), 0);
    EXPECT_FALSE(view->getAllSeverListBg()->isVisible());
    EXPECT_TRUE(view->getRecommandServerBg()->isVisible());
    EXPECT_TRUE(view->getRecentServerBg()->isVisible());
}

TEST_F(WKStartFilmViewTest, AnnouncementsOpenTheirPanelOnlyWhenThereAreSome)
{
    // The layout has to be installed before the view opens the panel. The ASSERT ends the test
    // here if that fails, so a missing layout is not mistaken for a panel that was not opened.
    ASSERT_TRUE(installLayout(WKGonggaoPanel::kLayout, "gonggao"));
    openWith("serverList.json", "notice.json", "activityListEmpty.json");
    // This 0 also makes the 1 below meaningful: the panel counted there was opened by the second
    // view.
    EXPECT_EQ(topPanels("WKGonggaoPanel"), 0);
    openWith("serverList.json", "notice.json", "activityList.json");
    EXPECT_EQ(topPanels("WKGonggaoPanel"), 1);
}

// The three requests of a case get the same reply. A 500 and an empty 200 body bring up no panel,
// and in all four cases the server list stays empty.
TEST_F(WKStartFilmViewTest, OnlyNoConnectionOrNotFoundBringsUpTheNetworkPanel)
{
    const struct {
        const char* name;
        support::ScriptedReply reply;
        bool panel;
    } cases[] = {
        {"NoConnection", support::ScriptedReply::connectionFailure(), true},
        {"NotFound", support::ScriptedReply::httpError(404), true},
        {"ServerError", support::ScriptedReply::httpError(500), false},
        {"EmptyBody", support::ScriptedReply::ok(""), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* part : {"gslist_jw.php", "notice.php", "activitylist_jw.php"}) {
            harness_.http().queueReply(part, c.reply);
        }
        const size_t sent = harness_.sentRequests();
        WKStartFilmView* view = WKStartFilmView::create();
        main_->getTopLayer()->addChild(view, 1);
        ASSERT_TRUE(harness_.http().waitForRequests(sent + 3));
        deliver(0);
        bool shown = false;
        for (engine::Node* child : main_->getAlertLayer()->getChildren()) {
            if (dynamic_cast<WKTimeoutPanel*>(child)) shown = true;
        }
        EXPECT_EQ(shown, c.panel);
        EXPECT_EQ(view->getAllSeverArray()->count(), 0u);
        // Walks a copy of the child list, because close() may change the layer's own list and
        // invalidate its iterators.
        for (engine::Node* child : std::vector<engine::Node*>(main_->getAlertLayer()->getChildren().begin(),
                                                             main_->getAlertLayer()->getChildren().end())) {
            if (auto* panel = dynamic_cast<WKTimeoutPanel*>(child)) panel->close();
        }
        // A frame passes after the closing and before the next case searches the layer, where a
        // leftover panel would count as shown.
        harness_.stepFrame();
        view->removeFromParent();
    }
}

// The tap sends two requests, one for the server time and one for the registration. Their order is
// left open: both are only looked for among the URLs sent after the tap.
TEST_F(WKStartFilmViewTest, StartButtonAsksForTheServerTimeEntersTheDefaultServerAndLeaves)
{
    WKStartFilmView* view = openWith("serverList.json");
    size_t sent = harness_.sentRequests();
    // The tap takes this view off the layer, so the pointer is not used again below.
    view->getBeginBtn()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(topScreens("WKStartFilmView"), 1);  // the one of the start-up
    ASSERT_TRUE(harness_.http().waitForRequests(sent + 2));
    std::vector<std::string> urls;
    // Starts at the count taken before the tap, which leaves out the three requests from opening
    // the view.
    for (size_t i = sent; i < harness_.sentRequests(); ++i) urls.push_back(harness_.http().requests()[i].url);
    EXPECT_THAT(urls, Contains(HasSubstr("root/server!getServerTime.action?")));
    EXPECT_THAT(urls, Contains(HasSubstr("register_jw.php?")));
    EXPECT_EQ(WKThirdPartyUtilityManager::sharedInstance()->getServerID(), 1);
}

}  // namespace
