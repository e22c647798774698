/*
 * Drives the daily task list with canned replies and checks the cells it draws, the requests it
 * sends and the texts it shows. openWith loads a page and hands back the list; a test then reloads
 * it directly, or taps a button and delivers the answer. Request counts are running totals that
 * start with the page data, so noRequestBeyond(1) means that no command has gone out. An answer is
 * registered before the action that asks for it, and time is stepped by hand, which the blinks and
 * pauses depend on.
 */
#include "tasks/WKRenwuList.h"

#include "tasksFixture.h"
#include "core/XmlParser.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKPanelPage.h"
#include "framework/WKSubView.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Base of the plain tests and of the three parameterised fixtures, which add nothing but their
// parameter type.
class WKRenwuListTest : public taskstest::TasksFixture {
protected:
    WKRenwuListTest() : TasksFixture({})
    {
        player()->setPlayerlevel(45);
        // The layouts must be written before a tab opens. EXPECT_TRUE does not stop the loop, so
        // one run names each layout that failed.
        for (const char* name : {"meirirenwu", "meirirenwu_neirong1", "meirirenwu_neirong2", "meirirenwu_anniukongjian"}) {
            EXPECT_TRUE(layouts_.write(std::string("ui/") + name, fixtureText(std::string("list/") + name + ".json")))
                << name;
        }
    }

    // The daily tab opened in its list form and its page data answered with the fixture.
    WKRenwuList* openWith(const char* pageData)
    {
        // Registered first, because opening the tab asks for the page data; deliver(1) then brings
        // the reply to the list found in between.
        answer("getPerdayTask", pageData);
        WKTabPanel* panel = openTab("task.meiri");
        page_ = panel ? panel->getContentView() : nullptr;
        auto* list = page_ ? dynamic_cast<WKRenwuList*>(page_->controlByName("renwu", -1)) : nullptr;
        // Null means that the tab has no list control; callers stop on it with ASSERT_NE.
        if (!list) return nullptr;
        deliver(1);
        harness_.stepFrame(0.3f);  // the panel has grown to its size
        return list;
    }

    // Cells are tagged with their index. Null when the list has no panel, no child has the tag, or
    // the child is no WKSubView.
    static WKSubView* cell(WKRenwuList* list, int index)
    {
        return list->getPanel() ? dynamic_cast<WKSubView*>(list->getPanel()->getChildByTag(index)) : nullptr;
    }

    // Accepts a null parent so that cell() can be nested in the call. What a tag means depends on
    // the parent: 100 raises the task in an offer's cell, but is the secretary button in the bar
    // and in the chosen cell.
    static WKButton* button(engine::Node* parent, int tag)
    {
        return parent ? dynamic_cast<WKButton*>(parent->getChildByTag(tag)) : nullptr;
    }

    // Set by openWith, for tests that look a control up through the page; null until then.
    WKPanelPage* page_ = nullptr;
};

// --- The displays ---

TEST_F(WKRenwuListTest, AllDoneShowsOnlyTheCentredPicture)
{
    WKRenwuList* list = openWith("dailyAllDone.xml");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getPanel(), nullptr);
    // The count matters: the lookup by tag below would also succeed with cells or a bar beside the
    // picture.
    ASSERT_EQ(list->getPanel()->getChildren().size(), 1u);
    auto* done = dynamic_cast<engine::Sprite*>(list->getPanel()->getChildByTag(0));
    ASSERT_NE(done, nullptr);
    EXPECT_TRUE(shows(done, "ui/ccbResources/renwu/renwu_pic_renwuwancheng.png"));
    EXPECT_EQ(done->getPosition(), engine::Point(303.5f, 225));
}

TEST_F(WKRenwuListTest, FourOffersGiveCells152ApartEachWithItsChooseButton)
{
    WKRenwuList* list = openWith("dailyOffers.xml");
    ASSERT_NE(list, nullptr);
    std::vector<std::string> cells;
    for (int i = 0; i < 4; ++i) {
        WKSubView* offer = cell(list, i);
        ASSERT_NE(offer, nullptr) << i;
        WKButton* choose = button(offer, i);
        ASSERT_NE(choose, nullptr) << i;
        // One string per cell, so that a mismatch prints its place, size, id and blink count
        // together. The casts cut fractions: -5.5 would read as -5.
        cells.push_back(std::to_string(int(offer->getPosition().x)) + "," + std::to_string(int(offer->getPosition().y)) +
                        " " + std::to_string(int(choose->getContentSize().width)) + "x" +
                        std::to_string(int(choose->getContentSize().height)) + " at " +
                        std::to_string(int(choose->getPosition().x)) + "," + std::to_string(int(choose->getPosition().y)) +
                        " id " + choose->getDictValue()->valueForKey("id")->getString() + " blinks " +
                        std::to_string(offer->getChildByTag(1000)->getNumberOfRunningActions()));
    }
    // Cell i stands at x = 152 * i, so the last is at 456. Nothing blinks on a first load, which
    // has no earlier quality to differ from.
    EXPECT_THAT(cells, ElementsAre("0,126 150x250 at -5,70 id 31 blinks 0", "152,126 150x250 at -5,70 id 32 blinks 0",
                                   "304,126 150x250 at -5,70 id 33 blinks 0", "456,126 150x250 at -5,70 id 34 blinks 0"));
    // The button bar is added after the cells and is found as the last child.
    engine::Node* bar = list->getPanel()->getChildren().back();
    EXPECT_EQ(bar->getPosition(), engine::Point(242, 0));
}

