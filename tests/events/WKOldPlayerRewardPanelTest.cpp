/*
 * Runs the returning-player reward panel against scripted replies, from the tap on OK to the
 * closing of the panel. For each award in the site's reply the panel redeems a code and, when that
 * succeeds, records it with the activity site; after the last award one mail sums up the results
 * and the panel leaves its layer. Tests queue the replies first, tap OK, then use deliver and
 * queriesAfter with running totals of replies and requests.
 */
#include "events/WKOldPlayerRewardPanel.h"

#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/urlParameters.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKFloatingMessageInfo.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/String.h"
#include "engine/runtime/UserDefault.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kSuccessText = "领取成功，请稍后查看邮件";

class WKOldPlayerRewardPanelTest : public coretest::MainScenePageTest {
protected:
    WKOldPlayerRewardPanelTest() : MainScenePageTest("events/laowanjialibao/")
    {
        showMainScene();
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
        WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setPlayername(engine::String::create("曹操"));
        EXPECT_TRUE(installLayout("laowanjialibao"));
        // The panel class remembers that it has shown the message, beyond the life of one panel.
        // Without this reset a test's result could depend on which tests ran before it.
        WKOldPlayerRewardPanel::forgetSuccessMessage();
    }

    // The panel of the site's reply, shown.
    WKOldPlayerRewardPanel* open(const char* siteReply)
    {
        engine::Dictionary* awards = engine::JsonConverter::sharedConverter()->dictionaryFrom(fixtureText("replies/" + std::string(siteReply)));
        WKOldPlayerRewardPanel* panel = WKOldPlayerRewardPanel::create("ui/laowanjialibao", awards);
        if (!panel) return nullptr;
        panel->show();
        harness_.stepFrame(0.3f);
        return panel;
    }

    static WKButton* ok(WKOldPlayerRewardPanel* panel)
    {
        return dynamic_cast<WKButton*>(panel->getContentView()->getChildByTag(2));
    }

    // Every site record answered (nothing reads the answer).
    void answerRecords(int count)
    {
        for (int i = 0; i < count; ++i) harness_.http().queueReply("getaward.php", support::ScriptedReply::ok("1"));
    }

    int floatingCount(const char* text) const
    {
        int count = 0;
        engine::Array* batch = main_->getMessageArr();
        if (!batch) return 0;
        for (engine::Object* object : *batch) {
            auto* message = dynamic_cast<WKFloatingMessageInfo*>(object);
            // Adds 1 or 0: an object of another class, or a message without text, fails the chain
            // before its text is read.
            count += message && message->getMessage() && message->getMessage()->getString() == text;
        }
        return count;
    }

    bool onLayer(WKOldPlayerRewardPanel* panel) const { return panel->getParent() != nullptr; }
};

class WKOldPlayerRewardPanelFailureTest : public support::EachFailureForm<WKOldPlayerRewardPanelTest> {};

