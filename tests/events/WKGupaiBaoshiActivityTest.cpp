/*
 * Tests a three-reel game panel from the tap on its button to the claimed reward. The tap asks the
 * server for the try; a free one rolls at once, a paid one first asks for confirmation unless that
 * is switched off. When the reels stop, a paid try is bought and then claimed, a free one is
 * claimed directly. The button stays off from the tap until the outcome is known, and is ready
 * again only while another try can be bought. Each test registers the replies before the roll
 * ends, since the requests are sent by the roll and not by a further tap.
 */
#include "events/WKGupaiBaoshiActivity.h"
#include "events/WKGupaiBaoshiRound.h"
#include "events/WKGupaiRewardView.h"

#include "eventGamesFixture.h"

#include "framework/WKButton.h"

#include "engine/runtime/Random.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Always the same number: every reel steps every 0.3 s (16 steps) and every random face is 2.
class SteadyRandom : public engine::RandomSource {
public:
    uint32_t nextU32() override { return 1; }
};

class WKGupaiBaoshiActivityTest : public eventstest::EventGamesFixture {
protected:
    WKGupaiBaoshiActivityTest() : EventGamesFixture({"gupaibaoshile"}) { engine::Random::setSource(&random_); }
    // Takes the source out before random_ is destroyed along with the other members.
    ~WKGupaiBaoshiActivityTest() override { engine::Random::setSource(nullptr); }

    // Must come first in a test: the helpers below read panel_ without a check. Null is returned
    // when the panel cannot be created.
    WKGupaiBaoshiActivity* open(const char* name = "gemCards/open.xml")
    {
        panel_ = WKGupaiBaoshiActivity::create("ui/gupaibaoshile", reply(name));
        if (panel_) panel_->show();
        harness_.stepFrame(0.3f);
        return panel_;
    }
    WKButton* ok() const { return dynamic_cast<WKButton*>(panel_->getChildByName("OK_btn", -1)); }
    // Ready means enabled and blinking, still means neither. The two are not opposites: a button
    // that is enabled but does not blink is in neither state, so a half-done change fails both
    // checks.
    bool ready() const { return ok()->isEnabled() && ok()->getActionByTag(WKGupaiBaoshiActivity::kBlinkTag); }
    bool still() const { return !ok()->isEnabled() && !ok()->getActionByTag(WKGupaiBaoshiActivity::kBlinkTag); }
    // Taps "OK_btn" with the try's information answered by the fixture.
    void askForATry(const char* info)
    {
        answer("getGemCardInfo", info);
        tap(ok());
        // The count goes up with each reply, as deliver expects the total so far.
        deliver(++replies_);
    }
    // 183 frames of 1/30 s are 6.1 s, longer than the 16 steps of 0.3 s, 4.8 s, that a reel needs
    // here.
    void waitOutTheRoll() { harness_.stepFrames(6 * 30 + 3, 1.0f / 30); }
    // The face each reel shows in its window (the picture at the window's foot).
    std::vector<int> shownFaces() const
    {
        std::vector<int> faces;
        for (WKGupaiBaoshiRound* round : {panel_->getRound1(), panel_->getRound2(), panel_->getRound3()}) {
            // A reel has two pictures that move one above the other; the one with the smaller y is
            // in the window.
            engine::Sprite* inWindow =
                round->getItemPic1()->getPosition().y < round->getItemPic2()->getPosition().y ? round->getItemPic1()
                                                                                                : round->getItemPic2();
            // Stays -1 if no known picture matches, so a wrong or missing face cannot pass for
            // face 0.
            int shown = -1;
            for (int face = 0; face <= 5; ++face) {
                if (shows(inWindow, "ui/ccbResources/gupaibaoshile/gupai_pic_" + std::to_string(face) + ".png"))
                    shown = face;
            }
            faces.push_back(shown);
        }
        return faces;
    }
    // The cast gives null while no banner is shown, which is how the tests see that it has gone.
    WKGupaiRewardView* banner() const { return dynamic_cast<WKGupaiRewardView*>(panel_->getChildByTag(0)); }

