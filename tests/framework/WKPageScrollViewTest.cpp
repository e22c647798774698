/*
 * Tests a scroll view that settles on whole pages after a drag and reports page changes to a
 * handler. Touches are fed through the harness frame by frame, so the snap can be watched while
 * moving and once at rest. Offsets run negative as the content moves left or up, and pages count
 * from 1, so page n rests at -(n - 1) times the page size. The remaining tests cover jumps made in
 * code and two setups in which the view must not snap.
 */
#include "framework/WKPageScrollView.h"

#include "support/Harness.h"

#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Keeps every page it is told.
class PageRecorder : public engine::Object {
public:
    void pageChanged(float page) { pages.push_back(page); }
    std::vector<float> pages;
};

struct DragCase {
    const char* name;
    int startPage;
    float drag;  // finger distance, positive to the right
    float holdSeconds;
    float releasedX;  // where the finger left the content (the view keeps it inside its limits)
    float restingX;
    float moveSeconds;  // the snap's duration, worked out from the distance left and 800 points/s
    std::vector<float> pages;
};

// The first row lets go at -260 and rests at -500: 240 points left at 800 a second take 0.3 s. A
// drag of 560 passes a full page, but only the 60 beyond it are weighed, so it returns to 0. The
// limits are 0 and 500 - 2000 = -1500, so pulls past either end neither move nor report.
const std::vector<DragCase> kDragCases = {
    {"QuickDragTurnsThePage", 1, -260, 0, -260, -500, 0.3f, {2}},
    {"ShortSlowDragReturns", 1, -200, 1.2f, -200, 0, 0.25f, {}},
    {"LongSlowDragTurnsThePage", 1, -300, 1.2f, -300, -500, 0.25f, {2}},
    {"OnlyTheRemainderBeyondAPageCounts", 1, -560, 1.2f, -560, 0, 0.7f, {}},
    {"NoPageBeforeTheFirst", 1, 300, 0, 0, 0, 0, {}},
    {"NoPageAfterTheLast", 4, -100, 0, -1500, -1500, 0, {}},
    {"QuickDragBackTurnsToThePreviousPage", 2, 100, 0, -400, 0, 0.5f, {1}},
};

void PrintTo(const DragCase& row, std::ostream* out)
{
    *out << row.name;
}

class WKPageScrollViewDragTest : public testing::TestWithParam<DragCase> {
protected:
    WKPageScrollViewDragTest() : view_(WKPageScrollView::create())
    {
        // No page size is set here, so the pages take the view's width and the content of 2000
        // makes four of them.
        view_->setViewSize(engine::Size(500, 400));
        view_->setDirection(engine::ScrollViewDirection::Horizontal);
        view_->setContentSize(engine::Size(2000, 400));
        view_->setPageChangedCallBack(&recorder_, static_cast<WKPageScrollView::PageChangedSelector>(
                                                      &PageRecorder::pageChanged));
        harness_.scene()->addChild(view_);
    }

    // Drags in steps of at most 20 points, holding `hold` seconds before lifting the finger.
    void drag(float distance, float hold)
    {
        // Leftward drags begin near the right edge and rightward ones near the left, so the touch
        // starts inside the 500-point view.
        float x = distance < 0 ? 450 : 50;
        harness_.touchBegan(0, x, 200);
        // Rounding up keeps a step within 20 points: 260 gives 13 steps. A distance of 0 gives
        // none, so the division below is not reached.
        const int steps = static_cast<int>(std::ceil(std::fabs(distance) / 20));
        for (int i = 0; i < steps; ++i) {
            x += distance / steps;
            harness_.touchMoved(0, x, 200);
        }
        // Frames are counted at 30 a second, so 1.2 s is 36 frames without movement, which makes
        // the drag a slow one.
        harness_.stepFrames(static_cast<int>(hold * 30));
        harness_.touchEnded(0, x, 200);
    }

    support::Harness harness_;
    PageRecorder recorder_;
    WKPageScrollView* view_;
};

