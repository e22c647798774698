/*
 * Drives the advice panel as a player would: the advice list is scripted, the panel shown, rows
 * and buttons tapped, then labels, alerts, requests and the opener's count are checked. Row n,
 * counted from 1, has its children at tags from n * 100: texts at 1 to 3, the button at 10 and the
 * picture at 11, whose opacity shows which row is picked. The panel's own indexes count from 0, so
 * tag 210 belongs to index 1. A last suite checks the reward text by itself.
 */
#include "tasks/WKGuojiaTaskJinyanPanel.h"

#include "tasksFixture.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "tasks/nationalTaskTexts.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Counts the finish actions the panel reports to its opener.
class Opener : public engine::Object {
public:
    // openWith binds this as the finish action, so `count` tells whether the panel reported back.
    void finished() { ++count; }
    int count = 0;
};

class WKGuojiaTaskJinyanPanelTest : public taskstest::TasksFixture {
protected:
    // The layout name given to the base fixture is the one the panels are created with.
    WKGuojiaTaskJinyanPanelTest() : TasksFixture({"guojiarenwu_jinyanliebiao"}) {}

    // The panel shown for `opener_` and its advice answered with the fixture.
    WKGuojiaTaskJinyanPanel* openWith(const char* advice)
    {
        // The answer is queued before the panel is shown, so that the request deliver(1) waits for
        // finds it.
        answer("getPersonalNationSuggest", advice);
        WKGuojiaTaskJinyanPanel* panel = WKGuojiaTaskJinyanPanel::create("guojiarenwu_jinyanliebiao", nullptr);
        if (!panel) return nullptr;
        panel->setTarget(&opener_);
        panel->setFinishAction(engine::selector<engine::CallFuncSelector>(&Opener::finished));
        panel->show();
        deliver(1);
        harness_.stepFrame(0.3f);  // grown to its size
        return panel;
    }

    static engine::Node* child(WKGuojiaTaskJinyanPanel* panel, int tag)
    {
        return panel->getContentView()->getChildByTag(tag);
    }

    // "?" marks a missing node or one that is no label, which keeps it apart from a label that is
    // empty or holds a space.
    static std::string text(WKGuojiaTaskJinyanPanel* panel, int tag)
    {
        auto* label = dynamic_cast<engine::LabelTTF*>(child(panel, tag));
        return label ? label->getString() : "?";
    }

    // The three pictures must exist, as they are read without a null check.
    static std::vector<int> pictureOpacities(WKGuojiaTaskJinyanPanel* panel)
    {
        return {child(panel, 111)->getOpacity(), child(panel, 211)->getOpacity(), child(panel, 311)->getOpacity()};
    }

    // Taps the send button and accepts the confirmation it asks.
    void sendAndAccept(WKGuojiaTaskJinyanPanel* panel)
    {
        tap(child(panel, WKGuojiaTaskJinyanPanel::kSendButtonTag));
        WKAlertPanel* confirm = lastAlert();
        // A failed assertion leaves this helper only, so the calling test goes on to its next
        // line.
        ASSERT_NE(confirm, nullptr);
        // The confirmation gets the same 0.3 step as the panel in openWith before its button is
        // tapped.
        harness_.stepFrame(0.3f);
        tap(confirm->getChildByTag(WKAlertPanel::kAcceptTag));
    }

    Opener opener_;
};

TEST_F(WKGuojiaTaskJinyanPanelTest, AdviceFillTheRowsAndTheFirstIsPicked)
{
    WKGuojiaTaskJinyanPanel* panel = openWith("advice.xml");
    ASSERT_NE(panel, nullptr);
    EXPECT_THAT(sent(), ElementsAre("nation!getPersonalNationSuggest?#getPersonalNationSuggest"));
    // The first row is picked without any tap.
    EXPECT_THAT(pictureOpacities(panel), ElementsAre(255, 0, 0));
    EXPECT_EQ(text(panel, 101) + " " + text(panel, 102) + " " + text(panel, 103), "屯田 300银币 10");
    EXPECT_EQ(text(panel, 202), "40玉石");
    EXPECT_EQ(text(panel, 302), " ");  // neither silver nor jade
    EXPECT_EQ(text(panel, 98), "5");
    for (int tag : {110, 210, 310}) {
        ASSERT_NE(child(panel, tag), nullptr) << tag;
        EXPECT_EQ(child(panel, tag)->getContentSize(), engine::Size(593, 93));
    }
}