    SteadyRandom random_;
    WKGupaiBaoshiActivity* panel_ = nullptr;
    size_t replies_ = 0;
};

TEST_F(WKGupaiBaoshiActivityTest, OpensWithThreeReelsAndTheButtonReadyWhileTriesCanBeBought)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(panel_->getIsMutex());
    EXPECT_EQ(panel_->getRound1()->getPosition(), engine::Point(125, 152));
    EXPECT_EQ(panel_->getRound3()->getPosition(), engine::Point(375, 152));
    EXPECT_EQ(panel_->getRound2()->getlengthMove(), 82);
    EXPECT_EQ(shownFaces(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(panel_->getChildByName("close", -1)->getPosition(), engine::Point(415, 430));
    EXPECT_TRUE(ready());
}

TEST_F(WKGupaiBaoshiActivityTest, NoTryToBuyLeavesTheButtonStillEvenWithFreeTries)
{
    // The number of tries that can still be bought decides the button; free tries alone do not
    // make it ready.
    ASSERT_NE(open("gemCards/openNothingToBuy.xml"), nullptr);
    EXPECT_TRUE(still());
}

TEST_F(WKGupaiBaoshiActivityTest, AFreeTryRollsToItsFacesAndIsClaimedWithTheButtonOffUntilTheReply)
{
    ASSERT_NE(open(), nullptr);
    askForATry("gemCards/free.xml");
    EXPECT_TRUE(still());
    // A free try costs nothing, so the roll starts without a question.
    EXPECT_EQ(confirmation(), nullptr);
    answer("receiveGem", "gemCards/received.xml");
    // The claim's reply is kept back until the button has been seen off.
    harness_.http().setHolding(true);
    waitOutTheRoll();
    EXPECT_EQ(shownFaces(), (std::vector<int>{3, 1, 5}));
    ASSERT_TRUE(harness_.http().waitForSettled(harness_.http().requests().size()));
    EXPECT_TRUE(still()) << "a claim is pending";
    harness_.http().setHolding(false);
    harness_.http().releaseAll();
    deliver(2);
    EXPECT_THAT(sent(), ElementsAre("gemCard!getGemCardInfo?#getGemCardInfo", "gemCard!receiveGem?#receiveGem"));
    // The part before the bar is the icon, which this message does not have.
    EXPECT_THAT(floatingMessages(), ElementsAre("|恭喜您获得4颗一星宝石"));
    EXPECT_TRUE(ready());
}

TEST_F(WKGupaiBaoshiActivityTest, ABoughtTryIsConfirmedRolledBoughtClaimedAndShowsItsBanner)
{
    ASSERT_NE(open(), nullptr);
    askForATry("gemCards/bought.xml");
    ASSERT_NE(confirmation(), nullptr);
    EXPECT_EQ(confirmation()->getGcID(), 231);
    EXPECT_THAT(alertTexts(), ElementsAre("你确定要花费50金币购买宝石乐次数吗"));
    // Accepting starts the roll and nothing else; the purchase is sent when the reels have
    // stopped.
    answerAlert(true);
    answer("buyGemCardTimes", "gemCards/buyTimes.xml");
    answer("receiveGem", "gemCards/receivedLast.xml");
    waitOutTheRoll();
    EXPECT_EQ(shownFaces(), (std::vector<int>{2, 2, 4}));
    deliver(2);  // bought: the claim follows
    deliver(3);
    EXPECT_THAT(sent(), ElementsAre("gemCard!getGemCardInfo?#getGemCardInfo", "gemCard!buyGemCardTimes?#buyGemCardTimes",
                                    "gemCard!receiveGem?#receiveGem"));
    ASSERT_NE(banner(), nullptr);
    // The amounts sit two levels down, as labels inside the pictures of the banner, and are
    // collected in the order of the children.
    std::vector<std::string> numbers;
    for (engine::Node* picture : banner()->getChildren()) {
        for (engine::Node* child : picture->getChildren())
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) numbers.push_back(label->getString());
    }
    EXPECT_THAT(numbers, ElementsAre("30", "60"));
    EXPECT_THAT(floatingMessages(), IsEmpty());
    EXPECT_TRUE(still()) << "no try left to buy";
    // 92 frames, a little over 3 s, after which the banner must have removed itself.
    harness_.stepFrames(3 * 30 + 2, 1.0f / 30);
    EXPECT_EQ(banner(), nullptr);
}

