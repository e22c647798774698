/*
 * Drives the national task page through canned server answers and checks the requests it sends,
 * the rows it draws and the alerts it shows. Answers are put up first, open() builds the page and
 * asks its data, and numbered deliver() calls then hand the replies over in the order the requests
 * went out. Page data with a running task leads to a second request for the advice, while page
 * data without one brings the advice along and fills the list at once. Supporting an advice or
 * sending one ends in a reload of the page data, so those tests need a further answer for it. The
 * last part checks the office titles that the rows show.
 */
#include "tasks/WKGuojiaTaskPage.h"

#include "tasksFixture.h"
#include "framework/WKButton.h"
#include "framework/WKSubView.h"
#include "tasks/WKGuojiaTaskJinyanPanel.h"
#include "tasks/WKGuojiaTaskList.h"
#include "tasks/WKTaskOperateButton.h"
#include "tasks/nationalTaskTexts.h"
#include "widgets/WKListContainerCell.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/TableView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WKGuojiaTaskPageTest : public taskstest::TasksFixture {
protected:
    // The three row layouts that rows() reports are among these names, so a new kind of row needs
    // its layout added here.
    WKGuojiaTaskPageTest()
        : TasksFixture({"guojiarenwu", "guojiarenwufangkuai", "guojiarenwuliebiao_daibiaoti", "guojiarenwuliebiao",
                        "guojiarenwu_jinyanliebiao"})
    {
        player()->setNation(2);
    }

    // The national page read from its layout inside a holding page on the scene, its data asked.
    WKGuojiaTaskPage* open()
    {
        // The module and command are set on the holder before the page joins it. The tests expect
        // the page's load to go out as nation!getNationTaskInfo, which is the pair given here.
        holder_ = WKPanelPage::create();
        holder_->setRequestModule(engine::String::create("nation"));
        holder_->setRequestCommand(engine::String::create("getNationTaskInfo"));
        holder_->setContentSize(engine::Size(700, 500));
        main_->getTopLayer()->addChild(holder_);
        auto* page = dynamic_cast<WKGuojiaTaskPage*>(WKPanelPage::create("ui/guojiarenwu"));
        // Null when the layout does not yield this page class, so the tests check the result
        // before they use it.
        if (!page) return nullptr;
        holder_->addChild(page);
        // Called only once the page hangs under the holder, which carries the command. The request
        // is merely sent here, and the reply waits for deliver(1).
        page->loadPageData();
        return page;
    }

    static WKGuojiaTaskList* list(WKGuojiaTaskPage* page)
    {
        // Null when the control is missing or is no task list. It is looked up anew on each call,
        // so no test holds on to a list across a reload.
        return dynamic_cast<WKGuojiaTaskList*>(page->controlByName("list", -1));
    }

    // Each row as "layout height zhiwei reward_str".
    static std::vector<std::string> rows(WKGuojiaTaskList* tasks)
    {
        std::vector<std::string> lines;
        engine::TableView* table = tasks->getTable();
        // A list without a table gives no rows at all instead of a crash, which then fails the
        // comparison with the expected rows.
        for (unsigned i = 0; table && i < tasks->numberOfCellsInTableView(table); ++i) {
            auto* cell = dynamic_cast<WKListContainerCell*>(table->cellAtIndex(i));
            engine::Dictionary* item = cell ? cell->getItem() : nullptr;
            // A missing cell reads "?" and a cell without an item "-", so a broken row shows up in
            // the failed comparison at its own place. The height is cut to a whole number, as in
            // "guojiarenwuliebiao 88 侯 300银币".
            lines.push_back((cell ? cell->getCcb() : "?") + " " +
                            std::to_string(int(tasks->tableCellSizeForIndex(table, i).height)) + " " +
                            (item ? item->valueForKey("zhiwei")->getString() + " " +
                                        item->valueForKey("reward_str")->getString()
                                  : "-"));
        }
        return lines;
    }

    WKPanelPage* holder_ = nullptr;
};

