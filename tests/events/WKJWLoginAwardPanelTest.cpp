/*
 * Scripts the site's replies to the login award panel and checks what the panel sends and shows.
 * Creating the panel sends a type=check request, and its reply decides whether the panel reaches
 * its layer; tapping either claim button then sends type=get, whose reply decides the message and
 * whether the panel closes. A reply has to be queued before the step that sends its request, and
 * it arrives only at deliver, which takes the running number of requests so far.
 */
#include "events/WKJWLoginAwardPanel.h"

#include "giftPanelsFixture.h"
#include "framework/WKButton.h"
#include "login/WKThirdPartyUtilityManager.h"

#include "engine/base/Ref.h"
#include "engine/ui/Control.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kSite = "http://127.0.0.1:8080/tarvo/site/activity_20141112.php?";
constexpr const char* kScript = "activity_20141112.php";

class WKJWLoginAwardPanelTest : public eventstest::GiftPanelTest {
protected:
    WKJWLoginAwardPanelTest() : GiftPanelTest("loginaward", {"denglujiangli"})
    {
        // Both ids are set before any panel is made because the check URL is built from them: 7
        // becomes gsid, and 4711 becomes both userid and playerid.
        WKThirdPartyUtilityManager::sharedInstance()->setServerID(7);
        player()->setPlayerid(4711);
    }

    // The panel made with its check answered by the fixture.
    WKJWLoginAwardPanel* make(const std::string& checkReply)
    {
        answerSite(kScript, fixtureText("replies/" + checkReply));
        WKJWLoginAwardPanel* panel = WKJWLoginAwardPanel::create("ui/denglujiangli", nullptr);
        if (!panel) return nullptr;
        // This reference keeps the panel alive after it closes, so a test can still pass the raw
        // pointer to onPanelLayer.
        held_ = panel;
        // The check is the first request, so answered_ goes from 0 to 1 and this is deliver(1).
        deliver(++answered_);
        harness_.stepFrame(0.3f);
        return panel;
    }

    // Continues the count begun in make: after the check the first claim is deliver(2), and a
    // claim following a failed one is deliver(3).
    void claimWith(engine::Node* control, const std::string& reply)
    {
        answerSite(kScript, fixtureText("replies/" + reply));
        tap(control);
        deliver(++answered_);
    }

    // The panel has two claim buttons: this one is found by tag, the other by the name
    // "jinrilingqu_btn".
    static engine::Node* codedButton(WKJWLoginAwardPanel* panel)
    {
        return panel->getChildByTag(WKJWLoginAwardPanel::kClaimButtonTag);
    }

    static bool enabled(engine::Node* node)
    {
        // A null node or one that is no Control counts as disabled, since the cast then gives
        // null.
        auto* control = dynamic_cast<engine::Control*>(node);
        return control && control->isEnabled();
    }

    engine::Ref<WKJWLoginAwardPanel> held_;
    // Requests answered so far. A test that passes a literal to deliver leaves this count behind,
    // so it can't use claimWith afterwards without adjusting it.
    size_t answered_ = 0;
};

TEST_F(WKJWLoginAwardPanelTest, CheckAsksForThePlayerAndShowsThePanelWhenTheSiteAllows)
{
    WKJWLoginAwardPanel* panel = make("mayClaim.json");
    ASSERT_NE(panel, nullptr);
    EXPECT_THAT(requestUrls(), ElementsAre(std::string(kSite) + "type=check&userid=4711&mixflag=jw&gsid=7&playerid=4711"));
    EXPECT_TRUE(onPanelLayer(panel));
    EXPECT_FALSE(panel->getCloseButton()->isVisible());
    engine::Node* claim = codedButton(panel);
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->getPosition(), engine::Point(275, 36));
    EXPECT_EQ(claim->getContentSize(), engine::Size(202, 75));
}

struct CheckCase {
    const char* name;
    const char* reply;  // "" for a failed request
    bool shown;
};

const CheckCase kCheckCases[] = {
    {"MayClaim", "mayClaim.json", true},
    {"AlreadyClaimed", "claimedAlready.json", false},
    {"Closed", "closed.json", false},
    {"FailedRequest", "", false},
};

class WKJWLoginAwardPanelCheckTest : public WKJWLoginAwardPanelTest, public testing::WithParamInterface<CheckCase> {};