TEST_P(WKPageScrollViewDragTest, DragEndsOnAWholePage)
{
    const DragCase& row = GetParam();
    view_->scrollToPage(row.startPage, 0);
    harness_.stepFrame();
    ASSERT_FLOAT_EQ(view_->getContentOffset().x, -(row.startPage - 1) * 500.0f);

    drag(row.drag, row.holdSeconds);
    ASSERT_FLOAT_EQ(view_->getContentOffset().x, row.releasedX);

    if (row.moveSeconds > 0) {
        // Stops short of the end: 0.25 s is 7.5 frames, so 6 are stepped here and the 2 below make
        // 8, just past it.
        harness_.stepFrames(static_cast<int>(row.moveSeconds * 30) - 1);
        EXPECT_NE(view_->getContentOffset().x, row.restingX) << "still moving";
    }
    harness_.stepFrames(2);
    EXPECT_FLOAT_EQ(view_->getContentOffset().x, row.restingX);
    // Holds only changes caused by the drag. The jump to the start page adds nothing, and neither
    // does a snap back to the same page.
    EXPECT_EQ(recorder_.pages, row.pages);
    EXPECT_EQ(view_->getCurrentPage(), static_cast<int>(-row.restingX / 500) + 1);
}

INSTANTIATE_TEST_SUITE_P(Drags, WKPageScrollViewDragTest, testing::ValuesIn(kDragCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A vertical view with its own page size: page 3 lies at (3 - 1) * 200 = 400 points. The jump
// updates the current page silently, and the handler hears of it only once callHandler() is
// called.
TEST(WKPageScrollViewTest, ScrollToPageMovesWithoutTellingTheHandler)
{
    support::Harness harness;
    PageRecorder recorder;
    WKPageScrollView* view = WKPageScrollView::create();
    view->setDirection(engine::ScrollViewDirection::Vertical);
    view->setPageSize(engine::Size(300, 200));
    view->setViewSize(engine::Size(300, 200));
    view->setContentSize(engine::Size(300, 800));
    view->setPageChangedCallBack(&recorder, static_cast<WKPageScrollView::PageChangedSelector>(&PageRecorder::pageChanged));
    harness.scene()->addChild(view);

    view->scrollToPage(3, 0);

    EXPECT_EQ(view->getContentOffset(), engine::Point(0, -400));
    EXPECT_EQ(view->getCurrentPage(), 3);
    EXPECT_TRUE(recorder.pages.empty());
    view->callHandler();
    EXPECT_EQ(recorder.pages, std::vector<float>{3});
}

// No direction is set, so the view scrolls both ways. The quick 200-point drag then stays where it
// was released, at -200, even after a full second.
TEST(WKPageScrollViewTest, ViewScrollingBothWaysDoesNotSnap)
{
    support::Harness harness;
    WKPageScrollView* view = WKPageScrollView::create();
    view->setViewSize(engine::Size(500, 400));
    view->setContentSize(engine::Size(2000, 800));
    harness.scene()->addChild(view);

    harness.touchBegan(0, 400, 200);
    for (float x = 380; x >= 200; x -= 20) harness.touchMoved(0, x, 200);
    harness.touchEnded(0, 200, 200);
    harness.stepFrames(30);

    EXPECT_FLOAT_EQ(view->getContentOffset().x, -200);
    EXPECT_EQ(view->getCurrentPage(), 1);
}

TEST(WKPageScrollViewTest, PageNarrowerThanAPointDoesNotSnap)
{
    support::Harness harness;
    WKPageScrollView* view = WKPageScrollView::create();
    view->setDirection(engine::ScrollViewDirection::Horizontal);
    // Half a point per page would turn this 200-point drag into 400 pages; the view logs the bad
    // size and stays on page 1 instead.
    view->setPageSize(engine::Size(0.5f, 400));
    view->setViewSize(engine::Size(500, 400));
    view->setContentSize(engine::Size(2000, 400));
    harness.scene()->addChild(view);

    harness.touchBegan(0, 400, 200);
    for (float x = 380; x >= 200; x -= 20) harness.touchMoved(0, x, 200);
    harness.touchEnded(0, 200, 200);
    harness.stepFrames(30);

    EXPECT_EQ(view->getCurrentPage(), 1);
    EXPECT_TRUE(harness.logged("page size below one point"));
}

}  // namespace