TEST_F(WKGuojiaTaskPageTest, RunningTaskComesFirstAboveAllAdvice)
{
    // Both answers are put up before open(), because the advice request follows from the first
    // reply without any step of the test.
    answer("getNationTaskInfo", "nationRunning.xml");
    answer("getAllNationSuggest", "nationAllAdvice.xml");
    WKGuojiaTaskPage* page = open();
    ASSERT_NE(page, nullptr);
    deliver(1);
    deliver(2);
    EXPECT_THAT(sent(), ElementsAre("nation!getNationTaskInfo?#page data",
                                    "nation!getAllNationSuggest?#getAllNationSuggest"));
    // Checked before the JSON comparison, as the running task is null until page data has been
    // read.
    ASSERT_NE(page->getRunDict(), nullptr);
    EXPECT_EQ(support::compactJson(page->getRunDict()),
              R"({"id":"5","name":"屯田","reward":"500","reward2":"0","zhiwei":"蜀王","reward_str":"500银币",)"
              R"("posreward":"500","cost":"100"})");
    // The running task takes the tall block of 208. The titled layout then goes to the first
    // advice after it, not to row 0, and further advice gets the plain 88 rows.
    EXPECT_THAT(rows(list(page)), ElementsAre("guojiarenwufangkuai 208 蜀王 500银币",
                                              "guojiarenwuliebiao_daibiaoti 136 蜀王 20玉石",
                                              "guojiarenwuliebiao 88 侯 300银币"));
    // No "isking" on this path.
    EXPECT_EQ(static_cast<engine::Dictionary*>(list(page)->getItems()->objectAtIndex(1))->objectForKey("isking"),
              nullptr);
}

TEST_F(WKGuojiaTaskPageTest, AdviceAloneCarryTheSupportPriceAndTheKingFlag)
{
    answer("getNationTaskInfo", "nationAdviceOnly.xml");
    WKGuojiaTaskPage* page = open();
    ASSERT_NE(page, nullptr);
    deliver(1);
    // The advice came with the page data, so getAllNationSuggest must not be asked as it is with a
    // running task.
    EXPECT_TRUE(noRequestBeyond(1));
    // With no running task the titled layout falls on row 0. The "4" in the last row is the title
    // getZhiwei gives for an office it does not know.
    EXPECT_THAT(rows(list(page)), ElementsAre("guojiarenwuliebiao_daibiaoti 136 蜀王 20玉石",
                                              "guojiarenwuliebiao 88 侯 300银币", "guojiarenwuliebiao 88 4 500银币"));
    // The support price and the king flag must stand in the rows themselves, not just in the page
    // data. A price of "0" is what makes the support question speak of a free support.
    for (engine::Object* object : *list(page)->getItems()) {
        auto* row = static_cast<engine::Dictionary*>(object);
        EXPECT_EQ(row->valueForKey("agreegold")->getString(), "0");
        EXPECT_EQ(row->valueForKey("isking")->getString(), "1");
    }
}

TEST_F(WKGuojiaTaskPageTest, RunningTaskWithoutItsRowShowsAnEmptyRow)
{
    // The flag says that a task is running, but no element describes it.
    answerWith("getNationTaskInfo", "<results><state>1</state><runnationtask>1</runnationtask></results>");
    answer("getAllNationSuggest", "nationAllAdvice.xml");
    WKGuojiaTaskPage* page = open();
    ASSERT_NE(page, nullptr);
    deliver(1);
    deliver(2);
    ASSERT_NE(page->getRunDict(), nullptr);
    // The running task is then an empty dictionary and not null, which keeps a row for it in the
    // list.
    EXPECT_EQ(page->getRunDict()->count(), 0u);
    // One empty row for the running task plus the two advice of the fixture.
    EXPECT_EQ(list(page)->getItems()->count(), 3u);
}

