/*
 * Plays a card-drawing event panel through its course with scripted random numbers, simulated taps
 * and replies delivered on demand. A hand goes from Stacked to Dealt to FaceUp: a tap on the stack
 * deals six cards, a tap on a dealt card sends the draw, the reply turns the cards, and a tap on a
 * face-up card clears the table for the next hand. The moves run on the clock, so frames must be
 * stepped before the next stage can be checked. The remaining-time text and the shuffle also have
 * tests of their own.
 */
#include "events/WKGoldGiftEventPanel.h"

#include "giftPanelsFixture.h"
#include "framework/WKInfoPanelPage.h"

#include "engine/actions/OrbitCamera.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/runtime/Random.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Hands out the given values in turn, then zeros.
class ScriptedRandom : public engine::RandomSource {
public:
    explicit ScriptedRandom(std::vector<uint32_t> values) : values_(std::move(values)) {}
    // The position stops at the size of the list, so any number of further draws stays within
    // bounds.
    uint32_t nextU32() override { return next_ < values_.size() ? values_[next_++] : 0; }

private:
    std::vector<uint32_t> values_;
    size_t next_ = 0;
};

std::vector<std::string> texts(engine::Array* strings)
{
    std::vector<std::string> out;
    // The cast is unchecked: the array must not be null and must hold engine::String objects only.
    for (engine::Object* object : *strings) out.push_back(static_cast<engine::String*>(object)->getString());
    return out;
}

class WKGoldGiftEventPanelTest : public eventstest::GiftPanelTest {
protected:
    WKGoldGiftEventPanelTest() : GiftPanelTest("goldgift", {"bafanggongbao", "bafanggongbao_tankuang"})
    {
        engine::Random::setSource(&random_);  // card k is dealt to place 5 - k
    }
    // The body of a destructor runs before the members are destroyed, so the source is taken out
    // while random_ still exists. Without this a later draw could reach a dead object.
    ~WKGoldGiftEventPanelTest() override { engine::Random::setSource(nullptr); }

    // The panel opened as its opener does: shown, then its cards stacked.
    WKGoldGiftEventPanel* open(engine::Dictionary* reply)
    {
        WKGoldGiftEventPanel* panel = WKGoldGiftEventPanel::create("ui/bafanggongbao", reply);
        if (!panel) return nullptr;
        panel->show(nullptr);
        panel->loadCards();
        harness_.stepFrame(0.3f);
        return panel;
    }

    WKGoldGiftEventPanel* open() { return open(reply("getGoldGiftInfo.xml")); }

    static engine::ControlButton* card(WKGoldGiftEventPanel* panel, int index)
    {
        // The index is the order of creation, which the deal does not change: a card moves to
        // another place but keeps its index and its tag. The result is null if the object is no
        // control button.
        return dynamic_cast<engine::ControlButton*>(panel->getCards()->objectAtIndex(static_cast<unsigned>(index)));
    }

    static std::string remain(WKGoldGiftEventPanel* panel)
    {
        auto* text = dynamic_cast<engine::LabelTTF*>(panel->getContentView()->getChildByTag(1));
        return text ? text->getString() : "?";
    }

    // Steps the clock in frames for that long, so every action on the way runs.
    void run(float seconds) { harness_.stepFrames(static_cast<int>(seconds * 30 + 0.5f), 1.0f / 30); }

    void deal(WKGoldGiftEventPanel* panel)
    {
        // Any tap on the stack would do as a start; the 0.7 s let the cards arrive, after which
        // the state is Dealt and taps are accepted again.
        tap(card(panel, 5));
        run(0.7f);
    }

    // Deals, taps the card of creation index 2 and lets the draw reply turn the cards.
    void drawWith(WKGoldGiftEventPanel* panel, const std::string& drawReply)
    {
        deal(panel);
        answer("drawGoldGift", drawReply);
        tap(card(panel, 2));
        // deliver takes the running total of replies, not the number of new ones, so a test that
        // draws again after this helper passes 2.
        deliver(++answered_);
        // Two seconds outlast the turn: the chosen card is half way round at 0.5 s, and the others
        // start 0.3 s later.
        run(2.0f);
    }

    static bool shows(engine::Node* card, int tag, const std::string& picture)
    {
        // The base class is named because this function hides the inherited one with the same
        // name.
        return coretest::MainScenePageTest::shows(dynamic_cast<engine::Sprite*>(card->getChildByTag(tag)), picture);
    }

