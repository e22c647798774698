/*
 * Checks the office ladder, a table that lists offices from the highest down and publishes the
 * selected one. After creation it only has its office data; the first reloadData builds the table,
 * scrolls it, frames the current office, selects that row and publishes it. Rows and offices count
 * in opposite directions: office n stands in row 50 - n, and the next office is one row higher up.
 * The table holds items only for rows on screen, so the scroll position decides which marks can be
 * seen and what is published. A recorder attached to the value-changed event collects each
 * published row as text.
 */
#include "city/WKRankInfoList.h"

#include "city/WKRankInfoItem.h"
#include "city/rankTestSupport.h"
#include "core/XmlParser.h"
#include "core/keyPaths.h"
#include "support/Harness.h"
#include "tutorial/WKGuideManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rankstest::pictureOf;
using testing::ElementsAre;
using testing::IsEmpty;

// The page data the promotion page hands the ladder.
engine::Dictionary* pageData(int prestige, int office)
{
    engine::Dictionary* current = engine::Dictionary::create();
    // Ids and prestige go in as strings, the form in which the other values of these dictionaries
    // are read.
    current->setObject(engine::String::create(std::to_string(office)), "id");
    current->setObject(engine::String::create("current"), "name");
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create(std::to_string(prestige)), "prestige");
    data->setObject(current, "current_officerdto");
    return data;
}

// The ladder of "shu.xml" (51 offices and 2 closing rows: 53 rows of 55, 2915 high) on the
// scene, its published rows recorded. Its table shows 380 points: after the first load the rows'
// container lies at 380 - 2915 = -2535.
class WKRankInfoListTest : public testing::Test {
protected:
    WKRankInfoListTest() : recorder_(rankstest::PublishRecorder::create())
    {
        rankstest::useRankFixtures();
        ladder_ = WKRankInfoList::create();
        if (!ladder_) return;
        harness_.scene()->addChild(ladder_);
        // The recorder is attached before any reload, so the row published by the first one is
        // caught as well.
        ladder_->addTargetWithActionForControlEvents(recorder_, rankstest::PublishRecorder::action(),
                                                     engine::kControlEventValueChanged);
    }

    WKRankInfoItem* item(int row) const
    {
        // Null for a row that is off screen. The table exists only after the first reloadData, so
        // this must not be called earlier.
        engine::TableViewCell* cell = ladder_->getListView()->cellAtIndex(static_cast<unsigned int>(row));
        return cell ? dynamic_cast<WKRankInfoItem*>(cell->getChildByTag(WKRankInfoList::kItemTag)) : nullptr;
    }

    // The rows on screen that carry a child of the tag.
    std::vector<int> rowsWith(int tag) const
    {
        std::vector<int> rows;
        for (int row = 0; row < 53; ++row) {
            WKRankInfoItem* shown = item(row);
            if (shown && shown->getChildByTag(tag)) rows.push_back(row);
        }
        return rows;
    }

    float containerY() const { return ladder_->getListView()->getContainer()->getPosition().y; }

    // Declared first so that it is built before recorder_ and destroyed after it; members follow
    // their declaration order, whatever the initializer list says.
    support::Harness harness_;
    engine::Ref<rankstest::PublishRecorder> recorder_;
    WKRankInfoList* ladder_ = nullptr;
};

// --- Reading the offices ---

TEST_F(WKRankInfoListTest, InitReadsTheOfficesAndWaitsForItsPageData)
{
    ASSERT_NE(ladder_, nullptr);
    ASSERT_NE(ladder_->getInfoArr(), nullptr);
    EXPECT_EQ(ladder_->getInfoArr()->count(), 53u);
    auto* first = dynamic_cast<engine::Dictionary*>(ladder_->getInfoArr()->objectAtIndex(0));
    ASSERT_NE(first, nullptr);
    // The data runs from the highest office down: index 0 is office 50, whose fenglu is 10 * 50 =
    // 500.
    EXPECT_EQ(first->valueForKey("mingcheng")->getString(), "蜀官50");
    EXPECT_EQ(first->valueForKey("fenglu")->getString(), "500");
    EXPECT_EQ(ladder_->getListSize(), engine::Size(360, 380));
    EXPECT_EQ(ladder_->getListView(), nullptr);
    // -1 means that no row is known yet for the current office, the next one and the mark.
    EXPECT_EQ(ladder_->getItemCur(), -1);
    EXPECT_EQ(ladder_->getItemNext(), -1);
    EXPECT_EQ(ladder_->getItemMark(), -1);
    EXPECT_TRUE(ladder_->getWaitingForData());
}