TEST_F(WKGuojiaTaskPageTest, SupportButtonOfAnAdviceRowAsksAndSendsItsId)
{
    answer("getNationTaskInfo", "nationAdviceOnly.xml");
    WKGuojiaTaskPage* page = open();
    ASSERT_NE(page, nullptr);
    deliver(1);
    // Row 1 is the advice with id 12, the id the request must carry in the end.
    auto* cell = dynamic_cast<WKListContainerCell*>(list(page)->getTable()->cellAtIndex(1));
    ASSERT_NE(cell, nullptr);
    auto* agree = dynamic_cast<WKTaskOperateButton*>(cell->getContent()->getControls()->objectForKey("agree"));
    ASSERT_NE(agree, nullptr);
    // The handler is called directly, with no touch involved, so this test covers the question and
    // the request but not whether the button can be reached.
    agree->buttonAction(agree, 32);
    // The fixture's price is 0, hence the wording for a free support. Up to here only the question
    // is shown.
    EXPECT_THAT(alertTexts(), ElementsAre("您将支持该进言，首次支持免费。"));
    answerWith("agreeNationTask", "<results><state>1</state></results>");
    WKAlertPanel* confirm = lastAlert();
    harness_.stepFrame(0.3f);
    tap(confirm->getChildByTag(WKAlertPanel::kAcceptTag));
    deliver(2);
    // Index 0 is the page data, so index 1 is the first request sent after the question was
    // accepted.
    EXPECT_EQ(sent().at(1), "nation!agreeNationTask?jinyanId=12&#agreeNationTask");
}

TEST_F(WKGuojiaTaskPageTest, SentAdviceReloadsTheHoldingPage)
{
    answer("getNationTaskInfo", "nationAdviceOnly.xml");
    WKGuojiaTaskPage* page = open();
    ASSERT_NE(page, nullptr);
    deliver(1);
    answer("getPersonalNationSuggest", "advice.xml");
    harness_.stepFrame(0.1f);
    // The button node is passed as the sender, as a real tap would do.
    page->jinyanTapped(page->getChildByTag(WKGuojiaTaskPage::kAdviceButtonTag), 32);
    deliver(2);
    WKGuojiaTaskJinyanPanel* panel = nullptr;
    // The advice panel opens on the main scene's panel layer and not inside the page, so it is
    // searched for there.
    for (engine::Node* child : main_->getPanelLayer()->getChildren()) {
        if (auto* found = dynamic_cast<WKGuojiaTaskJinyanPanel*>(child)) panel = found;
    }
    ASSERT_NE(panel, nullptr);
    answerWith("sendNationSuggest", "<results><state>1</state></results>");
    // The page data is asked a second time after the sending, so an answer for it is put up again.
    answer("getNationTaskInfo", "nationAdviceOnly.xml");
    // No advice is picked in the panel beforehand, and the request expected below carries id 11.
    panel->sureJinyan(nullptr, 0);
    deliver(3);
    deliver(4);
    EXPECT_THAT(sent(), ElementsAre("nation!getNationTaskInfo?#page data",
                                    "nation!getPersonalNationSuggest?#getPersonalNationSuggest",
                                    "nation!sendNationSuggest?jinyanId=11&#sendNationSuggest",
                                    "nation!getNationTaskInfo?#page data"));
}

// Advice-only page data: three advice with ids 11, `secondId` and 13, each support costing `gold`.
std::string adviceOnly(const char* gold, const char* secondId)
{
    // Ids 11 and 13 stay fixed while the middle one varies, so a test can spoil and later mend row
    // 1 without touching its neighbours.
    std::string xml = std::string("<results><state>1</state><runnationtask>0</runnationtask><agreegold>") + gold +
                      "</agreegold><isking>1</isking><jinyan>";
    for (const char* id : {"11", secondId, "13"}) {
        xml += std::string("<nationtask><id>") + id +
               "</id><name>募兵</name><pos>2</pos><nation>1</nation><reward>300</reward><reward2>0</reward2></nationtask>";
    }
    return xml + "</jinyan></results>";
}

