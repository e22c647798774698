// The silver-mine information panel: the holder id an attack sends, rush and abandon, the
// order-cooldown flow with its paid clearing, refusals, and the fight an attack reply starts.
#include "resources/WKMineInfoPanel.h"

#include "sitesTestSupport.h"
#include "support/failureForms.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// The base class supplies panel_, the record_ behind it, and the counters. Expectations count
// requests from opened_, so whatever went out before the panel was up does not matter; answered_
// is raised once for each reply delivered.
class WKMineInfoPanelTest : public sitestest::SitePanelTest<WKMineInfoPanel> {
protected:
    // The panel of a mine held by `holder` (id `holderId`), shown.
    WKMineInfoPanel* open(const char* holder = "乙", const char* holderId = "600")
    {
        // The ids differ from one another (3, 1, 7 and 600), so a query that mixed up two fields
        // would not match the expected text.
        return openOn("ui/diqu_yinkuang", sitestest::record({{"areaid", "3"}, {"scopeid", "1"}, {"cityid", "7"},
                                                             {"playername", holder}, {"playerid", holderId}}));
    }
};

struct HolderCase {
    const char* name;
    const char* holder;
    const char* holderId;
    const char* sent;  // "id" of the attack
};

// The holder's name decides, and it must be equal as a whole. "地方势力" is sent as -1 even with the
// player id 42, while "地方势力军" only begins with that name and is sent under its own id, 601.
const HolderCase kHolderCases[] = {
    {"LocalPowerIsAttackedAsMinusOne", "地方势力", "0", "-1"},
    {"LocalPowerWhateverItsPlayerId", "地方势力", "42", "-1"},
    {"APlayerByTheHoldersId", "乙", "600", "600"},
    {"ANameThatMerelyContainsTheLocalPowerIsAPlayer", "地方势力军", "601", "601"},
};

class WKMineInfoPanelHolderTest : public WKMineInfoPanelTest, public testing::WithParamInterface<HolderCase> {};

TEST_P(WKMineInfoPanelHolderTest, AttackSendsTheHolderId)
{
    ASSERT_NE(open(GetParam().holder, GetParam().holderId), nullptr);
    // The expected query ends in "&" right after the id, so a longer number that merely begins
    // with the right digits does not pass.
    press("zhanling");
    EXPECT_THAT(queriesFrom(opened_, 1),
                ElementsAre(StartsWith(std::string("area!attackCity.action?areaId=3&scopeId=1&toCityId=7&id=") +
                                       GetParam().sent + "&")));
}

