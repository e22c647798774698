/*
 * These tests drive the legion list tab from queued server replies and check the requests, pages,
 * badge selection, details and alerts that follow. Usually open() queues the replies, builds the
 * panel and delivers the page data, after which a test taps a control and inspects the outcome.
 * Replies have to be queued before the action that asks for them. The counts passed to deliver()
 * are running totals over the whole test, so tests record sent().size() first and count on from
 * there.
 */
#include "social/WKLegionListPage.h"

#include "mailFixture.h"
#include "framework/WKButton.h"
#include "framework/WKTabPanel.h"
#include "social/WKLegionList.h"
#include "social/WKLegionPool.h"
#include "widgets/WKValueLabel.h"

#include "engine/base/Dictionary.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/TableView.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/Director.h"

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

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A null dictionary, a missing key and a value that is not a String all give "-", which keeps them
// apart from an empty string or "0" in the expectations.
std::string textOf(engine::Dictionary* data, const char* key)
{
    auto* text = data ? dynamic_cast<engine::String*>(data->objectForKey(key)) : nullptr;
    return text ? text->getString() : "-";
}

class WKLegionListPageTest : public mailtest::MailFixture {
protected:
    WKLegionListPageTest() : MailFixture({"juntuanliebiao"}) { player()->setPlayerlevel(15); }

    // The legion tab opened, its page data answered with `reply` (and the own legion's
    // information after it for a member), the panel grown to its size.
    WKLegionListPage* open(const char* reply, bool member = false)
    {
        // Everything is queued before the panel exists, since opening the tab is what sends the
        // first request.
        answer("getLegionList", reply);
        if (member) answer("getLegionInfo", "legionInfo.xml");
        // The first badge is selected as soon as the list is filled, which asks for its detail.
        // open() does not deliver that reply, so a test that depends on it does so itself.
        answerWith("getLegionDetail", fixtureText("replies/legionDetail.xml"));
        panel_ = WKTabPanel::create("legion.juntuanliebiao");
        // Null tells the caller that no page was opened; the tests assert on the result before
        // using it.
        if (!panel_) return nullptr;
        panel_->show();
        auto* page = dynamic_cast<WKLegionListPage*>(panel_->getContentView());
        deliver(1);
        if (member) deliver(2);
        harness_.stepFrame(0.3f);
        return page;
    }

    static WKLegionList* badgeList(WKLegionListPage* page)
    {
        return dynamic_cast<WKLegionList*>(page->controlByName("badges", -1));
    }

    // Finds a badge by its place on screen: three tiles to a row, tagged 0 to 2, so row 2, index 0
    // is the seventh badge. The result is null when the table has no cell for the row, as happens
    // for rows scrolled out of view.
    static WKLegionPool* tile(WKLegionListPage* page, unsigned row, int index)
    {
        WKLegionList* list = badgeList(page);
        engine::TableViewCell* cell = list && list->getTable() ? list->getTable()->cellAtIndex(row) : nullptr;
        return cell ? dynamic_cast<WKLegionPool*>(cell->getChildByTag(index)) : nullptr;
    }

    // Reads the list's items, not its tiles, so badges in rows without a cell count too. A missing
    // list gives an empty vector, which then fails the ElementsAre checks.
    std::vector<std::string> badgeFlags(WKLegionListPage* page, const char* key)
    {
        std::vector<std::string> flags;
        WKLegionList* list = badgeList(page);
        if (!list || !list->getItems()) return flags;
        for (engine::Object* item : *list->getItems()) flags.push_back(textOf(dynamic_cast<engine::Dictionary*>(item), key));
        return flags;
    }

    unsigned pageCount() const { return panel_ && panel_->getPages() ? panel_->getPages()->count() : 0; }

    // Set by open(), or by the tests that queue a generated list and build the panel themselves.
    // It is null until then, which pageCount() reports as 0.
    WKTabPanel* panel_ = nullptr;
};

// The ending "#getLegionInfo1" marks the information request made while the page loads. The
// upgrade button's request ends in "#getLegionInfo", so the two can be told apart in sent().
TEST_F(WKLegionListPageTest, PlayerWithoutALegionKeepsOnlyTheListPage)
{
    WKLegionListPage* page = open("legionPageNone.xml");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(pageCount(), 1u);
    EXPECT_EQ(textOf(page->getRootDict(), "inLegion"), "0");
    EXPECT_THAT(sent(), Not(Contains(HasSubstr("#getLegionInfo1"))));
}