// The support button of row `index` as the list draws it now.
WKTaskOperateButton* supportButton(WKGuojiaTaskList* tasks, unsigned index)
{
    // Each link from the cell to its controls may be missing, and any gap gives null. Callers ask
    // again after a reload, because the row may then be drawn by another cell.
    auto* cell = dynamic_cast<WKListContainerCell*>(tasks->getTable()->cellAtIndex(index));
    if (!cell || !cell->getContent() || !cell->getContent()->getControls()) return nullptr;
    return dynamic_cast<WKTaskOperateButton*>(cell->getContent()->getControls()->objectForKey("agree"));
}

TEST_F(WKGuojiaTaskPageTest, AfterTheFreeSupportThePaidOneAndEveryReusedRowCanBeTapped)
{
    // The id ends up in the request as "jinyanId=12&", where the "&" inside this one would start a
    // parameter of its own. The row must therefore not be tappable.
    answerWith("getNationTaskInfo", adviceOnly("0", "12&x=1"));
    WKGuojiaTaskPage* page = open();
    ASSERT_NE(page, nullptr);
    deliver(1);
    harness_.stepFrame(0.1f);
    ASSERT_NE(supportButton(list(page), 1), nullptr);
    EXPECT_FALSE(supportButton(list(page), 1)->isEnabled());  // its id is no plain integer

    // The free support of the last advice; the page data follows with the next support's price.
    tap(supportButton(list(page), 2));
    EXPECT_THAT(alertTexts(), ElementsAre("您将支持该进言，首次支持免费。"));
    answerWith("agreeNationTask", "<results><state>1</state></results>");
    // The second page data raises the price from 0 to 20 and gives row 1 a plain id, so both
    // changes have to reach the buttons.
    answerWith("getNationTaskInfo", adviceOnly("20", "12"));
    WKAlertPanel* confirm = lastAlert();
    harness_.stepFrame(0.3f);
    tap(confirm->getChildByTag(WKAlertPanel::kAcceptTag));
    deliver(2);
    deliver(3);
    harness_.stepFrame(0.3f);
    EXPECT_THAT(sent(), ElementsAre("nation!getNationTaskInfo?#page data",
                                    "nation!agreeNationTask?jinyanId=13&#agreeNationTask",
                                    "nation!getNationTaskInfo?#page data"));

    // Row 2 was used for the free support and row 1 was disabled by its id. Neither state may
    // outlive the reload, whichever cell now draws the row.
    for (unsigned row : {2u, 1u}) {
        SCOPED_TRACE(row);
        WKTaskOperateButton* agree = supportButton(list(page), row);
        ASSERT_NE(agree, nullptr);
        EXPECT_TRUE(agree->isEnabled());
        tap(agree);
        ASSERT_FALSE(alertTexts().empty());
        EXPECT_EQ(alertTexts().back(), "您将支持该进言，需要花费20金币。");
        WKAlertPanel* question = lastAlert();
        harness_.stepFrame(0.3f);
        // Cancelling leaves the price question without a request, which the index checked at the
        // end relies on.
        tap(question->getChildByTag(WKAlertPanel::kCancelTag));
        harness_.stepFrame(0.3f);
    }
    answerWith("agreeNationTask", "<results><state>1</state></results>");
    tap(supportButton(list(page), 1));
    WKAlertPanel* paid = lastAlert();
    ASSERT_NE(paid, nullptr);
    harness_.stepFrame(0.3f);
    tap(paid->getChildByTag(WKAlertPanel::kAcceptTag));
    deliver(4);
    // Three requests went out before the two cancelled questions. Had one of those sent anything,
    // index 3 would hold it instead of the support of id 12.
    EXPECT_EQ(sent().at(3), "nation!agreeNationTask?jinyanId=12&#agreeNationTask");
}

// Only the tests declared on this class run once for each failure form. Those of the base fixture
// are not repeated.
class WKGuojiaTaskPageFailureTest : public WKGuojiaTaskPageTest,
                                    public testing::WithParamInterface<taskstest::FailureForm> {};

