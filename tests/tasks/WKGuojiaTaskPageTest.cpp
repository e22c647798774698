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
    WKGuojiaTaskPageTest()
        : TasksFixture({"guojiarenwu", "guojiarenwufangkuai", "guojiarenwuliebiao_daibiaoti", "guojiarenwuliebiao",
                        "guojiarenwu_jinyanliebiao"})
    {
        player()->setNation(2);
    }

    // The national page read from its layout inside a holding page on the scene, its data asked.
    WKGuojiaTaskPage* open()
    {
        holder_ = WKPanelPage::create();
        holder_->setRequestModule(engine::String::create("nation"));
        holder_->setRequestCommand(engine::String::create("getNationTaskInfo"));
        holder_->setContentSize(engine::Size(700, 500));
        main_->getTopLayer()->addChild(holder_);
        auto* page = dynamic_cast<WKGuojiaTaskPage*>(WKPanelPage::create("ui/guojiarenwu"));
        if (!page) return nullptr;
        holder_->addChild(page);
        page->loadPageData();
        return page;
    }

    static WKGuojiaTaskList* list(WKGuojiaTaskPage* page)
    {
        return dynamic_cast<WKGuojiaTaskList*>(page->controlByName("list", -1));
    }

    // Each row as "layout height zhiwei reward_str".
    static std::vector<std::string> rows(WKGuojiaTaskList* tasks)
    {
        std::vector<std::string> lines;
        engine::TableView* table = tasks->getTable();
        for (unsigned i = 0; table && i < tasks->numberOfCellsInTableView(table); ++i) {
            auto* cell = dynamic_cast<WKListContainerCell*>(table->cellAtIndex(i));
            engine::Dictionary* item = cell ? cell->getItem() : nullptr;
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
    answer("getNationTaskInfo", "nationRunning.xml");
    answer("getAllNationSuggest", "nationAllAdvice.xml");
    WKGuojiaTaskPage* page = open();
    ASSERT_NE(page, nullptr);
    deliver(1);
    deliver(2);
    EXPECT_THAT(sent(), ElementsAre("nation!getNationTaskInfo?#page data",
                                    "nation!getAllNationSuggest?#getAllNationSuggest"));
    ASSERT_NE(page->getRunDict(), nullptr);
    EXPECT_EQ(support::compactJson(page->getRunDict()),
              R"({"id":"5","name":"屯田","reward":"500","reward2":"0","zhiwei":"蜀王","reward_str":"500银币",)"
              R"("posreward":"500","cost":"100"})");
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
    EXPECT_TRUE(noRequestBeyond(1));
    EXPECT_THAT(rows(list(page)), ElementsAre("guojiarenwuliebiao_daibiaoti 136 蜀王 20玉石",
                                              "guojiarenwuliebiao 88 侯 300银币", "guojiarenwuliebiao 88 4 500银币"));
    for (engine::Object* object : *list(page)->getItems()) {
        auto* row = static_cast<engine::Dictionary*>(object);
        EXPECT_EQ(row->valueForKey("agreegold")->getString(), "0");
        EXPECT_EQ(row->valueForKey("isking")->getString(), "1");
    }
}

TEST_F(WKGuojiaTaskPageTest, RunningTaskWithoutItsRowShowsAnEmptyRow)
{
    answerWith("getNationTaskInfo", "<results><state>1</state><runnationtask>1</runnationtask></results>");
    answer("getAllNationSuggest", "nationAllAdvice.xml");
    WKGuojiaTaskPage* page = open();
    ASSERT_NE(page, nullptr);
    deliver(1);
    deliver(2);
    ASSERT_NE(page->getRunDict(), nullptr);
    EXPECT_EQ(page->getRunDict()->count(), 0u);
    EXPECT_EQ(list(page)->getItems()->count(), 3u);
}

TEST_F(WKGuojiaTaskPageTest, SupportButtonOfAnAdviceRowAsksAndSendsItsId)
{
    answer("getNationTaskInfo", "nationAdviceOnly.xml");
    WKGuojiaTaskPage* page = open();
    ASSERT_NE(page, nullptr);
    deliver(1);
    auto* cell = dynamic_cast<WKListContainerCell*>(list(page)->getTable()->cellAtIndex(1));
    ASSERT_NE(cell, nullptr);
    auto* agree = dynamic_cast<WKTaskOperateButton*>(cell->getContent()->getControls()->objectForKey("agree"));
    ASSERT_NE(agree, nullptr);
    agree->buttonAction(agree, 32);
    EXPECT_THAT(alertTexts(), ElementsAre("您将支持该进言，首次支持免费。"));
    answerWith("agreeNationTask", "<results><state>1</state></results>");
    WKAlertPanel* confirm = lastAlert();
    harness_.stepFrame(0.3f);
    tap(confirm->getChildByTag(WKAlertPanel::kAcceptTag));
    deliver(2);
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
    page->jinyanTapped(page->getChildByTag(WKGuojiaTaskPage::kAdviceButtonTag), 32);
    deliver(2);
    WKGuojiaTaskJinyanPanel* panel = nullptr;
    for (engine::Node* child : main_->getPanelLayer()->getChildren()) {
        if (auto* found = dynamic_cast<WKGuojiaTaskJinyanPanel*>(child)) panel = found;
    }
    ASSERT_NE(panel, nullptr);
    answerWith("sendNationSuggest", "<results><state>1</state></results>");
    answer("getNationTaskInfo", "nationAdviceOnly.xml");
    panel->sureJinyan(nullptr, 0);
    deliver(3);
    deliver(4);
    EXPECT_THAT(sent(), ElementsAre("nation!getNationTaskInfo?#page data",
                                    "nation!getPersonalNationSuggest?#getPersonalNationSuggest",
                                    "nation!sendNationSuggest?jinyanId=11&#sendNationSuggest",
                                    "nation!getNationTaskInfo?#page data"));
}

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
    EXPECT_EQ(list(page)->getItems(), nullptr);
}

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
    EXPECT_EQ(getZhiwei(nullptr)->getString(), "4");
}

}  // namespace
