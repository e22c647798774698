// TableView: row placement in each fill order, the offset after a reload, cell reuse, and the
// reports a touch gives, with a button inside a cell.
#include "engine/ui/TableView.h"

#include "engine/base/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "tests/engine/ui/uiProbe.h"
#include "tests/support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Point;
using engine::Size;
using engine::TableView;
using engine::TableViewCell;
using testing::ElementsAre;
using uiprobe::EventLog;

// Marks the button inside a cell, so that a test can find it again through getChildByTag().
constexpr int kButtonTag = 1;

// Rows of 200 × 40 (or the given heights); each new cell may carry an 80 × 30 button centred
// at (100, 20). Records what the table asks and reports.
class Rows : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    unsigned int numberOfCellsInTableView(TableView*) override { return count; }
    Size cellSizeForTable(TableView*) override { return size; }
    Size tableCellSizeForIndex(TableView* table, unsigned int idx) override
    {
        // When heights are given there must be one for each row, as idx is not checked against the
        // list. The width is the common one.
        return heights.empty() ? cellSizeForTable(table) : Size(size.width, heights[idx]);
    }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned int idx) override
    {
        // Noted before the queue is tried, so the list holds requests served by a reused cell as
        // well; `created` counts only the new ones.
        asked.push_back(idx);
        TableViewCell* cell = reuse ? table->dequeueCell() : nullptr;
        // A reused cell goes back as it was built, with its old button or view. The settings below
        // therefore count only if they are made before the cells exist.
        if (cell) return cell;
        cell = TableViewCell::create();
        ++created;
        if (buttons) {
            engine::ControlButton* button = engine::ControlButton::create();
            button->setPreferredSize(Size(80, 30));
            button->setPosition(100, 20);
            button->setTag(kButtonTag);
            button->addTargetWithActionForControlEvents(buttons, EventLog::action(), uiprobe::kAllEvents);
            // The closer is a second target on the same button and is called only for the events
            // in closeOn, while the log hears all of them.
            if (closer) button->addTargetWithActionForControlEvents(closer, uiprobe::Closer::action(), closeOn);
            cell->addChild(button);
        }
        if (views) {
            // As the game's views are: a colour layer made transparent, cascading, then filled.
            engine::LayerColor* view = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), 200, 40);
            view->setCascadeOpacityEnabled(true);
            // The label sits in a parent of opacity 0 that cascades, the very case in which it
            // could come out invisible; the test of reused rows expects 255.
            view->addChild(engine::LabelTTF::create("row", "Helvetica", 20));
            cell->addChild(view);
        }
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { report("touched", cell); }
    void tableCellHighlight(TableView*, TableViewCell* cell) override { report("highlight", cell); }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override { report("unhighlight", cell); }
    void scrollViewDidScroll(engine::ScrollView*) override { ++scrolls; }

    void report(const char* what, TableViewCell* cell)
    {
        // The row is written down as text at once, because the same cell may stand for another
        // row, or for none, by the time the test looks.
        reports.push_back(std::string(what) + " " + std::to_string(cell->getIdx()));
    }

    unsigned int count = 10;
    Size size{200, 40};
    std::vector<float> heights;
    bool reuse = true;
    EventLog* buttons = nullptr;  // when set, new cells get a button reporting to it
    uiprobe::Closer* closer = nullptr;  // with `buttons`: also called for the events in `closeOn`
    unsigned closeOn = 0;
    bool views = false;  // when set, new cells hold a transparent view with a label
    unsigned created = 0;
    std::vector<unsigned int> asked;
    std::vector<std::string> reports;
    int scrolls = 0;
};

std::vector<unsigned int> builtRows(TableView* table, unsigned int upTo)
{
    std::vector<unsigned int> rows;
    for (unsigned int i = 0; i < upTo; ++i) {
        // cellAtIndex() gives null for a row that has no cell at present, so the result is the
        // rows now built, in increasing order. upTo itself is not looked at.
        if (table->cellAtIndex(i)) rows.push_back(i);
    }
    return rows;
}

class TableViewTest : public testing::Test {
protected:
    TableViewTest() : buttonLog_(EventLog::create()) {}

