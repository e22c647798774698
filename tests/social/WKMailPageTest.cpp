#include "social/WKMailPage.h"

#include "mailFixture.h"
#include "framework/WKButton.h"
#include "framework/WKTabPanel.h"
#include "framework/WKDetailPanel.h"
#include "social/WKMailWritePanel.h"
#include "widgets/WKListContainer.h"

#include "engine/base/Dictionary.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// A table row prints as its name when a parameterized test fails.
template <class Row>
auto operator<<(std::ostream& out, const Row& row) -> decltype(row.name, out)
{
    return out << row.name;
}

using testing::ElementsAre;
using testing::IsEmpty;

std::string textOf(engine::Dictionary* data, const char* key)
{
    auto* text = data ? dynamic_cast<engine::String*>(data->objectForKey(key)) : nullptr;
    return text ? text->getString() : "-";
}

class WKMailPageTest : public mailtest::MailFixture {
protected:
    WKMailPageTest() : MailFixture({"youjian", "youjian_cell", "youjian_shouxin", "youjian_xiexin"}) {}

    // The mail tab opened with its first page's answer queued; the panel grown to its size.
    WKMailPage* open(std::initializer_list<const char*> pages)
    {
        for (const char* page : pages) answer("getMailList", page);
        WKTabPanel* panel = WKTabPanel::create("mail.youjian");
        if (!panel) return nullptr;
        panel->show();
        auto* page = dynamic_cast<WKMailPage*>(panel->getContentView());
        for (size_t i = 1; i <= pages.size(); ++i) deliver(i);  // each page asks for the next
        harness_.stepFrame(0.3f);
        return page;
    }

    static WKListContainer* list(WKMailPage* page) { return dynamic_cast<WKListContainer*>(page->controlByName("mail", -1)); }

    // The ids of the listed mails, in list order.
    static std::vector<std::string> listedIds(WKMailPage* page)
    {
        std::vector<std::string> ids;
        WKListContainer* mails = list(page);
        if (!mails || !mails->getItems()) return ids;
        for (engine::Object* item : *mails->getItems()) ids.push_back(textOf(dynamic_cast<engine::Dictionary*>(item), "id"));
        return ids;
    }
};

TEST_F(WKMailPageTest, EveryPageIsFetchedInTurnAndShownOnceNewestYearThenLatestSeasonFirst)
{
    WKMailPage* page = open({"mailPage0.xml", "mailPage1.xml", "mailPage2.xml"});
    ASSERT_NE(page, nullptr);
    EXPECT_THAT(sent(), ElementsAre("mail!getMailList?currentPage=0&#page data", "mail!getMailList?currentPage=1&#page data",
                                    "mail!getMailList?currentPage=2&#page data"));
    // 184年春, 185年秋 | 185年冬 | 184年夏
    EXPECT_THAT(listedIds(page), ElementsAre("13", "12", "14", "11"));
    engine::Dictionary* root = page->getRootDict();
    EXPECT_EQ(textOf(root, "unread"), "2");
    EXPECT_EQ(textOf(root, "allmail"), "4");
    EXPECT_EQ(textOf(root, "mailids"), "13,12,14,11");
    EXPECT_EQ(textOf(page->getMailDict(), "id"), "12");
    EXPECT_TRUE(dynamic_cast<WKButton*>(page->getChildByTag(WKMailPage::kFirstUnreadButtonTag))->isEnabled());
    EXPECT_EQ(page->getMailArray()->count(), 0u);
}

TEST_F(WKMailPageTest, NothingIsShownBeforeTheLastPage)
{
    answer("getMailList", "mailPage0.xml");
    answer("getMailList", "mailPage1.xml");
    WKTabPanel* panel = WKTabPanel::create("mail.youjian");
    ASSERT_NE(panel, nullptr);
    panel->show();
    auto* page = dynamic_cast<WKMailPage*>(panel->getContentView());
    ASSERT_NE(page, nullptr);
    deliver(1);
    deliver(2);
    EXPECT_THAT(listedIds(page), IsEmpty());
    EXPECT_EQ(page->getMailArray()->count(), 3u);
}

