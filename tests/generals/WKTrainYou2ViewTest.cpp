/*
 * Exercises the pane that shows one general on the training page, with its train button and its
 * two rebirth buttons. The fixture opens the page from a canned reply, which is the first request,
 * so `noRequestBeyond(1)` means that nothing was sent afterwards. A general reaches the pane as a
 * dictionary; the pane writes computed values such as "allowauto" and "cd" back into it and shows
 * them in its labels. A button tap then either passes the list's chosen general to the training
 * ground or opens a confirmation whose acceptance sends the command.
 */
#include "generals/WKTrainYou2View.h"

#include "generals/WKFullOpenJudgeFixture.h"
#include "framework/WKButton.h"
#include "generals/WKGroupItemList.h"
#include "generals/WKUpgradeTrainView.h"

#include "engine/base/Dictionary.h"
#include "engine/ui/Control.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The general of the fixture's rows as the strip publishes it; its cooldown end was written at
// the harness clock's 1,400,000,000 s (x 1000 + 90000, wrapped in 32 bits).
constexpr const char* kGuanYu =
    "<results><generalid>11</generalid><generalname>关羽</generalname><generallevel>40</generallevel>"
    "<shiftlv>50</shiftlv><cd>90000</cd><endcd>-159248496</endcd><cdflag>1</cdflag><tfnum>7</tfnum></results>";

class WKTrainYou2ViewTest : public generalstest::TrainPageFixture {
protected:
    WKTrainYou2ViewTest() { openPage(fixture("train-info.xml")); }

    // The pane reloaded as the page's action reloads a related control.
    engine::Dictionary* show(const std::string& xml)
    {
        engine::Dictionary* general = citytest::dictFromXml(xml);
        EXPECT_NE(general, nullptr);
        // The pane gets the same dictionary that is returned, so a test can read the values the
        // pane has written into it.
        if (pane() && general) pane()->reloadData(general);
        return general;
    }

    WKButton* button(int tag) const
    {
        // Null stands for a missing pane, a missing tag or a child that is no button.
        return pane() ? dynamic_cast<WKButton*>(pane()->getChildByTag(tag)) : nullptr;
    }

    void tap(int tag)
    {
        // An assertion in a helper returns from the helper alone: the test goes on after a failed
        // tap, with the failure recorded.
        WKButton* target = button(tag);
        ASSERT_NE(target, nullptr);
        // Sends the control event directly, so neither the button's place on the screen nor the
        // touch handling is part of these tests.
        target->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    }
};

TEST_F(WKTrainYou2ViewTest, PaneShowsTheGeneralItIsReloadedWith)
{
    ASSERT_NE(pane(), nullptr);
    EXPECT_EQ(text(pane(), "name"), " ") << "the page's own data names no general";
    show(kGuanYu);
    EXPECT_EQ(text(pane(), "name"), "关羽");
    // The fixture's general has a rebirth level of 50 and a level of 40, and 50 > 40 gives "1".
    EXPECT_EQ(text(pane(), "allowauto"), "1");
}

TEST_F(WKTrainYou2ViewTest, DataWithoutAGeneralLeavesThePaneAsItWas)
{
    ASSERT_NE(pane(), nullptr);
    show(kGuanYu);
    // The page's reply carries no general at its top level, so the pane has to ignore it and not
    // blank its labels.
    page_->reloadControls(citytest::dictFromXml(fixture("train-info.xml")));
    EXPECT_EQ(text(pane(), "name"), "关羽");
    engine::Dictionary* empty = show("<results><generalid></generalid><generalname>张飞</generalname></results>");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(text(pane(), "name"), "关羽");
    // An empty id stops the reload before anything is computed: the name 张飞 is not shown, and the
    // dictionary itself is left without "allowauto".
    EXPECT_EQ(empty->objectForKey("allowauto"), nullptr);
}

struct AllowCase {
    const char* name;
    const char* shiftlv;
    const char* generallevel;
    const char* allowauto;
};

void PrintTo(const AllowCase& row, std::ostream* out) { *out << row.name; }

// The comparison is strict: 50 against 40 gives "1", while 30 against 30 already gives "0".
const AllowCase kAllowCases[] = {
    {"RebirthLevelAbove", "50", "40", "1"},
    {"RebirthLevelEqual", "30", "30", "0"},
    {"RebirthLevelBelow", "20", "30", "0"},
};

