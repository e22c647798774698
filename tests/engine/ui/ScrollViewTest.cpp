// ScrollView: its container, offset limits, timed moves, zoom, drags, and how it shares a touch
// with a button on its content.
#include "engine/ui/ScrollView.h"

#include "engine/base/Ref.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollViewDelegate.h"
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
using testing::ElementsAre;
using uiprobe::EventLog;

// Reads the value from the view inside each notice, so a list shows the state at the moment of the
// call. A notice sent before the view was updated would record the old value and fail the test.
class ScrollRecorder : public engine::ScrollViewDelegate {
public:
    void scrollViewDidScroll(engine::ScrollView* view) override { offsets.push_back(view->getContentOffset()); }
    void scrollViewDidZoom(engine::ScrollView* view) override { zooms.push_back(view->getZoomScale()); }
    std::vector<Point> offsets;
    std::vector<float> zooms;
};

// The delegate is set last but for joining the scene, so the offset set during set-up is not
// recorded and each test starts with empty lists. The view has to be in the scene for the
// harness's touches to reach it.
class ScrollViewTest : public testing::Test {
protected:
    // A 200 × 100 view with its lower-left corner at (100, 100) over 200 × 400 of content,
    // scrolled to show the top of the content: offset (0, −300).
    ScrollViewTest() : log_(EventLog::create())
    {
        view_ = engine::ScrollView::create(Size(200, 100));
        view_->setPosition(100, 100);
        view_->setContentSize(Size(200, 400));
        view_->setDirection(engine::ScrollViewDirection::Vertical);
        // The lowest offset allowed: view height 100 − content height 400 = −300.
        view_->setContentOffset(Point(0, -300));
        view_->setDelegate(&recorder_);
        harness_.scene()->addChild(view_);
    }

    // An 80 × 40 button on the content at (100, 350): centred at (200, 150) on the screen.
    engine::ControlButton* addButton()
    {
        engine::ControlButton* button = engine::ControlButton::create();
        button->setPreferredSize(Size(80, 40));
        // On the screen: view corner 100 + offset −300 + 350 = 150 for y, and 100 + 0 + 100 = 200
        // for x. The button thus spans x 160 to 240 and y 130 to 170, the limits the touch tests
        // below rely on.
        button->setPosition(100, 350);
        button->addTargetWithActionForControlEvents(log_, EventLog::action(), uiprobe::kAllEvents);
        view_->addChild(button);
        return button;
    }

    ScrollRecorder recorder_;  // outlives the view
    support::Harness harness_;
    engine::Ref<EventLog> log_;
    // Owned by the scene, not by the fixture; it must not be used after the view is removed
    // without another reference.
    engine::ScrollView* view_ = nullptr;
};

// --- Container and sizes ---

TEST_F(ScrollViewTest, MakesItsOwnContainerTheSizeOfTheView)
{
    engine::ScrollView* view = engine::ScrollView::create(Size(150, 60));
    ASSERT_NE(view->getContainer(), nullptr);
    EXPECT_EQ(view->getContainer()->getParent(), view);
    EXPECT_EQ(view->getContentSize(), Size(150, 60));
    EXPECT_EQ(view->getViewSize(), Size(150, 60));
    EXPECT_EQ(view->getDirection(), engine::ScrollViewDirection::Both);
    EXPECT_TRUE(view->isBounceable());
    EXPECT_TRUE(view->isClippingToBounds());
}

TEST_F(ScrollViewTest, ChildrenGoIntoTheContainer)
{
    engine::Node* child = engine::Node::create();
    view_->addChild(child, 3, 7);
    EXPECT_EQ(child->getParent(), view_->getContainer());
    EXPECT_EQ(child->getZOrder(), 3);
    EXPECT_EQ(child->getTag(), 7);
}