TEST_F(WKRenwuListTest, ReloadedOffersBlinkOnlyWhereTheQualityChanged)
{
    WKRenwuList* list = openWith("dailyOffers.xml");
    ASSERT_NE(list, nullptr);
    engine::Dictionary* raised = reply("dailyOffers.xml");
    auto* second = static_cast<engine::Dictionary*>(arrayForKey(raised, "task")->objectAtIndex(1));
    // Index 1 alone gets a new quality; the other three repeat the first load and must stay still.
    second->setObject(engine::String::create("4"), "quality");
    list->reloadData(raised);
    std::vector<unsigned> blinking;
    for (int i = 0; i < 4; ++i) blinking.push_back(cell(list, i)->getChildByTag(1000)->getNumberOfRunningActions());
    EXPECT_THAT(blinking, ElementsAre(0u, 1u, 0u, 0u));
    // Three blinks of 0.6 s each.
    harness_.stepFrame(1.7f);
    // 1.7 s is just short of 3 * 0.6 = 1.8 s and 1.9 s just past it, so the two checks pin the
    // total length.
    EXPECT_EQ(cell(list, 1)->getChildByTag(1000)->getNumberOfRunningActions(), 1u);
    harness_.stepFrame(0.2f);
    EXPECT_EQ(cell(list, 1)->getChildByTag(1000)->getNumberOfRunningActions(), 0u);
}

TEST_F(WKRenwuListTest, ChosenTaskCarriesThePricesAndResetsTheBlinks)
{
    WKRenwuList* list = openWith("dailyChosen.xml");
    ASSERT_NE(list, nullptr);
    // For a chosen task the panel is itself the task's cell, so it is read directly instead of
    // through cell().
    WKSubView* chosen = list->getPanel();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->getPosition(), engine::Point(-251, 0));
    // The prices sit in the cell's root dictionary, while getDictValue returns the task with its
    // id.
    EXPECT_EQ(chosen->getRootDict()->valueForKey("donegold")->getString(), "20");
    EXPECT_EQ(chosen->getRootDict()->valueForKey("secretarytime")->getString(), "3600");
    ASSERT_NE(list->getDictValue(), nullptr);
    EXPECT_EQ(list->getDictValue()->valueForKey("id")->getString(), "32");
    EXPECT_EQ(chosen->getChildByTag(1000)->getNumberOfRunningActions(), 1u);

    list->reloadData(reply("dailyOffers.xml"));  // a fresh offer after the chosen task
    // These offers count as a first load: the chosen task leaves no qualities behind for them to
    // differ from.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cell(list, i)->getChildByTag(1000)->getNumberOfRunningActions(), 0u) << i;
}

TEST_F(WKRenwuListTest, TasksThatAreNeitherFourOffersNorAChosenTaskShowAnEmptyCell)
{
    WKRenwuList* list = openWith("dailyOffers.xml");
    ASSERT_NE(list, nullptr);
    XmlParser parser;
    // Two tasks are too few for an offer, and as plain text they have no fields to show as a
    // chosen task. A panel must exist all the same, with no task held.
    ASSERT_TRUE(parser.parse("<results><remainnum>2</remainnum><task>31</task><task>32</task></results>"));
    list->reloadData(parser.getDictionary());
    ASSERT_NE(list->getPanel(), nullptr);
    EXPECT_EQ(list->getDictValue(), nullptr);
}

TEST_F(WKRenwuListTest, TutorialFindsTheChooseButtonsByIndex)
{
    // A list that was given no data must answer null.
    auto* empty = WKRenwuList::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getChildByIndex(0), nullptr);
    WKRenwuList* list = openWith("dailyOffers.xml");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getChildByIndex(2), button(cell(list, 2), 2));
    EXPECT_NE(list->getChildByIndex(3), nullptr);
    EXPECT_EQ(list->getChildByIndex(4), nullptr);
    // The page passes index 1 on to the list, whereas -1, as in openWith, yields the control
    // itself.
    EXPECT_EQ(page_->controlByName("renwu", 1), list->getChildByIndex(1));
}

