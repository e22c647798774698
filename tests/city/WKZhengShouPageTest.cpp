/*
 * Runs the tax page inside its tab panel against queued replies and follows the collect button
 * from a plain collection to a refused one, the price of skipping the cooldown, the paid skip and
 * the second collection. The fixture constructor opens the tab and delivers reply 1, so a test
 * counts its own requests from 2. Replies are queued under a piece of the query before the tap or
 * accept that sends the request, then delivered by number. The outcome is read from the queries
 * sent, the alert texts and the floating messages.
 */
#include "city/WKZhengShouPage.h"

#include "affairsFixture.h"
#include "framework/WKButton.h"
#include "support/failureForms.h"
#include "support/nodeTaps.h"

#include "engine/ui/Control.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kTaxState =
    "<results><state>1</state><imposedto><imposenum>3</imposenum><imposemaxnum>5</imposemaxnum></imposedto></results>";
// The amounts 1500 and 300 return in kCollectedMessages, so the two constants change together.
constexpr const char* kCollected =
    "<results><state>1</state><cooperdis>1500</cooperdis><food>300</food></results>";
// The 20 is the cost given to refusedThenOffered; another cost needs another text.
constexpr const char* kOffer20 = "收税时间还未冷却，您是否要花费20金币继续？";
// Picture name, a bar, then the text. The matcher compares in order, so silver has to be announced
// before food.
const std::vector<std::string> kCollectedMessages = {"tongyong_pic_piaoyinbi.png|银币+1500",
                                                     "tongyong_pic_piaoliangcao.png|粮食+300"};

class WKZhengShouPageTest : public citytest::AffairsFixture {
protected:
    // The answer is queued before openTab because opening the tab already sends the request. A
    // failed cast leaves the pointers null instead of crashing here, and the tests assert on them.
    WKZhengShouPageTest()
    {
        answerWith("getImposeInfo", kTaxState);
        WKTabPanel* panel = openTab("economic.zhengshou");
        deliver(1);
        harness_.stepFrames(8);  // past the zoom-in
        page_ = panel ? dynamic_cast<WKZhengShouPage*>(panel->getContentView()) : nullptr;
        collect_ = page_ ? dynamic_cast<WKButton*>(page_->controlByName("collect", -1)) : nullptr;
    }

    // The collect button tapped through the window.
    void tapCollect()
    {
        // A failed ASSERT leaves only this helper; the calling test runs on to its next line.
        ASSERT_NE(collect_, nullptr);
        support::tapNode(harness_, collect_);
    }

    // A collection refused for its cooldown, then the price of skipping it.
    void refusedThenOffered(const char* cost)
    {
        // Both answers are queued first: delivering the refusal as reply 2 makes the page send the
        // price request, which reply 3 answers. Afterwards requests 1 to 3 are used up.
        refuseWith("mainCity!impose", "征收CD中");
        answerWith("preFastRecover", std::string("<results><state>1</state><cost>") + cost + "</cost></results>");
        tapCollect();
        deliver(2);
        deliver(3);
    }

    WKZhengShouPage* page_ = nullptr;
    WKButton* collect_ = nullptr;
};

TEST_F(WKZhengShouPageTest, PageShowsTheTaxStateOfItsData)
{
    ASSERT_NE(page_, nullptr);
    EXPECT_THAT(queries(), ElementsAre("mainCity!getImposeInfo.action?"));
    // The dictionary holds the children of the reply's root element as strings, with the nested
    // element as a dictionary of its own.
    EXPECT_EQ(support::compactJson(page_->getRootDict()),
              R"({"state":"1","imposedto":{"imposenum":"3","imposemaxnum":"5"}})");
}

TEST_F(WKZhengShouPageTest, CollectionIsAnnouncedAndThePageLoadsAgain)
{
    answerWith("mainCity!impose", kCollected);
    tapCollect();
    deliver(2);
    EXPECT_THAT(floatingMessages(), testing::ElementsAreArray(kCollectedMessages));
    // The third query is the page loading again. It only has to be sent, so no reply is delivered
    // for it.
    EXPECT_THAT(queriesAfter(3), ElementsAre("mainCity!getImposeInfo.action?", "mainCity!impose.action?",
                                             "mainCity!getImposeInfo.action?"));
}

struct ErrorCase {
    const char* name;
    const char* error;
    // True when the error leads to the price request instead of an alert.
    bool offers;
};

// gtest finds this overload by argument type and prints the row's name in place of its raw bytes.
void PrintTo(const ErrorCase& row, std::ostream* out) { *out << row.name; }

// The second row wraps the cooldown words in a longer sentence, so comparing the whole text for
// equality would fail it.
const ErrorCase kErrorCases[] = {
    {"CooldownAlone", "征收CD中", true},
    {"CooldownAmongOtherWords", "当前征收CD中，请稍后再来", true},
    {"OtherError", "今日征收次数已用完", false},
};

// Each error in each form that carries the server's words.
class WKZhengShouPageErrorTest : public WKZhengShouPageTest,
                                 public testing::WithParamInterface<std::tuple<ErrorCase, support::FailureCase>> {
protected:
    const ErrorCase& row() const { return std::get<0>(GetParam()); }
    support::FailureForm form() const { return std::get<1>(GetParam()).form; }
};

TEST_P(WKZhengShouPageErrorTest, OnlyTheCooldownErrorAsksForTheSkipPrice)
{
    support::queueFailure(harness_.http(), "mainCity!impose", form(), row().error);
    tapCollect();
    deliver(2);
    ASSERT_NE(collect_, nullptr);
    // The refusal has to leave the button usable, or the player could not try again.
    EXPECT_TRUE(collect_->isEnabled());
    if (row().offers) {
        EXPECT_THAT(alertTexts(), IsEmpty()) << "the error is not shown";
        EXPECT_EQ(queriesAfter(3).back(), "mainCity!preFastRecover.action?");
    } else {
        EXPECT_THAT(alertTexts(), ElementsAre(row().error));
        EXPECT_TRUE(noRequestBeyond(2));
    }
}

