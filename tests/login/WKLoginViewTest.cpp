// The login view: the account form and the enter-game sequence, from the player reply through
// the role screens or the extra player data to the main HUD.
#include "login/WKLoginView.h"

#include "loginTestSupport.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKButton.h"
#include "hud/WKBubbleView.h"
#include "hud/WKMainUIView.h"
#include "login/WKLoginChangeRoleView.h"
#include "login/WKLoginChooseRoleView.h"
#include "login/WKRegistCreatRoleView.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/GameAnalytics.h"
#include "engine/runtime/UserDefault.h"
#include "engine/ui/EditBox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Drives the shared login view with fixture replies and checks the requests, alerts, screens and
// stored values that result. A player reply can go on to the extra data, open one of the role
// screens, or end in an alert. answerPlayerInfo() queues the reply, asks for the player and
// delivers it, so its count of earlier requests has to be right. Later tests work the form itself,
// from its empty fields to where the password is kept.
class WKLoginViewTest : public logintest::MainSceneTest {
protected:
    // The instance is asked for anew at each use, because tests release or kill it; a kept pointer
    // could outlive its view.
    WKLoginView* login() { return WKLoginView::sharedInstance(); }
    WKPlayerInfo* player() { return WKPlayerDataManager::sharedInstance()->getPlayerInfo(); }

    // The player reply from the fixture reaches the view; `sent` requests of the test came before.
    void answerPlayerInfo(const std::string& fixture, size_t sent = 0)
    {
        queueGameReply("getPlayerInfoByUserId", fixture);
        login()->getPlayerInfo();
        // deliver() takes the number of the request within the test. If a player request and an
        // extra data request came before, sent is 2 and this reply is number 3.
        deliver(sent + 1);
    }
    // Finds the first direct child of the login view that has the wanted type, or null. Callers
    // check for null before they use the result.
    template <class Screen>
    Screen* screenOnLogin()
    {
        for (engine::Node* child : login()->getChildren()) {
            if (auto* screen = dynamic_cast<Screen*>(child)) return screen;
        }
        return nullptr;
    }
};

TEST_F(WKLoginViewTest, OnePlayerFillsTheRecordAndAsksForTheExtraData)
{
    main_->showWaitFilmView();
    answerPlayerInfo("playerOne.xml");
    std::vector<std::string> commands = commandURLs();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_THAT(commands[1], HasSubstr("root/server!getExtraInfo.action?"));
    EXPECT_EQ(player()->getPlayerid(), 10086);
    EXPECT_STREQ(player()->getPlayername()->getCString(), "曹孟德");
    const engine::AnalyticsAccount& account = engine::GameAnalytics::getAccount();
    EXPECT_EQ(account.id, "10086");
    EXPECT_EQ(account.type, 1);
    EXPECT_EQ(account.name, "曹孟德");
    EXPECT_EQ(account.level, 23);
    EXPECT_EQ(account.gameServer, "0");
    // The extra data has been asked for but not answered, so the loading screen has to stay up at
    // this point.
    EXPECT_TRUE(loadingScreenShown());
}

TEST_F(WKLoginViewTest, ExtraDataShowsTheHudAndReleasesTheLoginView)
{
    main_->showWaitFilmView();
    // This reply is queued first because the player reply sends the extra data request by itself,
    // inside answerPlayerInfo().
    queueGameReply("getExtraInfo", "extraInfo.xml");
    answerPlayerInfo("playerOne.xml");
    deliver(2);
    WKMainUIView* hud = main_->getMainUIView();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->getBubbleView(), nullptr);
    EXPECT_EQ(hud->getBubbleView()->getBubbleType(), 2);
    EXPECT_FALSE(loadingScreenShown());
    EXPECT_EQ(topScreens("WKLoginView"), 0);
    // The dictionary is dereferenced without a check, so sharedInstance() has to give a view that
    // has one, even if it is empty.
    EXPECT_EQ(WKLoginView::sharedInstance()->getNoticDict()->count(), 0u);
    EXPECT_THAT(alertTexts(), IsEmpty());
}

TEST_F(WKLoginViewTest, PlayerInsideTheMessageFillsTheRecord)
{
    answerPlayerInfo("playerInMessage.xml");
    EXPECT_EQ(player()->getPlayerid(), 10086);
    // The second command is the extra data request, so a player nested in the message leads on
    // just as one at the top of the reply does.
    EXPECT_EQ(commandURLs().size(), 2u);
}