    // A 200 × 100 table with its lower-left corner at (100, 100).
    TableView* makeTable()
    {
        // Creating the table with its data source already asks for the rows, without a call to
        // reloadData(). A test that needs other counts, sizes or buttons sets them on rows_ before
        // it calls makeTable().
        TableView* table = TableView::create(&rows_, Size(200, 100));
        table->setPosition(100, 100);
        table->setDelegate(&rows_);
        harness_.scene()->addChild(table);
        return table;
    }

    // Declared first and so destroyed last: the table keeps pointers to it as data source and
    // delegate while the harness's scene still holds the table.
    Rows rows_;  // outlives the table
    support::Harness harness_;
    engine::Ref<EventLog> buttonLog_;
};

// --- Rows and offsets ---

TEST_F(TableViewTest, LoadBuildsTheVisibleRowsTopDownInIncreasingIndex)
{
    TableView* table = makeTable();

    // The offset −300 shows the content from y 300 to 400. Row 0 fills 360 to 400, row 1 320 to
    // 360, and row 2, from 280 to 320, is half in view, which is enough to be built.
    EXPECT_THAT(rows_.asked, ElementsAre(0u, 1u, 2u));
    EXPECT_EQ(table->getContentSize(), Size(200, 400));
    EXPECT_EQ(table->getContentOffset(), Point(0, -300));
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Point(0, 360));
    // Row i lies at 400 − 40 × (i + 1), so row 2 is at 400 − 120 = 280.
    EXPECT_EQ(table->cellAtIndex(2)->getPosition(), Point(0, 280));
    EXPECT_EQ(table->cellAtIndex(2)->getContentSize(), Size(200, 40));
    EXPECT_EQ(table->cellAtIndex(1)->getParent(), table->getContainer());
    // Row 3 would reach from 240 to 280, wholly below the visible part.
    EXPECT_EQ(table->cellAtIndex(3), nullptr);
    EXPECT_EQ(table->getDirection(), engine::ScrollViewDirection::Vertical);
}

TEST_F(TableViewTest, ShortListStartsAtTheTopWithAPositiveOffset)
{
    rows_.count = 2;
    TableView* table = makeTable();
    EXPECT_EQ(table->getContentSize(), Size(200, 80));
    // 100 − 2 × 40 = 20: the positive offset lifts the short content to the top of the view.
    EXPECT_EQ(table->getContentOffset(), Point(0, 20));
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Point(0, 40));
}

TEST_F(TableViewTest, BottomUpPutsRowZeroAtTheBottom)
{
    TableView* table = makeTable();
    // Set after the rows were loaded, and it takes effect without a reload by the test: rows and
    // offset are worked out again.
    table->setVerticalFillOrder(engine::TableViewVerticalFillOrder::BottomUp);

    EXPECT_EQ(table->getContentOffset(), Point(0, 0));
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Point(0, 0));
    // Counted from the bottom, row i is at 40 × i. Row 2, from 80 to 120, is the last to reach
    // into the visible 0 to 100.
    EXPECT_EQ(table->cellAtIndex(2)->getPosition(), Point(0, 80));
    EXPECT_THAT(builtRows(table, 10), ElementsAre(0u, 1u, 2u));
}

TEST_F(TableViewTest, HorizontalRowsRunFromTheLeft)
{
    rows_.size = Size(50, 100);
    TableView* table = makeTable();
    table->setDirection(engine::ScrollViewDirection::Horizontal);

    EXPECT_EQ(table->getContentSize(), Size(500, 100));
    EXPECT_EQ(table->getContentOffset(), Point(0, 0));
    EXPECT_EQ(table->cellAtIndex(3)->getPosition(), Point(150, 0));
    // The view shows x 0 to 200. Row 4 would begin exactly at 200 and is not built, since touching
    // the edge does not count as visible.
    EXPECT_THAT(builtRows(table, 10), ElementsAre(0u, 1u, 2u, 3u));
}

