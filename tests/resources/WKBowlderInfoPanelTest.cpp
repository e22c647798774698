// The jade-quarry information panel: occupy at once, plunder after its question, rush, abandon,
// the harvest countdown, and the fight a plunder starts after a paid clearing.
#include "resources/WKBowlderInfoPanel.h"

#include "sitesTestSupport.h"
#include "support/failureForms.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The base fixture keeps the opened panel in panel_ and its record in record_, which the tests
// read afterwards to see what the panel wrote into it.
class WKBowlderInfoPanelTest : public sitestest::SitePanelTest<WKBowlderInfoPanel> {
protected:
    // Without a record of its own, a test gets quarry 4 in scope 1 held by another player. The key
    // is spelled "resouceid" here, unlike the farm's "resourceid"; the resId=4 in the queries
    // comes from it.
    WKBowlderInfoPanel* open(engine::Dictionary* record = nullptr)
    {
        return openOn("ui/diqu_yushikuang",
                      record ? record : sitestest::record({{"resouceid", "4"}, {"scopeid", "1"}, {"playername", "乙"}}));
    }
};

TEST_F(WKBowlderInfoPanelTest, OccupyAttacksAtOnce)
{
    ASSERT_NE(open(), nullptr);
    press("zhanling");
    // Occupying and plundering send the same command, and the question is what tells them apart.
    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_THAT(queriesFrom(opened_, 1), ElementsAre(StartsWith("bowlderRes!attackBowlderRes.action?resId=4&scopeId=1&")));
}

TEST_F(WKBowlderInfoPanelTest, PlunderAsksFirst)
{
    ASSERT_NE(open(), nullptr);
    press("lueduo");
    EXPECT_THAT(alertTexts(), ElementsAre("掠夺成功后您将获得对方积累量的一半并占领此矿。你确定要掠夺此矿吗？"));
    // Requests are counted from opened_, so this shows that nothing goes out while the question is
    // still unanswered.
    EXPECT_TRUE(noRequestBeyond(opened_));
    answerAlert("1");
    EXPECT_THAT(queriesFrom(opened_, 1), ElementsAre(StartsWith("bowlderRes!attackBowlderRes.action?resId=4&scopeId=1&")));
}

TEST_F(WKBowlderInfoPanelTest, RushGoesAtOnce)
{
    ASSERT_NE(open(), nullptr);
    press("qiangshou");
    EXPECT_THAT(alertTexts(), IsEmpty());
    // Rushing a quarry sends at once, whereas the farm list page asks before it rushes.
    EXPECT_THAT(queriesFrom(opened_, 1),
                ElementsAre(StartsWith("bowlderRes!rushHarvestBowlderRes.action?resId=4&scopeId=1&")));
}

TEST_F(WKBowlderInfoPanelTest, AbandonAsksFirst)
{
    ASSERT_NE(open(), nullptr);
    press("fangqi");
    EXPECT_THAT(alertTexts(), ElementsAre("您确定要放弃玉矿吗？"));
    answerAlert("1");
    EXPECT_THAT(queriesFrom(opened_, 1),
                ElementsAre(StartsWith("bowlderRes!cancelHarvestBowlderRes.action?resId=4&scopeId=1&")));
}

// Recoveries run once for each form in which the request can fail.
using WKBowlderInfoPanelTestMessageForms = support::EachFailureForm<WKBowlderInfoPanelTest>;

TEST_P(WKBowlderInfoPanelTestMessageForms, PaidClearingPlundersAgainWithoutAskingAndPlaysTheFight)
{
    ASSERT_NE(open(), nullptr);
    // The attack is answered twice and the replies are used in order: the cooldown refusal meets
    // the first attack, the fight meets the repeated one.
    support::queueFailure(harness_.http(), "attackBowlderRes", form(), "军令还没有冷却");
    answer("cdRecover", "cdRecover.xml");
    answer("cdRecoverConfirm", "ok.xml");
    answer("attackBowlderRes", "attackBowlderRes.xml");
    press("zhanling");
    // The first delivery is the refused attack, which makes the panel ask for the clearing's
    // price; the second is the answer to that.
    deliver(++answered_);
    deliver(++answered_);
    // The list holds just the price question, so the refusal's own text was not shown as an alert.
    EXPECT_THAT(alertTexts(), ElementsAre("征战时间还未冷却，您是否要花费30金币继续？"));
    answerAlert("1");
    deliver(++answered_);
    deliver(++answered_);
    // Four requests in all: the attack, the price, the confirmed payment and the attack again. The
    // repeat needed no second press or question.
    EXPECT_EQ(queriesFrom(opened_, 4).size(), 4u);
    EXPECT_FALSE(isOpen(panel_));
    EXPECT_NE(fightShown(), nullptr);
    EXPECT_EQ(battleType(), "singleBattle_b");
}

struct CountdownCase {
    const char* name;
    long long endFromNow;  // seconds
    const char* shown;
};

// The end is given in seconds and the remainder written in milliseconds, so 90 becomes 90000. An
// end 30 seconds past gives 0, not -30000.
const CountdownCase kCountdownCases[] = {
    {"NinetySecondsAhead", 90, "90000"},
    {"EndingNow", 0, "0"},
    {"AlreadyPast", -30, "0"},
};

class WKBowlderInfoPanelCountdownTest : public WKBowlderInfoPanelTest,
                                        public testing::WithParamInterface<CountdownCase> {};

TEST_P(WKBowlderInfoPanelCountdownTest, RemainingHarvestTimeInMilliseconds)
{
    // The end is taken from the harness clock, which the panel also measures against, so the
    // remainder can be compared exactly.
    const long long end = harness_.clock().now().seconds + GetParam().endFromNow;
    ASSERT_NE(open(sitestest::record({{"resouceid", "4"}, {"endremaintime", std::to_string(end).c_str()}})), nullptr);
    EXPECT_EQ(sitestest::text(record_, "newremaintime"), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Ends, WKBowlderInfoPanelCountdownTest, testing::ValuesIn(kCountdownCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKBowlderInfoPanelTest, NoHarvestEndAddsNoCountdown)
{
    ASSERT_NE(open(), nullptr);
    // The default record has no "endremaintime", and the panel must then leave the countdown key
    // out altogether instead of writing "0".
    EXPECT_EQ(record_->objectForKey("newremaintime"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Forms, WKBowlderInfoPanelTestMessageForms, testing::ValuesIn(support::kMessageFailureForms),
                         support::failureCaseName);

}  // namespace
