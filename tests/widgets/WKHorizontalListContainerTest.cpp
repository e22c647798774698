/*
 * Checks a horizontal strip that builds one cell per element of a reply, selects a cell and
 * publishes the selected element. Each test reloads through the page, as the strip finds its rows
 * under its key in the reply. A reload lays out the cells, hides surplus ones and sends a
 * value-changed event when it selects an element. The page's own root dictionary follows the
 * selection. Cells are reused between reloads, so several tests reload more than once to see what
 * is left over.
 */
#include "widgets/WKHorizontalListContainer.h"

#include "framework/WKSubView.h"
#include "support/Harness.h"
#include "support/ReplyBuilder.h"
#include "widgets/layoutNodes.h"
#include "widgets/listTestSupport.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Point;
using engine::Size;
using liststest::EventRecorder;
using testing::ElementsAre;

// The page of strip-page.json: a 400 x 120 strip at (0, 0) of strip-cell cells (120 x 120)
// from rows.row, with a selection frame.
class WKHorizontalListContainerTest : public testing::Test {
protected:
    // The cell layout is installed before any reload needs it. The recorder is attached before the
    // first reload too, so the automatic first selection is recorded. If the page or strip is not
    // found, strip_ stays null and the tests stop at their first assertion.
    WKHorizontalListContainerTest() : layouts_(harness_), events_(EventRecorder::create())
    {
        layouts_.install("strip-cell");
        page_ = dynamic_cast<liststest::ProbePage*>(layouts_.read("strip-page"));
        if (!page_) return;
        harness_.scene()->addChild(page_);
        strip_ = dynamic_cast<WKHorizontalListContainer*>(page_->getControls()->objectForKey("strip"));
        if (strip_) strip_->addTargetWithActionForControlEvents(events_, EventRecorder::action(),
                                                                engine::kControlEventValueChanged);
    }

    // Rows with the ids 1 .. count.
    void reloadWith(int count)
    {
        std::string json = R"({"rows": {"row": [)";
        // Adds the rows with commas between them. A count of 2 gives {"rows": {"row": [{"id":
        // "1"}, {"id": "2"}]}}.
        for (int i = 1; i <= count; ++i) json += (i > 1 ? "," : "") + std::string(R"({"id": ")") + std::to_string(i) + "\"}";
        page_->reloadControls(liststest::dictFromJson(json + "]}}"));
    }
    // Valid once a reload has built cells, and for positions below their count. Positions start at
    // 0 while ids start at 1, so cell(2) shows id "3".
    WKSubView* cell(unsigned int position) const
    {
        return dynamic_cast<WKSubView*>(strip_->getCells()->objectAtIndex(position));
    }
    bool frameShown(unsigned int position) const
    {
        return cell(position)->getChildByTag(WKHorizontalListContainer::kFrameTag)->isVisible();
    }
    // "none" stands for a strip with no selected element. Otherwise the id is read from the
    // element itself, not from the strip's text value.
    std::string valueId() const
    {
        return strip_->getDictValue() ? strip_->getDictValue()->valueForKey("id")->getString() : "none";
    }

    support::Harness harness_;
    liststest::ListLayouts layouts_;
    engine::Ref<EventRecorder> events_;
    // Plain pointers: the page is kept by the scene it was added to, and the strip is looked up
    // among the page's controls.
    liststest::ProbePage* page_ = nullptr;
    WKHorizontalListContainer* strip_ = nullptr;
};

TEST_F(WKHorizontalListContainerTest, LoaderReadsTheStripProperties)
{
    ASSERT_NE(strip_, nullptr);
    EXPECT_EQ(strip_->getCellCCB(), "strip-cell");
    EXPECT_EQ(strip_->getSelectedFrame(), "ui/sort/level.png");
    EXPECT_EQ(strip_->getKey(), "rows.row");
    // The scroll view does not exist until a reload, so code using it must not run straight after
    // loading.
    EXPECT_EQ(strip_->getScrollView(), nullptr);
}

TEST_F(WKHorizontalListContainerTest, CellsLieOneListHeightApartAndTheFirstIsSelected)
{
    ASSERT_NE(strip_, nullptr);
    page_->reloadControls(liststest::replyFixture("rows-reply.xml"));

    ASSERT_EQ(strip_->getCells()->count(), 8u);
    EXPECT_EQ(strip_->getCellWidth(), 120);
    EXPECT_EQ(strip_->getCellHeight(), 120);
    EXPECT_EQ(cell(0)->getPosition(), Point(0, 0));
    EXPECT_EQ(cell(2)->getPosition(), Point(240, 0));
    EXPECT_EQ(cell(2)->getParent(), strip_->getScrollView()->getContainer());
    EXPECT_EQ(cell(2)->getRootDict()->valueForKey("name")->getString(), "a");
    // The content is 8 cells x 120 = 960 wide, while the view stays at the strip's own 400, which
    // leaves the rest to scrolling.
    EXPECT_EQ(strip_->getScrollView()->getContentSize(), Size(960, 120));
    EXPECT_EQ(strip_->getScrollView()->getViewSize(), Size(400, 120));
    EXPECT_THAT(events_->events, ElementsAre(engine::kControlEventValueChanged));
    EXPECT_EQ(valueId(), "1");
    EXPECT_EQ(strip_->getStringValue()->getString(), "1");
    EXPECT_EQ(page_->getRootDict(), strip_->getDictValue()) << "the page posts from the chosen element";
    EXPECT_TRUE(frameShown(0));
    EXPECT_FALSE(frameShown(1));
}