    // The shuffle takes each draw modulo the indices left: 5 % 6, 4 % 5, 3 % 4, 2 % 3, 1 % 2 and 0
    // % 1 pick the last one each time, which gives the order 5, 4, 3, 2, 1, 0.
    ScriptedRandom random_{{5, 4, 3, 2, 1, 0}};
    size_t answered_ = 0;
};

struct RemainCase {
    const char* name;
    int64_t seconds;
    const char* text;
};

// Days are written without padding, and hours, minutes and seconds with two digits. 90061 is 86400
// + 3600 + 60 + 1, one of each unit; 36000 is ten hours, which must not gain a further zero.
const RemainCase kRemainCases[] = {
    {"Nothing", 0, "0天00:00:00"},
    {"OneOfEach", 90061, "1天01:01:01"},
    {"TwoDaysAndSingleDigits", 2 * 86400 + 5 * 3600 + 3 * 60 + 9, "2天05:03:09"},
    {"TwoDigitHours", 36000, "0天10:00:00"},
};

class WKGoldGiftRemainTextTest : public testing::TestWithParam<RemainCase> {};

TEST_P(WKGoldGiftRemainTextTest, DaysThenTwoDigitsEach)
{
    EXPECT_EQ(WKGoldGiftEventPanel::remainText(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Times, WKGoldGiftRemainTextTest, testing::ValuesIn(kRemainCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GetRandomIndexTest, TakesEachDrawModuloWhatIsLeft)
{
    ScriptedRandom draws({7, 0, 9, 1, 1, 0});
    engine::Random::setSource(&draws);
    // 7 % 6 = 1, 0 % 5 -> 0, 9 % 4 -> 3, 1 % 3 -> 4, 1 % 2 -> 5, then 2 is left.
    EXPECT_THAT(texts(getRandomIndex(6)), ElementsAre("1", "0", "3", "4", "5", "2"));
    // A count of zero or less must give an empty array and not null, because texts dereferences
    // what it gets.
    EXPECT_THAT(texts(getRandomIndex(0)), IsEmpty());
    EXPECT_THAT(texts(getRandomIndex(-3)), IsEmpty());
    // The source is a local of this test and must not stay installed after it. The checks above
    // are EXPECT, which do not return on failure, so this line is reached in either case.
    engine::Random::setSource(nullptr);
}

TEST(GetRandomIndexTest, SeededDealIsAPermutationRepeatedBySeed)
{
    support::Harness harness;
    engine::Random::seed(20141112);
    const std::vector<std::string> first = texts(getRandomIndex(6));
    // Seeding again with the same number must restart the sequence, or the second deal would
    // continue where the first one stopped.
    engine::Random::seed(20141112);
    EXPECT_EQ(texts(getRandomIndex(6)), first);
    // Six different indices prove that no card is dealt twice and none is left out.
    EXPECT_THAT(first, testing::UnorderedElementsAre("0", "1", "2", "3", "4", "5"));
}

TEST_F(WKGoldGiftEventPanelTest, OpeningShowsTheTimeLeftAndStacksSixCards)
{
    WKGoldGiftEventPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getIsMutex());
    EXPECT_EQ(panel->getRemainTimes(), 90061);
    EXPECT_EQ(panel->getUnOpendGift(), 2);
    EXPECT_EQ(remain(panel), "1天01:01:01");
    ASSERT_EQ(panel->getCards()->count(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        engine::ControlButton* stacked = card(panel, i);
        EXPECT_EQ(stacked->getTag(), i);
        // The stack is fanned by 5 points a card to the left and up: card 0 lies at (662, 264),
        // card 5 at (637, 289).
        EXPECT_EQ(stacked->getPosition(), engine::Point(662 - 5 * i, 264 + 5 * i));
        EXPECT_FLOAT_EQ(stacked->getScale(), 1.4f);
        EXPECT_EQ(stacked->getContentSize(), engine::Size(86, 98));
        // Child 1 is the side seen before the draw; it is hidden once the card has turned.
        EXPECT_NE(stacked->getChildByTag(1), nullptr);
    }
    EXPECT_EQ(panel->getCardState(), CardState::Stacked);
}

TEST_F(WKGoldGiftEventPanelTest, OnlyTheOneSecondTickCountsDown)
{
    WKGoldGiftEventPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    // open() has already stepped 0.3 s, so 0.7 s more completes the first second and 90061 becomes
    // 90060.
    harness_.stepFrame(0.7f);  // one second since opening
    EXPECT_EQ(remain(panel), "1天01:01:00");
    deal(panel);
    // Read after the deal because the deal itself runs the clock; the two calls below step no
    // time, so a change could come only from them.
    const int64_t before = panel->getRemainTimes();
    panel->updateRemainTimes();
    panel->requestDidFinish(WKGoldGiftEventPanel::kDrawTag, reply("drawTimesFour.xml"), nullptr);
    EXPECT_EQ(panel->getRemainTimes(), before);  // shown again, not counted
}

TEST_F(WKGoldGiftEventPanelTest, CountdownStopsAtZero)
{
    WKGoldGiftEventPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->setRemainTimes(1);
    // This call only writes the text again: the one second that was set is still shown as 1, and
    // the tick that follows takes it to 0.
    panel->updateRemainTimes();
    EXPECT_EQ(remain(panel), "0天00:00:01");
    harness_.stepFrame(0.7f);
    EXPECT_EQ(remain(panel), "0天00:00:00");
    // Two more ticks at zero must not bring the count to -1.
    harness_.stepFrame(1.0f);
    harness_.stepFrame(1.0f);
    EXPECT_EQ(panel->getRemainTimes(), 0);
    EXPECT_EQ(remain(panel), "0天00:00:00");
}

TEST_F(WKGoldGiftEventPanelTest, OpeningWithoutGiftInfoShowsZeroAndNoCards)
{
    // The reply exists but is empty: the panel must still open, with no time left and no cards to
    // stack.
    WKGoldGiftEventPanel* panel = open(engine::Dictionary::create());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getRemainTimes(), 0);
    EXPECT_EQ(panel->getCards()->count(), 0u);
}

TEST_F(WKGoldGiftEventPanelTest, DealMovesEachCardToItsDrawnPlaceWithTapsLocked)
{
    WKGoldGiftEventPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    tap(card(panel, 5));
    EXPECT_FALSE(panel->getCanPress());
    // Taps are locked while the cards move. Were this one taken as a choice, it would send a draw,
    // which the last check of the test rules out.
    tap(card(panel, 0));  // during the deal
    run(0.7f);
    EXPECT_EQ(panel->getCardState(), CardState::Dealt);
    EXPECT_TRUE(panel->getCanPress());
    // Listed by card, not by place. As card k goes to place 5 - k, the table reads backwards: card
    // 5 is at place 0 in the upper left, card 2 at place 3 in the lower left, card 0 at place 5 in
    // the lower right.
    const engine::Point places[] = {{727, 146}, {585, 146}, {443, 146}, {727, 286}, {585, 286}, {443, 286}};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(card(panel, k)->getPosition(), places[k]);
        EXPECT_EQ(card(panel, k)->getTag(), k);
    }
    EXPECT_TRUE(noRequestBeyond(0));
}

TEST_F(WKGoldGiftEventPanelTest, ChosenCardDrawsByItsCreationIndexAndAnnouncesTheMultipliedGift)
{
    WKGoldGiftEventPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    deal(panel);
    answer("drawGoldGift", "drawTimesFour.xml");
    tap(card(panel, 2));  // dealt to place 3
    tap(card(panel, 4));  // while the draw runs
    deliver(1);
    EXPECT_THAT(sent(), ElementsAre("goldGift!drawGoldGift?choosenResult=3&#drawGoldGift"));
    run(0.5f);
    tap(card(panel, 1));  // while the cards turn
    run(1.5f);
    // Three cards were tapped but one draw was sent: taps are ignored while the request runs and
    // while the cards turn.
    EXPECT_TRUE(noRequestBeyond(1));
    EXPECT_EQ(panel->getCardState(), CardState::FaceUp);
    EXPECT_TRUE(panel->getCanPress());
    // The message multiplies the gift, 4 times 100, while the card itself keeps the plain 100
    // checked below.
    EXPECT_THAT(floating(), ElementsAre("tongyong_pic_piaoyinbi.png|4倍暴击，您获得了银币400"));

    // Children of a turned card are told apart by tag: 1 is the back, 2 the face, 3 the gift's
    // text; 4 and 5 mark the chosen card and 6 is the badge of the multiplier.
    engine::ControlButton* chosen = card(panel, 2);
    EXPECT_TRUE(shows(chosen, 2, "bafanggongbao/g2image2.png"));
    EXPECT_TRUE(shows(chosen, 4, "bafanggongbao/g2image55.png"));
    EXPECT_TRUE(shows(chosen, 5, "bafanggongbao/g2image54.png"));
    EXPECT_TRUE(shows(chosen, 6, "bafanggongbao/4beibaoji.png"));
    // The face is itself turned by 180 degrees, which cancels the half turn of the card so that
    // the picture is not mirrored.
    EXPECT_FLOAT_EQ(chosen->getChildByTag(2)->getRotationY(), 180);
    EXPECT_FALSE(chosen->getChildByTag(1)->isVisible());
    auto* info = dynamic_cast<engine::LabelTTF*>(chosen->getChildByTag(3));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getString(), "银币100");

    EXPECT_TRUE(shows(card(panel, 0), 2, "bafanggongbao/g2image3.png"));  // gold
    EXPECT_TRUE(shows(card(panel, 1), 2, "bafanggongbao/g2image2.png"));  // kind 7 is not listed
    EXPECT_TRUE(shows(card(panel, 3), 2, "bafanggongbao/g2image5.png"));  // advancement tokens
    // The mark belongs to the chosen card alone; the others show just what they held.
    EXPECT_EQ(card(panel, 0)->getChildByTag(4), nullptr);
    EXPECT_EQ(panel->getUnOpendGift(), 1);
}