TEST_F(WKLegionListPageTest, JoiningAppendsTheMemberPagesAndTheListStaysShown)
{
    WKLegionListPage* page = open("legionPageNone.xml");
    ASSERT_NE(page, nullptr);
    answer("getLegionList", "legionPageMember.xml");
    answer("getLegionInfo", "legionInfo.xml");
    page->loadPageData();
    // Taken after loadPageData, so the total already includes the new page request. The list reply
    // comes first, and the information request that it triggers for a member is the one after.
    const size_t before = sent().size();
    deliver(before);
    deliver(before + 1);
    EXPECT_EQ(pageCount(), 4u);
    EXPECT_EQ(panel_->getContentView(), page);
    EXPECT_THAT(sent(), Contains("legion!getLegionInfo?#getLegionInfo1"));
    EXPECT_EQ(textOf(page->getLegioninfodto(), "nextupgold"), "100");
    // Only the player's own legion, fifth of the seven badges, carries the flag.
    EXPECT_THAT(badgeFlags(page, "in_legion"), ElementsAre("0", "0", "0", "0", "1", "0", "0"));
}

// inLegion is "1" here although the player is still waiting, so that value alone does not prove
// membership; applying has to be looked at as well. The page count, the badge flags and the absent
// information request all show the player treated as an outsider.
TEST_F(WKLegionListPageTest, PendingApplicationCountsAsNoMember)
{
    WKLegionListPage* page = open("legionPageApplying.xml");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(pageCount(), 1u);
    EXPECT_EQ(textOf(page->getRootDict(), "applying"), "1");
    EXPECT_EQ(textOf(page->getRootDict(), "inLegion"), "1");
    EXPECT_THAT(badgeFlags(page, "in_legion"), ElementsAre("0", "0", "0", "0", "0", "0", "0"));
    EXPECT_THAT(sent(), Not(Contains(HasSubstr("#getLegionInfo1"))));
}

// Seven badges at three to a row need three rows, the last holding one badge. Its two spare tiles
// still exist and are merely hidden, so the test checks visibility and not null.
TEST_F(WKLegionListPageTest, SevenBadgesFillThreeRowsAndTheFirstIsSelectedAndAskedFor)
{
    WKLegionListPage* page = open("legionPageNone.xml");
    ASSERT_NE(page, nullptr);
    WKLegionList* list = badgeList(page);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTable()), 3u);
    ASSERT_NE(tile(page, 2, 0), nullptr);
    EXPECT_TRUE(tile(page, 2, 0)->isVisible());
    EXPECT_FALSE(tile(page, 2, 1)->isVisible());
    EXPECT_FALSE(tile(page, 2, 2)->isVisible());
    EXPECT_TRUE(tile(page, 0, 0)->isCellSelected());
    EXPECT_THAT(sent(), Contains("legion!getLegionDetail?legionId=1&#getLegionDetail"));
}

TEST_F(WKLegionListPageTest, TappedBadgeTakesTheMarkAndItsDetailFillsTheDetailControls)
{
    WKLegionListPage* page = open("legionPageNone.xml");
    ASSERT_NE(page, nullptr);
    const size_t before = sent().size();
    // Clearing this reply first leaves the tapped badge's detail as the next one to arrive, at
    // before + 1.
    deliver(before);  // the first badge's detail
    answerWith("getLegionDetail", fixtureText("replies/legionDetail.xml"));
    tap(tile(page, 0, 1));
    deliver(before + 1);
    EXPECT_EQ(sent().back(), "legion!getLegionDetail?legionId=2&#getLegionDetail");
    EXPECT_FALSE(tile(page, 0, 0)->isCellSelected());
    EXPECT_TRUE(tile(page, 0, 1)->isCellSelected());
    // The detail is stored inside the selected item under "legiondto", while the player name sits
    // on the item itself.
    engine::Dictionary* selected = badgeList(page)->getDictValue();
    auto* detail = dynamic_cast<engine::Dictionary*>(selected->objectForKey("legiondto"));
    EXPECT_EQ(textOf(detail, "pic"), "lbadge5.png");
    EXPECT_EQ(textOf(detail, "legionid"), "2");
    EXPECT_EQ(textOf(selected, "playername"), "张飞");
}