TEST_F(WKMailPageTest, PageThatDoesNotMoveOnEndsTheLoadWithWhatCameListedOnce)
{
    // The same first page twice: its "currentpage" stays 0.
    WKMailPage* page = open({"mailPage0.xml", "mailPage0.xml"});
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(noRequestBeyond(2));
    EXPECT_THAT(listedIds(page), ElementsAre("12", "11"));
    EXPECT_EQ(textOf(page->getRootDict(), "allmail"), "2");
}

TEST_F(WKMailPageTest, ReplyWithoutPagingIsShownAtOnceWithoutTheSystemsDevelopmentZoneMail)
{
    WKMailPage* page = open({"mailSingle.xml"});
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(noRequestBeyond(1));
    EXPECT_THAT(listedIds(page), ElementsAre("22"));
    EXPECT_EQ(textOf(page->getRootDict(), "unread"), "0");
    EXPECT_EQ(page->getMailDict(), nullptr);
    EXPECT_FALSE(dynamic_cast<WKButton*>(page->getChildByTag(WKMailPage::kFirstUnreadButtonTag))->isEnabled());
}

TEST_F(WKMailPageTest, MailTitledDevelopmentZoneIsDeletedAndTheControlsWaitForTheNextReply)
{
    WKMailPage* page = open({"mailDevZone.xml"});
    ASSERT_NE(page, nullptr);
    EXPECT_THAT(sent(), ElementsAre("mail!getMailList?currentPage=0&#page data", "mail!deleteMail?mailId=31&#deleteMail"));
    EXPECT_THAT(listedIds(page), IsEmpty());
}

struct PreviewCase {
    const char* name;
    const char* content;
    const char* preview;
};

const PreviewCase kPreviewCases[] = {
    {"LeadingReportMarkStays", "[战报]甲\n乙", "[战报]甲"},
    {"LaterReportMarkGoes", "甲[战报]乙\n丙", "甲乙"},
    {"LeadingLineBreakKeepsTheWholeText", "\n甲", "\n甲"},
    {"TagsAreStripped", "<b>甲</b>乙", "甲乙"},
};

class WKMailPagePreviewTest : public testing::TestWithParam<PreviewCase> {};

TEST_P(WKMailPagePreviewTest, PreviewIsTheFirstLineOfTheBareText)
{
    EXPECT_EQ(WKMailPage::cutContent(GetParam().content), GetParam().preview);
}

