// The server cell: what it shows for a server record, and what tapping it does to the recent
// servers, the start screen and the login handshake.
#include "login/WKSeverListCell.h"

#include "loginTestSupport.h"

#include "core/TarvoMainScene.h"
#include "framework/WKView.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "support/ScriptedHttp.h"
#include "framework/WKLabel.h"

#include "engine/runtime/UserDefault.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Fills server cells from records, taps them and checks the pictures, the recent servers, the
// platform calls and the registration request. The look tests need no scene. The tap tests run on
// the main scene, where choose() builds a cell under a start screen, taps it and lets a frame
// pass. Registration answers are held back there, so the loading state can be seen; the tests of
// failed registrations lift the hold before they tap.
constexpr const char* kServerURL = "http://s3.example/game/";

// A missing sprite or texture gives an empty text, so the comparison fails with a readable message
// instead of crashing on null.
std::string pictureOf(engine::Sprite* sprite)
{
    return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : std::string();
}

struct LightCase {
    const char* name;
    int type;
    int state;
    const char* background;
    const char* light;
};

// Type 1 alone changes the background; types 0 and 2 share the ordinary one. States 0, 1 and 2
// choose red, green and yellow. State 7 matches none, so the cell keeps the green light it was
// created with.
const LightCase kLightCases[] = {
    {"RedForState0", 0, 0, "login/login_server_bg.png", "login/svrred.png"},
    {"GreenForState1", 2, 1, "login/login_server_bg.png", "login/svrgreen.png"},
    {"YellowForState2", 0, 2, "login/login_server_bg.png", "login/svryellow.png"},
    {"NewServerBackground", 1, 0, "login/login_newserver_bg.png", "login/svrred.png"},
    {"UnknownStateKeepsTheFirstGreen", 1, 7, "login/login_newserver_bg.png", "login/svrgreen.png"},
};

class WKSeverListCellLookTest : public testing::TestWithParam<LightCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKSeverListCellLookTest, BackgroundMarksNewServersAndTheLightTheLoad)
{
    const LightCase& c = GetParam();
    WKSeverListCell* cell = WKSeverListCell::create();
    ASSERT_NE(cell, nullptr);
    cell->updateInfo(3, kServerURL, "三区", c.type, c.state, 1);
    EXPECT_EQ(cell->getInfoLabel()->getString(), "三区");
    EXPECT_THAT(pictureOf(cell->getBgImg()), EndsWith(c.background));
    EXPECT_THAT(pictureOf(cell->getStateImg()), EndsWith(c.light));
    EXPECT_EQ(cell->getContentSize(), engine::Size(292, 88));
}