TEST_F(WKGoldGiftEventPanelTest, TurnIsAHalfOrbitAboutTheVerticalAxis)
{
    WKGoldGiftEventPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    deal(panel);
    answer("drawGoldGift", "drawTimesFour.xml");
    tap(card(panel, 2));
    deliver(1);
    run(0.5f);  // the chosen card stands edge-on: its face is on
    EXPECT_NE(card(panel, 2)->getChildByTag(2), nullptr);
    EXPECT_EQ(card(panel, 0)->getChildByTag(2), nullptr);  // the others wait 0.3 s first
    // run(0.5f) makes 15 frames of 1/30 s. The angle depends on where the last frame falls, so it
    // is compared with a tolerance of 4 degrees.
    EXPECT_NEAR(card(panel, 2)->getCamera().angleZ, 90, 4);
    run(1.5f);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // At rest the six cards must stand at exactly 180 degrees, untilted and at their normal
        // distance, whichever of them was chosen.
        EXPECT_FLOAT_EQ(card(panel, i)->getCamera().angleZ, 180);
        EXPECT_FLOAT_EQ(card(panel, i)->getCamera().angleX, 0);
        EXPECT_FLOAT_EQ(card(panel, i)->getCamera().radius, 1);
    }
}

TEST_F(WKGoldGiftEventPanelTest, SingleMultiplierMarksTheCardWithoutBadgeOrMessage)
{
    WKGoldGiftEventPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    drawWith(panel, "drawPlain.xml");
    // With a multiplier of one the card is still marked as chosen, but there is no badge and
    // nothing is announced.
    EXPECT_NE(card(panel, 2)->getChildByTag(4), nullptr);
    EXPECT_EQ(card(panel, 2)->getChildByTag(6), nullptr);
    EXPECT_THAT(floating(), IsEmpty());
    EXPECT_EQ(panel->getCardState(), CardState::FaceUp);
}