struct NotFreeCase {
    const char* name;
    const char* freeTimes;
};

// GoogleTest prints a parameter with this operator when a test fails; without it the struct would
// appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const NotFreeCase& row)
{
    return out << row.name;
}

// Values of "freetimes" below 1: each is a bought try, whatever the server meant by it.
const NotFreeCase kNotFree[] = {
    {"Zero", "0"}, {"MinusOne", "-1"}, {"IntMin", "-2147483648"}, {"NotANumber", "x"},
};

class WKGupaiNotFreeTest : public WKGupaiBaoshiActivityTest, public testing::WithParamInterface<NotFreeCase> {
protected:
    void askForThisTry()
    {
        // Built here instead of read from a file because the number of free tries changes from
        // case to case. The rest is fixed: two tries to buy, 50 gold each, faces 2, 2, 4.
        answerWith("getGemCardInfo", std::string("<results><state>1</state><gemcardinfo><freetimes>") +
                                         GetParam().freeTimes +
                                         "</freetimes><remainbuytimes>2</remainbuytimes><buygold>50</buygold>"
                                         "<gemcardliststring>2,2,4</gemcardliststring><rewardtype>0</rewardtype>"
                                         "<rewardnum>1</rewardnum></gemcardinfo></results>");
        tap(ok());
        deliver(1);
    }
};

TEST_P(WKGupaiNotFreeTest, AsksBeforeRollingAndSpendsNoGoldUnasked)
{
    ASSERT_NE(open(), nullptr);
    askForThisTry();
    ASSERT_NE(confirmation(), nullptr);
    EXPECT_THAT(alertTexts(), ElementsAre("你确定要花费50金币购买宝石乐次数吗"));
    // Waiting as long as a full roll shows that the reels stand still until the question is
    // answered, and that no purchase is sent meanwhile.
    waitOutTheRoll();
    EXPECT_EQ(shownFaces(), (std::vector<int>{0, 0, 0})) << "no roll while the question stands";
    EXPECT_TRUE(noRequestBeyond(1));
}

TEST_P(WKGupaiNotFreeTest, AnAcceptedTryIsBoughtWhenTheRollEnds)
{
    ASSERT_NE(open(), nullptr);
    askForThisTry();
    answerAlert(true);
    answer("buyGemCardTimes", "gemCards/buyTimes.xml");
    answer("receiveGem", "gemCards/received.xml");
    waitOutTheRoll();
    EXPECT_EQ(shownFaces(), (std::vector<int>{2, 2, 4}));
    deliver(2);
    deliver(3);
    EXPECT_THAT(sent(), ElementsAre("gemCard!getGemCardInfo?#getGemCardInfo",
                                    "gemCard!buyGemCardTimes?#buyGemCardTimes", "gemCard!receiveGem?#receiveGem"));
}

INSTANTIATE_TEST_SUITE_P(FreeTimes, WKGupaiNotFreeTest, testing::ValuesIn(kNotFree),
                         [](const auto& info) { return std::string(info.param.name); });