TEST_F(TableViewTest, RowsTakeTheirOwnSizes)
{
    rows_.count = 4;
    rows_.heights = {10, 20, 30, 60};
    // 10 + 20 + 30 + 60 = 120 of content in a view of 100 puts the offset at −20.
    TableView* table = makeTable();

    EXPECT_EQ(table->getContentSize(), Size(200, 120));
    // Top-down: row i at content height − heights of rows 0..i.
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Point(0, 110));
    EXPECT_EQ(table->cellAtIndex(1)->getPosition(), Point(0, 90));
    EXPECT_EQ(table->cellAtIndex(3)->getContentSize(), Size(200, 60));
    // The offset shows rows 0 to 2 and the top 40 of row 3.
    EXPECT_THAT(builtRows(table, 4), ElementsAre(0u, 1u, 2u, 3u));
}

TEST_F(TableViewTest, CellWithItsOwnSizeKeepsIt)
{
    TableView* table = TableView::create(nullptr, Size(200, 100));
    TableViewCell* cell = TableViewCell::create();
    cell->setContentSize(Size(50, 50));
    // Hands out one ready-made cell whose size differs from the 200 × 40 it states for its rows.
    // The table gives the row's size to cells that have none, as the load test shows, but must
    // leave this one alone.
    struct OneCell : engine::TableViewDataSource {
        TableViewCell* cell;
        unsigned int numberOfCellsInTableView(TableView*) override { return 1; }
        Size cellSizeForTable(TableView*) override { return Size(200, 40); }
        TableViewCell* tableCellAtIndex(TableView*, unsigned int) override { return cell; }
    } source;
    source.cell = cell;
    table->setDataSource(&source);
    table->reloadData();
    EXPECT_EQ(cell->getContentSize(), Size(50, 50));
    EXPECT_EQ(cell->getIdx(), 0u);
}

TEST_F(TableViewTest, NoDataSourceGivesAnEmptyTable)
{
    TableView* table = TableView::create(nullptr, Size(200, 100));
    table->reloadData();
    // The width stays that of the view; only the height, the sum of the rows, falls to 0.
    EXPECT_EQ(table->getContentSize(), Size(200, 0));
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
}

// --- Reuse ---

TEST_F(TableViewTest, CellsAreReusedAfterScrollingRowsOutAndBack)
{
    TableView* table = makeTable();
    engine::Ref<TableViewCell> first = table->cellAtIndex(0);

    // Drag the content up by 120: rows 3 to 5 come into view.
    harness_.touchBegan(0, 200, 150);
    // The finger may leave the view, whose top is at 200, and the drag still follows it. −300 +
    // 120 = −180 shows the content from 180 to 280: row 3 from 240, row 4 from 200 and row 5 from
    // 160.
    harness_.touchMoved(0, 200, 270);
    harness_.touchEnded(0, 200, 270);
    EXPECT_EQ(table->getContentOffset(), Point(0, -180));
    EXPECT_THAT(builtRows(table, 10), ElementsAre(3u, 4u, 5u));
    EXPECT_EQ(table->cellAtIndex(3), first.get());  // the oldest queued cell comes back first

    // And back down: rows 0 to 2 again, still with the three cells ever made.
    harness_.touchBegan(0, 200, 150);
    harness_.touchMoved(0, 200, 30);
    harness_.touchEnded(0, 200, 30);
    EXPECT_THAT(builtRows(table, 10), ElementsAre(0u, 1u, 2u));
    // The cells were queued in row order again, so the one that served row 3 is the first out and
    // returns to row 0.
    EXPECT_EQ(table->cellAtIndex(0), first.get());
    EXPECT_EQ(rows_.created, 3u);
    // Each row is asked for once when it comes into view, in increasing order whichever way the
    // content moves.
    EXPECT_THAT(rows_.asked, ElementsAre(0u, 1u, 2u, 3u, 4u, 5u, 0u, 1u, 2u));
}