INSTANTIATE_TEST_SUITE_P(Records, WKSeverListCellLookTest, testing::ValuesIn(kLightCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WKSeverListCellRefillTest, AnUnknownStateKeepsThePreviousLight)
{
    support::Harness harness;
    WKSeverListCell* cell = WKSeverListCell::create();
    cell->updateInfo(3, kServerURL, "三区", 0, 2, 1);
    // State -1 is unknown and leaves the picture alone. A cell used again therefore shows the
    // yellow of its former record, not the green of a new cell.
    cell->updateInfo(4, kServerURL, "四区", 0, -1, 1);
    EXPECT_THAT(pictureOf(cell->getStateImg()), EndsWith("login/svryellow.png"));
}

class WKSeverListCellTest : public logintest::MainSceneTest {
protected:
    WKSeverListCellTest()
    {
        // The registration stays unanswered unless a test answers it.
        harness_.http().setHolding(true);
        // A platform login is the normal case for these tests; those about a missing login switch
        // it off before they tap.
        setSdkLogin(true);
        screen_ = WKView::create();
        main_->getTopLayer()->addChild(screen_.get(), 1);
    }

    // A cell of the start screen for the server, tapped.
    void choose(int id, const char* url = kServerURL, int normal = 1)
    {
        WKSeverListCell* cell = WKSeverListCell::create();
        // The cell gets the screen twice: as the view that a choice closes, and below as its
        // parent in the scene, which keeps the cell alive.
        cell->setParentView(screen_.get());
        screen_->addChild(cell);
        cell->updateInfo(id, url, "三区", 0, 1, normal);
        cell->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        // The frame gives work started by the tap the chance to run before a test looks at the
        // result.
        harness_.stepFrame();
    }
    std::pair<int, int> recent() const
    {
        // A key that was not written reads as 0, so {0, 0} means that no server has been chosen
        // yet.
        engine::UserDefault* defaults = engine::UserDefault::sharedUserDefault();
        return {defaults->getIntegerForKey("wk recent sever ID1"), defaults->getIntegerForKey("wk recent sever ID2")};
    }
    std::vector<std::string> bridgeCalls() const
    {
        return WKThirdPartyUtilityManager::sharedInstance()->getCallLog();
    }

    engine::Ref<WKView> screen_;
};

TEST_F(WKSeverListCellTest, RecentServersFollowTheChoices)
{
    // The steps build on each other. After 5 and 8 the pair is {8, 5}; a second 8 must not push
    // out the 5 and give {8, 8}. Choosing 5 again swaps the two.
    const struct {
        int chosen;
        std::pair<int, int> recent;
    } steps[] = {
        {5, {5, 0}},  // the first choice ever
        {8, {8, 5}},
        {8, {8, 5}},  // the most recent again changes nothing
        {5, {5, 8}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.chosen);
        choose(step.chosen);
        EXPECT_EQ(recent(), step.recent);
    }
}

TEST_F(WKSeverListCellTest, ChoosingStartsTheHandshakeClosesTheScreenAndShowsTheLoading)
{
    choose(3);
    // The fixture's Ref keeps the closed screen alive, so its parent can still be asked for after
    // the removal.
    EXPECT_EQ(screen_->getParent(), nullptr);
    EXPECT_TRUE(loadingScreenShown());
    EXPECT_EQ(WKThirdPartyUtilityManager::sharedInstance()->getServerID(), 3);
    ASSERT_TRUE(requestCame(1));
    EXPECT_THAT(sentURLs()[0], HasSubstr("register_jw.php?"));
    EXPECT_THAT(sentURLs()[0], HasSubstr("&gsnumber=3&"));
}

TEST_F(WKSeverListCellTest, AServerThatIsNotNormalRefusesTheTapEvenWithoutALogin)
{
    // With the login missing as well, two reasons to refuse compete. The alert without a login
    // panel shows that the server's state is checked first.
    setSdkLogin(false);
    choose(3, kServerURL, 0);
    EXPECT_THAT(alertTexts(), ElementsAre("无法选择该服务器，请选择其他服务器"));
    EXPECT_THAT(bridgeCalls(), Not(Contains("showLoginPanel")));
    EXPECT_EQ(recent(), std::make_pair(0, 0));
    EXPECT_NE(screen_->getParent(), nullptr);
}

TEST_F(WKSeverListCellTest, WithoutAPlatformLoginTheTapOnlyAsksForIt)
{
    setSdkLogin(false);
    choose(3);
    EXPECT_THAT(bridgeCalls(), Contains("showLoginPanel"));
    // A tap that leads just to the login panel is not a choice: the recent servers stay as they
    // were and the player can tap again.
    EXPECT_EQ(recent(), std::make_pair(0, 0));
    EXPECT_NE(screen_->getParent(), nullptr);
    EXPECT_FALSE(loadingScreenShown());
    EXPECT_FALSE(requestCame(1));
}

TEST_F(WKSeverListCellTest, AServerAddressThatIsNoWebAddressCannotBeChosen)
{
    // The scheme alone does not decide: the second address begins with http but has a user part
    // before the host, and is refused like the other two.
    for (const char* url : {"javascript:alert(1)", "http://user@s3.example/", "file:///data/x"}) {
        SCOPED_TRACE(url);
        choose(3, url);
        // Alerts from earlier rounds may still be listed, so the text has to be among them and
        // need not be alone.
        EXPECT_THAT(alertTexts(), Contains("服务器地址无效，无法进入该服务器。"));
        // The address has to be checked before the choice is recorded; otherwise a server that
        // cannot be entered would appear among the recent ones.
        EXPECT_EQ(recent(), std::make_pair(0, 0));
        EXPECT_NE(screen_->getParent(), nullptr);
        EXPECT_FALSE(loadingScreenShown());
    }
    EXPECT_FALSE(requestCame(1));
}

TEST_F(WKSeverListCellTest, ACellWhoseScreenIsGoneStillChoosesSafely)
{
    WKSeverListCell* cell = WKSeverListCell::create();
    // This cell has no parent in the scene, so without the Ref the drain below would free it
    // together with the screen.
    engine::Ref<WKSeverListCell> keep = cell;
    {
        WKView* gone = WKView::create();
        cell->setParentView(gone);
        harness_.drain();  // the screen is freed; the cell only watched it
    }
    // The cell does not own its screen, and its pointer to it becomes null once the screen is
    // freed. The tap that follows has to do without a screen to close, yet still record the
    // server.
    EXPECT_EQ(cell->getParentView(), nullptr);
    cell->updateInfo(3, kServerURL, "三区", 0, 1, 1);
    cell->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(recent(), std::make_pair(3, 0));
    EXPECT_TRUE(loadingScreenShown());
}

// A registration that fails after the tap, and whether its alert is accepted before the check.
struct FailedChoiceCase {
    const char* name;
    int status;           // 200 with the refusal, an HTTP error status, or -1 for no connection
    const char* message;  // the alert the player accepts, or null for none
};

// A refusal and a server error each show an alert that the test accepts. An unreachable server has
// none to accept, so there the cell's screens must already be right without the player's help.
const FailedChoiceCase kFailedChoices[] = {
    {"RefusalWhoseAlertClearsTheTopLayer", 200, "登录失败，请稍后重试。"},
    {"ServerError", 500, "网络请求发生错误(代码: 500)，请检查网络后重试。"},
    {"Unreachable", -1, nullptr},
};

class WKSeverListCellFailedChoiceTest : public WKSeverListCellTest,
                                        public testing::WithParamInterface<FailedChoiceCase> {};

TEST_P(WKSeverListCellFailedChoiceTest, EndsOnTheLoginScreensWithoutTheLoading)
{
    const FailedChoiceCase& c = GetParam();
    // The base fixture holds answers back. The hold has to end before the tap, or the wait for the
    // answer below could not succeed.
    harness_.http().setHolding(false);
    if (c.status == 200) {
        queueSiteReply("register_jw.php", "register-refused.json");
    } else if (c.status == -1) {
        harness_.http().queueReply("register_jw.php", support::ScriptedReply::connectionFailure());
    } else {
        harness_.http().queueReply("register_jw.php", support::ScriptedReply::httpError(c.status));
    }
    choose(3);
    // Requests made before the test's own part are counted in startRequests_, so the
    // registration's answer is the next one.
    ASSERT_TRUE(harness_.http().waitForAnswers(startRequests_ + 1));
    // Lets the client handle the answer that has arrived before alerts and screens are checked.
    harness_.stepFrame();
    if (c.message) {
        EXPECT_THAT(alertTexts(), ElementsAre(c.message));
        // For the refusal, accepting clears the top layer, and the login screens have to be there
        // afterwards all the same.
        ASSERT_TRUE(acceptLastAlert());
    }

    EXPECT_FALSE(loadingScreenShown());
    // Exactly one of each is expected: zero would leave the player without a login screen, and two
    // would mean that the failure and the accepted alert had each opened one.
    EXPECT_EQ(topScreens("WKLoginView"), 1);
    EXPECT_EQ(topScreens("WKStartFilmView"), 1);
    EXPECT_TRUE(alertTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(Replies, WKSeverListCellFailedChoiceTest, testing::ValuesIn(kFailedChoices),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
