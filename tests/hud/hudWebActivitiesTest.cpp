/*
 * Checks the web requests behind the HUD's daily reward and recharge buttons from address to
 * answer. The first tests compare built addresses as whole strings; the table tests turn JSON text
 * into a dictionary and check the decision or message drawn from it. The last ones send through a
 * scripted transport, with player, server and login ids placed in singletons beforehand because
 * the send functions take only a listener. `Listener` gathers the answers, and the site tests
 * repeat the sending with the activity site's setting changed.
 */
#include "hud/hudWebActivities.h"

#include "core/ClientProtocol.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/serverSettings.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"

#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/String.h"
#include "engine/runtime/UserDefault.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

engine::Dictionary* answer(const char* json)
{
    return engine::JsonConverter::sharedConverter()->dictionaryFrom(json);
}

const std::string kSite = kLoginSiteURL;

// Check and claim differ only in `type`: player 501 on server 3 gives `userid=501`, `gsid=3` and
// `playerid=501` in both.
TEST(hudWebActivitiesTest, TheDailyRewardScriptsCarryThePlayerIdTwice)
{
    EXPECT_EQ(dailyRewardCheckURL(501, 3),
              kSite + "activity_20141112.php?type=check&userid=501&mixflag=jw&gsid=3&playerid=501");
    EXPECT_EQ(dailyRewardClaimURL(501, 3),
              kSite + "activity_20141112.php?type=get&userid=501&mixflag=jw&gsid=3&playerid=501");
}

// The `?&uid` with its empty first parameter is part of the expected string, so tidying the
// address would fail here.
TEST(hudWebActivitiesTest, TheRechargeAddressCarriesThePlatformUserAndNoPlayerId)
{
    EXPECT_EQ(rechargeActivityURL("abc", 3), kSite + "jw_activity/info_0123.php?&uid=abc&mixflag=jw&gsid=3");
}

// `&` becomes `%26` and `=` becomes `%3D`, so `gsid=9` stays inside the value of `uid` and the one
// real `gsid` is still 3.
TEST(hudWebActivitiesTest, APlatformUserIdCannotAddParametersOfItsOwn)
{
    EXPECT_EQ(rechargeActivityURL("a&gsid=9", 3),
              kSite + "jw_activity/info_0123.php?&uid=a%26gsid%3D9&mixflag=jw&gsid=3");
}

struct OfferCase {
    const char* name;
    const char* json;
    DailyRewardOffer offer;
};

// A missing result and unreadable text give `Unchanged` rather than `Hide`, so a broken answer
// does not take away a button already shown.
const OfferCase kOfferCases[] = {
    {"OneOffersTheReward", R"({"result":"1"})", DailyRewardOffer::Show},
    {"ZeroHidesTheButton", R"({"result":"0"})", DailyRewardOffer::Hide},
    {"TwoHidesTheButton", R"({"result":"2"})", DailyRewardOffer::Hide},
    {"OtherValuesChangeNothing", R"({"result":"5"})", DailyRewardOffer::Unchanged},
    {"NoResultChangesNothing", R"({"other":"1"})", DailyRewardOffer::Unchanged},
    {"TextThatIsNoJsonChangesNothing", "not json", DailyRewardOffer::Unchanged},
};

class hudWebActivitiesOfferTest : public testing::TestWithParam<OfferCase> {
protected:
    support::Harness harness_;
};

TEST_P(hudWebActivitiesOfferTest, TheCheckAnswerDecidesTheButton)
{
    EXPECT_EQ(dailyRewardOffer(answer(GetParam().json)), GetParam().offer);
}

// The row's name becomes the test's suffix, so names must be unique within the table and made of
// characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Answers, hudWebActivitiesOfferTest, testing::ValuesIn(kOfferCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ClaimCase {
    const char* name;
    const char* json;
    const char* text;
    bool granted;
};

// Amounts may arrive quoted or as plain numbers, and an absent one is printed as 0. Result 1
// differs from result 0 only in its text: neither grants, but 1 yields an empty string.
const ClaimCase kClaimCases[] = {
    {"GrantedWithEveryAmount", R"({"result":"2","gold":"10","copper":"200","jungong":"3","prestige":"4","token":"5"})",
     "成功领取10金币！200银币！3军功！4威望！5军令！", true},
    {"GrantedWithGoldOnlyReadsTheRestAsZero", R"({"result":"2","gold":"10"})",
     "成功领取10金币！0银币！0军功！0威望！0军令！", true},
    {"NumbersReadAsWell", R"({"result":2,"gold":7})", "成功领取7金币！0银币！0军功！0威望！0军令！", true},
    {"FailureFloatsItsText", R"({"result":"0"})", "领取失败！", false},
    {"OneGrantsNothingAndSaysNothing", R"({"result":"1"})", "", false},
};

class hudWebActivitiesClaimTest : public testing::TestWithParam<ClaimCase> {
protected:
    support::Harness harness_;
};

TEST_P(hudWebActivitiesClaimTest, TheClaimAnswerGivesItsText)
{
    // Starts as the opposite of the expected value, so a call that never writes the flag fails on
    // every row.
    bool granted = !GetParam().granted;
    EXPECT_EQ(dailyRewardClaimText(answer(GetParam().json), &granted), GetParam().text);
    EXPECT_EQ(granted, GetParam().granted);
}