struct NationCase {
    const char* name;
    int nation;
    const char* firstOffice;
};

// Nation 4 stands for any value outside 1 to 3, for which the ladder falls back to the Shu file.
const NationCase kNationCases[] = {
    {"WeiReadsWei", 1, "魏官50"},
    {"ShuReadsShu", 2, "蜀官50"},
    {"WuReadsWu", 3, "吴官50"},
    {"AnyOtherNationReadsShu", 4, "蜀官50"},
};

// Separate from WKRankInfoListTest because that fixture makes its ladder in the constructor,
// before a test could choose the nation.
class WKRankInfoListNationTest : public testing::TestWithParam<NationCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKRankInfoListNationTest, OfficeFileFollowsThePlayersNation)
{
    rankstest::useRankFixtures(GetParam().nation);
    WKRankInfoList* ladder = WKRankInfoList::create();
    ASSERT_NE(ladder, nullptr);
    ASSERT_NE(ladder->getInfoArr(), nullptr);
    auto* first = dynamic_cast<engine::Dictionary*>(ladder->getInfoArr()->objectAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->valueForKey("mingcheng")->getString(), GetParam().firstOffice);
}

INSTANTIATE_TEST_SUITE_P(Nations, WKRankInfoListNationTest, testing::ValuesIn(kNationCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WKRankInfoListMissingFileTest, NoOfficeFileGivesAnEmptyLadderThatReloadsQuietly)
{
    support::Harness harness;  // no search path: "shu.xml" is found nowhere
    WKRankInfoList* ladder = WKRankInfoList::create();
    ASSERT_NE(ladder, nullptr);
    EXPECT_EQ(ladder->getInfoArr(), nullptr);
    EXPECT_TRUE(harness.logged("shu.xml"));
    harness.scene()->addChild(ladder);

    // Without offices the reload still makes the table and ends the waiting state, but there are
    // no cells, no row to frame and nothing to publish.
    ladder->reloadData(pageData(100, 10));

    ASSERT_NE(ladder->getListView(), nullptr);
    EXPECT_EQ(ladder->numberOfCellsInTableView(ladder->getListView()), 0u);
    EXPECT_EQ(ladder->getDictValue(), nullptr);
    EXPECT_FALSE(ladder->getWaitingForData());
}

// --- Reloading from the page data ---

struct ReloadCase {
    const char* name;
    int office;
    float containerY;
    int framedRow;  // -1: none
    // The row of the current office, 50 - office: office 10 gives row 40. It is -1 for the top
    // office or above, where no row is framed.
    int itemCur;
    // The row above the current one, 39 for office 10. At the top office it is 0.
    int itemNext;
    // Each entry is the office's name followed by two flags: whether the player can rise to it
    // now, and whether it is the next office.
    std::vector<std::string> published;
};

// Rows move up by (48 - office) x 55 from -2535 for offices 3 to 49; offices 0 to 2 put the
// container at 0; office 50 and above leave it.
const ReloadCase kReloadCases[] = {
    {"OfficeTenMovesUpBy2090", 10, -445, 40, 40, 39, {"蜀官10 0 0"}},
    {"OfficeThree", 3, -60, 47, 47, 46, {"蜀官3 0 0"}},
    {"OfficeTwoShowsTheBottom", 2, 0, 48, 48, 47, {"蜀官2 0 0"}},
    {"OfficeZero", 0, 0, 50, 50, 49, {"蜀官0 0 0"}},
    {"OfficeFortyNine", 49, -2590, 1, 1, 0, {"蜀官49 0 0"}},
    {"TopOfficeFramesNothing", 50, -2535, -1, -1, 0, {}},
    {"AboveTheTopCountsAsTheTop", 57, -2535, -1, -1, 0, {}},
};

class WKRankInfoListReloadTest : public WKRankInfoListTest, public testing::WithParamInterface<ReloadCase> {};

TEST_P(WKRankInfoListReloadTest, FirstReloadFramesSelectsAndPublishesTheCurrentOffice)
{
    const ReloadCase& expected = GetParam();
    ASSERT_NE(ladder_, nullptr);
    ladder_->reloadData(pageData(700, expected.office));

    ASSERT_NE(ladder_->getListView(), nullptr);
    EXPECT_FLOAT_EQ(containerY(), expected.containerY);
    EXPECT_EQ(ladder_->getItemCur(), expected.itemCur);
    EXPECT_EQ(ladder_->getItemNext(), expected.itemNext);
    // After a reload the mark stands on the next office, although the selection picture is on the
    // current one.
    EXPECT_EQ(ladder_->getItemMark(), expected.itemNext);
    EXPECT_EQ(recorder_->rows, expected.published);
    EXPECT_FALSE(ladder_->getWaitingForData());
    // At the top office there is no frame, selection or published row, so the checks below have
    // nothing to look at.
    if (expected.framedRow < 0) {
        EXPECT_THAT(rowsWith(WKRankInfoItem::kCurrentFrameTag), IsEmpty());
        EXPECT_THAT(rowsWith(WKRankInfoItem::kSelectionTag), IsEmpty());
        EXPECT_EQ(ladder_->getSelectItem(), nullptr);
        return;
    }
    // The marks outlive the redraw of the rows that follows the selection.
    EXPECT_THAT(rowsWith(WKRankInfoItem::kCurrentFrameTag), ElementsAre(expected.framedRow));
    EXPECT_THAT(rowsWith(WKRankInfoItem::kSelectionTag), ElementsAre(expected.framedRow));
    EXPECT_EQ(ladder_->getSelectItem(), item(expected.framedRow));
    ASSERT_NE(ladder_->getDictValue(), nullptr);
    EXPECT_EQ(ladder_->getDictValue()->valueForKey("curr_prestige")->getString(), "700");
    // Turns the framed row back into its office and multiplies by the 10 of each step: row 40 is
    // office 10, with a fenglu of 100.
    EXPECT_EQ(ladder_->getDictValue()->valueForKey("fenglu")->getString(),
              std::to_string(10 * (50 - expected.framedRow)));
}

INSTANTIATE_TEST_SUITE_P(Offices, WKRankInfoListReloadTest, testing::ValuesIn(kReloadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKRankInfoListTest, CurrentFrameAndSelectionPictureSitWhereTheRowPutsThem)
{
    ASSERT_NE(ladder_, nullptr);
    ladder_->reloadData(pageData(700, 10));
    WKRankInfoItem* current = item(40);
    ASSERT_NE(current, nullptr);
    engine::Node* frame = current->getChildByTag(WKRankInfoItem::kCurrentFrameTag);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(pictureOf(frame), "shengguan_pic_dangqiankuang.png");
    EXPECT_EQ(frame->getPosition(), engine::Point(107, 55));
    EXPECT_EQ(frame->getZOrder(), 1);
    engine::Node* selection = current->getChildByTag(WKRankInfoItem::kSelectionTag);
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(pictureOf(selection), "shengguan_pic_xuanzhongguanzhi.png");
    EXPECT_EQ(selection->getAnchorPoint(), engine::Point(1, 0));
    // With its anchor at the right edge, the picture reaches from x = 299 - 40 = 259 to 299.
    EXPECT_EQ(selection->getPosition(), engine::Point(299, 0));
    EXPECT_EQ(selection->getContentSize(), engine::Size(40, 55));
    EXPECT_EQ(static_cast<engine::Node*>(current->getSelectState()), selection);
    EXPECT_EQ(current->getPosition(), engine::Point(0, -10));
    EXPECT_EQ(current->getInfoList(), ladder_);
}

TEST_F(WKRankInfoListTest, AttainedOfficesShowTheLitFrame)
{
    ASSERT_NE(ladder_, nullptr);
    ladder_->reloadData(pageData(700, 10));
    ASSERT_NE(item(40), nullptr);
    ASSERT_NE(item(39), nullptr);
    // Row 40 is the current office, which counts as attained; row 39 is the next one and does not.
    // Both are below row 10, so they use the plain pictures.
    EXPECT_EQ(pictureOf(item(40)->getChildren().front()), "shengguan_pic_xinxikuang.png");
    EXPECT_EQ(pictureOf(item(39)->getChildren().front()), "shengguan_pic_xinxikuang2.png");
}

TEST_F(WKRankInfoListTest, TopOfficeShowsEveryOfficeAttained)
{
    ASSERT_NE(ladder_, nullptr);
    ladder_->reloadData(pageData(9000, 50));
    // Rows 0 to 6 are on screen at the top.
    for (int row : {0, 6}) {
        SCOPED_TRACE(row);
        ASSERT_NE(item(row), nullptr);
        EXPECT_EQ(pictureOf(item(row)->getChildren().front()), "shengguan_pic_xinxikuangdadudu.png");
    }
}

TEST_F(WKRankInfoListTest, LaterReloadMovesTheFrameButNotTheSelection)
{
    ASSERT_NE(ladder_, nullptr);
    ladder_->reloadData(pageData(700, 10));
    ladder_->reloadData(pageData(1200, 11));

    // The offset is counted from the top position again, not from where the first reload left it:
    // 48 - 11 = 37 rows give -2535 + 2035 = -500.
    EXPECT_FLOAT_EQ(containerY(), -2535 + 37 * 55);
    EXPECT_THAT(rowsWith(WKRankInfoItem::kCurrentFrameTag), ElementsAre(39));
    // Only the first reload selects a row, so the selection stays on office 10 while the frame
    // moves to office 11.
    EXPECT_THAT(rowsWith(WKRankInfoItem::kSelectionTag), ElementsAre(40));
    EXPECT_EQ(ladder_->getItemCur(), 39);
    EXPECT_EQ(ladder_->getItemNext(), 38);
    EXPECT_EQ(ladder_->getItemMark(), 38);
}

TEST_F(WKRankInfoListTest, LaterReloadPublishesTheNewCurrentOffice)
{
    ASSERT_NE(ladder_, nullptr);
    ladder_->reloadData(pageData(700, 10));
    // The move adds to where the rows stand (-445 + 37 x 55 = 1590), which leaves the next
    // office's row off screen until the rows are drawn again at the top.
    ladder_->reloadData(pageData(1200, 11));

    // The first entry comes from the first reload, the other two from the second. The middle one
    // has blank flags because the current office's row is published as it stands while the next
    // row is off screen; the last has its flags filled in.
    EXPECT_EQ(recorder_->rows, (std::vector<std::string>{"蜀官10 0 0", "蜀官11  ", "蜀官11 0 0"}));
    ASSERT_NE(ladder_->getDictValue(), nullptr);
    EXPECT_EQ(ladder_->getDictValue()->valueForKey("curr_prestige")->getString(), "1200");
}

TEST_F(WKRankInfoListTest, RowsScrolledAwayAndBackKeepTheirMarks)
{
    ASSERT_NE(ladder_, nullptr);
    ladder_->reloadData(pageData(700, 10));
    engine::TableView* table = ladder_->getListView();
    table->setContentOffset(engine::Point(0, -2535), false);
    // Row 40 must really lose its item here, otherwise the checks below would only see the old one
    // still in place.
    ASSERT_EQ(item(40), nullptr);
    table->setContentOffset(engine::Point(0, -445), false);

    EXPECT_THAT(rowsWith(WKRankInfoItem::kCurrentFrameTag), ElementsAre(40));
    EXPECT_THAT(rowsWith(WKRankInfoItem::kSelectionTag), ElementsAre(40));
    // The selected item has to be the one now on screen, since the row was given an item again
    // after scrolling back.
    EXPECT_EQ(ladder_->getSelectItem(), item(40));
}

TEST_F(WKRankInfoListTest, RedrawnRowsDropTheUpgradeIndicator)
{
    ASSERT_NE(ladder_, nullptr);
    ladder_->reloadData(pageData(700, 10));
    ASSERT_NE(item(41), nullptr);
    item(41)->addChild(engine::Node::create(), 2, WKRankInfoItem::kUpgradeIndicatorTag);
    // Redrawing goes through every shown row and removes the indicator, unlike the frame and the
    // selection, which are put back.
    ladder_->getListView()->reloadData();
    EXPECT_THAT(rowsWith(WKRankInfoItem::kUpgradeIndicatorTag), IsEmpty());
}

TEST_F(WKRankInfoListTest, NextOfficeOffScreenPublishesTheCurrentOfficesRow)
{
    ASSERT_NE(ladder_, nullptr);
    // Nine closing rows: with the bottom of the ladder shown, rows 50 and 49 lie below the view.
    engine::Dictionary* offices = dictFromXml("long-ladder.xml");
    ASSERT_NE(offices, nullptr);
    // Replaces the offices before the first reload, as that is when the table is built from them.
    ladder_->setInfoArr(arrayForKey(offices, "guanzhi"));
    ladder_->reloadData(pageData(30, 0));

    // The same pair as in a later reload with the next row off screen: first the current office
    // with blank flags, then again with both flags set to 0.
    EXPECT_EQ(recorder_->rows, (std::vector<std::string>{"长官0  ", "长官0 0 0"}));
    ASSERT_NE(ladder_->getDictValue(), nullptr);
    EXPECT_EQ(ladder_->getDictValue()->valueForKey("curr_prestige")->getString(), "30");
    // Row 50 has no item on screen that could carry the selection, yet the row numbers below are
    // still set.
    EXPECT_EQ(ladder_->getSelectItem(), nullptr);
    EXPECT_EQ(ladder_->getItemCur(), 50);
    EXPECT_EQ(ladder_->getItemNext(), 49);
    EXPECT_EQ(ladder_->getItemMark(), 49);
}

TEST_F(WKRankInfoListTest, PageDataWithoutACurrentOfficeOnlyShowsTheRows)
{
    ASSERT_NE(ladder_, nullptr);
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create("700"), "prestige");
    ladder_->reloadData(data);

    // The table is built before the current office is looked up, so the rows appear at the top
    // even though nothing can be framed or published.
    ASSERT_NE(ladder_->getListView(), nullptr);
    EXPECT_NE(item(0), nullptr);
    EXPECT_THAT(recorder_->rows, IsEmpty());
    EXPECT_THAT(rowsWith(WKRankInfoItem::kCurrentFrameTag), IsEmpty());
    EXPECT_FALSE(ladder_->getWaitingForData());
    EXPECT_TRUE(harness_.logged("rank ladder: page data without the current office"));
}

// --- Selecting rows ---

struct TapCase {
    const char* name;
    int prestige;
    int row;
    const char* published;
};

// After a reload at office 10 the next office is row 39 (office 11, 1100 prestige).
const TapCase kTapCases[] = {
    {"NextOfficeWithEnoughPrestigeCanRise", 1100, 39, "蜀官11 1 1"},
    {"NextOfficeOnePrestigeShortOnlyShows", 1099, 39, "蜀官11 0 1"},
    {"LowerOfficeNeither", 5000, 41, "蜀官9 0 0"},
    {"CurrentOfficeNeither", 5000, 40, "蜀官10 0 0"},
};

class WKRankInfoListTapTest : public WKRankInfoListTest, public testing::WithParamInterface<TapCase> {};

TEST_P(WKRankInfoListTapTest, TappedRowIsPublishedWithItsPromotionFlags)
{
    ASSERT_NE(ladder_, nullptr);
    ladder_->reloadData(pageData(GetParam().prestige, 10));
    // Drops the row published by the reload, so that what is left comes from the tap alone.
    recorder_->rows.clear();
    ASSERT_NE(item(GetParam().row), nullptr);

    rankstest::tap(harness_, item(GetParam().row));

    EXPECT_THAT(recorder_->rows, ElementsAre(GetParam().published));
    EXPECT_THAT(rowsWith(WKRankInfoItem::kSelectionTag), ElementsAre(GetParam().row));
    EXPECT_THAT(rowsWith(WKRankInfoItem::kCurrentFrameTag), ElementsAre(40));
    EXPECT_EQ(ladder_->getSelectItem(), item(GetParam().row));
    // A tap moves the mark to the tapped row, while the frame stays on the current office in row
    // 40.
    EXPECT_EQ(ladder_->getItemMark(), GetParam().row);
    // Counts the tap only: the selection made by the reload plays no click.
    EXPECT_EQ(support::buttonSounds(), 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, WKRankInfoListTapTest, testing::ValuesIn(kTapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKRankInfoListTest, TapOnARowTheTutorialMarkedEndsItsStep)
{
    ASSERT_NE(ladder_, nullptr);
    ladder_->reloadData(pageData(700, 10));
    WKRankInfoItem* row = item(39);
    ASSERT_NE(row, nullptr);
    WKGuideManager::sharedInstance()->attachGuideNode(row);
    // Makes sure the step is running before the tap, so that the check after it shows a real
    // change.
    ASSERT_TRUE(WKGuideManager::sharedInstance()->isGuideRun());

    rankstest::tap(harness_, row);

    EXPECT_FALSE(WKGuideManager::sharedInstance()->isGuideRun());
}

// --- The tutorial's lookup ---

TEST_F(WKRankInfoListTest, TutorialLookupCountsRowsFromTheBottom)
{
    ASSERT_NE(ladder_, nullptr);
    EXPECT_EQ(ladder_->getChildByIndex(10), nullptr) << "waiting for data";
    ladder_->reloadData(pageData(700, 10));

    // The row is 53 - index, so index 10 is row 43. At this scroll position the view covers 445 to
    // 825 of the container, and row 43 lies at 495 to 550, inside it.
    EXPECT_EQ(ladder_->getChildByIndex(10), item(43));
    EXPECT_NE(item(43), nullptr);
    EXPECT_EQ(ladder_->getChildByIndex(30), nullptr) << "row 23 is not on screen";
    EXPECT_EQ(ladder_->getChildByIndex(0), nullptr) << "row 53 does not exist";
    // Index 53 is row 0, which exists but is scrolled out of view; -1 would be row 54, past the
    // end. Both give null.
    EXPECT_EQ(ladder_->getChildByIndex(53), nullptr);
    EXPECT_EQ(ladder_->getChildByIndex(-1), nullptr);
}

}  // namespace