TEST_P(WKJWLoginAwardPanelCheckTest, PanelIsShownOnlyWhenTheSiteSaysSo)
{
    WKJWLoginAwardPanel* panel = nullptr;
    // An empty reply name stands for an HTTP 500. That path repeats make by hand, because make
    // always loads a fixture file.
    if (*GetParam().reply) {
        panel = make(GetParam().reply);
    } else {
        harness_.http().queueReply(kScript, support::ScriptedReply::httpError(500));
        panel = WKJWLoginAwardPanel::create("ui/denglujiangli", nullptr);
        held_ = panel;
        deliver(1);
    }
    // Creation succeeds in every case; a refusing or failed check only keeps the panel off its
    // layer, and no alert explains why.
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(onPanelLayer(panel), GetParam().shown);
    EXPECT_THAT(alertTexts(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Replies, WKJWLoginAwardPanelCheckTest, testing::ValuesIn(kCheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct AwardCase {
    const char* name;
    const char* reply;
};

// Both fixtures must give the same announcement, whether the amounts come as text or as numbers.
const AwardCase kAwardCases[] = {
    {"AmountsAsText", "award.json"},
    {"AmountsAsNumbers", "awardNumbers.json"},
};

class WKJWLoginAwardPanelAwardTest : public WKJWLoginAwardPanelTest, public testing::WithParamInterface<AwardCase> {};

TEST_P(WKJWLoginAwardPanelAwardTest, ClaimedAwardIsAnnouncedAndThePanelCloses)
{
    WKJWLoginAwardPanel* panel = make("mayClaim.json");
    ASSERT_NE(panel, nullptr);
    claimWith(codedButton(panel), GetParam().reply);
    EXPECT_THAT(requestUrls(), ElementsAre(testing::HasSubstr("type=check"),
                                           std::string(kSite) + "type=get&userid=4711&mixflag=jw&gsid=7&playerid=4711"));
    // A zero amount is still listed, as 0军功 shows.
    EXPECT_THAT(floating(), ElementsAre("|成功领取10金币！1000银币！0军功！5威望！2军令！"));
    EXPECT_FALSE(onPanelLayer(panel));
}

INSTANTIATE_TEST_SUITE_P(Replies, WKJWLoginAwardPanelAwardTest, testing::ValuesIn(kAwardCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKJWLoginAwardPanelTest, RefusedClaimSaysSoAndCloses)
{
    WKJWLoginAwardPanel* panel = make("mayClaim.json");
    ASSERT_NE(panel, nullptr);
    // Claims through the named button, so both buttons are covered across the claim tests.
    claimWith(panel->getChildByName("jinrilingqu_btn", -1), "refused.json");
    EXPECT_THAT(floating(), ElementsAre("|领取失败！"));
    EXPECT_FALSE(onPanelLayer(panel));
}

TEST_F(WKJWLoginAwardPanelTest, OtherClaimResultClosesQuietly)
{
    WKJWLoginAwardPanel* panel = make("mayClaim.json");
    ASSERT_NE(panel, nullptr);
    claimWith(codedButton(panel), "otherResult.json");
    EXPECT_THAT(floating(), IsEmpty());
    EXPECT_FALSE(onPanelLayer(panel));
}

TEST_F(WKJWLoginAwardPanelTest, OneClaimAtATimeFromEitherButton)
{
    WKJWLoginAwardPanel* panel = make("mayClaim.json");
    ASSERT_NE(panel, nullptr);
    engine::Node* named = panel->getChildByName("jinrilingqu_btn", -1);
    answerSite(kScript, fixtureText("replies/award.json"));
    tap(named);
    EXPECT_TRUE(panel->isClaiming());
    EXPECT_FALSE(enabled(named));
    EXPECT_FALSE(enabled(codedButton(panel)));
    // With one claim pending, neither a direct call nor a tap on another control may send a
    // second. The list must still hold just the check and one claim.
    panel->DTSeverGetAward();
    tap(panel->getChildByName("other", -1));
    EXPECT_THAT(requestUrls(2), ElementsAre(testing::HasSubstr("type=check"), testing::HasSubstr("type=get")));
    deliver(2);
    // Looked at again after the reply, in case a blocked attempt was merely postponed.
    EXPECT_TRUE(noRequestBeyond(2));
}

TEST_F(WKJWLoginAwardPanelTest, FailedClaimLeavesThePanelOpenForAnotherTry)
{
    WKJWLoginAwardPanel* panel = make("mayClaim.json");
    ASSERT_NE(panel, nullptr);
    // A failed request is handled differently from a refusal: the panel stays open without a
    // message, and the claim state and button are reset so that the next tap can send again.
    harness_.http().queueReply(kScript, support::ScriptedReply::httpError(500));
    tap(codedButton(panel));
    deliver(++answered_);
    EXPECT_TRUE(onPanelLayer(panel));
    EXPECT_FALSE(panel->isClaiming());
    EXPECT_TRUE(enabled(codedButton(panel)));
    EXPECT_THAT(floating(), IsEmpty());
    claimWith(codedButton(panel), "award.json");
    EXPECT_FALSE(onPanelLayer(panel));
}

}  // namespace
