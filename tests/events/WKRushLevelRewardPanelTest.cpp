#include "events/WKRushLevelRewardPanel.h"

#include "events/activitySite.h"
#include "giftPanelsFixture.h"
#include "framework/WKInfoPanelPage.h"
#include "login/WKThirdPartyUtilityManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/Control.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kClaim500 =
    "http://127.0.0.1:8080/tarvo/site/activity_0704_jw.php?type=get&userid=u%201%26x&mixflag=jw&gsid=7&curlv=50"
    "&sign=d3d2d5adf8d1baa14cece9a54f2046c9";

class WKRushLevelRewardPanelTest : public eventstest::GiftPanelTest {
protected:
    WKRushLevelRewardPanelTest() : GiftPanelTest("chongji", {"chongji"})
    {
        WKThirdPartyUtilityManager::sharedInstance()->setPlayerLoginID(engine::String::create("u 1&x"));
        WKThirdPartyUtilityManager::sharedInstance()->setServerID(7);
        player()->setPlayerlevel(50);
    }

    static engine::Dictionary* states(const char* gold100, const char* gold500, const char* gold1000)
    {
        engine::Dictionary* states = engine::Dictionary::create();
        states->setObject(engine::String::create(gold100), "gold100");
        states->setObject(engine::String::create(gold500), "gold500");
        states->setObject(engine::String::create(gold1000), "gold1000");
        return states;
    }

    WKRushLevelRewardPanel* open(engine::Dictionary* shown)
    {
        WKRushLevelRewardPanel* panel = WKRushLevelRewardPanel::create("ui/chongji", shown);
        if (!panel) return nullptr;
        panel->show();
        harness_.stepFrame(0.3f);
        return panel;
    }

    static std::string label(WKRushLevelRewardPanel* panel, int tag)
    {
        auto* text = dynamic_cast<engine::LabelTTF*>(panel->getContentView()->getChildByTag(tag));
        return text ? text->getString() : "?";
    }

    static bool enabled(WKRushLevelRewardPanel* panel, const char* name)
    {
        auto* button = dynamic_cast<engine::Control*>(panel->getChildByName(name, -1));
        return button && button->isEnabled();
    }

    // The states kept for the next opening, as "gold100/gold500/gold1000".
    static std::string kept()
    {
        auto* temp = WKPlayerDataManager::sharedInstance()->getTempInfo();
        auto* kept = temp ? dynamic_cast<engine::Dictionary*>(temp->objectForKey("rush_level_activity")) : nullptr;
        if (!kept) return "none";
        return kept->valueForKey("gold100")->getString() + "/" + kept->valueForKey("gold500")->getString() + "/" +
               kept->valueForKey("gold1000")->getString();
    }
};