INSTANTIATE_TEST_SUITE_P(Holders, WKMineInfoPanelHolderTest, testing::ValuesIn(kHolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKMineInfoPanelTest, AHolderIdThatIsNoPlainIntegerSendsNothing)
{
    ASSERT_NE(open("乙", "600&id=-1"), nullptr);
    press("zhanling");
    EXPECT_TRUE(noRequestBeyond(opened_));
    // Sending nothing could also mean that the button did not work. The log line shows that the
    // attack was tried and stopped because of the id.
    EXPECT_THAT(harness_.logLines(), testing::Contains(HasSubstr("not a plain integer")));
}

// Rushing from this panel asks no question: the request is out before any alert, and the panel
// closes only when the reply has arrived.
TEST_F(WKMineInfoPanelTest, RushGoesAtOnceAndItsReplyCloses)
{
    ASSERT_NE(open(), nullptr);
    answer("rushCity", "ok.xml");
    press("qiangshou");
    EXPECT_THAT(queriesFrom(opened_, 1), ElementsAre(StartsWith("area!rushCity.action?areaId=3&scopeId=1&cityId=7&")));
    EXPECT_THAT(alertTexts(), IsEmpty());
    deliver(++answered_);
    EXPECT_FALSE(isOpen(panel_));
}

TEST_F(WKMineInfoPanelTest, AbandonAsksFirstAndSendsTheMineAsResourceTypeTwo)
{
    ASSERT_NE(open(), nullptr);
    press("fangqi");
    EXPECT_THAT(alertTexts(), ElementsAre("您确定要放弃该银矿吗？"));
    // Checked between the question and its answer, so the request that follows can only come from
    // accepting. "1" accepts the alert and "0" declines it. The record's "cityid", 7, is sent as
    // resourceId.
    EXPECT_TRUE(noRequestBeyond(opened_));
    answerAlert("1");
    EXPECT_THAT(queriesFrom(opened_, 1),
                ElementsAre(StartsWith("area!abandonResource.action?areaId=3&scopeId=1&resourceId=7&resourceType=2&")));
}

TEST_F(WKMineInfoPanelTest, DecliningTheAbandonSendsNothing)
{
    ASSERT_NE(open(), nullptr);
    press("fangqi");
    answerAlert("0");
    EXPECT_TRUE(noRequestBeyond(opened_));
    EXPECT_TRUE(isOpen(panel_));
}

// Recoveries run once for each form in which the request can fail.
using WKMineInfoPanelTestMessageForms = support::EachFailureForm<WKMineInfoPanelTest>;
using WKMineInfoPanelTestFailureForms = support::EachFailureForm<WKMineInfoPanelTest>;

// Four requests go out in turn: the attack (refused), cdRecover for the price, cdRecoverConfirm
// after the player accepts, then the attack again. The refusal is recognised by its text: this
// long sentence and the short "军令还没有冷却" in the tests below both start the flow, so the phrase only
// has to be contained. The 30 in the question comes from the cdRecover reply.
TEST_P(WKMineInfoPanelTestMessageForms, CooldownRefusalIsClearedAfterThePriceIsAcceptedAndTheAttackGoesAgain)
{
    ASSERT_NE(open(), nullptr);
    support::queueFailure(harness_.http(), "attackCity", form(), "对不起，军令还没有冷却，请稍后再试");
    answer("cdRecover", "cdRecover.xml");
    press("zhanling");
    deliver(++answered_);
    deliver(++answered_);
    EXPECT_THAT(alertTexts(), ElementsAre("征战时间还未冷却，您是否要花费30金币继续？"));
    EXPECT_TRUE(noRequestBeyond(opened_ + 2)) << "no gold before the player accepts";
    EXPECT_TRUE(isOpen(panel_));
    // The record changed meanwhile: the attack reads it again.
    record_->setObject(engine::String::create("8"), "cityid");
    answer("cdRecoverConfirm", "ok.xml");
    // Queued only now, after the refused attack has been answered, so it serves the second attack.
    answer("attackCity", "attackCity.xml");
    answerAlert("1");
    deliver(++answered_);
    deliver(++answered_);
    EXPECT_THAT(queriesFrom(opened_, 4),
                ElementsAre(StartsWith("area!attackCity.action?areaId=3&scopeId=1&toCityId=7&id=600&"),
                            StartsWith("battle!cdRecover.action?"), StartsWith("battle!cdRecoverConfirm.action?"),
                            StartsWith("area!attackCity.action?areaId=3&scopeId=1&toCityId=8&id=600&")));
    // The second attack ends like any accepted one: the panel closes and the fight in the reply is
    // shown.
    EXPECT_FALSE(isOpen(panel_));
    EXPECT_NE(fightShown(), nullptr);
    EXPECT_EQ(battleType(), "singleBattle_m");
}

// Two replies are delivered, the refusal and the price; declining must leave it at those two
// requests and keep the panel open.
TEST_P(WKMineInfoPanelTestMessageForms, DecliningThePriceSendsNoClearing)
{
    ASSERT_NE(open(), nullptr);
    support::queueFailure(harness_.http(), "attackCity", form(), "军令还没有冷却");
    answer("cdRecover", "cdRecover.xml");
    press("zhanling");
    deliver(++answered_);
    deliver(++answered_);
    answerAlert("0");
    EXPECT_TRUE(noRequestBeyond(opened_ + 2));
    EXPECT_TRUE(isOpen(panel_));
}

// When the price reply asks for nothing there is no question to accept, and without acceptance
// neither the clearing nor a second attack is sent.
TEST_P(WKMineInfoPanelTestMessageForms, APriceOfNothingShowsAndSendsNothing)
{
    ASSERT_NE(open(), nullptr);
    support::queueFailure(harness_.http(), "attackCity", form(), "军令还没有冷却");
    answer("cdRecover", "cdRecoverFree.xml");
    press("zhanling");
    deliver(++answered_);
    deliver(++answered_);
    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_TRUE(noRequestBeyond(opened_ + 2));
}

// A refusal without the cooldown phrase must not ask for a price: the attack stays the only
// request and the server's text is shown as it is.
TEST_P(WKMineInfoPanelTestFailureForms, OtherRefusalIsShownAndThePanelStays)
{
    ASSERT_NE(open(), nullptr);
    support::queueFailure(harness_.http(), "attackCity", form(), "对方处于保护期");
    press("zhanling");
    deliver(++answered_);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("对方处于保护期")));
    EXPECT_TRUE(isOpen(panel_));
    EXPECT_TRUE(noRequestBeyond(opened_ + 1));
}

// Closing depends on the reply being accepted, not on a fight being in it.
TEST_F(WKMineInfoPanelTest, AnAttackReplyWithoutAFightJustCloses)
{
    ASSERT_NE(open(), nullptr);
    answer("attackCity", "ok.xml");
    press("zhanling");
    deliver(++answered_);
    EXPECT_FALSE(isOpen(panel_));
    EXPECT_EQ(fightShown(), nullptr);
}

// No layout is installed under this name. The panel is created directly, since openOn() is meant
// to bring up one that works.
TEST_F(WKMineInfoPanelTest, ALayoutThatIsNoPopupPageGivesNoPanel)
{
    EXPECT_EQ(WKMineInfoPanel::create("ui/missing", sitestest::record({})), nullptr);
}

// Both aliases stand for the same fixture type, but the test macros take the suite's name from the
// alias as written. That is what lets the cooldown tests, which depend on the refusal's text, run
// over kMessageFailureForms and the plain refusal over kFailureForms.
INSTANTIATE_TEST_SUITE_P(Forms, WKMineInfoPanelTestMessageForms, testing::ValuesIn(support::kMessageFailureForms),
                         support::failureCaseName);
INSTANTIATE_TEST_SUITE_P(Forms, WKMineInfoPanelTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