INSTANTIATE_TEST_SUITE_P(Contents, WKMailPagePreviewTest, testing::ValuesIn(kPreviewCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WKMailPageDateTest, YearIsEveryLeadingDigitAndSeasonsGoSpringToWinter)
{
    EXPECT_EQ(WKMailPage::yearOf("184年春"), 184);
    EXPECT_EQ(WKMailPage::yearOf("1840年春"), 1840);
    EXPECT_EQ(WKMailPage::yearOf("年春"), 0);
    EXPECT_EQ(WKMailPage::yearOf("99999999999999年"), 999999999);
    EXPECT_EQ(WKMailPage::getSeasonInt("184年夏"), 1);
    EXPECT_EQ(WKMailPage::getSeasonInt("184年冬"), 3);
    EXPECT_EQ(WKMailPage::getSeasonInt("184年"), 0);
}

class WKMailPageFailureTest : public support::EachFailureForm<WKMailPageTest> {};

TEST_P(WKMailPageFailureTest, FailedLaterPageDropsWhatWasCollectedSoTheNextLoadListsEachMailOnce)
{
    answer("getMailList", "mailPage0.xml");
    failWith("getMailList", form(), "邮件读取失败");
    WKTabPanel* panel = WKTabPanel::create("mail.youjian");
    ASSERT_NE(panel, nullptr);
    panel->show();
    auto* page = dynamic_cast<WKMailPage*>(panel->getContentView());
    ASSERT_NE(page, nullptr);
    deliver(1);
    deliver(2);
    EXPECT_EQ(page->getMailArray()->count(), 0u);

    for (const char* reply : {"mailPage0.xml", "mailPage1.xml", "mailPage2.xml"}) answer("getMailList", reply);
    page->loadPageData();
    for (size_t i = 3; i <= 5; ++i) deliver(i);
    EXPECT_THAT(listedIds(page), ElementsAre("13", "12", "14", "11"));
}

INSTANTIATE_TEST_SUITE_P(Forms, WKMailPageFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

TEST_F(WKMailPageTest, FirstUnreadButtonOpensThatMailAndMarksItRead)
{
    WKMailPage* page = open({"mailPage0.xml", "mailPage1.xml", "mailPage2.xml"});
    ASSERT_NE(page, nullptr);
    tap(page->getChildByTag(WKMailPage::kFirstUnreadButtonTag));
    ASSERT_NE(page->getMailPanel(), nullptr);
    EXPECT_NE(page->getMailPanel()->getParent(), nullptr);
    EXPECT_EQ(textOf(page->getMailPanel()->getInfo(), "id"), "12");
    EXPECT_EQ(sent().back(), "mail!readMail?mailId=12&#readMail");
}

TEST_F(WKMailPageTest, WithNoUnreadMailShowFirstMailOpensNothingAndSendsNothing)
{
    WKMailPage* page = open({"mailAllRead.xml"});
    ASSERT_NE(page, nullptr);
    page->showFirstMail();
    EXPECT_EQ(page->getMailPanel(), nullptr);
    EXPECT_TRUE(noRequestBeyond(1));
}

TEST_F(WKMailPageTest, TappedUnreadRowIsMarkedReadAndAReadRowSendsNothing)
{
    WKMailPage* page = open({"mailPage0.xml", "mailPage1.xml", "mailPage2.xml"});
    ASSERT_NE(page, nullptr);
    engine::TableView* table = list(page)->getTable();
    ASSERT_NE(table, nullptr);
    tap(table->cellAtIndex(0));  // 13, read
    EXPECT_TRUE(noRequestBeyond(3));
    tap(table->cellAtIndex(2));  // 14, unread
    EXPECT_EQ(sent().back(), "mail!readMail?mailId=14&#readMail");
}

TEST_F(WKMailPageTest, DeleteAllAsksFirstAndSendsEveryIdOnlyOnceAccepted)
{
    WKMailPage* page = open({"mailPage0.xml", "mailPage1.xml", "mailPage2.xml"});
    ASSERT_NE(page, nullptr);
    tap(page->getChildByTag(WKMailPage::kDeleteAllButtonTag));
    EXPECT_THAT(alertTexts(), ElementsAre("您确定要删除所有邮件吗？"));
    EXPECT_TRUE(noRequestBeyond(3));
    answer("deleteAllMail", "deleteAllMail.xml");
    harness_.stepFrame(0.3f);
    tap(lastAlert()->getChildByTag(WKAlertPanel::kAcceptTag));
    EXPECT_EQ(sent().back(), "mail!deleteAllMail?mailIds=13%2C12%2C14%2C11&#deleteAllMail");
}

TEST_F(WKMailPageTest, WriteButtonOpensTheWriteMailPanelInThePage)
{
    WKMailPage* page = open({"mailSingle.xml"});
    ASSERT_NE(page, nullptr);
    tap(page->getChildByTag(102));
    WKMailWritePanel* panel = nullptr;
    for (engine::Node* child : page->getChildren()) {
        if (auto* write = dynamic_cast<WKMailWritePanel*>(child)) panel = write;
    }
    ASSERT_NE(panel, nullptr);
}

TEST_F(WKMailPageTest, ControlWhoseCommandIsTheWriteLayoutOpensTheWriteMailPanelForItsMail)
{
    WKMailPage* page = open({"mailSingle.xml"});
    ASSERT_NE(page, nullptr);
    auto* reply = dynamic_cast<WKButton*>(page->getChildByTag(103));
    ASSERT_NE(reply, nullptr);
    engine::Dictionary* mail = engine::Dictionary::create();
    mail->setObject(engine::String::create("吕布"), "fromname");
    reply->setDictValue(mail);
    tap(reply);
    auto* panel = topPanel<WKMailWritePanel>();
    ASSERT_NE(panel, nullptr);
    auto* box = dynamic_cast<WKEditBox*>(panel->getChildByName("fromname", -1));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getEditBox()->getText(), "吕布");
    panel->close();
    harness_.stepFrame(0.3f);
}

}  // namespace