// Cancelling must undo the locking of the button, or the panel could not be used again; the one
// request remains the query for the try.
TEST_F(WKGupaiBaoshiActivityTest, CancellingTheConfirmationMakesTheButtonReadyAndRollsNothing)
{
    ASSERT_NE(open(), nullptr);
    askForATry("gemCards/bought.xml");
    answerAlert(false);
    EXPECT_TRUE(ready());
    waitOutTheRoll();
    EXPECT_EQ(shownFaces(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(noRequestBeyond(1));
}

TEST_F(WKGupaiBaoshiActivityTest, WithItsConfirmationOffABoughtTryRollsAtOnce)
{
    // 231 is the id the confirmation carries in the test of the bought try. It is switched off
    // before the reply arrives, because the reply decides whether to ask.
    WKGoldConfirmManager::sharedInstance()->setNeedsConfirm(231, false);
    ASSERT_NE(open(), nullptr);
    askForATry("gemCards/bought.xml");
    EXPECT_EQ(confirmation(), nullptr);
    answer("buyGemCardTimes", "gemCards/buyTimes.xml");
    answer("receiveGem", "gemCards/received.xml");
    EXPECT_TRUE(noRequestBeyond(1)) << "bought only when the roll has ended";
    waitOutTheRoll();
    deliver(2);
    deliver(3);
    EXPECT_TRUE(ready());
}

TEST_F(WKGupaiBaoshiActivityTest, ATryWithNothingLeftStillRollsAndThenClosesTheButton)
{
    ASSERT_NE(open(), nullptr);
    askForATry("gemCards/none.xml");
    EXPECT_EQ(confirmation(), nullptr);
    waitOutTheRoll();
    EXPECT_EQ(shownFaces(), (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(still());
    // Neither a purchase nor a claim follows a try that is neither free nor for sale; the roll is
    // all there is to see.
    EXPECT_TRUE(noRequestBeyond(1));
}

struct FacesCase {
    const char* name;
    const char* faces;
};

// A valid list has exactly three faces from 1 to 5. Face 0 is the picture the reels show at the
// opening and is refused as a result, just like 6.
const FacesCase kBadFaces[] = {
    {"TwoFaces", "1,2"}, {"FourFaces", "1,2,3,4"}, {"FaceSix", "1,2,6"}, {"FaceZero", "0,1,2"},
    {"NotANumber", "1,x,2"}, {"Empty", ""},
};

class WKGupaiBadFacesTest : public WKGupaiBaoshiActivityTest, public testing::WithParamInterface<FacesCase> {};

TEST_P(WKGupaiBadFacesTest, StartNoRollAndLeaveTheButtonReady)
{
    ASSERT_NE(open(), nullptr);
    // One free try is offered, so a valid list would roll at once: the faces alone are what stops
    // it.
    answerWith("getGemCardInfo", std::string("<results><state>1</state><gemcardinfo><freetimes>1</freetimes>"
                                             "<remainbuytimes>2</remainbuytimes><gemcardliststring>") +
                                     GetParam().faces + "</gemcardliststring></gemcardinfo></results>");
    tap(ok());
    deliver(1);
    // Zero means that the reel is not moving; a roll just started would show here before any frame
    // is stepped.
    EXPECT_EQ(panel_->getRound1()->getIndeMove(), 0);
    EXPECT_TRUE(ready());
    waitOutTheRoll();
    EXPECT_EQ(shownFaces(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(noRequestBeyond(1));
}

INSTANTIATE_TEST_SUITE_P(Faces, WKGupaiBadFacesTest, testing::ValuesIn(kBadFaces),
                         [](const auto& info) { return std::string(info.param.name); });

struct ClaimedCase {
    const char* name;
    const char* remainBuyTimes;  // in the claim's reply; null: no card information
    bool ready;                  // the button after it
};

std::ostream& operator<<(std::ostream& out, const ClaimedCase& row)
{
    return out << row.name;
}

// "remainbuytimes" read as at the opening: a try to buy from 1 up.
const ClaimedCase kClaimedCases[] = {
    {"OneLeft", "1", true}, {"NoneLeft", "0", false}, {"BelowNone", "-1", false}, {"NotANumber", "x", false},
    {"NoCardInformation", nullptr, true},
};

class WKGupaiClaimedTest : public WKGupaiBaoshiActivityTest, public testing::WithParamInterface<ClaimedCase> {};

TEST_P(WKGupaiClaimedTest, TheClaimsReplyLeavesTheButtonReadyOnlyWhileATryCanBeBought)
{
    ASSERT_NE(open(), nullptr);
    askForATry("gemCards/free.xml");
    // Null selects a reply that succeeds but carries no card information; the button must then
    // become ready all the same.
    const char* left = GetParam().remainBuyTimes;
    answerWith("receiveGem", left ? std::string("<results><state>1</state><gemcardinfo><freetimes>0</freetimes>"
                                                "<remainbuytimes>") +
                                        left + "</remainbuytimes></gemcardinfo></results>"
                                  : std::string("<results><state>1</state></results>"));
    waitOutTheRoll();
    deliver(2);
    EXPECT_EQ(ready(), GetParam().ready);
    // Both states are checked because neither is simply the reverse of the other.
    EXPECT_EQ(still(), !GetParam().ready);
}

INSTANTIATE_TEST_SUITE_P(Replies, WKGupaiClaimedTest, testing::ValuesIn(kClaimedCases),
                         [](const auto& info) { return std::string(info.param.name); });

using WKGupaiClaimFailureTest = support::EachFailureForm<WKGupaiBaoshiActivityTest>;

TEST_P(WKGupaiClaimFailureTest, ShowsTheErrorAndLeavesTheButtonReady)
{
    ASSERT_NE(open(), nullptr);
    askForATry("gemCards/free.xml");
    // The end of the roll sends the claim, so its failure has to be in place before the wait
    // begins.
    failWith("receiveGem", form(), "领取失败");
    waitOutTheRoll();
    deliver(2);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("领取失败")));
    EXPECT_THAT(floatingMessages(), IsEmpty());
    EXPECT_TRUE(ready());
}

INSTANTIATE_TEST_SUITE_P(Forms, WKGupaiClaimFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

struct StepCase {
    const char* name;
    float stepTime;
    int steps;
};

// The steps are 5 s divided by the step time with the fraction dropped: 5 / 0.3 is 16.67 and gives
// 16, 5 / 0.4 is 12.5 and gives 12, 5 / 0.6 is 8.33 and gives 8.
const StepCase kSteps[] = {
    {"TwoTenths", 0.2f, 25}, {"ThreeTenthsTruncated", 0.3f, 16}, {"FourTenths", 0.4f, 12},
    {"HalfASecond", 0.5f, 10}, {"SixTenths", 0.6f, 8},
};

class WKGupaiStepsTest : public WKGupaiBaoshiActivityTest, public testing::WithParamInterface<StepCase> {};

TEST_P(WKGupaiStepsTest, AFiveSecondRollTakesTheTruncatedNumberOfStepsAndStopsOnItsFace)
{
    WKGupaiBaoshiRound* round = WKGupaiBaoshiRound::create(engine::Rect(0, 0, 100, 164));
    ASSERT_NE(round, nullptr);
    // This reel belongs to no panel, so it is put into the scene, where stepping the frames moves
    // it, and is taken out again at the end.
    harness_.scene()->addChild(round);
    round->beginRoll(4, 5.0f, GetParam().stepTime);
    EXPECT_EQ(round->getEndIndex(), GetParam().steps);
    // 153 frames are 5.1 s, just past the length of the roll.
    harness_.stepFrames(5 * 30 + 3, 1.0f / 30);
    EXPECT_EQ(round->getIndeMove(), 0) << "the roll is over";
    engine::Sprite* inWindow = round->getItemPic1()->getPosition().y == 0 ? round->getItemPic1() : round->getItemPic2();
    // Either picture may end in the window, and the line above falls back to the second one. This
    // check fails if neither has come to rest at exactly 0.
    EXPECT_EQ(inWindow->getPosition().y, 0);
    EXPECT_TRUE(shows(inWindow, "ui/ccbResources/gupaibaoshile/gupai_pic_4.png"));
    round->removeFromParent();
}

INSTANTIATE_TEST_SUITE_P(Steps, WKGupaiStepsTest, testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