TEST_F(WKRushLevelRewardPanelTest, ClaimSendsOneSignedRequestAndAnnouncesTheClaimedReward)
{
    WKRushLevelRewardPanel* panel = open(states("2", "1", "0"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(label(panel, 2), "1");
    answerSite("activity_0704_jw.php", fixtureText("replies/claimed500.json"));
    tap(panel->getChildByName("get_level_500", -1));
    EXPECT_TRUE(panel->isClaiming());
    EXPECT_FALSE(enabled(panel, "get_level_100"));
    EXPECT_FALSE(enabled(panel, "get_level_500"));
    panel->controlAction(panel->getChildByName("get_level_1000", -1));  // while the claim runs
    EXPECT_THAT(requestUrls(1), ElementsAre(kClaim500));
    deliver(1);
    EXPECT_THAT(floating(), ElementsAre("|恭喜您成功领取50级奖励250金币。"));
    EXPECT_EQ(label(panel, 2), "2");
    EXPECT_EQ(kept(), "2/2/0");
    EXPECT_FALSE(panel->isClaiming());
    EXPECT_TRUE(enabled(panel, "get_level_1000"));
    EXPECT_TRUE(noRequestBeyond(1));
}

TEST_F(WKRushLevelRewardPanelTest, ReplyThatDoesNotShowTheRewardClaimedAnnouncesNothing)
{
    WKRushLevelRewardPanel* panel = open(states("2", "1", "0"));
    ASSERT_NE(panel, nullptr);
    answerSite("activity_0704_jw.php", fixtureText("replies/unclaimed500.json"));
    tap(panel->getChildByName("get_level_500", -1));
    deliver(1);
    EXPECT_THAT(floating(), IsEmpty());
    EXPECT_EQ(kept(), "2/1/0");
}

TEST_F(WKRushLevelRewardPanelTest, OtherClaimNameTakesTheStatesWithoutMessage)
{
    WKRushLevelRewardPanel* panel = open(nullptr);
    ASSERT_NE(panel, nullptr);
    answerSite("activity_0704_jw.php", fixtureText("replies/claimed500.json"));
    tap(panel->getChildByName("get_level_bonus", -1));
    deliver(1);
    EXPECT_THAT(floating(), IsEmpty());
    EXPECT_EQ(kept(), "2/2/0");
    EXPECT_EQ(label(panel, 1), "2");
}

TEST_F(WKRushLevelRewardPanelTest, UnnamedControlSendsNothing)
{
    WKRushLevelRewardPanel* panel = open(states("0", "0", "0"));
    ASSERT_NE(panel, nullptr);
    WKButton* unnamed = lastPageButton(panel);
    ASSERT_NE(unnamed, nullptr);
    ASSERT_NE(static_cast<engine::Node*>(unnamed), panel->getChildByName("get_level_bonus", -1));
    tap(unnamed);
    panel->controlAction(nullptr);
    EXPECT_TRUE(noRequestBeyond(0));
    EXPECT_FALSE(panel->isClaiming());
}

TEST_F(WKRushLevelRewardPanelTest, NumericStateIsKeptAsEmptyText)
{
    WKRushLevelRewardPanel* panel = open(states("1", "1", "0"));
    ASSERT_NE(panel, nullptr);
    answerSite("activity_0704_jw.php", fixtureText("replies/numericState.json"));
    tap(panel->getChildByName("get_level_500", -1));
    deliver(1);
    EXPECT_EQ(kept(), "/2/0");
}

struct RefusedClaimCase {
    const char* name;
    const char* reply;  // a fixture of replies/, or "" for a failed request
};

const RefusedClaimCase kRefusedClaims[] = {
    {"FailedRequest", ""},
    {"NotJson", "garbled.txt"},
    {"NumericResult", "numericResult.json"},
    {"EventOver", "over.json"},
};

class WKRushLevelRewardPanelRefusalTest : public WKRushLevelRewardPanelTest,
                                          public testing::WithParamInterface<RefusedClaimCase> {};

TEST_P(WKRushLevelRewardPanelRefusalTest, ChangesNothingAndAllowsAnotherClaim)
{
    WKRushLevelRewardPanel* panel = open(states("2", "1", "0"));
    ASSERT_NE(panel, nullptr);
    const std::string reply = GetParam().reply;
    if (reply.empty()) {
        harness_.http().queueReply("activity_0704_jw.php", support::ScriptedReply::httpError(500));
    } else {
        answerSite("activity_0704_jw.php", fixtureText("replies/" + reply));
    }
    tap(panel->getChildByName("get_level_500", -1));
    deliver(1);
    EXPECT_THAT(floating(), IsEmpty());
    EXPECT_EQ(kept(), "none");
    EXPECT_EQ(label(panel, 2), "1");
    EXPECT_TRUE(enabled(panel, "get_level_500"));
    answerSite("activity_0704_jw.php", fixtureText("replies/claimed500.json"));
    tap(panel->getChildByName("get_level_500", -1));
    deliver(2);
    EXPECT_EQ(kept(), "2/2/0");
}

INSTANTIATE_TEST_SUITE_P(Replies, WKRushLevelRewardPanelRefusalTest, testing::ValuesIn(kRefusedClaims),
                         [](const auto& info) { return std::string(info.param.name); });

struct SignatureCase {
    const char* name;
    const char* type;
    const char* loginId;
    const char* channel;
    int server;
    int level;
    const char* md5;  // worked out apart from the game's digest code
};

const SignatureCase kSignatures[] = {
    {"Claim", "get", "u 1&x", "jw", 7, 50, "d3d2d5adf8d1baa14cece9a54f2046c9"},
    {"OtherLevel", "get", "u 1&x", "jw", 7, 51, "40cafc3e8694b9fcc302ba648582c6f0"},
    {"OtherLogin", "get", "u 1&y", "jw", 7, 50, "1ba7a0acd77685226250236e9559a82d"},
    {"OtherServer", "get", "u 1&x", "jw", 8, 50, "1b7a10ba844bca1542a4294582343aa5"},
    {"Check", "check", "u 1&x", "jw", 7, 50, "6c788058069f5cf966f72730e3c917ff"},
};

class RushLevelSignatureTest : public testing::TestWithParam<SignatureCase> {
protected:
    support::Harness harness_;
};

TEST_P(RushLevelSignatureTest, SignsTheRawValuesWithTheSharedSalt)
{
    const SignatureCase& row = GetParam();
    EXPECT_EQ(rushLevelSignature(row.type, row.loginId, row.channel, row.server, row.level), row.md5);
}

INSTANTIATE_TEST_SUITE_P(Inputs, RushLevelSignatureTest, testing::ValuesIn(kSignatures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKRushLevelRewardPanelTest, SigningSaltGoesIntoNoLogLine)
{
    WKRushLevelRewardPanel* panel = open(nullptr);
    ASSERT_NE(panel, nullptr);
    answerSite("activity_0704_jw.php", fixtureText("replies/claimed500.json"));
    tap(panel->getChildByName("get_level_100", -1));
    deliver(1);
    EXPECT_FALSE(harness_.logged("7c4e19a2d05b83f6"));
}

}  // namespace
