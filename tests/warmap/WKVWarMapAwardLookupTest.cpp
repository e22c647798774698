/*
 * Checks how the war map asks the activity site whether a returning player has a gift, and what it
 * does with the answer. The address is built from the stored site setting and the player's login
 * data, and a setting that is no proper web address stops the request. Answers are handed straight
 * to the scene's request callback, so no server is needed. A gift opens the reward panel, any
 * other answer starts script 1101, and a failed connection asks again up to a limit.
 */
#include "warmap/WKVWarMapScene.h"

#include "support/mainSceneTestSupport.h"
#include "warMapSceneFixture.h"

#include "framework/WKPanelLayer.h"
#include "events/WKOldPlayerRewardPanel.h"
#include "framework/WKButton.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "tutorial/WKGuideManager.h"

#include "engine/base/String.h"
#include "engine/runtime/UserDefault.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing::HasSubstr;

// The retry depends on this error text: an empty body with it is asked again, while an empty body
// without an error goes on to the script.
constexpr const char* kConnectionFailed = "连接服务器失败，请检查网络后重试";

class WKVWarMapAwardLookupTest : public warmaptest::WarMapSceneTest {
protected:
    WKVWarMapAwardLookupTest()
    {
        WKThirdPartyUtilityManager* platform = WKThirdPartyUtilityManager::sharedInstance();
        // The name and id are chosen to break a raw query: non-ASCII letters, a space, an
        // ampersand, an equals sign and a slash.
        platform->setPlayerLoginName(engine::String::create("曹 操&id=1"));
        platform->setPlayerLoginID(engine::String::create("u/42"));
        platform->setServerID(2);
        map_ = WKVWarMapScene::create();
    }

    // Counts the reward panels that are direct children of the panel layer, so a test can also
    // notice a second one.
    int rewardPanels() const
    {
        int count = 0;
        for (engine::Node* child : main_->getPanelLayer()->getChildren())
            if (dynamic_cast<WKOldPlayerRewardPanel*>(child)) ++count;
        return count;
    }

    // The constructor makes the map but does not show it, so this reference owns it for the length
    // of the test.
    engine::Ref<WKVWarMapScene> map_;
};

TEST_F(WKVWarMapAwardLookupTest, TheLookupsValuesArePercentEncoded)
{
    const std::string url = WKVWarMapScene::oldPlayerAwardURL("https://site.example/act/");
    // Each byte of the UTF-8 text is escaped, so 曹 becomes %E6%9B%B9. The & and = inside the name
    // become %26 and %3D and cannot start a parameter of their own. The mac and imei values are
    // empty, yet their keys are still sent.
    EXPECT_EQ(url, "https://site.example/act/velun/awardinfo.php?account=%E6%9B%B9%20%E6%93%8D%26id%3D1&uid=u%2F42"
                   "&mac=&imei=&os=android&serverid=2&mixflag=jw");
}

TEST_F(WKVWarMapAwardLookupTest, OnlyAWebAddressWithAHostIsUsed)
{
    // An empty result means refused. The cases are no address, a foreign scheme, http or https
    // without a host, and a host without a scheme. A numeric host with a port passes below.
    for (const char* base : {"", "ftp://site.example/", "http://", "https:///path/", "file:///etc/", "site.example/"})
        EXPECT_EQ(WKVWarMapScene::oldPlayerAwardURL(base), "") << base;
    EXPECT_NE(WKVWarMapScene::oldPlayerAwardURL("http://127.0.0.1:8080/tarvo/site/"), "");
}

TEST_F(WKVWarMapAwardLookupTest, TheLookupGoesToTheActivitySiteOfTheSetting)
{
    engine::UserDefault::sharedUserDefault()->setStringForKey("activity_site_url", "https://act.example.org/jw/");
    map_->getOldPlayerAwardInfo();
    EXPECT_EQ(requestUrls(1).back(), "https://act.example.org/jw/velun/awardinfo.php?account=%E6%9B%B9%20%E6%93%8D%26id%3D1"
                                     "&uid=u%2F42&mac=&imei=&os=android&serverid=2&mixflag=jw");
}