class WKTrainYou2ViewAllowTest : public WKTrainYou2ViewTest, public testing::WithParamInterface<AllowCase> {};

TEST_P(WKTrainYou2ViewAllowTest, AllowAutoIsSetWhileTheRebirthLevelIsAboveTheGeneral)
{
    engine::Dictionary* general = show(std::string("<results><generalid>11</generalid><shiftlv>") +
                                       GetParam().shiftlv + "</shiftlv><generallevel>" + GetParam().generallevel +
                                       "</generallevel></results>");
    ASSERT_NE(general, nullptr);
    // The value is checked in the dictionary as well as on the label, because both are results of
    // the reload.
    EXPECT_EQ(general->valueForKey("allowauto")->getString(), GetParam().allowauto);
    EXPECT_EQ(text(pane(), "allowauto"), GetParam().allowauto);
}

INSTANTIATE_TEST_SUITE_P(Levels, WKTrainYou2ViewAllowTest, testing::ValuesIn(kAllowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKTrainYou2ViewTest, CooldownShowsWhatIsLeftNow)
{
    const struct {
        int elapsed;
        const char* left;
    } cases[] = {{0, "90000"}, {30, "60000"}, {90, "0"}, {200, "0"}};
    // After 30 s, 90000 - 30000 = 60000 ms are left. At 200 s the difference would be -110000, and
    // the pane has to stop at 0. The wrapped end time still works if the current time wraps the
    // same way: at 30 s it is -159308496, which is 60000 before -159248496.
    for (const auto& step : cases) {
        SCOPED_TRACE(step.elapsed);
        harness_.clock().set(1400000000 + step.elapsed);
        // A new dictionary is parsed for each step, since the pane overwrites "cd" in the one it
        // is given and a reused one would start from an already reduced value.
        engine::Dictionary* general = show(kGuanYu);
        ASSERT_NE(general, nullptr);
        EXPECT_EQ(general->valueForKey("cd")->getString(), step.left);
        EXPECT_EQ(text(pane(), "cd"), step.left);
    }
}

TEST_F(WKTrainYou2ViewTest, CooldownOfZeroIsKept)
{
    // At this time the end lies 1000 + 90 seconds ahead, so a pane that looked at "endcd" alone
    // would show 1090000 rather than the "0" of the data.
    harness_.clock().set(1400000000 - 1000);  // before the end: a running cooldown would show
    engine::Dictionary* general =
        show("<results><generalid>11</generalid><cd>0</cd><endcd>-159248496</endcd></results>");
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->valueForKey("cd")->getString(), "0");
}

TEST_F(WKTrainYou2ViewTest, PageRowsCooldownCountsDownFromWhenTheDataCame)
{
    ASSERT_NE(row(0), nullptr);
    harness_.clock().set(1400000000 + 45);
    // The row comes from the page's data, and 90000 - 45000 = 45000 shows that the time since that
    // data arrived is taken off.
    pane()->reloadData(row(0));
    EXPECT_EQ(text(pane(), "cd"), "45000");
}

TEST_F(WKTrainYou2ViewTest, TrainButtonHighlightsTheGroundForTheListsGeneral)
{
    ASSERT_NE(pane(), nullptr);
    show(kGuanYu);
    auto* list = dynamic_cast<WKGroupItemList*>(page_->controlByName("itemList", -1));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getTag(), 99);
    ASSERT_NE(list->getItemArray(), nullptr);
    EXPECT_EQ(list->getItemArray()->count(), 3u) << "the page's three generals";
    // The pane shows 关羽 while the list has 张飞 chosen, so the checks below can tell which of the
    // two the train button uses. In this fixture 张飞 has id 12; the training-ground tests use other
    // ids.
    list->selectGeneral(12, false);  // the list publishes 张飞
    auto* ground = dynamic_cast<WKUpgradeTrainView*>(page_->controlByName("keng", -1));
    ASSERT_NE(ground, nullptr);
    const int before = support::buttonSounds();

    tap(WKTrainYou2View::kTrainButtonTag);

    ASSERT_NE(ground->getGeneralDic(), nullptr);
    EXPECT_EQ(ground->getGeneralDic()->valueForKey("generalname")->getString(), "张飞");
    EXPECT_EQ(ground->getMarkTrainerId(), 12);
    EXPECT_EQ(support::buttonSounds(), before + 1);
    EXPECT_TRUE(noRequestBeyond(1)) << "the ground's touch sends the train request, not the button";
}