TEST_F(TableViewTest, QueuedCellsLeaveTheContainerAndForgetTheirRow)
{
    // The data source must not take cells back here, or the queue would be empty before the test
    // can look at it.
    rows_.reuse = false;
    TableView* table = makeTable();
    // These references keep the cells alive and their addresses valid for the comparisons below.
    engine::Ref<TableViewCell> zero = table->cellAtIndex(0);
    engine::Ref<TableViewCell> cell = table->cellAtIndex(1);
    table->setContentOffset(Point(0, -100));  // rows 5 to 7

    EXPECT_EQ(cell->getParent(), nullptr);
    // A queued cell stands for no row, so an index left over from before must not be mistaken for
    // a live one.
    EXPECT_EQ(cell->getIdx(), TableViewCell::kInvalidIndex);
    // Oldest first: rows 0, 1 and 2 left in that order.
    EXPECT_EQ(table->dequeueCell(), zero.get());
    EXPECT_EQ(table->dequeueCell(), cell.get());
}

TEST_F(TableViewTest, ReloadQueuesEveryBuiltCell)
{
    TableView* table = makeTable();
    table->reloadData();
    // Each reload puts the three built cells in the queue before asking for rows, so the data
    // source finds enough there and makes none. A cell missed by the queue would show as a higher
    // count.
    table->reloadData();
    EXPECT_EQ(rows_.created, 3u);
    EXPECT_THAT(builtRows(table, 10), ElementsAre(0u, 1u, 2u));
}

// The label of each built row, read through its cell's view.
std::vector<int> rowLabelOpacities(TableView* table, unsigned int upTo)
{
    std::vector<int> opacities;
    for (unsigned int i = 0; i < upTo; ++i) {
        TableViewCell* cell = table->cellAtIndex(i);
        // A row without a cell, a view or a label is passed over, so a lost label shows as a
        // shorter list and not as a crash.
        if (!cell || cell->getChildren().empty() || cell->getChildren()[0]->getChildren().empty()) continue;
        opacities.push_back(cell->getChildren()[0]->getChildren()[0]->getDisplayedOpacity());
    }
    return opacities;
}

TEST_F(TableViewTest, ReusedRowsOfTransparentViewsStillShowTheirLabels)
{
    rows_.views = true;
    engine::LayerColor* holder = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    // The table's own surroundings are transparent and cascading as well, so the labels must
    // withstand opacity 0 from two levels: this layer and the view in their cell.
    holder->setCascadeOpacityEnabled(true);
    harness_.scene()->addChild(holder);
    TableView* table = TableView::create(&rows_, Size(200, 100));
    holder->addChild(table);
    ASSERT_THAT(rowLabelOpacities(table, 10), ElementsAre(255, 255, 255));

    // First reuse: the cells leave the container and come back for the same rows. The offset
    // change after it uses them again for other rows.
    table->reloadData();
    EXPECT_THAT(rowLabelOpacities(table, 10), ElementsAre(255, 255, 255));
    table->setContentOffset(Point(0, -100));  // rows 5 to 7, in the cells rows 0 to 2 left
    EXPECT_THAT(rowLabelOpacities(table, 10), ElementsAre(255, 255, 255));
    EXPECT_EQ(rows_.created, 3u);
}

TEST_F(TableViewTest, DequeueGivesNullWhenNothingIsQueued)
{
    TableView* table = makeTable();
    // All three cells are in use by rows, and a cell in use is never given out.
    EXPECT_EQ(table->dequeueCell(), nullptr);
}

TEST_F(TableViewTest, ScrollingTellsTheTablesDelegate)
{
    TableView* table = makeTable();
    // Building the table may already have given notices, so the count starts anew.
    rows_.scrolls = 0;
    table->setContentOffset(Point(0, -250));
    EXPECT_EQ(rows_.scrolls, 1);
}

// --- Touches ---