TEST_F(WKGoldGiftEventPanelTest, DrawWithoutAChosenCardTurnsAllSixQuietly)
{
    WKGoldGiftEventPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    drawWith(panel, "drawNoChoice.xml");
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // The faces must appear even though the reply names no chosen card; the turn has to reach
        // its end, or the panel would stay locked.
        EXPECT_NE(card(panel, i)->getChildByTag(2), nullptr);
        EXPECT_EQ(card(panel, i)->getChildByTag(4), nullptr);
    }
    EXPECT_THAT(floating(), IsEmpty());
    EXPECT_EQ(panel->getCardState(), CardState::FaceUp);
}

struct UnwholeValueCase {
    const char* name;
    const char* reply;
};

// Values that cannot be multiplied as whole numbers: the message keeps its multiplier wording, but
// the gift stays at 100 where a whole value would have given 400.
const UnwholeValueCase kUnwholeValues[] = {
    {"EmptyValue", "drawEmptyValue.xml"},
    {"FractionValue", "drawFractionValue.xml"},
};

class WKGoldGiftValueTest : public WKGoldGiftEventPanelTest, public testing::WithParamInterface<UnwholeValueCase> {};

TEST_P(WKGoldGiftValueTest, ValueThatIsNoWholeNumberLeavesTheTextAsItCame)
{
    WKGoldGiftEventPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    drawWith(panel, GetParam().reply);
    EXPECT_THAT(floating(), ElementsAre("tongyong_pic_piaoyinbi.png|4倍暴击，您获得了银币100"));
}