// --- Commands through the page ---

TEST_F(WKRenwuListTest, ChoosingBlinksThenSendsTheTaskIdThroughThePage)
{
    WKRenwuList* list = openWith("dailyOffers.xml");
    ASSERT_NE(list, nullptr);
    answer("choosePerdayTask", "dailyChosen.xml");
    tap(button(cell(list, 2), 2));
    EXPECT_TRUE(noRequestBeyond(1));  // the highlight blinks first
    // Outlasts the highlight, after which id 33 of cell 2 is sent. The canned reply holds task 32
    // whatever was asked, so the check below goes by the chosen cell's position.
    harness_.stepFrame(0.7f);
    deliver(2);
    EXPECT_THAT(sent(), ElementsAre("task!getPerdayTask?#page data", "task!choosePerdayTask?taskId=33&#choosePerdayTask"));
    EXPECT_EQ(list->getPanel()->getPosition(), engine::Point(-251, 0));  // the reply's chosen task
    EXPECT_TRUE(list->isEnabled());
}

TEST_F(WKRenwuListTest, OfferWithAnIdThatIsNoPlainIntegerIsNotChosen)
{
    WKRenwuList* list = openWith("dailyOffers.xml");
    ASSERT_NE(list, nullptr);
    // blickDone is the step after the blink; calling it directly skips the wait, so one list can
    // serve all five ids. "-2" is a number but carries a sign, "33&gold=1" would add a parameter
    // to the request, and 99999999999 is above the int limit of 2147483647.
    for (const char* id : {"", "3 3", "-2", "33&gold=1", "99999999999"}) {
        SCOPED_TRACE(id);
        WKButton* choose = button(cell(list, 0), 0);
        choose->getDictValue()->setObject(engine::String::create(id), "id");
        list->blickDone(choose);
    }
    EXPECT_TRUE(noRequestBeyond(1));
}

struct ChosenIdCase {
    const char* name;
    const char* id;
    const char* chosen;     // the choice's request, or null when none goes out
    const char* reRequest;  // the daily tasks asked again after the secretary hand-off
};

// GoogleTest finds this by argument-dependent lookup. Without it a failure would print the struct
// as raw bytes.
void PrintTo(const ChosenIdCase& c, std::ostream* out) { *out << c.name; }

// 4294967308 is 2^32 + 12, so a parse that kept the low 32 bits would read 12 and send the first
// case's request. A refused id must not turn up in the later reload either, which then goes out
// without a parameter.
const ChosenIdCase kChosenIdCases[] = {
    {"PlainInteger", "12", "task!choosePerdayTask?taskId=12&#choosePerdayTask", "task!getPerdayTask?taskId=12&#getPerdayTask"},
    {"SmuggledParameter", "33&gold=1", nullptr, "task!getPerdayTask?#getPerdayTask"},
    {"Negative", "-1", nullptr, "task!getPerdayTask?#getPerdayTask"},
    {"Empty", "", nullptr, "task!getPerdayTask?#getPerdayTask"},
    {"PastTheIntRange", "4294967308", nullptr, "task!getPerdayTask?#getPerdayTask"},
};

class WKRenwuListChosenIdTest : public WKRenwuListTest, public testing::WithParamInterface<ChosenIdCase> {};

TEST_P(WKRenwuListChosenIdTest, OnlyAPlainIdIsChosenAndTheHandOffStillAsksForTheTasks)
{
    WKRenwuList* list = openWith("dailyOffers.xml");
    ASSERT_NE(list, nullptr);
    WKButton* choose = button(cell(list, 0), 0);
    ASSERT_NE(choose, nullptr);
    choose->getDictValue()->setObject(engine::String::create(GetParam().id), "id");
    // Requests expected so far. A choice that is sent adds one and the hand-off two, so the count
    // ends at 4 for the plain id and at 3 for the others.
    size_t count = 1;
    if (GetParam().chosen) answer("choosePerdayTask", "dailyOffers.xml");
    tap(choose);
    harness_.stepFrame(0.7f);  // the highlight's blink
    if (GetParam().chosen) deliver(++count);
    // The blink is over by now, so silence means that the id was refused and not that a request is
    // still to come.
    EXPECT_TRUE(noRequestBeyond(count));

    answerWith("addTask", "<results><state>1</state></results>");
    answer("getPerdayTask", "dailyOffers.xml");
    // The choice was answered with offers too, so the bar is the last child whether or not one was
    // sent.
    tap(button(list->getPanel()->getChildren().back(), 100));
    deliver(++count);
    harness_.stepFrame(0.35f);
    deliver(++count);
    std::vector<std::string> expected = {"task!getPerdayTask?#page data"};
    if (GetParam().chosen) expected.push_back(GetParam().chosen);
    expected.push_back("secretary!addTask?tid=13&#addTask");
    // For id 12 the reload still carries taskId=12 although new offers arrived in between: the
    // list keeps the id it sent.
    expected.push_back(GetParam().reRequest);
    EXPECT_EQ(sent(), expected);
}