TEST_F(TableViewTest, ButtonInsideAScrolledTableCellTakesATap)
{
    // Set before makeTable(), since a cell gets its button only when it is created.
    rows_.buttons = buttonLog_;
    TableView* table = makeTable();
    harness_.touchBegan(0, 200, 150);
    harness_.touchMoved(0, 200, 270);
    harness_.touchEnded(0, 200, 270);
    ASSERT_EQ(table->getContentOffset(), Point(0, -180));
    // The drag began at (200, 150), on the button of row 1, which spans y 125 to 155. Its events
    // and the highlight are therefore cleared before the tap that is tested.
    buttonLog_->events.clear();
    rows_.reports.clear();

    // Row 4 now lies from y 120 to 160 on the screen; its button is centred at (200, 140).
    harness_.touchBegan(0, 200, 140);
    harness_.touchEnded(0, 200, 140);

    EXPECT_THAT(buttonLog_->events, ElementsAre(1u, 32u));
    EXPECT_EQ(buttonLog_->senders[0], table->cellAtIndex(4)->getChildByTag(kButtonTag));
    // The button taking the tap does not keep it from the table: the cell is reported too, with
    // the highlight removed before "touched" is sent.
    EXPECT_THAT(rows_.reports, ElementsAre("highlight 4", "unhighlight 4", "touched 4"));
}

TEST_F(TableViewTest, DragStartingOnAButtonCancelsItAndReportsNoTouch)
{
    rows_.buttons = buttonLog_;
    makeTable();
    // Row 0 lies from y 160 to 200 on the screen; its button is centred at (200, 180).
    harness_.touchBegan(0, 200, 180);
    // 20 points are more than the 8 a button may keep, so this becomes a scroll: the button gets
    // 128, the row loses its highlight, and no "touched" follows at the end.
    harness_.touchMoved(0, 200, 200);
    harness_.touchEnded(0, 200, 200);

    EXPECT_THAT(buttonLog_->events, ElementsAre(1u, 128u));
    EXPECT_THAT(rows_.reports, ElementsAre("highlight 0", "unhighlight 0"));
}

TEST_F(TableViewTest, CancelledTouchUnhighlightsAndReportsNoTouch)
{
    makeTable();
    harness_.touchBegan(0, 150, 130);  // row 1: from y 120 to 160 on the screen
    harness_.touchCancelled(0, 150, 130);
    EXPECT_THAT(rows_.reports, ElementsAre("highlight 1", "unhighlight 1"));
}

TEST_F(TableViewTest, TouchBelowAShortListReportsNothing)
{
    rows_.count = 2;
    makeTable();
    // The two rows fill y 120 to 200 on the screen; 110 is inside the table but below its last
    // row.
    harness_.touchBegan(0, 150, 110);
    harness_.touchEnded(0, 150, 110);
    EXPECT_TRUE(rows_.reports.empty());
}

TEST_F(TableViewTest, EndEdgeOfTheRowsIsNoRow)
{
    rows_.count = 2;
    makeTable();  // rows 0 and 1 from y 200 down to 120 on the screen
    // The lower edge of the last row counts as outside, though it lies well within the table. One
    // point higher, at 121, the touch belongs to row 1.
    harness_.touchBegan(0, 150, 120);
    harness_.touchEnded(0, 150, 120);
    EXPECT_TRUE(rows_.reports.empty());
    harness_.touchBegan(0, 150, 121);
    harness_.touchEnded(0, 150, 121);
    EXPECT_THAT(rows_.reports, ElementsAre("highlight 1", "unhighlight 1", "touched 1"));
}

TEST_F(TableViewTest, ShortListMovesUnderADragOnlyWithAlwaysScroll)
{
    rows_.count = 2;
    TableView* table = makeTable();
    harness_.touchBegan(0, 150, 150);
    harness_.touchMoved(0, 150, 180);
    // Two rows leave nothing to scroll, so 30 points of drag change nothing.
    EXPECT_EQ(table->getContentOffset(), Point(0, 20));
    harness_.touchEnded(0, 150, 180);

    table->setAlwaysScroll(true);
    harness_.touchBegan(0, 150, 150);
    harness_.touchMoved(0, 150, 180);
    // Now the content follows the finger, 20 + 30 = 50, and returns to its resting place at 20
    // when the finger lifts.
    EXPECT_EQ(table->getContentOffset(), Point(0, 50));
    harness_.touchEnded(0, 150, 180);
    EXPECT_EQ(table->getContentOffset(), Point(0, 20));
}

// --- A delegate closed inside the touch ---