TEST_F(WKLoginViewTest, AMessageWithoutPlayerKeepsTheKnownRecordAndGoesOn)
{
    answerPlayerInfo("playerOne.xml");
    // The first round used two requests, for the player and the extra data. This reply is
    // therefore number 3, and the extra data request after it is commands[3].
    answerPlayerInfo("messageWithoutPlayer.xml", 2);
    EXPECT_EQ(player()->getPlayerid(), 10086);
    std::vector<std::string> commands = commandURLs();
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_THAT(commands[3], HasSubstr("getExtraInfo"));
}

TEST_F(WKLoginViewTest, AReplyWithoutAnyPlayerDoesNotEnterTheGame)
{
    main_->showWaitFilmView();
    for (const char* fixture : {"noPlayer.xml", "messageWithoutPlayer.xml"}) {
        SCOPED_TRACE(fixture);
        harness_.http().queueReply("getPlayerInfoByUserId", support::ScriptedReply::ok(support::gzipReply(
                                                                support::readFile(support::Harness::fixtureRoot() +
                                                                                  "login/" + fixture))));
    }
    login()->getPlayerInfo();
    deliver(1);
    EXPECT_EQ(commandURLs().size(), 1u);
    // No earlier reply has filled a record in this test, so there is nothing to go on with and the
    // player is told to log in again.
    EXPECT_THAT(alertTexts(), ElementsAre("未能取得玩家信息，请重新登录。"));
    EXPECT_FALSE(loadingScreenShown());
    EXPECT_EQ(main_->getMainUIView(), nullptr);
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores. The screen is compared with the child's class name.
struct RouteCase {
    const char* name;
    const char* fixture;
    const char* screen;
};

// The second row fixes a precedence: a reply that asks for a rename after a merge opens the rename
// screen even when it lists several players.
const RouteCase kRouteCases[] = {
    {"SeveralPlayersOpenTheChoice", "threeRoles.xml", "WKLoginChooseRoleView"},
    {"MergeRenameWinsOverSeveralPlayers", "mergeRename.xml", "WKLoginChangeRoleView"},
    {"NoPlayerYetOpensTheCreation", "noPlayerYet.xml", "WKRegistCreatRoleView"},
};

// The base is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class WKLoginViewRouteTest : public WKLoginViewTest, public testing::WithParamInterface<RouteCase> {};

TEST_P(WKLoginViewRouteTest, OpensItsScreenOnTheLoginViewInsteadOfEnteringTheGame)
{
    main_->showWaitFilmView();
    answerPlayerInfo(GetParam().fixture);
    std::vector<std::string> screens;
    for (engine::Node* child : login()->getChildren()) {
        // Children of the login view without Role in their class name are left out. All that match
        // are collected, so a second role screen beside the expected one would fail the test too.
        if (std::string(child->getClassName()).find("Role") != std::string::npos) screens.push_back(child->getClassName());
    }
    EXPECT_THAT(screens, ElementsAre(GetParam().screen));
    EXPECT_FALSE(loadingScreenShown());
    EXPECT_TRUE(login()->isVisible());
    // The one command is the player request. A second would mean that the extra data was asked for
    // while the player still has a role screen to finish.
    EXPECT_EQ(commandURLs().size(), 1u);
    EXPECT_THAT(alertTexts(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Replies, WKLoginViewRouteTest, testing::ValuesIn(kRouteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKLoginViewTest, RenameScreenGetsTheMergeCodeAndChoiceTheRoles)
{
    answerPlayerInfo("mergeRename.xml");
    ASSERT_NE(screenOnLogin<WKLoginChangeRoleView>(), nullptr);
    EXPECT_STREQ(screenOnLogin<WKLoginChangeRoleView>()->getModiCode()->getCString(), "m-3301");
    EXPECT_EQ(screenOnLogin<WKLoginChangeRoleView>()->getTargetView(), login());

    // A reply that opens a role screen asks for no extra data, so a single request came before
    // this one. Passing 2 here would wait for a reply that is not due.
    answerPlayerInfo("threeRoles.xml", 1);
    ASSERT_NE(screenOnLogin<WKLoginChooseRoleView>(), nullptr);
    EXPECT_EQ(screenOnLogin<WKLoginChooseRoleView>()->getPlayerIdArray()->count(), 3u);
    EXPECT_EQ(screenOnLogin<WKLoginChooseRoleView>()->getTargetView(), login());
}

TEST_F(WKLoginViewTest, LoginNoticesAreKeptFromThePlayerUpdates)
{
    const struct {
        const char* fixture;
        bool kept;
        size_t properties;
    } cases[] = {
        {"playerOne.xml", true, 1},
        {"playerThreeNotices.xml", true, 3},
        {"playerUpdatesWithoutNotice.xml", false, 0},
    };
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        answerPlayerInfo(c.fixture, sent);
        sent += 2;  // the player reply and the extra data it asks for
        // A reply without a login notice leaves null here, not an empty dictionary, even after
        // earlier rounds kept notices. Callers have to check the pointer.
        engine::Dictionary* notices = login()->getNoticDict();
        ASSERT_EQ(notices != nullptr, c.kept);
        if (!notices) continue;
        engine::Object* property = notices->objectForKey("property");
        // One property element is stored as the object itself and several as an array. Three
        // notices give an array with count 3; a single one fails the cast and counts as 1; a
        // missing one counts as 0.
        auto* many = dynamic_cast<engine::Array*>(property);
        EXPECT_EQ(many ? many->count() : (property ? 1u : 0u), c.properties);
    }
}

TEST_F(WKLoginViewTest, ErrorsAlertAndOnAcceptLeaveTheGame)
{
    const struct {
        const char* fixture;
        const char* alert;
        bool loadingStays;
    } cases[] = {
        {"wrongPassword.xml", "用户名或密码错误", false},
        {"serverClosed.xml", "服务器维护中", true},
    };
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        main_->showWaitFilmView();
        // The old value of sent goes into the call and the raised one into the next check: in the
        // first round 0 is passed and 1 command is expected, in the second 1 and 2.
        answerPlayerInfo(c.fixture, sent++);
        ASSERT_EQ(commandURLs().size(), sent);
        EXPECT_THAT(alertTexts(), ElementsAre(c.alert));
        EXPECT_EQ(loadingScreenShown(), c.loadingStays);
        // Counted in each round before the alert is accepted, because splash views from an earlier
        // round may still be there. What matters is that accepting adds exactly one.
        int splashes = topScreens("WKSplashView");
        ASSERT_TRUE(acceptLastAlert());
        EXPECT_EQ(topScreens("WKSplashView"), splashes + 1);  // back at the login screens
        // The server closed case keeps its loading screen with the alert, so it is taken down here
        // whatever the case left behind.
        main_->removeWaitFileView();
    }
}

TEST_F(WKLoginViewTest, ANetworkFailureIsToldWithoutLeavingTheGame)
{
    harness_.http().queueReply("getPlayerInfoByUserId", support::ScriptedReply::connectionFailure());
    main_->showWaitFilmView();
    // Taken before the request, so that the last check can show that the failure opened no further
    // splash view.
    int splashes = topScreens("WKSplashView");
    login()->getPlayerInfo();
    deliver(1);
    // The client's network panel takes the place of the alert; no alert that leaves the game
    // stays behind it, and nothing waits for a reply that will not come.
    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_FALSE(loadingScreenShown());
    EXPECT_TRUE(login()->areBtnsEnabled());
    EXPECT_EQ(topScreens("WKSplashView"), splashes);
}

TEST_F(WKLoginViewTest, NetworkTroubleIsKnownByTheClientsFailureTexts)
{
    // The three texts that count share the ending 请检查网络后重试。 and the refused one lacks it. The
    // second holds a status code, which can vary. If the client's wording changes, this
    // recognition has to be checked with it.
    EXPECT_TRUE(WKLoginView::isNetworkTrouble("连接服务器失败，请检查网络后重试。"));
    EXPECT_TRUE(WKLoginView::isNetworkTrouble("网络请求发生错误(代码: 500)，请检查网络后重试。"));
    EXPECT_TRUE(WKLoginView::isNetworkTrouble("数据包解压缩错误，请检查网络后重试。"));
    EXPECT_FALSE(WKLoginView::isNetworkTrouble("用户名或密码错误"));
}

// --- The account form ---

TEST_F(WKLoginViewTest, EmptyNameOrPasswordSendsNothing)
{
    const struct {
        const char* name;
        const char* password;
    } cases[] = {{"", "secret"}, {"caocao", ""}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.password);
        login()->getNameField()->setText(c.name);
        login()->getPasswordField()->setText(c.password);
        // Login and registration share the check, so both buttons are pressed for each pair.
        // Neither may leave the form disabled, as no reply would come to enable it.
        login()->getLoginButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        login()->getRegistButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        EXPECT_TRUE(login()->areBtnsEnabled());
        ASSERT_FALSE(alertTexts().empty());
        // The list may still hold alerts from earlier presses, so the last one is compared.
        EXPECT_EQ(alertTexts().back(), "请输入用户名和密码。");
    }
    EXPECT_THAT(commandURLs(), IsEmpty());
}

TEST_F(WKLoginViewTest, LoginSendsEncodedCredentialsAndKeepsThePasswordProtected)
{
    queueGameReply("login.action", "done.xml");
    // The name and password hold characters with a meaning in a URL. Unencoded, the & would end
    // the userName value and the # would cut off the rest of the address. The space has to become
    // %20 and each Chinese character its three UTF-8 bytes, as 曹 becomes %E6%9B%B9.
    login()->getNameField()->setText("曹 操&");
    login()->getPasswordField()->setText("p=w#1");
    login()->getLoginButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_FALSE(login()->areBtnsEnabled());
    EXPECT_TRUE(loadingScreenShown());
    deliver(1);
    std::vector<std::string> urls = commandURLs();
    // One delivered reply gives two commands, since a successful login asks for the player at
    // once.
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_THAT(urls[0], HasSubstr("root/login.action?userName=%E6%9B%B9%20%E6%93%8D%26&password=p%3Dw%231&"));
    EXPECT_THAT(urls[1], HasSubstr("root/server!getPlayerInfoByUserId.action?"));
    EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getStringForKey("wk acc name"), "曹 操&");
    // The name stays in the plain defaults, but the password key there has to be empty: the
    // password belongs in the credential store alone.
    EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getStringForKey("wk password"), "");
    EXPECT_EQ(engine::CredentialStore::sharedCredentialStore()->get("wk password"), "p=w#1");
    // Both spellings are searched for, because a logged address would hold the encoded password
    // and a logged field the plain one.
    for (const std::string& line : harness_.logLines()) {
        EXPECT_THAT(line, Not(HasSubstr("p%3Dw%231")));
        EXPECT_THAT(line, Not(HasSubstr("p=w#1")));
    }
}

