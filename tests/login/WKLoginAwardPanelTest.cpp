// The login award panel: the check of today's award and the gift picture it binds, and taking
// the award with its floating message, each reply checked before it is believed.
#include "login/WKLoginAwardPanel.h"

#include "loginTestSupport.h"

#include "core/TarvoMainScene.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "support/ScriptedHttp.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// open() and take() each queue a scripted answer, trigger the request, wait until it is sent and
// then deliver the answer, so the panel has already reacted when they return. Tests call open()
// first, because take() and bound() work on the panel it stores.
class WKLoginAwardPanelTest : public logintest::MainSceneTest {
protected:
    WKLoginAwardPanelTest()
    {
        EXPECT_TRUE(installLayout("ui/loginAward", "loginAward"));
        // Must be set before open(), since this id goes out as the uid of the check and of the
        // award request.
        WKThirdPartyUtilityManager::sharedInstance()->setPlayerLoginID(engine::String::create("u42"));
    }
    // A panel whose award check is answered from the fixture.
    WKLoginAwardPanel* open(const std::string& check)
    {
        // Queued before the panel exists, because opening the panel sends the check without any
        // press and the answer has to be waiting.
        queueSiteReply("checkaward.php", check);
        // The wait is relative to what was sent earlier, so it holds however many requests came
        // before: with 1 already sent, it waits for 2.
        const size_t sent = harness_.sentRequests();
        panel_ = WKLoginAwardPanel::create("ui/loginAward", engine::Dictionary::create());
        // The fatal ASSERT macros need a function returning void, so this helper, which returns
        // the panel, uses EXPECT.
        EXPECT_NE(panel_.get(), nullptr);
        panel_->show();
        EXPECT_TRUE(harness_.http().waitForRequests(sent + 1));
        deliver(0);
        return panel_.get();
    }
    void take(const std::string& reply)
    {
        queueSiteReply("award.php", reply);
        const size_t sent = harness_.sentRequests();
        static_cast<WKButton*>(panel_->getChildByName("jinrilingqu_btn", -1))
            ->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        // A failure here leaves only take(); the calling test carries on with its own checks.
        ASSERT_TRUE(harness_.http().waitForRequests(sent + 1));
        deliver(0);
    }
    // Reads back what the panel bound for its layout. A missing dictionary, a missing key and a
    // value that is not a String all give "(unset)", which keeps them apart from a bound empty
    // string.
    std::string bound(const char* key) const
    {
        engine::Dictionary* data = panel_->getContentView()->getRootDict();
        auto* value = data ? dynamic_cast<engine::String*>(data->objectForKey(key)) : nullptr;
        return value ? value->getCString() : "(unset)";
    }
    std::vector<std::string> floatingTexts() const
    {
        std::vector<std::string> texts;
        for (engine::Object* object : *main_->getMessageArr()) {
            // The unchecked cast relies on the scene's message array holding nothing but
            // WKFloatingMessageInfo objects.
            texts.push_back(static_cast<WKFloatingMessageInfo*>(object)->getMessage()->getCString());
        }
        return texts;
    }

    engine::Ref<WKLoginAwardPanel> panel_;
};

TEST_F(WKLoginAwardPanelTest, CreatingAsksTheLoginSiteByPlatformUser)
{
    open("award-today.json");
    ASSERT_FALSE(sentURLs().empty());
    EXPECT_THAT(sentURLs().back(), HasSubstr("site/checkaward.php?uid=u42"));
    EXPECT_FALSE(panel_->getCloseButton() && panel_->getCloseButton()->isVisible());
    EXPECT_NE(panel_->getGoldPic(), nullptr);
    EXPECT_NE(panel_->getgetButton(), nullptr);
    EXPECT_NE(panel_->getNextGetButton(), nullptr);
}

// One kind of answer to the check. The name becomes the suffix of the test's name, so it must be
// unique and free of spaces and punctuation; goldPic is "(unset)" where no picture may be bound.
struct CheckCase {
    const char* name;
    const char* fixture;
    const char* goldPic;
};