TEST_F(ScrollViewTest, GivenContainerIsPlacedByItsLowerLeftCorner)
{
    engine::Node* content = engine::Node::create();
    // A centred anchor is set on purpose: the view must reset it to (0, 0), because offsets are
    // measured from the container's lower-left corner.
    content->setAnchorPoint(Point(0.5f, 0.5f));
    content->setContentSize(Size(300, 300));
    engine::ScrollView* view = engine::ScrollView::create(Size(100, 100), content);

    EXPECT_EQ(view->getContainer(), content);
    EXPECT_EQ(content->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(view->getContentSize(), Size(300, 300));
    // View 100 − content 300 = −200 on both axes.
    EXPECT_EQ(view->minContainerOffset(), Point(-200, -200));
    EXPECT_EQ(view->maxContainerOffset(), Point(0, 0));
}

TEST_F(ScrollViewTest, ReplacedContainerLeavesTheView)
{
    // The Ref keeps the old container alive after the view drops it, so its parent can still be
    // read.
    engine::Ref<engine::Node> old = view_->getContainer();
    view_->setContainer(engine::Node::create());
    EXPECT_EQ(old->getParent(), nullptr);
    view_->setContainer(nullptr);
    EXPECT_TRUE(harness_.logged("scrollview: null container refused"));
}

// --- Offset ---

struct LimitCase {
    // Also becomes the end of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    Size content;
    Point asked;
    Point expected;
};

// Rows print as their names in test listings.
void PrintTo(const LimitCase& row, std::ostream* out)
{
    *out << row.name;
}

// On each axis the offset runs from view size − content size up to 0. In the 200 × 100 view, 400
// of height gives y −300 to 0 and 500 of width gives x −300 to 0. Content smaller than the view
// has one place only: y 100 − 60 = 40, which puts it at the top, and x 0, which puts it at the
// left.
const LimitCase kLimitCases[] = {
    {"Inside", Size(200, 400), Point(0, -100), Point(0, -100)},
    {"BelowTheMinimum", Size(200, 400), Point(0, -500), Point(0, -300)},
    {"AboveTheMaximum", Size(200, 400), Point(0, 50), Point(0, 0)},
    {"SidewaysOnContentAsWideAsTheView", Size(200, 400), Point(30, -100), Point(0, -100)},
    {"WideContent", Size(500, 400), Point(-250, -100), Point(-250, -100)},
    {"WideContentPastItsEnd", Size(500, 400), Point(-400, -100), Point(-300, -100)},
    {"ShortContentSitsAtTheTop", Size(200, 60), Point(0, -20), Point(0, 40)},
    {"NarrowContentSitsAtTheLeft", Size(120, 400), Point(30, -100), Point(0, -100)},
};

class ScrollViewLimitTest : public testing::TestWithParam<LimitCase> {
protected:
    support::Harness harness_;
};

TEST_P(ScrollViewLimitTest, WithoutBounceTheOffsetStaysInsideTheLimits)
{
    engine::ScrollView* view = engine::ScrollView::create(Size(200, 100));
    // Bounce has to be off before the offset is asked for; with it on, an offset outside the
    // limits is kept as given.
    view->setBounceable(false);
    view->setContentSize(GetParam().content);
    view->setContentOffset(GetParam().asked);
    EXPECT_EQ(view->getContentOffset(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Offsets, ScrollViewLimitTest, testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollViewTest, WithBounceAnyOffsetIsKeptUntilRelocated)
{
    // 50 above the maximum of 0. A bounceable view takes it as it is, and only relocateContainer()
    // brings it back to the nearest limit.
    view_->setContentOffset(Point(0, 50));
    EXPECT_EQ(view_->getContentOffset(), Point(0, 50));
    view_->relocateContainer(false);
    EXPECT_EQ(view_->getContentOffset(), Point(0, 0));
}

TEST_F(ScrollViewTest, EveryOffsetChangeTellsTheDelegate)
{
    view_->setContentOffset(Point(0, -100));
    // The same offset again still gives a notice, so a delegate cannot take a notice to mean that
    // something moved.
    view_->setContentOffset(Point(0, -100));
    EXPECT_THAT(recorder_.offsets, ElementsAre(Point(0, -100), Point(0, -100)));
    view_->relocateContainer(false);  // inside already: no change, no notice
    EXPECT_EQ(recorder_.offsets.size(), 2u);
}

TEST_F(ScrollViewTest, TimedMoveAdvancesWithTheStepsAndReportsEach)
{
    // 200 points in 0.5 s, so each step of 0.125 s covers a quarter, or 50 points: −300, −250,
    // −200, −150, −100. The call itself moves nothing and sends no notice; the first change comes
    // with the first step.
    view_->setContentOffsetInDuration(Point(0, -100), 0.5f);
    EXPECT_EQ(view_->getContentOffset(), Point(0, -300));

    harness_.stepFrame(0.125f);
    EXPECT_EQ(view_->getContentOffset(), Point(0, -250));
    // These three complete the 0.5 s. The step after them must add no fifth notice, which shows
    // that the finished move has been dropped.
    harness_.stepFrames(3, 0.125f);
    harness_.stepFrame(0.125f);  // nothing left to move

    EXPECT_THAT(recorder_.offsets, ElementsAre(Point(0, -250), Point(0, -200), Point(0, -150), Point(0, -100)));
}

TEST_F(ScrollViewTest, TimedMoveOfNoDurationMovesAtOnce)
{
    // With no duration the move is done inside the call, with one notice and no frame stepped.
    view_->setContentOffsetInDuration(Point(0, -120), 0);
    EXPECT_EQ(view_->getContentOffset(), Point(0, -120));
    EXPECT_EQ(recorder_.offsets.size(), 1u);
}

TEST_F(ScrollViewTest, AnimatedOffsetTakesPointOneFiveSeconds)
{
    view_->setContentOffset(Point(0, 0), true);
    // Half of 0.15 s, so half of the 300 points from −300 to 0.
    harness_.stepFrame(0.075f);
    EXPECT_EQ(view_->getContentOffset(), Point(0, -150));
    harness_.stepFrame(0.075f);
    EXPECT_EQ(view_->getContentOffset(), Point(0, 0));
}

TEST_F(ScrollViewTest, NewTimedMoveReplacesTheRunningOne)
{
    view_->setContentOffsetInDuration(Point(0, 0), 1);
    harness_.stepFrame(0.5f);  // halfway: −150
    // Starts from where the first move had got to, −150. The four steps make 1 s, enough for the
    // first move to have run out too: were it still active, it would have pulled the offset to 0.
    view_->setContentOffsetInDuration(Point(0, -250), 0.5f);
    harness_.stepFrames(4, 0.25f);
    EXPECT_EQ(view_->getContentOffset(), Point(0, -250));
}

// --- Zoom ---

TEST_F(ScrollViewTest, ZoomStaysAtOneUntilLimitsAreGiven)
{
    // Until limits are set the scale may only be 1, so 2 is brought back to the present scale and
    // no zoom notice follows.
    view_->setZoomScale(2);
    EXPECT_EQ(view_->getZoomScale(), 1);
    EXPECT_TRUE(recorder_.zooms.empty());
}

TEST_F(ScrollViewTest, ZoomIsLimitedAndKeepsTheViewsCentreInPlace)
{
    view_->setContentOffset(Point(0, 0));
    recorder_.offsets.clear();
    view_->setMinScale(0.5f);
    view_->setMaxScale(2);

    // 3 is cut to the maximum of 2. The content point (100, 50) then lies at (200, 100) in the
    // container, and the offset has to be (100 − 200, 50 − 100) = (−100, −50) to keep it under the
    // centre.
    view_->setZoomScale(3);

    EXPECT_EQ(view_->getZoomScale(), 2);
    EXPECT_THAT(recorder_.zooms, ElementsAre(2.0f));
    // The content point (100, 50) under the centre of the view stays under it.
    EXPECT_EQ(view_->getContentOffset(), Point(-100, -50));
    // The limits follow the scaled content of 400 × 800: 200 − 400 = −200 and 100 − 800 = −700.
    EXPECT_EQ(view_->minContainerOffset(), Point(-200, -700));
}

TEST_F(ScrollViewTest, AnimatedZoomReportsEveryStep)
{
    view_->setMaxScale(2);
    // Takes the same 0.15 s as an animated offset: each step of 0.075 s adds half of the way from
    // 1 to 2, with a notice of its own.
    view_->setZoomScale(2, true);
    harness_.stepFrame(0.075f);
    harness_.stepFrame(0.075f);
    EXPECT_THAT(recorder_.zooms, ElementsAre(1.5f, 2.0f));
}

// --- Drags ---

TEST_F(ScrollViewTest, HitTestAnswersTheViewForABeganTouchInsideIt)
{
    engine::Touch* touch = engine::Touch::create();
    touch->setTouchInfo(0, Point(150, 490), Point(150, 150));
    EXPECT_EQ(view_->hitTest(touch, nullptr), view_);
    EXPECT_EQ(harness_.scene()->hitTest(touch, nullptr), view_);

    // Only a touch in its began phase is answered, so a finger already on its way is not picked up
    // by the view in mid-drag.
    touch->setPhase(engine::Touch::kPhaseMoved);
    EXPECT_EQ(view_->hitTest(touch, nullptr), nullptr);

    engine::Touch* outside = engine::Touch::create();
    // x 350 lies past the view's right edge at 100 + 200 = 300, though the y is inside.
    outside->setTouchInfo(0, Point(350, 490), Point(350, 150));
    EXPECT_EQ(view_->hitTest(outside, nullptr), nullptr);
}

TEST_F(ScrollViewTest, TouchNodeIsTheContentUnderTheFingerAndTheTouchIsRestored)
{
    engine::ControlButton* button = addButton();
    engine::Touch* touch = engine::Touch::create();
    touch->setTouchInfo(0, Point(200, 490), Point(200, 150));
    // hitTest() answers null in this phase, yet the button must be found. Whatever the search
    // changes on the touch, its phase and node have to be back afterwards, since the same touch
    // goes on through the rest of its handling.
    touch->setPhase(engine::Touch::kPhaseMoved);
    touch->setNode(view_);

    EXPECT_EQ(view_->getTouchNode(touch, nullptr), button);
    EXPECT_EQ(touch->getPhase(), engine::Touch::kPhaseMoved);
    EXPECT_EQ(touch->getNode(), view_);
}

TEST_F(ScrollViewTest, DragMovesTheContentWithTheFingerAndReportsEachMove)
{
    recorder_.offsets.clear();
    // Dragging starts with the touch itself, while isTouchMoved() waits until the finger is more
    // than 8 points from where it began.
    harness_.touchBegan(0, 200, 150);
    EXPECT_TRUE(view_->isDragging());
    harness_.touchMoved(0, 200, 155);  // 5 points: not yet a scroll
    EXPECT_FALSE(view_->isTouchMoved());
    // 20 points from the start, but only the step from 155 to 170 is applied: −300 + 15 = −285.
    // The first 5 points are not made up for. The next move adds 30 and gives −255.
    harness_.touchMoved(0, 200, 170);  // past 8: follows the last move of 15
    EXPECT_TRUE(view_->isTouchMoved());
    harness_.touchMoved(0, 200, 200);
    // The offset is inside its limits, so lifting the finger neither moves the content nor sends a
    // notice.
    harness_.touchEnded(0, 200, 200);

    EXPECT_THAT(recorder_.offsets, ElementsAre(Point(0, -285), Point(0, -255)));
    EXPECT_FALSE(view_->isDragging());
    EXPECT_FALSE(view_->isTouchMoved());
}

TEST_F(ScrollViewTest, ContentStopsWhereTheFingerLeftIt)
{
    harness_.touchBegan(0, 200, 150);
    harness_.touchMoved(0, 200, 200);
    harness_.touchEnded(0, 200, 200);
    // Ten frames without a finger must change nothing: the content does not glide on after a drag.
    harness_.stepFrames(10);
    EXPECT_EQ(view_->getContentOffset(), Point(0, -250));
}

TEST_F(ScrollViewTest, ContentDraggedPastItsEndIsPutBackWhenTheFingerLeaves)
{
    view_->setContentOffset(Point(0, 0));
    harness_.touchBegan(0, 200, 150);
    // The offset was at its maximum of 0, so the 60 points go past the end, as bounce allows
    // during the drag.
    harness_.touchMoved(0, 200, 210);
    EXPECT_EQ(view_->getContentOffset(), Point(0, 60));
    // The content is back at 0 within the call; no frame has to be stepped.
    harness_.touchEnded(0, 200, 210);
    EXPECT_EQ(view_->getContentOffset(), Point(0, 0));
}

TEST_F(ScrollViewTest, CancelledDragPutsTheContentBackInsideItsLimits)
{
    view_->setContentOffset(Point(0, 0));
    harness_.touchBegan(0, 200, 150);
    harness_.touchMoved(0, 200, 210);
    EXPECT_EQ(view_->getContentOffset(), Point(0, 60));
    // A cancel must tidy up just as an end does, or the content would be left past its limit with
    // no finger to bring it back.
    harness_.touchCancelled(0, 200, 210);
    EXPECT_EQ(view_->getContentOffset(), Point(0, 0));
    EXPECT_FALSE(view_->isDragging());
}

TEST_F(ScrollViewTest, WithoutBounceADragStaysInsideTheLimits)
{
    view_->setBounceable(false);
    view_->setContentOffset(Point(0, 0));
    harness_.touchBegan(0, 200, 150);
    // The same 60 points as with bounce, but held at 0 on the move itself, not only when the
    // finger leaves.
    harness_.touchMoved(0, 200, 210);
    EXPECT_EQ(view_->getContentOffset(), Point(0, 0));
    harness_.touchEnded(0, 200, 210);
}

TEST_F(ScrollViewTest, DragAcrossTheDirectionDoesNotScroll)
{
    harness_.touchBegan(0, 200, 150);
    // In a vertical view only y counts towards the 8 points: 2 here, despite 50 sideways.
    harness_.touchMoved(0, 150, 152);
    harness_.touchEnded(0, 150, 152);
    EXPECT_EQ(view_->getContentOffset(), Point(0, -300));
}

TEST_F(ScrollViewTest, TopEdgeIsOutsideTheViewAndTheBottomEdgeInside)
{
    // The upper edge does not belong to the view and the lower one does, so two views stacked edge
    // to edge would not both claim a touch on their common line.
    harness_.touchBegan(0, 200, 200);  // the view spans y 100 to 200 on the screen
    EXPECT_FALSE(view_->isDragging());
    harness_.touchEnded(0, 200, 200);
    harness_.touchBegan(1, 200, 100);
    EXPECT_TRUE(view_->isDragging());
    harness_.touchEnded(1, 200, 100);
}

// A view whose owner can tell it to scroll content no larger than itself, as a table view does.
class ShortContentScrollView : public engine::ScrollView {
public:
    using engine::ScrollView::setScrollsShortContent;
};

TEST_F(ScrollViewTest, ShortContentScrollsOnlyWhenTold)
{
    // The new view goes to the same place, so the old one must not be there to take the touches.
    // view_ may point to a freed view from here until it is set again below.
    view_->removeFromParent();
    auto* view = new ShortContentScrollView();
    // create() would give a plain ScrollView, so the steps are done by hand: construct,
    // initialise, then hand the reference to autorelease().
    ASSERT_TRUE(view->initWithViewSize(Size(200, 100), nullptr));
    view->autorelease();
    view->setPosition(100, 100);
    view->setDirection(engine::ScrollViewDirection::Vertical);
    view->setContentSize(Size(200, 100));
    view->setContentOffset(Point(0, 0));
    harness_.scene()->addChild(view);
    view_ = view;
    harness_.touchBegan(0, 200, 150);
    harness_.touchMoved(0, 200, 190);
    // The content is exactly as large as the view, so the 40 points are not taken as a scroll at
    // all.
    EXPECT_FALSE(view_->isTouchMoved());
    EXPECT_EQ(view_->getContentOffset(), Point(0, 0));
    harness_.touchEnded(0, 200, 190);

    view->setScrollsShortContent(true);
    harness_.touchBegan(0, 200, 150);
    harness_.touchMoved(0, 200, 190);
    EXPECT_TRUE(view_->isTouchMoved());
    EXPECT_EQ(view_->getContentOffset(), Point(0, 40));
    // While the finger is down the content may be 40 points off; both limits are 0 here, so
    // lifting it brings the offset back to 0.
    harness_.touchEnded(0, 200, 190);
    EXPECT_EQ(view_->getContentOffset(), Point(0, 0));
}

TEST_F(ScrollViewTest, TouchBeginningOutsideTheViewIsNotTaken)
{
    // 50 points above the view's top edge. Moving inside later does not help: a touch belongs to
    // whoever took it when it began.
    harness_.touchBegan(0, 200, 250);
    harness_.touchMoved(0, 200, 150);
    EXPECT_FALSE(view_->isDragging());
    EXPECT_EQ(view_->getContentOffset(), Point(0, -300));
}

// --- Sharing a touch with a button on the content ---

TEST_F(ScrollViewTest, TapOnAButtonOnTheContentReachesIt)
{
    addButton();
    harness_.touchBegan(0, 200, 150);
    harness_.touchEnded(0, 200, 150);
    EXPECT_THAT(log_->events, ElementsAre(1u, 32u));
}

TEST_F(ScrollViewTest, ButtonKeepsTheTouchUpToEightPointsAndLosesItPastThem)
{
    addButton();
    harness_.touchBegan(0, 200, 150);
    harness_.touchMoved(0, 200, 158);  // exactly 8: still the button's
    EXPECT_EQ(view_->getContentOffset(), Point(0, -300));
    // Past the limit the button gets its cancel, 128, and the view takes over. Only the steps from
    // here on scroll: 1 point to 159 and 21 to 180, so −300 + 22 = −278.
    harness_.touchMoved(0, 200, 159);  // 9: a scroll
    harness_.touchMoved(0, 200, 180);
    harness_.touchEnded(0, 200, 180);

    EXPECT_THAT(log_->events, ElementsAre(1u, 2u, 128u));
    EXPECT_EQ(view_->getContentOffset(), Point(0, -278));
}

TEST_F(ScrollViewTest, MovesAcrossTheDirectionStayWithTheButton)
{
    addButton();
    harness_.touchBegan(0, 200, 150);
    // x 300 is beyond the button's right edge at 240. As the view does not scroll sideways, the
    // button keeps the touch, hears 16 on leaving its area and 64 when the finger lifts outside.
    harness_.touchMoved(0, 300, 150);  // out of the button, sideways
    harness_.touchEnded(0, 300, 150);
    EXPECT_THAT(log_->events, ElementsAre(1u, 16u, 64u));
}

TEST_F(ScrollViewTest, CancelReachesTheButtonOnce)
{
    addButton();
    harness_.touchBegan(0, 200, 150);
    harness_.touchCancelled(0, 200, 150);
    harness_.touchBegan(0, 200, 150);
    // 20 points make this a scroll, which cancels the button already. The cancelled touch that
    // follows must not reach it a second time, so each touch gives a single 128.
    harness_.touchMoved(0, 200, 170);
    harness_.touchCancelled(0, 200, 170);

    EXPECT_THAT(log_->events, ElementsAre(1u, 128u, 1u, 128u));
}

TEST_F(ScrollViewTest, DirectionNoneHandsEveryPhaseToTheButton)
{
    addButton();
    // With no direction the 100 points upwards are never a scroll; the button gets the move and
    // the end as if there were no scroll view.
    view_->setDirection(engine::ScrollViewDirection::None);
    harness_.touchBegan(0, 200, 150);
    harness_.touchMoved(0, 200, 250);
    harness_.touchEnded(0, 200, 250);

    EXPECT_THAT(log_->events, ElementsAre(1u, 16u, 64u));
    EXPECT_EQ(view_->getContentOffset(), Point(0, -300));
}

TEST_F(ScrollViewTest, ContentNoLargerThanTheViewDoesNotScroll)
{
    // The content now starts at offset 0, so the height on the content has to be 50 to keep the
    // button where the finger lands: 100 + 0 + 50 = 150.
    addButton()->setPosition(100, 50);
    view_->setContentSize(Size(200, 100));
    view_->setContentOffset(Point(0, 0));  // the button is still at (200, 150) on the screen
    harness_.touchBegan(0, 200, 150);
    // 40 points would be a scroll on longer content. Here the touch stays with the button, whose
    // top edge is at 170, so it ends outside.
    harness_.touchMoved(0, 200, 190);
    harness_.touchEnded(0, 200, 190);
    EXPECT_THAT(log_->events, ElementsAre(1u, 16u, 64u));
}

TEST_F(ScrollViewTest, DisabledButtonLetsTheViewScroll)
{
    engine::ControlButton* button = addButton();
    // A disabled button does not claim the finger, so the drag scrolls the full 50 points from
    // −300 to −250.
    button->setEnabled(false);
    harness_.touchBegan(0, 200, 150);
    harness_.touchMoved(0, 200, 200);
    harness_.touchEnded(0, 200, 200);
    EXPECT_TRUE(log_->events.empty());
    EXPECT_EQ(view_->getContentOffset(), Point(0, -250));
}

// A panel that holds a scroll view, is its delegate and closes itself when the view zooms.
class ZoomClosingPanel : public engine::Node, public engine::ScrollViewDelegate {
public:
    // The list is only pointed to and must outlive the panel, because it is read after the panel
    // is gone.
    static ZoomClosingPanel* create(std::vector<std::string>* heard)
    {
        auto* panel = engine::createAutoreleased<ZoomClosingPanel>();
        panel->heard_ = heard;
        return panel;
    }
    void scrollViewDidScroll(engine::ScrollView*) override { heard_->push_back("scroll"); }
    void scrollViewDidZoom(engine::ScrollView*) override
    {
        heard_->push_back("zoom");
        // Nothing may use a member after this call: the panel can be destroyed inside it, and with
        // it the view that is still in the middle of sending the notice.
        removeFromParent();  // the last owner of the panel and the view lets go
    }

private:
    std::vector<std::string>* heard_ = nullptr;
};

TEST_F(ScrollViewTest, DelegateClosedByTheZoomNoticeHearsNoScroll)
{
    std::vector<std::string> heard;
    ZoomClosingPanel* panel = ZoomClosingPanel::create(&heard);
    // Weak references watch without keeping alive, so get() gives null once the object is
    // destroyed.
    engine::WeakRef<ZoomClosingPanel> watchedPanel = panel;
    engine::ScrollView* view = engine::ScrollView::create(Size(200, 100));
    engine::WeakRef<engine::ScrollView> watchedView = view;
    view->setContentSize(Size(200, 400));
    view->setMaxScale(2);
    view->setDelegate(panel);
    panel->addChild(view);
    harness_.scene()->addChild(panel);
    // Without this the autorelease pool would still hold both objects, they would survive the
    // notice, and the test would show nothing.
    harness_.drain();  // the scene holds the panel's only reference, the panel the view's

    // Zooming about the centre also moves the offset, which would normally bring a scroll notice.
    // After the zoom notice both the delegate and the view are gone, so the rest of the call must
    // not reach for either.
    view->setZoomScale(2);

    EXPECT_EQ(watchedPanel.get(), nullptr);
    EXPECT_EQ(watchedView.get(), nullptr);
    EXPECT_THAT(heard, ElementsAre("zoom"));
}

}  // namespace