TEST_F(WKLoginViewTest, RegisterAnnouncesSuccessWithoutLoadingScreen)
{
    queueGameReply("register.action", "done.xml");
    login()->getNameField()->setText("caocao");
    login()->getPasswordField()->setText("secret");
    login()->getRegistButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    // Checked before the reply arrives, while the request is still open; after the reply the check
    // would not tell whether the screen had been shown in between.
    EXPECT_FALSE(loadingScreenShown());
    deliver(1);
    EXPECT_THAT(sentURLs()[0], HasSubstr("root/register.action?userName=caocao&password=secret&"));
    EXPECT_THAT(alertTexts(), ElementsAre("注册成功！"));
    EXPECT_TRUE(login()->areBtnsEnabled());
}

TEST_F(WKLoginViewTest, AClearTextPasswordOfAnEarlierVersionMovesToTheProtectedStore)
{
    // The stored values are read when the view is made. The old instance has to go before the keys
    // are set, so that the next login() builds one that finds them.
    WKLoginView::killInstance();
    engine::UserDefault::sharedUserDefault()->setStringForKey("wk acc name", "caocao");
    engine::UserDefault::sharedUserDefault()->setStringForKey("wk password", "old-secret");
    EXPECT_EQ(login()->getNameField()->getText(), "caocao");
    EXPECT_EQ(login()->getPasswordField()->getText(), "old-secret");
    // Moving means that the clear text copy is emptied as well; the field still shows the
    // password, and the credential store holds it from now on.
    EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getStringForKey("wk password"), "");
    EXPECT_EQ(engine::CredentialStore::sharedCredentialStore()->get("wk password"), "old-secret");
}

}  // namespace