// The gold amount becomes part of the picture's file name, so 4000 for today ends in
// jinrilibao4000.png. That is why an amount that is not a number must bind no picture at all,
// while a taken award has one picture without an amount.
const CheckCase kCheckCases[] = {
    {"TodayWithItsGold", "award-today.json", "denglujiangli_pic_jinrilibao4000.png"},
    {"TomorrowOnly", "award-tomorrow.json", "denglujiangli_pic_mingrilibao3000.png"},
    {"AlreadyTaken", "award-taken.json", "denglujiangli_pic_yilingqu.png"},
    {"UnknownStateShowsNoPicture", "award-unknown.json", "(unset)"},
    {"GoldThatIsNoNumberMakesNoPath", "award-path-gold.json", "(unset)"},
    {"ValuesSentAsNumbersReadAsEmpty", "award-numbers.json", "(unset)"},
};

class WKLoginAwardPanelCheckTest : public WKLoginAwardPanelTest, public testing::WithParamInterface<CheckCase> {};

TEST_P(WKLoginAwardPanelCheckTest, BindsTheGiftPictureOfTheAnswer)
{
    open(GetParam().fixture);
    EXPECT_EQ(bound("goldPic"), GetParam().goldPic);
    // The check alone announces nothing; the floating message belongs to taking the award.
    EXPECT_THAT(floatingTexts(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Replies, WKLoginAwardPanelCheckTest, testing::ValuesIn(kCheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKLoginAwardPanelTest, TakingTheLastAwardShowsTheTakenStateAndTheGold)
{
    open("award-today.json");
    take("got-award-last.json");
    EXPECT_THAT(sentURLs().back(), HasSubstr("site/award.php?uid=u42"));
    // The bound state is 1 while today's award can be taken, 0 when only tomorrow's is left to
    // show and 2 when the last one is taken. The picture changes together with it.
    EXPECT_EQ(bound("allowaward"), "2");
    EXPECT_EQ(bound("goldPic"), "denglujiangli_pic_yilingqu.png");
    EXPECT_THAT(floatingTexts(), testing::ElementsAre("成功领取4000金币！"));
}

TEST_F(WKLoginAwardPanelTest, GoldOfMoreDigitsThanAnIntHoldsAnnouncesNothing)
{
    open("award-today.json");
    take("got-award-huge.json");
    // An amount too large for an int voids the whole answer, not just the message: the state still
    // reads 1, as the check left it.
    EXPECT_THAT(floatingTexts(), IsEmpty());
    EXPECT_EQ(bound("allowaward"), "1");
}

TEST_F(WKLoginAwardPanelTest, TakingWithAnotherAwardTomorrowShowsTomorrowsGift)
{
    open("award-today.json");
    take("got-award-next.json");
    EXPECT_EQ(bound("allowaward"), "0");
    // The picture already shows tomorrow's 5000 while the message names the 4000 just taken, so
    // the two amounts must not be mixed up.
    EXPECT_EQ(bound("goldPic"), "denglujiangli_pic_mingrilibao5000.png");
    EXPECT_THAT(floatingTexts(), testing::ElementsAre("成功领取4000金币！"));
}

TEST_F(WKLoginAwardPanelTest, AnAnswerThatNamesNoGoldAnnouncesNothingAndKeepsTheState)
{
    open("award-today.json");
    take("got-award-refused.json");
    // State and picture both stay as the check left them, so the award is still offered after a
    // refusal.
    EXPECT_EQ(bound("allowaward"), "1");
    EXPECT_EQ(bound("goldPic"), "denglujiangli_pic_jinrilibao4000.png");
    EXPECT_THAT(floatingTexts(), IsEmpty());
}

TEST_F(WKLoginAwardPanelTest, AFailedRequestOrABodyThatIsNoJsonChangesNothing)
{
    open("award-today.json");
    // Covers two kinds of failure together: an award request that never connects and a check whose
    // body does not parse. Both are started by calling the panel directly.
    harness_.http().queueReply("award.php", support::ScriptedReply::connectionFailure());
    panel_->DTSeverGetAward();
    queueSiteReply("checkaward.php", "not-json.txt");
    panel_->DTSeverCheckAward();
    // Three in total: the check sent by open() and the two requests made here.
    ASSERT_TRUE(requestCame(3));
    deliver(0);
    EXPECT_EQ(bound("goldPic"), "denglujiangli_pic_jinrilibao4000.png");
    EXPECT_THAT(floatingTexts(), IsEmpty());
}

TEST_F(WKLoginAwardPanelTest, AReplyErrorIsAnAlert)
{
    open("award-today.json");
    // The error goes straight to the callback, so no scripted answer is needed.
    panel_->requestDidFinish("get award", nullptr, "领奖失败");
    EXPECT_THAT(alertTexts(), testing::ElementsAre("领奖失败"));
}

}  // namespace