TEST_F(WKVWarMapAwardLookupTest, ASettingThatIsNoWebAddressSendsNoLookup)
{
    // This differs from the accepted setting of the test above only in the missing slash at the
    // end. The path is appended directly, so without that slash the two would run together.
    engine::UserDefault::sharedUserDefault()->setStringForKey("activity_site_url", "https://act.example.org/jw");
    map_->getOldPlayerAwardInfo();
    EXPECT_TRUE(noRequestBeyond(0));
    EXPECT_TRUE(harness_.logged("activity site: not a plain web address"));
}

TEST_F(WKVWarMapAwardLookupTest, AGiftShowsItsPanelAndRunsItsScript)
{
    // The reward panel is built from this layout, so it must be written before the answer arrives.
    ASSERT_TRUE(layouts_.write("ui/laowanjialibao", fixtureText("ui/laowanjialibao.json")));
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    map_->getOldPlayerAwardInfo();
    EXPECT_TRUE(guide->isGuideRun()) << "the tutorial waits for the answer";
    EXPECT_THAT(requestUrls(1).back(), HasSubstr("velun/awardinfo.php?account="));
    // The first argument is the request's tag, which tells the callback which lookup the text
    // answers.
    map_->requestDidFinishWithString("oldPlayerInfo", "{\"result\":1,\"award\":\"金币100\"}", nullptr);
    EXPECT_FALSE(guide->isGuideRun());
    ASSERT_EQ(rewardPanels(), 1);
    for (engine::Node* child : main_->getPanelLayer()->getChildren()) {
        if (auto* panel = dynamic_cast<WKOldPlayerRewardPanel*>(child)) {
            // With the close button hidden, the player cannot dismiss the gift by it.
            EXPECT_FALSE(panel->getCloseButton()->isVisible());
        }
    }
    // The gift's script is loaded; its line waits for the panel's zoom-in to end.
    EXPECT_TRUE(guide->getIsNeedScaleOverCall());
    // Script 1101 belongs to the answers without a gift, so it must not be the one loaded here.
    EXPECT_FALSE(guide->isGuideCurrentScript("1101"));
}

struct AnswerCase {
    const char* name;
    const char* text;
    bool gift;
};

class WKVWarMapAwardAnswerTest : public WKVWarMapAwardLookupTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(WKVWarMapAwardAnswerTest, AGiftOnlyForResultOne)
{
    ASSERT_TRUE(layouts_.write("ui/laowanjialibao", fixtureText("ui/laowanjialibao.json")));
    map_->requestDidFinishWithString("oldPlayerInfo", GetParam().text, nullptr);
    EXPECT_EQ(rewardPanels(), GetParam().gift ? 1 : 0);
    // Exactly one of the two happens: the panel for a gift, or script 1101 for none.
    EXPECT_EQ(WKGuideManager::sharedInstance()->isGuideCurrentScript("1101"), !GetParam().gift);
}

// The result counts both as the text "1" and as the number 1. Text that is not JSON and an empty
// body are treated as no gift, so the tutorial goes on instead of waiting.
INSTANTIATE_TEST_SUITE_P(Cases, WKVWarMapAwardAnswerTest,
                         testing::Values(AnswerCase{"TextOne", "{\"result\":\"1\"}", true},
                                         AnswerCase{"NumberOne", "{\"result\":1}", true},
                                         AnswerCase{"Zero", "{\"result\":0}", false},
                                         AnswerCase{"NotJson", "<html>", false},
                                         AnswerCase{"EmptyWithOtherError", "", false}),
                         [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST_F(WKVWarMapAwardLookupTest, AFailedConnectionIsAskedAgainFiveTimes)
{
    // The test sends no lookup itself, so the five requests counted below are all repeats, one for
    // each reported failure.
    for (int attempt = 1; attempt <= 5; ++attempt) {
        map_->requestDidFinishWithString("oldPlayerInfo", "", kConnectionFailed);
        EXPECT_EQ(map_->getTryTime(), attempt);
        EXPECT_FALSE(WKGuideManager::sharedInstance()->isGuideCurrentScript("1101"));
    }
    EXPECT_EQ(requestUrls(5).size(), 5u);
    // The sixth failure finds the count at 5. It sends nothing more and starts the script for no
    // gift, so a dead connection cannot hold up the tutorial.
    map_->requestDidFinishWithString("oldPlayerInfo", "", kConnectionFailed);
    EXPECT_TRUE(WKGuideManager::sharedInstance()->isGuideCurrentScript("1101"));
    EXPECT_TRUE(noRequestBeyond(5));
}

}  // namespace
