/*
 * Opens the main task tab on canned replies and checks the list it builds, its requests and its
 * behaviour on failures. The page first asks for the current event and then for the task list, and
 * it makes one event row followed by a row for each task. A task's texts come from a local data
 * file, joined to the server's row by id, and the closing tests check that look-up by itself.
 * Tests that finish a task or send a command of their own go on counting deliver() from 3, as
 * opening the tab uses up the first two requests.
 */
#include "tasks/WKMainTaskPage.h"

#include "tasksFixture.h"
#include "tasks/WKMainTaskList.h"
#include "tasks/WKTaskOperateButton.h"
#include "tasks/mainTaskData.h"
#include "framework/WKButton.h"
#include "framework/WKSubView.h"
#include "widgets/WKListContainerCell.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/ui/TableView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WKMainTaskPageTest : public taskstest::TasksFixture {
protected:
    // The first name is the page's layout and the other three are the row layouts that
    // describeRows() reports.
    WKMainTaskPageTest()
        : TasksFixture({"zhuxianrenwu", "huodongfangkuai", "zhuxianfangkuai_daibiaoti", "zhuxianfangkuai"})
    {
    }

    // The task tab opened, its page data and task list answered with the fixtures.
    WKMainTaskPage* openAndAnswer(const char* pageData, const char* tasks)
    {
        answer("getCurrEvent", pageData);
        // The task list is asked with an empty method and appears as "task?" in sent(), so its
        // answer is put up under the action's path instead of a method name.
        answer("/task.action", tasks);
        WKTabPanel* panel = openTab("task.renwu");
        // The page is the content view of the tab panel. A panel that failed to open and a content
        // of another class both give null.
        auto* page = panel ? dynamic_cast<WKMainTaskPage*>(panel->getContentView()) : nullptr;
        if (!page) return nullptr;
        // The first delivery is the event data and the second the task list, which the page asks
        // for after the first reply.
        deliver(1);
        deliver(2);
        return page;
    }

    static WKMainTaskList* list(WKMainTaskPage* page)
    {
        return dynamic_cast<WKMainTaskList*>(page->controlByName("list", -1));
    }

    // Each row's layout, height and the texts it shows, as "layout height | text | text".
    static std::vector<std::string> describeRows(WKMainTaskList* tasks)
    {
        std::vector<std::string> rows;
        engine::TableView* table = tasks->getTable();
        for (unsigned i = 0; table && i < tasks->numberOfCellsInTableView(table); ++i) {
            auto* cell = dynamic_cast<WKListContainerCell*>(table->cellAtIndex(i));
            // A missing cell still adds a line, so the rows after it keep their places in the
            // comparison.
            if (!cell) {
                rows.push_back("no cell");
                continue;
            }
            std::string row = cell->getCcb() + " " + std::to_string(int(tasks->tableCellSizeForIndex(table, i).height));
            // A row shows only the labels its layout has: the event block has "name", the task
            // blocks "requestintro" and "jiangli". Labels that are absent add nothing to the line.
            for (const char* key : {"name", "requestintro", "jiangli"}) {
                auto* label = dynamic_cast<engine::LabelTTF*>(cell->getContent()->getControls()
                                                                   ? cell->getContent()->getControls()->objectForKey(key)
                                                                   : nullptr);
                if (label) row += " | " + label->getString();
            }
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(WKMainTaskPageTest, PageDataIsFollowedByTheTaskCommand)
{
    ASSERT_NE(openAndAnswer("eventPageData.xml", "threeTasks.xml"), nullptr);
    EXPECT_THAT(sent(), ElementsAre("task!getCurrEvent?#page data", "task?#task"));
    // The second reply must not set off another request, or the page would go on loading.
    EXPECT_TRUE(noRequestBeyond(2));
}

TEST_F(WKMainTaskPageTest, ThreeTasksGiveTheEventBlockATitledBlockAndTwoPlainOnes)
{
    WKMainTaskPage* page = openAndAnswer("eventPageData.xml", "threeTasks.xml");
    ASSERT_NE(page, nullptr);
    // In the items the event comes first, with its name at the top level for the label and the
    // whole event once more under "detail".
    ASSERT_NE(list(page), nullptr);
    // Task 7 takes the first of its two entries, task 12's entry lacks "jungong", task 40 has
    // none.
    EXPECT_EQ(support::compactJson(list(page)->getItems()),
              R"([{"name":"国庆七日乐","detail":{"name":"国庆七日乐","intro":"每日登录领取礼包","endtime":"2026-10-07"}},)"
              R"({"id":"7","status":"1","intro":"招募一名武将随你出征。","requestintro":"招募1名武将","coin":"1200",)"
              R"("jungong":"30","quality":"3","jiangli":"银币1200"},)"
              R"({"id":"12","status":"0","intro":"攻下一座城池。","requestintro":"攻占1座城池","coin":"3000",)"
              R"("jungong":"","quality":"4","jiangli":"军令2"},)"
              R"({"id":"40","status":"0"}])");
    // The titled layout belongs to the first task only. Task 40 has no entry in the data file, and
    // its two labels show a single space each, which gives the odd run of blanks at the end of its
    // line.
    EXPECT_THAT(describeRows(list(page)),
                ElementsAre("huodongfangkuai 150 | 国庆七日乐", "zhuxianfangkuai_daibiaoti 110 | 招募1名武将 | 银币1200",
                            "zhuxianfangkuai 92 | 攻占1座城池 | 军令2", "zhuxianfangkuai 92 |   |  "));
    EXPECT_THAT(alertTexts(), IsEmpty());
}

TEST_F(WKMainTaskPageTest, OneTaskGivenAsASingleElementGivesTwoRows)
{
    WKMainTaskPage* page = openAndAnswer("eventPageData.xml", "oneTask.xml");
    ASSERT_NE(page, nullptr);
    // A lone task element has to count as a list of one. It gets the titled layout, as it is the
    // first task.
    EXPECT_THAT(describeRows(list(page)),
                ElementsAre("huodongfangkuai 150 | 国庆七日乐", "zhuxianfangkuai_daibiaoti 110 | 将官府升到2级 | 银币500"));
}

TEST_F(WKMainTaskPageTest, DataFileWithASingleEntryCountsAsAListOfOne)
{
    // The one-entry data file is found before the shared one.
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    // The new folder goes to the front because the search paths are tried in order. The old paths
    // stay behind it, so the other files are still found.
    std::vector<std::string> paths = files->getSearchPaths();
    paths.insert(paths.begin(), support::Harness::fixtureRoot() + "tasks/oneEntry/");
    files->setSearchPaths(paths);
    // Read before the page opens, to make sure that the one-entry file is the one in use.
    engine::Array* entries = mainTaskEntries();
    ASSERT_NE(entries, nullptr);
    ASSERT_EQ(entries->count(), 1u);

    WKMainTaskPage* page = openAndAnswer("eventPageData.xml", "oneTask.xml");
    ASSERT_NE(page, nullptr);
    // Index 0 is the event. With the shared data file the same reply gives 2级 and 银币500 in the
    // test above, so 3级 and 银币800 here prove which file was read.
    EXPECT_EQ(support::compactJson(list(page)->getItems()->objectAtIndex(1)),
              R"({"id":"1","status":"2","intro":"独此一条：先建起城池。","requestintro":"将官府升到3级","coin":"800",)"
              R"("jungong":"15","quality":"2","jiangli":"银币800"})");
    EXPECT_THAT(describeRows(list(page)),
                ElementsAre("huodongfangkuai 150 | 国庆七日乐", "zhuxianfangkuai_daibiaoti 110 | 将官府升到3级 | 银币800"));
}

TEST_F(WKMainTaskPageTest, PageDataWithoutEventGivesAnEmptyEventRow)
{
    WKMainTaskPage* page = openAndAnswer("noEventPageData.xml", "oneTask.xml");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(list(page)->getItems(), nullptr);
    // The event row stays as an empty dictionary and not a null or a gap, so the tasks still begin
    // at index 1.
    EXPECT_EQ(support::compactJson(list(page)->getItems()->objectAtIndex(0)), "{}");
}

TEST_F(WKMainTaskPageTest, NoTaskListLeavesTheEventRowAndShowsThePictureUntilTasksReturn)
{
    WKMainTaskPage* page = openAndAnswer("eventPageData.xml", "noTasks.xml");
    ASSERT_NE(page, nullptr);
    engine::Node* picture = page->getChildByTag(WKMainTaskPage::kNoTaskPictureTag);
    ASSERT_NE(picture, nullptr);
    // Only the event row is left, and the picture stands in for the missing tasks.
    EXPECT_EQ(list(page)->getItems()->count(), 1u);
    EXPECT_EQ(picture->getOpacity(), 255);

    // The reply is given straight to the page without a request. It holds tasks only, so a count
    // of 4 shows that the event row was kept and not built from this reply.
    page->reloadControls(reply("threeTasks.xml"));
    EXPECT_EQ(list(page)->getItems()->count(), 4u);
    EXPECT_EQ(picture->getOpacity(), 0);  // the layout's own
}

TEST_F(WKMainTaskPageTest, FinishedTaskButtonSendsDoneAnnouncesItAndReloadsThePage)
{
    WKMainTaskPage* page = openAndAnswer("eventPageData.xml", "oneTask.xml");
    ASSERT_NE(page, nullptr);
    auto* cell = dynamic_cast<WKListContainerCell*>(list(page)->getTable()->cellAtIndex(1));
    ASSERT_NE(cell, nullptr);
    auto* done = dynamic_cast<WKTaskOperateButton*>(cell->getContent()->getControls()->objectForKey("operate"));
    ASSERT_NE(done, nullptr);
    // The button's command depends on the task. This makes sure that the fixture's task is a
    // finished one before the tap.
    ASSERT_EQ(done->getCommandSubmodule(), "done");
    harness_.stepFrame(0.3f);  // the panel has grown to its size

    // All three answers are put up before the tap, since the reload follows from the reply to
    // "done" without a further step.
    answerWith("!done", "<results><state>1</state></results>");
    answer("getCurrEvent", "eventPageData.xml");
    answer("/task.action", "noTasks.xml");
    tap(done);
    deliver(3);
    // The announcement comes with the reply to "done", before either reply of the reload is
    // delivered.
    EXPECT_THAT(floatingTexts(), ElementsAre("任务完成"));
    deliver(4);
    deliver(5);
    EXPECT_THAT(sent(), ElementsAre("task!getCurrEvent?#page data", "task?#task", "task!done?taskId=1&#done",
                                    "task!getCurrEvent?#page data", "task?#task"));
    // The reload brought no tasks, so the finished one is gone and the event row remains.
    EXPECT_EQ(list(page)->getItems()->count(), 1u);
}

class WKMainTaskPageFailureTest : public WKMainTaskPageTest,
                                  public testing::WithParamInterface<taskstest::FailureForm> {};

TEST_P(WKMainTaskPageFailureTest, FailedTaskListIsShownAndTheRowsStay)
{
    WKMainTaskPage* page = openAndAnswer("eventPageData.xml", "threeTasks.xml");
    ASSERT_NE(page, nullptr);
    page->reloadControls(reply("oneTask.xml"));  // stands in for the rows of the last list
    failWith("/task.action", GetParam());
    // Sent by hand on the page's behalf with the same "task" tag the page uses, so the reply
    // arrives as if the page itself had asked. It is the third request of the test.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(page, "", "task", nullptr, "task", true);
    deliver(3);
    EXPECT_THAT(alertTexts(), ElementsAre(GetParam().shown));
    // Two rows are the event and the single task set above. Four would mean the first list had
    // come back, and one that the failure had cleared the tasks.
    EXPECT_EQ(list(page)->getItems()->count(), 2u);
}

TEST_P(WKMainTaskPageFailureTest, FailedPageDataIsShownAndTheTasksStillFollow)
{
    // openAndAnswer() is not used here because it would put up a good answer for the page data.
    failWith("getCurrEvent", GetParam());
    answer("/task.action", "oneTask.xml");
    WKTabPanel* panel = openTab("task.renwu");
    ASSERT_NE(panel, nullptr);
    deliver(1);
    deliver(2);
    auto* page = dynamic_cast<WKMainTaskPage*>(panel->getContentView());
    ASSERT_NE(page, nullptr);
    EXPECT_THAT(alertTexts(), ElementsAre(GetParam().shown));
    EXPECT_THAT(sent(), ElementsAre("task!getCurrEvent?#page data", "task?#task"));
    // The event row is there even though its data never came, followed by the one task.
    EXPECT_EQ(list(page)->getItems()->count(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Forms, WKMainTaskPageFailureTest, testing::ValuesIn(taskstest::failureForms()),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The data file's look-up ---

engine::Dictionary* entry(const char* id, const char* text)
{
    // Serves both as an entry of the data file and as a task row. A null id leaves the key out
    // altogether, which is not the same as an empty text.
    engine::Dictionary* made = engine::Dictionary::create();
    if (id) made->setObject(engine::String::create(id), "id");
    made->setObject(engine::String::create(text), "shuoming");
    return made;
}

// Autoreleased texts need the harness's pool.
class detailForTaskTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(detailForTaskTest, MatchesTheFirstEntryWhoseIdReadsTheSameNumber)
{
    engine::Array* entries = engine::Array::create();
    // An element that is no dictionary must be stepped over without ending the search.
    entries->addObject(engine::String::create("not an entry"));
    entries->addObject(entry("5", "first five"));
    // Reads as 5 too, but comes after "5", so the look-up must not return it.
    entries->addObject(entry("05", "second five"));
    // A missing id reads as 0, which makes this entry the match for rows whose own id is missing
    // or is no number.
    entries->addObject(entry(nullptr, "no id"));
    struct Case { const char* name; const char* rowId; const char* expected; };
    // Ids are compared as numbers: "005" reads 5 and finds "first five", "abc" reads 0 and finds
    // "no id", while 6 matches nothing and gives null.
    const Case cases[] = {
        {"SameDigits", "5", "first five"},
        {"LeadingZeroReadsTheSame", "005", "first five"},
        {"MissingIdReadsZero", nullptr, "no id"},
        {"TextReadsZero", "abc", "no id"},
        {"UnknownId", "6", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Dictionary* found = detailForTask(entry(c.rowId, "row"), entries);
        if (!c.expected) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->valueForKey("shuoming")->getString(), c.expected);
        }
    }
    // A missing row or missing data file gives null and no crash. A null row is not treated like a
    // row without an id, which would have found "no id".
    EXPECT_EQ(detailForTask(nullptr, entries), nullptr);
    EXPECT_EQ(detailForTask(entry("5", "row"), nullptr), nullptr);
}

}  // namespace