// Six requests are expected, in this order: the first code, its record 11, the second code, which
// fails and so has no record, the third code, its record 13, then the mail. The failure costs only
// its own award and is told in the mail.
TEST_P(WKOldPlayerRewardPanelFailureTest, ThreeAwardsTheSecondFailingRedeemRecordAndMail)
{
    WKOldPlayerRewardPanel* panel = open("three.json");
    ASSERT_NE(panel, nullptr);
    engine::Ref<WKOldPlayerRewardPanel> keep = panel;
    EXPECT_EQ(panel->getAwardSum(), 3);
    // Replies for one action are used in the order queued, so the second code gets the failure.
    answer("gift.action", "redeemed.xml");
    failWith("gift.action", form(), "兑换码已使用");
    answer("gift.action", "redeemed.xml");
    answer("mail!write", "redeemed.xml");
    answerRecords(2);

    tap(ok(panel));
    EXPECT_FALSE(ok(panel)->isEnabled());
    deliver(1);
    EXPECT_TRUE(panel->isRunning());
    EXPECT_EQ(floatingCount(kSuccessText), 1);
    // Held by reference so that the batch cannot be freed and its address reused; the comparison
    // at the end is by address.
    const engine::Ref<engine::Array> firstBatch = main_->getMessageArr();
    // The next code only after the pause.
    EXPECT_EQ(queriesAfter(2).size(), 2u);
    tap(ok(panel));  // off while the run goes on
    // After 13 frames the third request must still be absent; three more make 16 frames, or 0.53
    // s, before its reply is delivered.
    harness_.stepFrames(13);  // 0.43 s
    EXPECT_TRUE(noRequestBeyond(2));
    harness_.stepFrames(3);
    deliver(3);
    harness_.stepFrames(16);
    deliver(4);

    const std::vector<std::string> requests = queriesAfter(6);
    ASSERT_EQ(requests.size(), 6u);
    EXPECT_THAT(requests[0], HasSubstr("gift.action?key=GOLD-A1&"));
    EXPECT_THAT(requestUrls()[1], testing::EndsWith("velun/getaward.php?dbid=11"));
    // The code's own "&" and "=" stay inside its value.
    EXPECT_THAT(requests[2], HasSubstr("gift.action?key=GOLD%20B2%26x%3D1&"));
    EXPECT_THAT(requests[3], HasSubstr("gift.action?key=GOLD-C3&"));
    EXPECT_THAT(requestUrls()[4], testing::EndsWith("velun/getaward.php?dbid=13"));
    // One line per award in the order of the list, after a fixed greeting. The failed award's line
    // carries its code in plain form; the encoding is applied once, to the whole text, when it
    // goes into the query.
    const std::string mail = std::string("滚滚东逝水，金币赠英雄！欢迎老玩家回归。\r\n") +
                             "玩家参加春节活动，获得100金币。\r\n" +
                             "玩家参加中秋活动，领取金币异常，兑换码：GOLD B2&x=1，请稍后重试。\r\n" +
                             "玩家参加国庆活动，获得300金币。\r\n";
    EXPECT_THAT(requests[5], HasSubstr("mail!write.action?title=" + percentEncode("英雄回归，老玩家有礼！") +
                                       "&content=" + percentEncode(mail) + "&toUser=" + percentEncode("曹操") + "&"));
    EXPECT_FALSE(onLayer(panel));
    EXPECT_FALSE(panel->isRunning());
    EXPECT_EQ(main_->getMessageArr(), firstBatch.get());  // the later successes say nothing

    // The three codes share the text GOLD, so one search per line shows that none of them reached
    // the log.
    for (const std::string& line : harness_.logLines()) {
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find("GOLD"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, WKOldPlayerRewardPanelFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

TEST_F(WKOldPlayerRewardPanelTest, OneAwardRedeemsMailsAndCloses)
{
    WKOldPlayerRewardPanel* panel = open("one.json");
    ASSERT_NE(panel, nullptr);
    engine::Ref<WKOldPlayerRewardPanel> keep = panel;
    answer("gift.action", "redeemed.xml");
    answer("mail!write", "redeemed.xml");
    answerRecords(1);
    tap(ok(panel));
    deliver(1);
    const std::vector<std::string> requests = queriesAfter(3);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_THAT(requestUrls()[1], testing::EndsWith("velun/getaward.php?dbid=21"));
    EXPECT_THAT(requests[2], HasSubstr("mail!write.action?"));
    EXPECT_FALSE(onLayer(panel));
    // Key 0 is the award's index. valueForKey yields an empty string for an entry that is not
    // text, so the record is read through objectForKey.
    EXPECT_EQ(panel->getrecordDict()->valueForKey("0")->getString(), "");  // a dictionary, not text
    auto* first = dynamic_cast<engine::Dictionary*>(panel->getrecordDict()->objectForKey("0"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->valueForKey("isGotAward")->getString(), "1");
}

TEST_F(WKOldPlayerRewardPanelTest, TheRecordGoesToTheActivitySiteOfTheSetting)
{
    // The setting has to be in place before the record is sent. It already ends in a slash, and
    // velun/getaward.php follows it directly.
    engine::UserDefault::sharedUserDefault()->setStringForKey("activity_site_url", "https://act.example.org/jw/");
    WKOldPlayerRewardPanel* panel = open("one.json");
    ASSERT_NE(panel, nullptr);
    engine::Ref<WKOldPlayerRewardPanel> keep = panel;
    answer("gift.action", "redeemed.xml");
    answer("mail!write", "redeemed.xml");
    answerRecords(1);
    tap(ok(panel));
    deliver(1);
    ASSERT_EQ(queriesAfter(3).size(), 3u);
    EXPECT_EQ(requestUrls()[1], "https://act.example.org/jw/velun/getaward.php?dbid=21");
}

TEST_F(WKOldPlayerRewardPanelTest, ASettingThatIsNoWebAddressSendsNoRecord)
{
    // An ftp address is refused. No record reply is queued here, since the two expected requests
    // are the code and the mail.
    engine::UserDefault::sharedUserDefault()->setStringForKey("activity_site_url", "ftp://act.example.org/jw/");
    WKOldPlayerRewardPanel* panel = open("one.json");
    ASSERT_NE(panel, nullptr);
    engine::Ref<WKOldPlayerRewardPanel> keep = panel;
    answer("gift.action", "redeemed.xml");
    answer("mail!write", "redeemed.xml");
    tap(ok(panel));
    deliver(1);
    const std::vector<std::string> requests = queriesAfter(2);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_THAT(requests[1], HasSubstr("mail!write.action?"));  // the mail still goes
    EXPECT_TRUE(harness_.logged("activity site: not a plain web address"));
}

TEST_F(WKOldPlayerRewardPanelTest, ASecondPanelInTheSameRunShowsNoMessage)
{
    engine::Ref<engine::Array> firstBatch;
    // A round makes three requests, code, record and mail, and the totals run on: the first round
    // delivers reply 1 and waits for 3 requests, the second delivers reply 4 and waits for 6. Both
    // rounds share the remembered message, as the reset is in the constructor.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        WKOldPlayerRewardPanel* panel = open("one.json");
        ASSERT_NE(panel, nullptr);
        engine::Ref<WKOldPlayerRewardPanel> keep = panel;
        answer("gift.action", "redeemed.xml");
        answer("mail!write", "redeemed.xml");
        answerRecords(1);
        tap(ok(panel));
        deliver(1 + round * 3);
        if (round == 0) {
            EXPECT_EQ(floatingCount(kSuccessText), 1);
            firstBatch = main_->getMessageArr();
        } else {
            EXPECT_EQ(main_->getMessageArr(), firstBatch.get());  // nothing new
        }
        queriesAfter(3 + round * 3);
        harness_.settleRequests();
    }
}

TEST_F(WKOldPlayerRewardPanelTest, AnAwardWithoutACodeStopsTheRunAndOkComesBack)
{
    WKOldPlayerRewardPanel* panel = open("secondWithoutCode.json");
    ASSERT_NE(panel, nullptr);
    answer("gift.action", "redeemed.xml");
    answerRecords(1);
    tap(ok(panel));
    deliver(1);
    // 30 frames are a full second, well past the pause between codes, so a second code would have
    // gone out by now.
    harness_.stepFrames(30);
    EXPECT_EQ(queriesAfter(2).size(), 2u);  // the first code and its record only
    EXPECT_TRUE(onLayer(panel));
    EXPECT_FALSE(panel->isRunning());
    EXPECT_TRUE(ok(panel)->isEnabled());
    // The index stays on the award without a code, so the next tap tries that one again instead of
    // starting over or mailing.
    EXPECT_EQ(panel->getAwardIndex(), 1);

    tap(ok(panel));  // the same award again: still nothing to send
    EXPECT_TRUE(noRequestBeyond(2));
}

TEST_F(WKOldPlayerRewardPanelTest, ARecordIdThatIsNoPlainIntegerIsNotSent)
{
    // Only the record is dropped: the code is redeemed before it and the mail follows as usual,
    // which makes two requests.
    WKOldPlayerRewardPanel* panel = open("oddRecordId.json");
    ASSERT_NE(panel, nullptr);
    engine::Ref<WKOldPlayerRewardPanel> keep = panel;
    answer("gift.action", "redeemed.xml");
    answer("mail!write", "redeemed.xml");
    tap(ok(panel));
    deliver(1);
    const std::vector<std::string> requests = queriesAfter(2);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_THAT(requests[1], HasSubstr("mail!write.action?"));
}

TEST_F(WKOldPlayerRewardPanelTest, AListThatIsNoArrayOffersNothing)
{
    WKOldPlayerRewardPanel* panel = open("noList.json");
    ASSERT_NE(panel, nullptr);
    // A list of another type counts as zero awards. The tap then sends nothing, not even the mail,
    // and leaves the panel open.
    EXPECT_EQ(panel->getAwardSum(), 0);
    tap(ok(panel));
    EXPECT_TRUE(noRequestBeyond(0));
    EXPECT_TRUE(onLayer(panel));
}

}  // namespace