INSTANTIATE_TEST_SUITE_P(Values, WKGoldGiftValueTest, testing::ValuesIn(kUnwholeValues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKGoldGiftEventPanelTest, DrawWithoutSixGiftsLeavesTheTableToTapAgain)
{
    WKGoldGiftEventPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    drawWith(panel, "drawFive.xml");
    // A reply that does not cover the six cards is dropped as a whole: no card turns, the hand
    // stays dealt and taps are unlocked.
    EXPECT_EQ(panel->getCardState(), CardState::Dealt);
    EXPECT_TRUE(panel->getCanPress());
    EXPECT_EQ(card(panel, 0)->getChildByTag(2), nullptr);
    answer("drawGoldGift", "drawTimesFour.xml");
    tap(card(panel, 2));
    // The second reply of this test; the first was delivered inside drawWith.
    deliver(2);
    run(2.0f);
    EXPECT_EQ(panel->getCardState(), CardState::FaceUp);
}

TEST_F(WKGoldGiftEventPanelTest, NextHandStacksNewCardsWhileGiftsAreLeft)
{
    WKGoldGiftEventPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    drawWith(panel, "drawTimesFour.xml");
    // The next tap takes the old cards off the table, so a reference is needed to ask this one for
    // its parent afterwards.
    engine::Ref<engine::ControlButton> old(card(panel, 0));
    // With the cards face up, a tap on any of them asks for the next hand; one gift is left, so
    // six new cards are stacked.
    tap(card(panel, 4));
    EXPECT_EQ(old->getParent(), nullptr);
    ASSERT_EQ(panel->getCards()->count(), 6u);
    EXPECT_EQ(card(panel, 0)->getPosition(), engine::Point(662, 264));
    EXPECT_EQ(panel->getCardState(), CardState::Stacked);
    EXPECT_TRUE(panel->getCanPress());
}

TEST_F(WKGoldGiftEventPanelTest, LastGiftLeavesAnEmptyTable)
{
    WKGoldGiftEventPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    drawWith(panel, "drawLast.xml");
    EXPECT_EQ(panel->getUnOpendGift(), 0);
    tap(card(panel, 4));
    // No gift is left, so the tap clears the old cards and stacks none.
    EXPECT_EQ(panel->getCards()->count(), 0u);
}

TEST_F(WKGoldGiftEventPanelTest, RuleOpensTheRulesOverThePanel)
{
    WKGoldGiftEventPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    tap(panel->getChildByName("rule", -1));
    harness_.stepFrame(0.3f);
    bool rulesShown = false;
    for (engine::Node* child : main_->getPanelLayer()->getChildren()) {
        auto* info = dynamic_cast<WKInfoPanel*>(child);
        // The rules are recognised as another info panel on the layer that has its content loaded;
        // the event panel itself is left out of the search.
        if (info && info != panel && info->getContentView()) rulesShown = true;
    }
    EXPECT_TRUE(rulesShown);
    EXPECT_TRUE(onPanelLayer(panel));
}

using WKGoldGiftEventPanelFailureTest = support::EachFailureForm<WKGoldGiftEventPanelTest>;

TEST_P(WKGoldGiftEventPanelFailureTest, FailedDrawIsShownAndTheDealtCardsMayBeTappedAgain)
{
    WKGoldGiftEventPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    deal(panel);
    failWith("drawGoldGift", form(), "礼包已开完");
    tap(card(panel, 2));
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("礼包已开完")));
    // A failure returns the hand to the state before the tap, with its cards still in place, so
    // that the player can choose again.
    EXPECT_EQ(panel->getCardState(), CardState::Dealt);
    EXPECT_TRUE(panel->getCanPress());
}

INSTANTIATE_TEST_SUITE_P(Forms, WKGoldGiftEventPanelFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