TEST_F(WKGuojiaTaskJinyanPanelTest, EveryRowButtonPicksItsRowByATap)
{
    WKGuojiaTaskJinyanPanel* panel = openWith("advice.xml");
    ASSERT_NE(panel, nullptr);
    // Row 1 comes last because it is already picked on opening; tapped first, it would pass even
    // if its button did nothing.
    const struct { int button; std::vector<int> opacities; } cases[] = {
        {210, {0, 255, 0}}, {310, {0, 0, 255}}, {110, {255, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        tap(child(panel, c.button));
        EXPECT_EQ(pictureOpacities(panel), c.opacities);
    }
}

TEST_F(WKGuojiaTaskJinyanPanelTest, TheCloseButtonClosesWithoutReportingToTheOpener)
{
    WKGuojiaTaskJinyanPanel* panel = openWith("advice.xml");
    ASSERT_NE(panel, nullptr);
    // Closing takes the panel off its parent, and this reference keeps it alive for the checks
    // that follow.
    engine::Ref<WKGuojiaTaskJinyanPanel> held(panel);
    ASSERT_NE(panel->getCloseButton(), nullptr);
    tap(panel->getCloseButton());
    harness_.stepFrame(0.3f);
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(opener_.count, 0);
    // The one request is the advice query from opening, so closing has sent nothing.
    EXPECT_TRUE(noRequestBeyond(1));
}

TEST_F(WKGuojiaTaskJinyanPanelTest, PickedAdviceIsConfirmedWithItsCostAndSentByItsId)
{
    WKGuojiaTaskJinyanPanel* panel = openWith("advice.xml");
    ASSERT_NE(panel, nullptr);
    engine::Ref<WKGuojiaTaskJinyanPanel> held(panel);  // looked at after it closed
    tap(child(panel, 310));
    EXPECT_THAT(pictureOpacities(panel), ElementsAre(0, 0, 255));
    // Queued before the send button is tapped, though the request goes out only after the
    // confirmation is accepted.
    answerWith("sendNationSuggest", "<results><state>1</state></results>");
    tap(child(panel, WKGuojiaTaskJinyanPanel::kSendButtonTag));
    // The 30 in the question is the cost of the third advice, the row picked above.
    EXPECT_THAT(alertTexts(), ElementsAre("您确定要花费30金币进言吗？"));
    // Asking for confirmation must not send anything yet.
    EXPECT_TRUE(noRequestBeyond(1));
    WKAlertPanel* confirm = lastAlert();
    harness_.stepFrame(0.3f);
    tap(confirm->getChildByTag(WKAlertPanel::kAcceptTag));
    deliver(2);
    // The id 13 belongs to the picked third row. The "&" stays at the end because sent() strips
    // just the digits of the time stamp behind it.
    EXPECT_THAT(sent(), ElementsAre("nation!getPersonalNationSuggest?#getPersonalNationSuggest",
                                    "nation!sendNationSuggest?jinyanId=13&#sendNationSuggest"));
    EXPECT_EQ(opener_.count, 1);
    EXPECT_EQ(panel->getParent(), nullptr);
}

TEST_F(WKGuojiaTaskJinyanPanelTest, NewSetWithTwoAdviceClearsTheThirdRow)
{
    WKGuojiaTaskJinyanPanel* panel = openWith("advice.xml");
    ASSERT_NE(panel, nullptr);
    // Moves the choice off row 1, so that its return there after the refresh is a visible change.
    tap(child(panel, 210));
    answer("refreshPersonalNationSuggest", "adviceRefreshed.xml");
    tap(panel->getChildByName("refresh", -1));
    deliver(2);
    EXPECT_THAT(pictureOpacities(panel), ElementsAre(255, 0, 0));
    EXPECT_EQ(text(panel, 101), "筑城");
    // The cleared row's labels hold a single space each, and its id and cost fall back to 0.
    EXPECT_EQ(text(panel, 301) + "|" + text(panel, 303), " | ");
    EXPECT_EQ(panel->getAdviceId(2), 0);
    EXPECT_EQ(panel->getAdviceCost(2), 0);

    // With no advice in row 3, tapping it and then the send button must not even ask for
    // confirmation.
    tap(child(panel, 310));
    tap(child(panel, WKGuojiaTaskJinyanPanel::kSendButtonTag));
    // Calls the confirmed step directly, past the missing question, to check that it too sends
    // nothing for an empty row.
    panel->sureJinyan(nullptr, 0);
    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_TRUE(noRequestBeyond(2));
}

TEST_F(WKGuojiaTaskJinyanPanelTest, NothingIsSentBeforeAnAdviceIsShown)
{
    // The refusal leaves the panel without any advice. openWith is not used, since it would queue
    // a successful answer.
    refuseWith("getPersonalNationSuggest", "进言尚未开放");
    WKGuojiaTaskJinyanPanel* panel = WKGuojiaTaskJinyanPanel::create("guojiarenwu_jinyanliebiao", nullptr);
    ASSERT_NE(panel, nullptr);
    panel->show();
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre("进言尚未开放"));
    // Without an advice even the confirmed step must leave the request count at the one refused
    // query.
    panel->sureJinyan(nullptr, 0);
    EXPECT_TRUE(noRequestBeyond(1));
}

class WKGuojiaTaskJinyanPanelFailureTest : public WKGuojiaTaskJinyanPanelTest,
                                           public testing::WithParamInterface<taskstest::FailureForm> {};

// Runs once per failure form. After a failed send the panel must stay open with its row picked,
// and the opener must hear nothing.
TEST_P(WKGuojiaTaskJinyanPanelFailureTest, FailedSendIsShownAndThePanelStaysWithItsChoice)
{
    WKGuojiaTaskJinyanPanel* panel = openWith("advice.xml");
    ASSERT_NE(panel, nullptr);
    tap(child(panel, 210));
    failWith("sendNationSuggest", GetParam());
    sendAndAccept(panel);
    deliver(2);
    // The newest alert is checked, so older ones still on the layer do not matter.
    EXPECT_EQ(alertTexts().back(), GetParam().shown);
    EXPECT_NE(panel->getParent(), nullptr);
    // Row button 210 is the second row, index 1, whose advice has the id 12.
    EXPECT_EQ(panel->getSelectedIndex(), 1);
    EXPECT_EQ(panel->getAdviceId(1), 12);
    EXPECT_EQ(opener_.count, 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, WKGuojiaTaskJinyanPanelFailureTest, testing::ValuesIn(taskstest::failureForms()),
                         [](const auto& info) { return std::string(info.param.name); });

// Autoreleased texts need the harness's pool.
class getRewardStrTest : public testing::Test {
protected:
    support::Harness harness_;
};

// Silver wins whenever it is above zero: 300 and 50 give "300银币". With silver at 0 or -5 the jade
// amount is used, and with neither the text is empty.
TEST_F(getRewardStrTest, SilverFirstThenJadeElseNothing)
{
    struct Case { const char* name; const char* reward; const char* reward2; const char* expected; };
    const Case cases[] = {
        {"Silver", "300", "50", "300银币"},
        {"JadeWithoutSilver", "0", "50", "50玉石"},
        {"Neither", "0", "0", ""},
        {"NegativeSilverIsNone", "-5", "7", "7玉石"},
        {"Missing", nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Dictionary* advice = engine::Dictionary::create();
        // A null entry leaves its key out of the dictionary, so "Missing" tests absent keys and
        // not empty values.
        if (c.reward) advice->setObject(engine::String::create(c.reward), "reward");
        if (c.reward2) advice->setObject(engine::String::create(c.reward2), "reward2");
        EXPECT_EQ(getRewardStr(advice)->getString(), c.expected);
    }
    // Even a null dictionary must yield a string object, as the result is used at once.
    EXPECT_EQ(getRewardStr(nullptr)->getString(), "");
}

}  // namespace