TEST_F(WKTrainYou2ViewTest, TrainButtonWithoutAChosenGeneralChangesNothing)
{
    ASSERT_NE(pane(), nullptr);
    show(kGuanYu);
    auto* list = dynamic_cast<WKGroupItemList*>(page_->controlByName("itemList", -1));
    ASSERT_NE(list, nullptr);
    // Takes the list's choice away while the pane still shows a general, so falling back to the
    // pane's general would change the ground and be noticed.
    list->setDictValue(nullptr);
    auto* ground = dynamic_cast<WKUpgradeTrainView*>(page_->controlByName("keng", -1));
    ASSERT_NE(ground, nullptr);
    // Holding the dictionary keeps its address from being reused, so the pointer comparison after
    // the tap really means the same object.
    engine::Ref<engine::Dictionary> shown(ground->getGeneralDic());
    const int mark = ground->getMarkTrainerId();

    tap(WKTrainYou2View::kTrainButtonTag);

    EXPECT_EQ(ground->getGeneralDic(), shown.get());
    EXPECT_EQ(ground->getMarkTrainerId(), mark);
}

TEST_F(WKTrainYou2ViewTest, TrainButtonOfAPaneOutsideTheTrainingPageDoesNothing)
{
    ASSERT_NE(pane(), nullptr);
    show(kGuanYu);
    // Removing the pane from its parent drops the parent's hold on it; this Ref keeps it alive
    // until the scene takes it.
    engine::Ref<WKTrainYou2View> kept(pane());
    WKButton* train = button(WKTrainYou2View::kTrainButtonTag);
    ASSERT_NE(train, nullptr);
    kept->removeFromParent();
    harness_.scene()->addChild(kept);

    train->sendActionsForControlEvents(engine::kControlEventTouchUpInside);

    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_TRUE(noRequestBeyond(1));
}

// Player level 45 in the fixture; 关羽 is reborn at 50. Nine levels above it the standard
// confirmation asks; eight or fewer and the warning about the main city's level asks.
struct RebirthCase {
    const char* name;
    int level;
    int tag;
    const char* shown;
    const char* command;
};

void PrintTo(const RebirthCase& row, std::ostream* out) { *out << row.name; }

// The gap is the player's level minus the rebirth level of 50: 59 gives 9 and the plain question,
// 58 gives 8 and the warning. Level 45 gives -5 and falls under the warning too. The button's tag
// decides the wording and the command, not the gap.
const RebirthCase kRebirthCases[] = {
    {"AutoNineLevelsAbove", 59, WKTrainYou2View::kAutoRebirthButtonTag, "是否开启自动转生？",
     "general!autoShiftGeneral.action?"},
    {"AutoEightLevelsAbove", 58, WKTrainYou2View::kAutoRebirthButtonTag,
     "是否开启自动转生？此时转生可能受到主城等级限制", "general!autoShiftGeneral.action?"},
    {"AutoBelowTheRebirthLevel", 45, WKTrainYou2View::kAutoRebirthButtonTag,
     "是否开启自动转生？此时转生可能受到主城等级限制", "general!autoShiftGeneral.action?"},
    {"NowNineLevelsAbove", 59, WKTrainYou2View::kRebirthButtonTag, "您确定要将关羽转生吗？",
     "general!shiftGeneral.action?"},
    {"NowEightLevelsAbove", 58, WKTrainYou2View::kRebirthButtonTag,
     "您确定要将关羽转生吗？此时转生可能受到主城等级限制", "general!shiftGeneral.action?"},
};

class WKTrainYou2ViewRebirthTest : public WKTrainYou2ViewTest, public testing::WithParamInterface<RebirthCase> {};

TEST_P(WKTrainYou2ViewRebirthTest, OneConfirmationAsksAndAcceptingSendsTheCommand)
{
    player()->setPlayerlevel(GetParam().level);
    show(kGuanYu);
    tap(GetParam().tag);
    EXPECT_THAT(alertTexts(), ElementsAre(GetParam().shown));
    ASSERT_NE(lastAlert(), nullptr);
    EXPECT_NE(lastAlert()->getChildByTag(WKAlertPanel::kCancelTag), nullptr) << "two buttons";
    EXPECT_TRUE(noRequestBeyond(1)) << "nothing is sent before the player accepts";

    // Both answers are set up before the acceptance, because accepting starts the command and the
    // page's data is loaded again after it.
    answerWith(GetParam().command, "<results><state>1</state></results>");
    answerWith(kPageData, fixture("train-info.xml"));
    lastAlert()->acceptButtonTapped(nullptr);
    harness_.stepFrame();
    EXPECT_EQ(alertTexts().size(), 0u) << "no second confirmation";
    // The first query is the page's own load and the second the command. This stops the test
    // before `queries()[1]` could read past the end.
    ASSERT_GE(queriesAfter(2).size(), 2u);
    EXPECT_EQ(queries()[1], GetParam().command);
}