// Combine runs the three errors in each message form. Joining both names keeps the generated test
// names unique.
INSTANTIATE_TEST_SUITE_P(Errors, WKZhengShouPageErrorTest,
                         testing::Combine(testing::ValuesIn(kErrorCases), testing::ValuesIn(support::kMessageFailureForms)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// Recoveries run once for each form in which the request can fail.
using WKZhengShouPageTestMessageForms = support::EachFailureForm<WKZhengShouPageTest>;
using WKZhengShouPageTestFailureForms = support::EachFailureForm<WKZhengShouPageTest>;

// The same words refuse both requests. If the price request treated them as the collection does,
// it would ask for the price again and send request 4.
TEST_P(WKZhengShouPageTestMessageForms, PriceRequestRefusedForTheCooldownIsShownNotAskedAgain)
{
    support::queueFailure(harness_.http(), "mainCity!impose", form(), "征收CD中");
    support::queueFailure(harness_.http(), "preFastRecover", form(), "征收CD中");
    tapCollect();
    deliver(2);
    deliver(3);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("征收CD中")));
    EXPECT_TRUE(noRequestBeyond(3));
}

TEST_F(WKZhengShouPageTest, SkipPriceIsOfferedInATwoButtonAlert)
{
    refusedThenOffered("20");
    EXPECT_THAT(alertTexts(), ElementsAre(kOffer20));
    ASSERT_NE(lastAlert(), nullptr);
    // The cancel button is what tells an offer from a plain message.
    EXPECT_NE(lastAlert()->getChildByTag(WKAlertPanel::kCancelTag), nullptr);
    EXPECT_TRUE(noRequestBeyond(3)) << "nothing is paid before the player accepts";
}

// An empty cost is not turned into an offer with a gap where the number belongs.
TEST_F(WKZhengShouPageTest, EmptyPriceOffersNothing)
{
    answerWith("getImposeInfo", kTaxState);
    refusedThenOffered("");
    EXPECT_THAT(alertTexts(), IsEmpty());
}

// Replies 4 and 5 answer the skip and the repeated collection; request 6 is the reload that
// follows a successful collection.
TEST_F(WKZhengShouPageTest, AcceptedOfferSkipsTheCooldownAndCollectsAsWithoutOne)
{
    refusedThenOffered("20");
    answerWith("fastRecover", "<results><state>1</state></results>");
    answerWith("mainCity!impose", kCollected);
    ASSERT_NE(lastAlert(), nullptr);
    lastAlert()->acceptButtonTapped(nullptr);
    deliver(4);
    deliver(5);
    EXPECT_THAT(queriesAfter(6), ElementsAre("mainCity!getImposeInfo.action?", "mainCity!impose.action?",
                                             "mainCity!preFastRecover.action?", "mainCity!fastRecover.action?",
                                             "mainCity!impose.action?", "mainCity!getImposeInfo.action?"));
    EXPECT_THAT(floatingMessages(), testing::ElementsAreArray(kCollectedMessages));
}

// After a paid skip the refusal is shown as an error, so the page does not lead straight into a
// second payment. A new tap starts from the beginning and may offer again.
TEST_P(WKZhengShouPageTestMessageForms, StillCoolingAfterThePaidSkipIsShownAndOfferedOnlyOnTheNextTap)
{
    refusedThenOffered("20");
    answerWith("fastRecover", "<results><state>1</state></results>");
    support::queueFailure(harness_.http(), "mainCity!impose", form(), "征收CD中");
    ASSERT_NE(lastAlert(), nullptr);
    lastAlert()->acceptButtonTapped(nullptr);
    deliver(4);
    deliver(5);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("征收CD中")));
    EXPECT_TRUE(noRequestBeyond(5));
    // The shown error is taken away so that the last check finds the new offer alone.
    lastAlert()->removeFromParent();

    support::queueFailure(harness_.http(), "mainCity!impose", form(), "征收CD中");
    answerWith("preFastRecover", "<results><state>1</state><cost>20</cost></results>");
    tapCollect();
    deliver(6);
    deliver(7);
    EXPECT_THAT(alertTexts(), ElementsAre(kOffer20));
}

TEST_F(WKZhengShouPageTest, CancelledOfferSendsNothing)
{
    refusedThenOffered("20");
    ASSERT_NE(lastAlert(), nullptr);
    lastAlert()->cancelButtonTapped(nullptr);
    harness_.stepFrame();
    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_TRUE(noRequestBeyond(3));
}

// Request 5 would be the collection, so its absence shows that a failed skip ends the chain.
TEST_P(WKZhengShouPageTestFailureForms, FailedSkipIsShownAndCollectsNothing)
{
    refusedThenOffered("20");
    support::queueFailure(harness_.http(), "fastRecover", form(), "金币不足");
    ASSERT_NE(lastAlert(), nullptr);
    lastAlert()->acceptButtonTapped(nullptr);
    deliver(4);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("金币不足")));
    EXPECT_TRUE(noRequestBeyond(4));
    EXPECT_THAT(floatingMessages(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Forms, WKZhengShouPageTestMessageForms, testing::ValuesIn(support::kMessageFailureForms),
                         support::failureCaseName);
// Both aliases name the same type. gtest keeps the suites apart by the name written in TEST_P,
// which lets each have its own set of forms.
INSTANTIATE_TEST_SUITE_P(Forms, WKZhengShouPageTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