TEST_F(WKLegionListPageTest, UpgradeAsksForTheGoldTheServerNames)
{
    WKLegionListPage* page = open("legionPageMember.xml", true);
    ASSERT_NE(page, nullptr);
    // The button is fully transparent yet still takes the tap below.
    EXPECT_EQ(page->getChildByTag(WKLegionListPage::kUpgradeButtonTag)->getOpacity(), 0);
    answer("getLegionInfo", "legionInfo.xml");
    // As an index, before points at the first request the tap causes; as a total, before + 1 means
    // that request has been answered. The 100 in the alert is the nextupgold value of the same
    // reply.
    const size_t before = sent().size();
    tap(page->getChildByTag(WKLegionListPage::kUpgradeButtonTag));
    deliver(before + 1);
    EXPECT_EQ(sent()[before], "legion!getLegionInfo?#getLegionInfo");
    EXPECT_THAT(alertTexts(), ElementsAre("升级军徽需要花费100金币，确定升级吗？"));
}

TEST_F(WKLegionListPageTest, UpgradeWithNothingToPayStopsAfterTheQuestionToTheServer)
{
    WKLegionListPage* page = open("legionPageMember.xml", true);
    ASSERT_NE(page, nullptr);
    answer("getLegionInfo", "legionInfoNoUpgrade.xml");
    const size_t before = sent().size();
    tap(page->getChildByTag(WKLegionListPage::kUpgradeButtonTag));
    deliver(before + 1);
    EXPECT_TRUE(alertTexts().empty());
    // The information request at index before is the only one allowed; no upgrade may follow it.
    EXPECT_TRUE(noRequestBeyond(before + 1));
}

// Runs the test once for each entry of kFailureForms, with form() giving the current one.
class WKLegionListPageFailureTest : public support::EachFailureForm<WKLegionListPageTest> {};