namespace {

TEST_F(WKMailPageTest, OnlyPlainIdsAreSentAndListedForDeletion)
{
    answerWith("getMailList",
               "<results><state>1</state>"
               "<mail><id>6&amp;mailId=1</id><read>0</read><fromname>甲</fromname><title>一</title><time>185年春</time></mail>"
               "<mail><id>5</id><read>1</read><fromname>乙</fromname><title>二</title><time>184年春</time></mail>"
               "<mail><id>-3</id><read>1</read><fromname>丙</fromname><title>三</title><time>183年春</time></mail>"
               "</results>");
    WKTabPanel* panel = WKTabPanel::create("mail.youjian");
    ASSERT_NE(panel, nullptr);
    panel->show();
    auto* page = dynamic_cast<WKMailPage*>(panel->getContentView());
    ASSERT_NE(page, nullptr);
    deliver(1);
    harness_.stepFrame(0.3f);
    EXPECT_EQ(textOf(page->getRootDict(), "mailids"), "5");
    engine::TableView* table = list(page)->getTable();
    ASSERT_NE(table, nullptr);
    tap(table->cellAtIndex(0));  // the unread mail of the odd id
    EXPECT_TRUE(noRequestBeyond(1));
    EXPECT_TRUE(harness_.logged("mail: a row's id is no plain integer (6&mailId=1)"));
    page->showFirstMail();
    EXPECT_TRUE(noRequestBeyond(1));
    EXPECT_TRUE(harness_.logged("mail: the first unread mail's id is no plain integer (6&mailId=1)"));
    page->getMailPanel()->close();
    harness_.stepFrame(0.3f);
}

}  // namespace

namespace {

TEST_F(WKMailPageTest, MailOpenedAgainAfterItsPanelWasClosedClosesAgain)
{
    WKMailPage* page = open({"mailPage0.xml", "mailPage1.xml", "mailPage2.xml"});
    ASSERT_NE(page, nullptr);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The read mark's reply loads the box again: one unread mail on one page.
        answer("readMail", "readMail.xml");
        answerWith("getMailList", "<results><state>1</state><mail><id>12</id><read>0</read><fromname>刘备</fromname>"
                                  "<title>结盟</title><time>185年秋</time></mail></results>");
        page->showFirstMail();
        deliver(4 + 2 * round);
        deliver(5 + 2 * round);
        WKDetailPanel* panel = page->getMailPanel();
        ASSERT_NE(panel, nullptr);
        harness_.stepFrame(0.3f);
        tap(panel->getChildByName("close", -1));
        harness_.stepFrame(0.3f);
        EXPECT_EQ(panel->getParent(), nullptr);
    }
}

}  // namespace