INSTANTIATE_TEST_SUITE_P(Levels, WKTrainYou2ViewRebirthTest, testing::ValuesIn(kRebirthCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKTrainYou2ViewTest, CancelledWarningSendsNothing)
{
    player()->setPlayerlevel(50);
    show(kGuanYu);
    tap(WKTrainYou2View::kAutoRebirthButtonTag);
    ASSERT_NE(lastAlert(), nullptr);
    // While the question is open, the pane remembers which button is waiting for the answer.
    EXPECT_EQ(pane()->getAutoBtn(), button(WKTrainYou2View::kAutoRebirthButtonTag));
    lastAlert()->cancelButtonTapped(nullptr);
    harness_.stepFrame();
    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_TRUE(noRequestBeyond(1));
}

TEST_F(WKTrainYou2ViewTest, TenReloadsStillAskOnceForOneTap)
{
    player()->setPlayerlevel(60);
    // The buttons are bound on a reload with a general. If each reload bound them again, this one
    // tap would open ten questions.
    for (int i = 0; i < 10; ++i) show(kGuanYu);
    tap(WKTrainYou2View::kAutoRebirthButtonTag);
    EXPECT_THAT(alertTexts(), ElementsAre("是否开启自动转生？"));
}

TEST_F(WKTrainYou2ViewTest, StandardConfirmationReturnsAfterAWarning)
{
    player()->setPlayerlevel(50);
    show(kGuanYu);
    tap(WKTrainYou2View::kAutoRebirthButtonTag);
    ASSERT_NE(lastAlert(), nullptr);
    lastAlert()->cancelButtonTapped(nullptr);
    harness_.stepFrame();
    // The warning's text must not stay on the button, or it would be asked again in place of the
    // standard question.
    EXPECT_EQ(button(WKTrainYou2View::kAutoRebirthButtonTag)->getAlertText(), "");

    // The level changes without another reload, so the pane has to read the player's level at the
    // tap and not when the general was shown.
    player()->setPlayerlevel(60);
    tap(WKTrainYou2View::kAutoRebirthButtonTag);
    EXPECT_THAT(alertTexts(), ElementsAre("是否开启自动转生？"));
}

TEST_F(WKTrainYou2ViewTest, LayoutConfirmationTextIsKept)
{
    // A gap of 60 - 50 = 10 takes the standard question's path, where the pane would use its own
    // wording if the button had none.
    player()->setPlayerlevel(60);
    show(kGuanYu);
    WKButton* rebirth = button(WKTrainYou2View::kRebirthButtonTag);
    ASSERT_NE(rebirth, nullptr);
    rebirth->setGoldAlertText("转生需要花费金币，是否继续？");
    tap(WKTrainYou2View::kRebirthButtonTag);
    EXPECT_THAT(alertTexts(), ElementsAre("转生需要花费金币，是否继续？"));
}

TEST_F(WKTrainYou2ViewTest, RebirthButtonsBeforeAnyGeneralAskNothing)
{
    for (int tag : {WKTrainYou2View::kAutoRebirthButtonTag, WKTrainYou2View::kRebirthButtonTag}) {
        SCOPED_TRACE(tag);
        // The buttons are bound by the first general's reload; called directly they still stop.
        ASSERT_NE(button(tag), nullptr);
        pane()->autoCheck(button(tag));
    }
    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_TRUE(noRequestBeyond(1));
}

TEST_F(WKTrainYou2ViewTest, AllowAutoWithoutAWaitingButtonSendsNothing)
{
    ASSERT_NE(pane(), nullptr);
    // Called with no question asked before it, so no button is waiting and there is nothing to
    // send.
    pane()->allowAuto();
    EXPECT_TRUE(noRequestBeyond(1));
}

}  // namespace