TEST_P(WKGuojiaTaskPageFailureTest, FailedPageDataIsShownOnceAndNothingFollows)
{
    failWith("getNationTaskInfo", GetParam());
    WKGuojiaTaskPage* page = open();
    ASSERT_NE(page, nullptr);
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre(GetParam().shown));
    EXPECT_TRUE(noRequestBeyond(1));
    // Null here means that no page data was read, unlike the empty dictionary of a good reply that
    // lacks the task's element.
    EXPECT_EQ(page->getRunDict(), nullptr);
}

TEST_P(WKGuojiaTaskPageFailureTest, FailedAdviceListIsShownOnceAndTheListStays)
{
    answer("getNationTaskInfo", "nationRunning.xml");
    failWith("getAllNationSuggest", GetParam());
    WKGuojiaTaskPage* page = open();
    ASSERT_NE(page, nullptr);
    deliver(1);
    deliver(2);
    EXPECT_THAT(alertTexts(), ElementsAre(GetParam().shown));
    // The items are still null although the running task is known, since the list is filled only
    // when the advice arrives.
    EXPECT_EQ(list(page)->getItems(), nullptr);
}

TEST_P(WKGuojiaTaskPageFailureTest, FailedPageDataAfterASupportGivesTheButtonBack)
{
    answer("getNationTaskInfo", "nationAdviceOnly.xml");
    WKGuojiaTaskPage* page = open();
    ASSERT_NE(page, nullptr);
    deliver(1);
    harness_.stepFrame(0.1f);
    WKTaskOperateButton* agree = supportButton(list(page), 1);
    ASSERT_NE(agree, nullptr);
    tap(agree);
    answerWith("agreeNationTask", "<results><state>1</state></results>");
    // The support itself succeeds and only the reload after it fails, so the button cannot count
    // on new rows to enable it again.
    failWith("getNationTaskInfo", GetParam());
    WKAlertPanel* confirm = lastAlert();
    ASSERT_NE(confirm, nullptr);
    harness_.stepFrame(0.3f);
    tap(confirm->getChildByTag(WKAlertPanel::kAcceptTag));
    deliver(2);
    deliver(3);
    EXPECT_EQ(alertTexts().back(), GetParam().shown);
    // This is the button fetched before the tap, so the failure itself must have given it back.
    EXPECT_TRUE(agree->isEnabled());
    EXPECT_TRUE(noRequestBeyond(3));
}

// The form's name becomes part of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Forms, WKGuojiaTaskPageFailureTest, testing::ValuesIn(taskstest::failureForms()),
                         [](const auto& info) { return std::string(info.param.name); });

// Autoreleased texts need the harness's pool.
class getZhiweiTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(getZhiweiTest, OfficeTitleFollowsThePositionAndForKingsTheNation)
{
    struct Case { const char* pos; const char* nation; const char* title; };
    // Position 0 is a king, titled by the nation: 1 魏王, 2 蜀王, 3 吴王. Positions 1 to 3 give 公, 侯 and
    // 伯 whatever the nation is. An unknown nation of a king, or a position such as 5 or -1, gives
    // the text "4".
    const Case cases[] = {{"0", "1", "魏王"}, {"0", "2", "蜀王"}, {"0", "3", "吴王"}, {"0", "4", "4"},
                          {"1", "3", "公"},   {"2", "1", "侯"},   {"3", "2", "伯"},   {"5", "2", "4"},
                          {"-1", "2", "4"},   {"", "", "魏王"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pos) + "/" + c.nation);
        engine::Dictionary* row = engine::Dictionary::create();
        row->setObject(engine::String::create(c.pos), "pos");
        row->setObject(engine::String::create(c.nation), "nation");
        EXPECT_EQ(getZhiwei(row)->getString(), std::string(*c.nation ? c.title : "4"));
    }
    // A missing row gets the same fallback text as an unknown office, so callers have a string to
    // show in either case.
    EXPECT_EQ(getZhiwei(nullptr)->getString(), "4");
}

}  // namespace