TEST_P(WKLegionListPageFailureTest, FailedActionIsShownAndGivesTheTappedControlBack)
{
    WKLegionListPage* page = open("legionPageMember.xml", true);
    ASSERT_NE(page, nullptr);
    auto* quit = dynamic_cast<WKButton*>(page->getChildByTag(98));
    ASSERT_NE(quit, nullptr);
    // The alert expected below goes through failureText, because its wording depends on the form
    // of failure.
    failWith("quit", form(), "军团长不能退出");
    const size_t before = sent().size();
    tap(quit);
    deliver(before + 1);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("军团长不能退出")));
    EXPECT_TRUE(quit->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Forms, WKLegionListPageFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace

namespace {

// Sixteen badges: six rows in a list that shows three, so scrolled rows reuse their cells.
std::string sixteenBadges()
{
    std::string xml = "<results><state>1</state><legionid>0</legionid><legionkey>0</legionkey>";
    for (int i = 1; i <= 16; ++i) {
        xml += "<legionbadagedto><legionid>" + std::to_string(i) + "</legionid><badagelv>3</badagelv><badage>" +
               std::to_string(i) + "</badage></legionbadagedto>";
    }
    return xml + "</results>";
}

// The reply is generated, so the opening steps are repeated here instead of calling open(), which
// takes the name of a stored reply.
TEST_F(WKLegionListPageTest, SelectionMarkStaysWithTheSelectedBadgeWhenRowsAreReused)
{
    answerWith("getLegionList", sixteenBadges());
    answerWith("getLegionDetail", fixtureText("replies/legionDetail.xml"));
    panel_ = WKTabPanel::create("legion.juntuanliebiao");
    ASSERT_NE(panel_, nullptr);
    panel_->show();
    auto* page = dynamic_cast<WKLegionListPage*>(panel_->getContentView());
    ASSERT_NE(page, nullptr);
    deliver(1);
    harness_.stepFrame(0.3f);
    WKLegionList* list = badgeList(page);
    ASSERT_NE(list, nullptr);
    engine::TableView* table = list->getTable();
    ASSERT_NE(table, nullptr);
    // Collects the legion ids of the marked tiles over all six rows, skipping rows that have no
    // cell at the moment. Reading the id from the tile's item ties the mark to a badge and not to
    // a position.
    auto markedBadges = [table] {
        std::vector<std::string> marked;
        for (unsigned row = 0; row < 6; ++row) {
            engine::TableViewCell* cell = table->cellAtIndex(row);
            for (int i = 0; cell && i < 3; ++i) {
                auto* tile = dynamic_cast<WKLegionPool*>(cell->getChildByTag(i));
                if (tile && tile->isVisible() && tile->isCellSelected()) marked.push_back(textOf(tile->getItem(), "legionid"));
            }
        }
        return marked;
    };
    EXPECT_THAT(markedBadges(), ElementsAre("1"));
    // Down to the last rows, whose cells are the first rows' again, and back up.
    table->setContentOffset(table->maxContainerOffset());
    harness_.stepFrame();
    // Six rows of 104 take 624 and 416 of that is visible, so the end of the list shows rows 2 to
    // 5. Badge 1 is in row 0 and out of view; a mark found here would have travelled with a reused
    // cell.
    EXPECT_THAT(markedBadges(), testing::IsEmpty());
    table->setContentOffset(table->minContainerOffset());
    harness_.stepFrame();
    EXPECT_THAT(markedBadges(), ElementsAre("1"));
    // The selection is kept by the list, so it outlasts the cells that displayed it.
    EXPECT_EQ(textOf(list->getDictValue(), "legionid"), "1");
}

// A row must not keep its list alive, and must cope with a tap after the list is gone. The cell is
// held by its own Ref, so only the list dies at the end of the inner block.
TEST_F(WKLegionListPageTest, RowOutlivingItsListTapsNothing)
{
    engine::Ref<WKLegionTableCell> cell(WKLegionTableCell::create());
    ASSERT_NE(cell, nullptr);
    {
        engine::Ref<WKLegionList> list(WKLegionList::create());
        cell->setOwner(list);
    }
    // Leaving the block drops just the test's reference to the list; the drain lets go of what is
    // still pending from create().
    harness_.drain();
    EXPECT_EQ(cell->getOwner(), nullptr);
    cell->cellDidTap(cell->getPools()->objectAtIndex(0), 0);
    EXPECT_TRUE(noRequestBeyond(0));
}

}  // namespace

namespace {

// The requests follow in a fixed order from before: the price question, updateBadge at before + 1,
// and the page's list again at before + 2.
TEST_F(WKLegionListPageTest, AcceptedUpgradeIsAnnouncedAndThePageLoadsAgain)
{
    WKLegionListPage* page = open("legionPageMember.xml", true);
    ASSERT_NE(page, nullptr);
    answer("getLegionInfo", "legionInfo.xml");
    const size_t before = sent().size();
    tap(page->getChildByTag(WKLegionListPage::kUpgradeButtonTag));
    deliver(before + 1);
    ASSERT_NE(lastAlert(), nullptr);
    answer("updateBadge", "legionDone.xml");
    answer("getLegionList", "legionPageMember.xml");
    answer("getLegionInfo", "legionInfo.xml");
    harness_.stepFrame(0.3f);
    tap(lastAlert()->getChildByTag(WKAlertPanel::kAcceptTag));
    deliver(before + 2);
    EXPECT_EQ(sent()[before + 1], "legion!updateBadge?#updateBadge");
    // Checked before the list reply is delivered, so the announcement depends on the upgrade's
    // answer alone and not on the reload.
    EXPECT_THAT(floatingTexts(), ElementsAre("军徽升级成功"));
    deliver(before + 3);
    EXPECT_EQ(sent()[before + 2], "legion!getLegionList?#page data");
}

}  // namespace

namespace {

// Two badges tapped one after the other, their details crossing: the detail shown is always the
// last tapped badge's, under its own id, whatever order the replies come in.
struct DetailArrivalCase {
    const char* name;
    // Chooses which of the two held replies is let go first.
    bool newestFirst;
};

const DetailArrivalCase kDetailArrivals[] = {
    {"InTheOrderAsked", false},
    {"NewestFirst", true},
};

// The page fixture is already a testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class WKLegionListDetailArrivalTest : public WKLegionListPageTest,
                                      public testing::WithParamInterface<DetailArrivalCase> {};

// The reply has neither legionid nor pic. The test below still finds both in the stored detail, so
// they are filled in on the client's side.
std::string detailOf(const char* name, int level)
{
    return "<results><state>1</state><legiondto><legionname>" + std::string(name) + "</legionname><badgelv>" +
           std::to_string(level) + "</badgelv></legiondto></results>";
}

TEST_P(WKLegionListDetailArrivalTest, DetailOfTheLastTappedBadgeIsShownUnderItsId)
{
    WKLegionListPage* page = open("legionPageNone.xml");
    ASSERT_NE(page, nullptr);
    // This one has to be finished before holding starts, or it would be mixed up with the two
    // replies under test.
    deliver(sent().size());  // the first badge's detail
    harness_.http().setHolding(true);
    // Index of the first held request in the HTTP layer's own list, which is what release()
    // expects.
    const size_t seen = harness_.http().requests().size();
    // Queued in the order of the taps: the first answer belongs to legion 2, the second to legion
    // 3.
    answerWith("getLegionDetail", detailOf("蜀汉", 5));
    answerWith("getLegionDetail", detailOf("东吴", 3));
    tap(tile(page, 0, 1));
    tap(tile(page, 0, 2));
    // Both requests must be waiting before either is released, or the reversed order could not be
    // produced.
    ASSERT_TRUE(harness_.http().waitForSettled(seen + 2));
    EXPECT_THAT(queries(), Contains(HasSubstr("legionId=2")));
    EXPECT_THAT(queries(), Contains(HasSubstr("legionId=3")));
    const size_t answered = sent().size();
    for (size_t k = 0; k < 2; ++k) {
        // Newest first gives seen + 1 and then seen; otherwise it is seen and then seen + 1.
        const size_t index = GetParam().newestFirst ? seen + 1 - k : seen + k;
        ASSERT_TRUE(harness_.http().release(index));
        // Both requests are already counted in answered, so the first release brings the total of
        // replies to answered - 1 and the second to answered.
        deliver(answered - 1 + k);
    }

    WKLegionList* list = badgeList(page);
    engine::Dictionary* selected = list->getDictValue();
    EXPECT_EQ(textOf(selected, "legionid"), "3");
    auto* detail = dynamic_cast<engine::Dictionary*>(selected->objectForKey("legiondto"));
    EXPECT_EQ(textOf(detail, "legionname"), "东吴");
    EXPECT_EQ(textOf(detail, "legionid"), "3");
    EXPECT_EQ(textOf(detail, "pic"), "lbadge3.png");
    // Both taps come before either reply, so legion 2 is no longer selected when its detail
    // arrives. That detail must be dropped in both orders, not stored on its badge.
    auto* second = dynamic_cast<engine::Dictionary*>(list->getItems()->objectAtIndex(1));
    EXPECT_EQ(second->objectForKey("legiondto"), nullptr);
    auto* name = dynamic_cast<WKValueLabel*>(page->controlByName("legionName", -1));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "东吴");
    EXPECT_TRUE(tile(page, 0, 2)->isCellSelected());
    EXPECT_FALSE(tile(page, 0, 1)->isCellSelected());
}

INSTANTIATE_TEST_SUITE_P(Orders, WKLegionListDetailArrivalTest, testing::ValuesIn(kDetailArrivals),
                         [](const auto& info) { return std::string(info.param.name); });

struct MoreRowsHintCase {
    const char* name;
    // Rows are this count divided by three, rounded up: 12 badges make 4 rows, exactly 416 high,
    // while 13 make 5 rows, or 520, with 104 out of view.
    int badges;
    bool shown;
};

// The list is 416 high, a row 104: four rows fit, a fifth lies below.
const MoreRowsHintCase kMoreRowsHints[] = {
    {"OneRow", 2, false},
    {"EveryRowFits", 12, false},
    {"ARowBelow", 13, true},
};

class WKLegionListMoreRowsTest : public WKLegionListPageTest, public testing::WithParamInterface<MoreRowsHintCase> {};

TEST_P(WKLegionListMoreRowsTest, HintShowsOnTheFirstFillOnlyWithRowsBelow)
{
    std::string xml = "<results><state>1</state><legionid>0</legionid><legionkey>0</legionkey>";
    for (int i = 1; i <= GetParam().badges; ++i) {
        xml += "<legionbadagedto><legionid>" + std::to_string(i) + "</legionid><badagelv>3</badagelv><badage>" +
               std::to_string(i) + "</badage></legionbadagedto>";
    }
    answerWith("getLegionList", xml + "</results>");
    answerWith("getLegionDetail", fixtureText("replies/legionDetail.xml"));
    panel_ = WKTabPanel::create("legion.juntuanliebiao");
    ASSERT_NE(panel_, nullptr);
    panel_->show();
    auto* page = dynamic_cast<WKLegionListPage*>(panel_->getContentView());
    ASSERT_NE(page, nullptr);
    deliver(1);
    harness_.stepFrame(0.3f);
    WKLegionList* list = badgeList(page);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getJiantou(), nullptr);
    // Read before any scrolling, so the hint has to be right from the first fill and not only
    // after the table has moved.
    EXPECT_EQ(list->getJiantou()->isVisible(), GetParam().shown);
    // Scrolled to the last row, nothing lies below.
    list->getTable()->setContentOffset(list->getTable()->maxContainerOffset());
    harness_.stepFrame();
    // Expected for every row of the table, including the lists too short to scroll.
    EXPECT_FALSE(list->getJiantou()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Lists, WKLegionListMoreRowsTest, testing::ValuesIn(kMoreRowsHints),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