namespace {

struct PagingEndCase {
    const char* name;
    const char* paging;
};

const PagingEndCase kPagingEnds[] = {
    {"LastPage", "<pagescount>3</pagescount><currentpage>2</currentpage>"},
    {"LargestPageNumber", "<pagescount>2147483647</pagescount><currentpage>2147483647</currentpage>"},
    {"PastThePageLimit", "<pagescount>2147483647</pagescount><currentpage>49</currentpage>"},
    {"NotANumber", "<pagescount>x</pagescount><currentpage>0</currentpage>"},
};

class WKMailPagePagingEndTest : public WKMailPageTest, public testing::WithParamInterface<PagingEndCase> {};

TEST_P(WKMailPagePagingEndTest, PageThatEndsTheListIsShownWithoutAskingForMore)
{
    WKMailPage* page = nullptr;
    answerWith("getMailList", std::string("<results><state>1</state><mail><id>8</id><read>1</read><time>185年春</time></mail>"
                                          "<pagingdata>") + GetParam().paging + "</pagingdata></results>");
    WKTabPanel* panel = WKTabPanel::create("mail.youjian");
    ASSERT_NE(panel, nullptr);
    panel->show();
    page = dynamic_cast<WKMailPage*>(panel->getContentView());
    ASSERT_NE(page, nullptr);
    deliver(1);
    EXPECT_TRUE(noRequestBeyond(1));
    EXPECT_THAT(listedIds(page), ElementsAre("8"));
}

INSTANTIATE_TEST_SUITE_P(Pagings, WKMailPagePagingEndTest, testing::ValuesIn(kPagingEnds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A second load started while the first is still paging: the first load's pages are withdrawn,
// so the box lists each of the four mails once, in whichever order the crossing replies come.
struct LoadArrivalCase {
    const char* name;
    bool newLoadFirst;  // the new load's first page before the old load's second
};

const LoadArrivalCase kLoadArrivals[] = {
    {"OldLoadsPageFirst", false},
    {"NewLoadsPageFirst", true},
};

class WKMailPageLoadArrivalTest : public WKMailPageTest, public testing::WithParamInterface<LoadArrivalCase> {};

TEST_P(WKMailPageLoadArrivalTest, LoadStartedWhileAnotherPagesListsEveryMailOnce)
{
    for (int load = 0; load < 2; ++load) {
        answer("currentPage=0", "mailPage0.xml");
        answer("currentPage=1", "mailPage1.xml");
        answer("currentPage=2", "mailPage2.xml");
    }
    harness_.http().setHolding(true);
    size_t next = harness_.http().requests().size();
    size_t answered = 0;
    // Hands over the reply of the request with that index once every request up to it is in.
    auto release = [&](size_t index) {
        ASSERT_TRUE(harness_.http().waitForSettled(index + 1));
        ASSERT_TRUE(harness_.http().release(index));
        deliver(++answered);
    };
    WKTabPanel* panel = WKTabPanel::create("mail.youjian");
    ASSERT_NE(panel, nullptr);
    panel->show();
    auto* page = dynamic_cast<WKMailPage*>(panel->getContentView());
    ASSERT_NE(page, nullptr);
    const size_t oldFirst = next++;
    release(oldFirst);  // the old load asks for its second page
    const size_t oldSecond = next++;
    ASSERT_TRUE(harness_.http().waitForSettled(oldSecond + 1));
    page->loadPageData();
    const size_t newFirst = next++;
    release(GetParam().newLoadFirst ? newFirst : oldSecond);
    release(GetParam().newLoadFirst ? oldSecond : newFirst);
    release(next++);  // the new load's second page
    release(next++);  // and its third
    harness_.stepFrame(0.3f);

    EXPECT_THAT(listedIds(page), ElementsAre("13", "12", "14", "11"));
    EXPECT_EQ(textOf(page->getRootDict(), "allmail"), "4");
    EXPECT_THAT(sent(), ElementsAre("mail!getMailList?currentPage=0&#page data", "mail!getMailList?currentPage=1&#page data",
                                    "mail!getMailList?currentPage=0&#page data", "mail!getMailList?currentPage=1&#page data",
                                    "mail!getMailList?currentPage=2&#page data"));
}

INSTANTIATE_TEST_SUITE_P(Orders, WKMailPageLoadArrivalTest, testing::ValuesIn(kLoadArrivals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKMailPageTest, MailThatMovedToTheNextPageIsListedOnce)
{
    // Mail 12 again on the second page, as when a new mail pushed it down between the two.
    answer("getMailList", "mailPage0.xml");
    answerWith("getMailList", "<results><state>1</state>"
                              "<mail><id>12</id><read>0</read><fromname>刘备</fromname><title>结盟</title><time>185年秋</time></mail>"
                              "<mail><id>15</id><read>1</read><fromname>关羽</fromname><title>军报</title><time>183年春</time></mail>"
                              "<pagingdata><pagescount>2</pagescount><currentpage>1</currentpage></pagingdata></results>");
    WKTabPanel* panel = WKTabPanel::create("mail.youjian");
    ASSERT_NE(panel, nullptr);
    panel->show();
    auto* page = dynamic_cast<WKMailPage*>(panel->getContentView());
    ASSERT_NE(page, nullptr);
    deliver(1);
    deliver(2);
    EXPECT_THAT(listedIds(page), ElementsAre("12", "11", "15"));
}

// A war-report row drawn again (a reload of the list) keeps its report control, which asks for
// the report the link names.
TEST_F(WKMailPageTest, ReportRowShownAgainKeepsItsReportControl)
{
    answerWith("getMailList", "<results><state>1</state><mail><id>41</id><read>1</read><fromname>系统</fromname>"
                              "<title>战报</title><content>&lt;a href=\"report:3|1024\"&gt;战报&lt;/a&gt;&lt;br&gt;我军大胜&lt;br&gt;次日</content>"
                              "<time>185年春</time></mail></results>");
    WKTabPanel* panel = WKTabPanel::create("mail.youjian");
    ASSERT_NE(panel, nullptr);
    panel->show();
    auto* page = dynamic_cast<WKMailPage*>(panel->getContentView());
    ASSERT_NE(page, nullptr);
    deliver(1);
    harness_.stepFrame(0.3f);
    engine::TableView* table = list(page)->getTable();
    ASSERT_NE(table, nullptr);
    // The row's control bound under that name.
    auto control = [](engine::Node* row, const std::string& name) -> engine::Node* {
        for (engine::Node* child : row->getChildren()) {
            auto* config = dynamic_cast<WKControlConfig*>(child);
            if (config && config->getName() == name) return child;
        }
        return nullptr;
    };
    for (int shown = 1; shown <= 2; ++shown) {
        SCOPED_TRACE(shown);
        table->reloadData();
        engine::TableViewCell* cell = table->cellAtIndex(0);
        ASSERT_NE(cell, nullptr);
        ASSERT_EQ(cell->getChildren().size(), 1u);
        auto* row = dynamic_cast<WKView*>(cell->getChildren()[0]);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(textOf(row->getRootDict(), "content"), "我军大胜<br>次日");
        engine::Node* report = control(row, "report");
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(report->isVisible());
    }
    answerWith("getBattleReport", "<results><state>1</state></results>");
    tap(control(table->cellAtIndex(0)->getChildren()[0], "report"));
    EXPECT_THAT(sent(), ElementsAre("mail!getMailList?currentPage=0&#page data",
                                    "battle!getBattleReport?type=3&param=1024&#getBattleReport"));
}

}  // namespace

namespace {

// Another request of the page failing while a load pages on leaves that load alone.
class WKMailPageOtherFailureTest : public support::EachFailureForm<WKMailPageTest> {};

TEST_P(WKMailPageOtherFailureTest, FailedReadMarkDuringALoadKeepsThePagesCollected)
{
    WKMailPage* page = open({"mailPage0.xml", "mailPage1.xml", "mailPage2.xml"});
    ASSERT_NE(page, nullptr);
    engine::TableView* table = list(page)->getTable();
    ASSERT_NE(table, nullptr);
    answer("currentPage=0", "mailPage0.xml");
    failWith("readMail", form(), "邮件不存在");
    answer("currentPage=1", "mailPage1.xml");
    answer("currentPage=2", "mailPage2.xml");
    page->loadPageData();
    deliver(4);                  // the new load's first page; it asks for the second
    tap(table->cellAtIndex(2));  // 14, unread: its read mark fails
    deliver(5);
    deliver(6);
    deliver(7);
    harness_.stepFrame(0.3f);
    EXPECT_THAT(sent(), ElementsAre("mail!getMailList?currentPage=0&#page data", "mail!getMailList?currentPage=1&#page data",
                                    "mail!getMailList?currentPage=2&#page data", "mail!getMailList?currentPage=0&#page data",
                                    "mail!getMailList?currentPage=1&#page data", "mail!readMail?mailId=14&#readMail",
                                    "mail!getMailList?currentPage=2&#page data"));
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("邮件不存在")));
    EXPECT_THAT(listedIds(page), ElementsAre("13", "12", "14", "11"));
}

INSTANTIATE_TEST_SUITE_P(Forms, WKMailPageOtherFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