// A panel that holds the table and is its delegate; what it hears goes to a log that outlives it.
class TablePanel : public engine::Node, public engine::TableViewDelegate {
public:
    // The panel only points to the log, so the log has to outlive it; the closing tests read it
    // after the panel has been freed.
    static TablePanel* create(std::vector<std::string>* log)
    {
        auto* panel = engine::createAutoreleased<TablePanel>();
        panel->log_ = log;
        return panel;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { note("touched", cell); }
    void tableCellHighlight(TableView*, TableViewCell* cell) override { note("highlight", cell); }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override { note("unhighlight", cell); }
    void scrollViewDidScroll(engine::ScrollView*) override { log_->push_back("scroll"); }

private:
    void note(const char* what, TableViewCell* cell)
    {
        log_->push_back(std::string(what) + " " + std::to_string(cell->getIdx()));
    }
    std::vector<std::string>* log_ = nullptr;
};

struct ClosedPanelCase {
    const char* name;
    unsigned closeOn;  // the button event whose target closes the panel
    float endY;        // where the finger leaves, having begun on row 0's button at (200, 180)
    // Everything the panel hears of the touch before it is closed; a report after that would be a
    // call on a freed delegate.
    std::vector<std::string> heard;
};

// The lists also pin the order within one touch. Closing on touch-down leaves no highlight, so the
// button hears of the touch first. On lifting, the highlight goes before the button's event and
// "touched" comes after it. When a scroll starts, the button's cancel comes before both the
// unhighlight and the scroll notice.
const ClosedPanelCase kClosedPanelCases[] = {
    {"TouchDownSkipsTheHighlight", 1, 180, {}},
    {"TouchUpInsideSkipsTheCellTouched", 32, 180, {"highlight 0", "unhighlight 0"}},
    // A drag of 20 points turns into a scroll: the button is cancelled first.
    {"CancelSkipsTheUnhighlightAndTheScroll", 128, 200, {"highlight 0"}},
};

// GoogleTest finds this by the argument's type and prints the name; a struct with no printer would
// be shown as raw bytes.
void PrintTo(const ClosedPanelCase& row, std::ostream* out)
{
    *out << row.name;
}

class TableViewClosedPanelTest : public testing::TestWithParam<ClosedPanelCase> {
protected:
    support::Harness harness_;
};

TEST_P(TableViewClosedPanelTest, DelegateFreedByTheCellsButtonIsNotCalledAgain)
{
    std::vector<std::string> heard;
    TablePanel* panel = TablePanel::create(&heard);
    engine::WeakRef<TablePanel> watched = panel;
    engine::Ref<EventLog> buttons = EventLog::create();
    engine::Ref<uiprobe::Closer> closer = uiprobe::Closer::create(panel);
    Rows rows;  // outlives the table
    // These three must be set before the table is created, because the cells, with their buttons
    // and targets, are built during that call.
    rows.buttons = buttons;
    rows.closer = closer;
    rows.closeOn = GetParam().closeOn;
    TableView* table = TableView::create(&rows, Size(200, 100));
    table->setPosition(100, 100);
    table->setDelegate(panel);
    panel->addChild(table);
    harness_.scene()->addChild(panel);
    harness_.drain();  // the scene holds the panel's only reference now
    // Drops whatever was heard while the table was set up, so that the list holds this touch
    // alone.
    heard.clear();

    harness_.touchBegan(0, 200, 180);
    // With endY 180 the finger does not move at all and the touch stays a tap; with 200 it becomes
    // a scroll. The later calls are made even if the panel has been freed by then, and must do no
    // harm.
    harness_.touchMoved(0, 200, GetParam().endY);
    harness_.touchEnded(0, 200, GetParam().endY);

    EXPECT_EQ(closer->calls, 1);
    // Checks that the panel really died during the touch; if something had kept it alive, an
    // unchanged list would prove nothing.
    EXPECT_EQ(watched.get(), nullptr);
    EXPECT_EQ(heard, GetParam().heard);
}

// The case name ends the test's name, so one case can be picked by it in a filter.
INSTANTIATE_TEST_SUITE_P(Events, TableViewClosedPanelTest, testing::ValuesIn(kClosedPanelCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