INSTANTIATE_TEST_SUITE_P(Answers, hudWebActivitiesClaimTest, testing::ValuesIn(kClaimCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Takes answers through the string callback and ignores the dictionary one, so the tests see the
// raw text exactly as delivered.
class Listener : public engine::Object, public ClientProtocol {
public:
    void requestDidFinish(const char*, engine::Dictionary*, const char*) override {}
    void requestDidFinishWithString(const char* tag, const std::string& text, const char*) override
    {
        // Each answer becomes `tag=text;`. The closing semicolon lets a search match a whole
        // answer and not just its beginning; a null tag counts as empty.
        tags += std::string(tag ? tag : "") + "=" + text + ";";
    }
    std::string tags;
};

TEST(hudWebActivitiesSendTest, RequestsGoOnThePlainPathWithTheirTags)
{
    support::Harness harness;
    WKPlayerInfo* player = WKPlayerInfo::create();
    player->setPlayerid(77);
    WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
    WKThirdPartyUtilityManager::sharedInstance()->setServerID(4);
    WKThirdPartyUtilityManager::sharedInstance()->setPlayerLoginID(engine::String::create("u1"));
    // Replies are queued before anything is sent, each under a piece of the address that only one
    // of the two requests contains.
    harness.http().queueReply("type=check", support::ScriptedReply::ok(R"({"result":"1"})"));
    harness.http().queueReply("info_0123", support::ScriptedReply::ok(R"({"gold":"5"})"));

    Listener listener;
    sendDailyRewardCheck(&listener);
    sendRechargeActivities(&listener);
    // Waiting covers the transport; the frame stepped afterwards lets the answers be handed to the
    // listener. Stopping here on failure also protects the indexing of `requests` below.
    ASSERT_TRUE(harness.http().waitForAnswers(2));
    harness.stepFrame();
    const auto requests = harness.http().requests();
    EXPECT_EQ(requests[0].url, dailyRewardCheckURL(77, 4));
    EXPECT_EQ(requests[1].url, rechargeActivityURL("u1", 4));
    // Searching for each entry, rather than comparing the whole string, leaves the order in which
    // the answers arrive open.
    EXPECT_NE(listener.tags.find("pre check award={\"result\":\"1\"};"), std::string::npos);
    EXPECT_NE(listener.tags.find("recharge_activity={\"gold\":\"5\"};"), std::string::npos);
}

// Each script of the HUD sent with the activity site's setting pointed at another site.
struct SiteScriptCase {
    const char* name;
    std::function<void(ClientProtocol*)> send;
    const char* sentTo;
};

// The ids 77, 4 and `u1` come from the fixture's constructor below and must be changed together
// with it. The site's own `jw/` folder has to stay in front of the script's path.
const SiteScriptCase kSiteScripts[] = {
    {"DailyRewardCheck", sendDailyRewardCheck,
     "https://act.example.org/jw/activity_20141112.php?type=check&userid=77&mixflag=jw&gsid=4&playerid=77"},
    {"DailyRewardClaim", sendDailyRewardClaim,
     "https://act.example.org/jw/activity_20141112.php?type=get&userid=77&mixflag=jw&gsid=4&playerid=77"},
    {"RechargeActivities", sendRechargeActivities,
     "https://act.example.org/jw/jw_activity/info_0123.php?&uid=u1&mixflag=jw&gsid=4"},
};

class hudWebActivitiesSiteTest : public testing::TestWithParam<SiteScriptCase> {
protected:
    // The harness member is already built when this body runs, so the singletons are filled inside
    // a live harness.
    hudWebActivitiesSiteTest()
    {
        WKPlayerInfo* player = WKPlayerInfo::create();
        player->setPlayerid(77);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
        WKThirdPartyUtilityManager::sharedInstance()->setServerID(4);
        WKThirdPartyUtilityManager::sharedInstance()->setPlayerLoginID(engine::String::create("u1"));
    }
    support::Harness harness_;
    Listener listener_;
};

TEST_P(hudWebActivitiesSiteTest, GoesToTheActivitySiteOfTheSetting)
{
    engine::UserDefault::sharedUserDefault()->setStringForKey("activity_site_url", "https://act.example.org/jw/");
    harness_.http().queueReply("act.example.org", support::ScriptedReply::ok("{}"));
    GetParam().send(&listener_);
    ASSERT_TRUE(harness_.http().waitForAnswers(1));
    const auto requests = harness_.http().requests();
    // Exactly one request proves that the default site was not contacted as well, and makes the
    // index below valid.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].url, GetParam().sentTo);
}

TEST_P(hudWebActivitiesSiteTest, SendsNothingWhenTheSettingIsNoWebAddress)
{
    // This value has an https scheme and a final slash, yet it carries a query: a script name
    // appended to it would end up in the value of `a` instead of in the path.
    engine::UserDefault::sharedUserDefault()->setStringForKey("activity_site_url", "https://act.example.org/jw/?a=1/");
    GetParam().send(&listener_);
    // Gives a request that was put off to the next frame the chance to appear before the list is
    // checked for being empty.
    harness_.stepFrame();
    EXPECT_TRUE(harness_.http().requests().empty());
    EXPECT_TRUE(harness_.logged("activity site: not a plain web address"));
}

INSTANTIATE_TEST_SUITE_P(Scripts, hudWebActivitiesSiteTest, testing::ValuesIn(kSiteScripts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