INSTANTIATE_TEST_SUITE_P(Ids, WKRenwuListChosenIdTest, testing::ValuesIn(kChosenIdCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKRenwuListTest, RaisingAsksThePriceAndSendsOnlyWhenAccepted)
{
    WKRenwuList* list = openWith("dailyOffers.xml");
    ASSERT_NE(list, nullptr);
    tap(button(cell(list, 1), 100));
    EXPECT_THAT(alertTexts(), ElementsAre("花费10金币提升任务等级。"));
    EXPECT_TRUE(noRequestBeyond(1));

    // Registered once the alert is known to have sent nothing by itself; accepting it then sends
    // id 32, the task of cell 1.
    answer("upgradePerdayTask", "dailyOffers.xml");
    WKAlertPanel* confirm = lastAlert();
    ASSERT_NE(confirm, nullptr);
    harness_.stepFrame(0.3f);
    tap(confirm->getChildByTag(WKAlertPanel::kAcceptTag));
    deliver(2);
    EXPECT_THAT(sent(), ElementsAre("task!getPerdayTask?#page data", "task!upgradePerdayTask?taskId=32&#upgradePerdayTask"));
}

TEST_F(WKRenwuListTest, SecretaryButtonAddsTheDailyChoreAndTheOffersFollowAfterAPause)
{
    WKRenwuList* list = openWith("dailyOffers.xml");
    ASSERT_NE(list, nullptr);
    answerWith("addTask", "<results><state>1</state></results>");
    answer("getPerdayTask", "dailyChosen.xml");
    tap(button(list->getPanel()->getChildren().back(), 100));
    deliver(2);
    // The reload follows the answer after more than 0.2 s and at most 0.35 s. It has no taskId
    // because nothing was chosen.
    harness_.stepFrame(0.2f);
    EXPECT_TRUE(noRequestBeyond(2));
    harness_.stepFrame(0.15f);
    deliver(3);
    EXPECT_THAT(sent(), ElementsAre("task!getPerdayTask?#page data", "secretary!addTask?tid=13&#addTask",
                                    "task!getPerdayTask?#getPerdayTask"));
    EXPECT_EQ(list->getPanel()->getPosition(), engine::Point(-251, 0));
}

// --- Completing ---

TEST_F(WKRenwuListTest, CompletingAnnouncesTheRewardsAndReloadsTheList)
{
    WKRenwuList* list = openWith("dailyChosen.xml");
    ASSERT_NE(list, nullptr);
    answer("donePerdayTask", "listDone.xml");
    tap(button(list->getPanel(), 1001));
    deliver(2);
    EXPECT_THAT(sent(), ElementsAre("task!getPerdayTask?#page data", "task!donePerdayTask?#donePerdayTask"));
    // "extrareward" is "null": no extra line.
    EXPECT_THAT(floatingTexts(), ElementsAre("任务完成", "获得25政绩", "完成COMBO获得50政绩奖励"));
    EXPECT_NE(cell(list, 3), nullptr);  // the reply's offers
}

struct CompletionCase {
    const char* name;
    const char* extra;  // null: none
    const char* combo;
    std::vector<std::string> texts;
};

// "null" in either case drops the extra line, while an absent key reads as an empty string and
// leaves the bare prefix. The combo flag is compared exactly, so "TRUE" adds no line.
const CompletionCase kCompletionCases[] = {
    {"UpperCaseNullIsNone", "NULL", "false", {"任务完成", "获得25政绩"}},
    {"MissingExtraReadsEmpty", nullptr, "false", {"任务完成", "获得25政绩", "额外获得"}},
    {"ExtraNamed", "银币500", "false", {"任务完成", "获得25政绩", "额外获得银币500"}},
    {"ComboFlagMustBeLowerCaseTrue", "null", "TRUE", {"任务完成", "获得25政绩"}},
};

class WKRenwuListCompletionTest : public WKRenwuListTest, public testing::WithParamInterface<CompletionCase> {};

TEST_P(WKRenwuListCompletionTest, TextsFollowTheExtraRewardAndTheComboFlag)
{
    WKRenwuList* list = openWith("dailyChosen.xml");
    ASSERT_NE(list, nullptr);
    engine::Dictionary* task = list->getDictValue();
    ASSERT_NE(task, nullptr);
    // The extra reward is set on the task the list already holds and the combo flag on the reply,
    // because the texts draw on both.
    if (GetParam().extra) {
        task->setObject(engine::String::create(GetParam().extra), "extrareward");
    } else {
        task->removeObjectForKey("extrareward");
    }
    engine::Dictionary* answered = reply("dailyChosen.xml");
    answered->setObject(engine::String::create(GetParam().combo), "combodone");
    // Calling the callback directly leaves out the request, so there is nothing to deliver.
    list->requestDidFinish("donePerdayTask", answered, nullptr);
    EXPECT_EQ(floatingTexts(), GetParam().texts);
}

INSTANTIATE_TEST_SUITE_P(Replies, WKRenwuListCompletionTest, testing::ValuesIn(kCompletionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKRenwuListTest, GoldCompletionIsSentOnlyAfterThePriceIsConfirmed)
{
    WKRenwuList* list = openWith("dailyChosen.xml");
    ASSERT_NE(list, nullptr);
    // The 20 in the alert matches the donegold price that came with the page data.
    tap(button(list->getPanel(), 999));
    EXPECT_THAT(alertTexts(), ElementsAre("花费20金币立即完成任务。"));
    EXPECT_TRUE(noRequestBeyond(1));
    WKAlertPanel* confirm = lastAlert();
    ASSERT_NE(confirm, nullptr);

    answer("goldDonePerdayTask", "listDone.xml");
    harness_.stepFrame(0.3f);
    tap(confirm->getChildByTag(WKAlertPanel::kAcceptTag));
    deliver(2);
    EXPECT_THAT(sent(), ElementsAre("task!getPerdayTask?#page data", "task!goldDonePerdayTask?#goldDonePerdayTask"));
}

TEST_F(WKRenwuListTest, CancelledGoldCompletionSendsNothing)
{
    WKRenwuList* list = openWith("dailyChosen.xml");
    ASSERT_NE(list, nullptr);
    tap(button(list->getPanel(), 999));
    WKAlertPanel* confirm = lastAlert();
    ASSERT_NE(confirm, nullptr);
    harness_.stepFrame(0.3f);
    tap(confirm->getChildByTag(WKAlertPanel::kCancelTag));
    // Time runs on after the cancel, so that a delayed request would be noticed too.
    harness_.stepFrame(0.3f);
    EXPECT_TRUE(noRequestBeyond(1));
}

struct ListFailureCase {
    const char* name;
    const char* urlPart;
    int button;  // in the chosen cell
};

// Pairs each command with each failure form, so a new form is tried on both commands without a new
// test.
class WKRenwuListFailureTest : public WKRenwuListTest,
                               public testing::WithParamInterface<std::tuple<ListFailureCase, taskstest::FailureForm>> {};

TEST_P(WKRenwuListFailureTest, FailedCommandIsShownAndNothingFollows)
{
    const ListFailureCase& command = std::get<0>(GetParam());
    const taskstest::FailureForm& form = std::get<1>(GetParam());
    WKRenwuList* list = openWith("dailyChosen.xml");
    ASSERT_NE(list, nullptr);
    WKSubView* chosen = list->getPanel();
    failWith(command.urlPart, form);
    tap(button(chosen, command.button));
    deliver(2);
    // Longer than the pause of at most 0.35 s before the secretary's reload, so a reload wrongly
    // started by a failure would show in the request count.
    harness_.stepFrame(0.5f);
    EXPECT_THAT(alertTexts(), ElementsAre(form.shown));
    EXPECT_THAT(floatingTexts(), IsEmpty());
    // The same pointer shows that the list was not rebuilt.
    EXPECT_EQ(list->getPanel(), chosen);
    EXPECT_TRUE(noRequestBeyond(2));
}

const ListFailureCase kListFailureCases[] = {
    {"Done", "donePerdayTask", 1001},
    {"SecretaryChore", "addTask", 100},
};

INSTANTIATE_TEST_SUITE_P(Commands, WKRenwuListFailureTest,
                         testing::Combine(testing::ValuesIn(kListFailureCases), testing::ValuesIn(taskstest::failureForms())),
                         [](const auto& info) {
                             // GoogleTest needs a unique name for each pair, and the command's
                             // name alone would repeat with each form.
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