TEST_F(WKHorizontalListContainerTest, TouchDownOnACellSelectsIt)
{
    ASSERT_NE(strip_, nullptr);
    reloadWith(5);
    // Drops the event of the first cell's automatic selection, so what follows comes from the
    // touch alone.
    events_->events.clear();

    harness_.touchBegan(0, 300, 60);  // cell 2 spans x 240 to 360
    EXPECT_EQ(valueId(), "3");
    EXPECT_THAT(events_->events, ElementsAre(engine::kControlEventValueChanged));
    harness_.touchEnded(0, 300, 60);
    // A cell's tap button carries the base tag plus the cell's position, which is how the selected
    // one is identified here.
    EXPECT_EQ(strip_->getSelectedCell(), cell(2)->getChildByTag(WKHorizontalListContainer::kTapButtonTag + 2));
    EXPECT_FALSE(frameShown(0));
    EXPECT_TRUE(frameShown(2));
}

// Position 2 is still the last of three rows, so it stays selected and its element is published
// again with a new event. Cells 3 and 4 stay in the array but are hidden, and the content shrinks
// to 3 x 120 = 360.
TEST_F(WKHorizontalListContainerTest, ShorterReplyHidesTheSurplusAndKeepsTheSelectedPosition)
{
    ASSERT_NE(strip_, nullptr);
    reloadWith(5);
    harness_.touchBegan(0, 300, 60);
    harness_.touchEnded(0, 300, 60);
    events_->events.clear();

    reloadWith(3);

    EXPECT_EQ(strip_->getCells()->count(), 5u) << "cells are kept";
    EXPECT_TRUE(cell(2)->isVisible());
    EXPECT_FALSE(cell(3)->isVisible());
    EXPECT_FALSE(cell(4)->isVisible());
    EXPECT_THAT(events_->events, ElementsAre(engine::kControlEventValueChanged));
    EXPECT_EQ(valueId(), "3");
    EXPECT_EQ(strip_->getScrollView()->getContentSize(), Size(360, 120));
}

// Going from 5 to 2 to 4 rows hides cell 3 and then needs it again, so a reload has to show reused
// cells as well as hide surplus ones.
TEST_F(WKHorizontalListContainerTest, CellHiddenByAShorterReplyShowsAgainWhenTheListGrows)
{
    ASSERT_NE(strip_, nullptr);
    reloadWith(5);
    reloadWith(2);
    reloadWith(4);
    EXPECT_TRUE(cell(3)->isVisible());
    EXPECT_FALSE(cell(4)->isVisible());
}

TEST_F(WKHorizontalListContainerTest, EmptyReplyHidesEveryCellAndSelectsNothing)
{
    ASSERT_NE(strip_, nullptr);
    reloadWith(2);
    events_->events.clear();
    // Two ways of having no rows: the parent without "row", then a reply where the whole path is
    // absent. Neither may send an event.
    page_->reloadControls(liststest::dictFromJson(R"({"rows": {}})"));
    page_->reloadControls(liststest::dictFromJson(R"({"other": "1"})"));
    EXPECT_FALSE(cell(0)->isVisible());
    EXPECT_FALSE(cell(1)->isVisible());
    EXPECT_TRUE(events_->events.empty());
}

// The first reload leaves the text at "1". The second selects an element without an id, so the
// dictionary moves on while the text keeps its old value.
TEST_F(WKHorizontalListContainerTest, ElementWithoutIdLeavesTheTextValue)
{
    ASSERT_NE(strip_, nullptr);
    reloadWith(2);
    page_->reloadControls(liststest::dictFromJson(R"({"rows": {"row": [{"name": "x"}]}})"));
    EXPECT_EQ(strip_->getDictValue()->valueForKey("name")->getString(), "x");
    EXPECT_EQ(strip_->getStringValue()->getString(), "1");
}

TEST_F(WKHorizontalListContainerTest, CellLayoutThatIsNoSubViewBuildsNoCells)
{
    ASSERT_NE(strip_, nullptr);
    layouts_.install("row-plain");
    // Changed before the first reload, while no cells exist yet. The failed build leaves the cell
    // array null, not empty, and selects nothing.
    strip_->setCellCCB("row-plain");
    reloadWith(3);
    EXPECT_EQ(strip_->getCells(), nullptr);
    EXPECT_TRUE(events_->events.empty());
    EXPECT_TRUE(harness_.logged("horizontal list: cell layout is not a sub-view (row-plain)"));
}

// The caller passes the bare name, and the lookup adds the folder, as the logged "ui/missing"
// shows. A layout that cannot be read gives null, so callers have to check for it.
TEST_F(WKHorizontalListContainerTest, NodeFromCcbReadsTheNamedLayoutUnderUi)
{
    EXPECT_EQ(dynamic_cast<WKSubView*>(nodeFromCcb("strip-cell", layouts_.library()))->getContentSize(),
              Size(120, 120));
    EXPECT_EQ(nodeFromCcb("missing", layouts_.library()), nullptr);
    EXPECT_TRUE(harness_.logged("ui/missing"));
}

}  // namespace
