/*
 * Checks a control that makes its page reload when a touch begins outside the control's area; the
 * reload shows as a "page data" request. The work happens inside hitTest, so merely asking the
 * control about a point can send the request. Tests either send touches through the harness, where
 * the scene's hit test finds the node, or call hitTest themselves to choose the finger and the
 * phase.
 */
#include "framework/WKAsideControl.h"

#include "app/WKTouchDispatcher.h"
#include "framework/WKPanelPage.h"
#include "framework/WKSubView.h"
#include "framework/frameworkTestSupport.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"

#include "engine/base/Dictionary.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

class WKAsideControlTest : public testing::Test {
protected:
    WKAsideControlTest() : layouts_(harness_)
    {
        // The loaders are registered and the layout installed before the page is created, since
        // creating it reads the layout.
        frameworktest::registerFrameworkLoaders(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
        layouts_.install("page-aside");
        // Touches find their node by hit test from the scene, as in the game.
        WKTouchDispatcher::registerTouchDispatcher(harness_.scene());
        page_ = WKPanelPage::create("ui/page-aside");
        if (page_) {
            harness_.scene()->addChild(page_);
            aside_ = dynamic_cast<WKAsideControl*>(page_->getControls()->objectForKey("aside"));
        }
    }

    // Requests sent within a short wait.
    size_t requestsSent() { return harness_.sentRequests() >= 1 ? 1 : 0; }

    // A first-finger touch at a window point in the given phase, asked of the control directly.
    engine::Node* ask(int id, float x, float y, int phase = engine::Touch::kPhaseBegan)
    {
        engine::Touch* touch = engine::Touch::create();
        // The touch carries the point in both orientations of the 640 high window: y 50 counted
        // from the bottom is 590 from the top.
        touch->setTouchInfo(id, engine::Point(x, 640 - y), engine::Point(x, y));
        touch->setPhase(phase);
        return aside_->hitTest(touch, nullptr);
    }

    support::Harness harness_;
    frameworktest::FrameworkLayouts layouts_;
    WKPanelPage* page_ = nullptr;
    WKAsideControl* aside_ = nullptr;
};

TEST_F(WKAsideControlTest, LayoutGivesTheControlItsArea)
{
    ASSERT_NE(aside_, nullptr);
    EXPECT_EQ(aside_->getContentSize(), engine::Size(100, 50));
    EXPECT_EQ(aside_->getPosition(), engine::Point(100, 100));
}

// A tap and whether the page reloads after it.
struct TapCase {
    const char* name;
    float x, y;  // window points, GL orientation
    bool reloads;
};

// The control covers x 100 to 200 and y 100 to 150. Its right edge at 200 still counts as inside,
// its top edge at 150 does not. The last point is outside too, but a button takes that touch, so
// no reload follows.
const TapCase kTapCases[] = {
    {"OutsideOnThePage", 300, 50, true},
    {"InsideTheControl", 150, 120, false},
    {"RightEdgeIsInside", 200, 120, false},
    {"TopEdgeIsOutside", 150, 150, true},
    {"TakenByAButtonInFront", 450, 320, false},
};

class WKAsideControlTapTest : public WKAsideControlTest, public testing::WithParamInterface<TapCase> {};

TEST_P(WKAsideControlTapTest, TouchBeginningOutsideTheControlReloadsThePage)
{
    ASSERT_NE(aside_, nullptr);
    harness_.touchBegan(0, GetParam().x, GetParam().y);
    harness_.touchEnded(0, GetParam().x, GetParam().y);
    EXPECT_EQ(requestsSent(), GetParam().reloads ? 1u : 0u);
    // The list of requests is indexed only where one is expected, as it is empty in the other
    // rows.
    if (GetParam().reloads) {
        EXPECT_EQ(harness_.http().requests().at(0).tag, "page data");
    }
}

INSTANTIATE_TEST_SUITE_P(Points, WKAsideControlTapTest, testing::ValuesIn(kTapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKAsideControlTest, MovingOrLiftingOutsideDoesNotReload)
{
    ASSERT_NE(aside_, nullptr);
    // Only the beginning of a touch counts: a move at an outside point neither hits nor reloads.
    EXPECT_EQ(ask(0, 300, 50, engine::Touch::kPhaseMoved), nullptr);
    ask(0, 300, 50, engine::Touch::kPhaseEnded);
    // Begins inside and is then dragged out; where it ends makes no difference.
    harness_.touchBegan(0, 150, 120);
    harness_.touchMoved(0, 300, 50);
    harness_.touchEnded(0, 300, 50);
    EXPECT_EQ(requestsSent(), 0u);
}

TEST_F(WKAsideControlTest, SecondFingerNeitherHitsNorReloads)
{
    ASSERT_NE(aside_, nullptr);
    // Finger 1 is ignored inside the area and outside it, at points where finger 0 would hit or
    // reload.
    EXPECT_EQ(ask(1, 150, 120), nullptr);
    EXPECT_EQ(ask(1, 300, 50), nullptr);
    EXPECT_EQ(requestsSent(), 0u);
    EXPECT_EQ(ask(0, 150, 120), aside_) << "the first finger inside hits it";
}

TEST_F(WKAsideControlTest, DisabledControlIsNeverHitButStillReloadsOnOutsideTouches)
{
    ASSERT_NE(aside_, nullptr);
    aside_->setEnabled(false);
    // Disabling removes the hit inside the area, and a touch there is still no outside touch, so
    // nothing is sent. The point outside then sends one request.
    EXPECT_EQ(ask(0, 150, 120), nullptr);
    EXPECT_EQ(requestsSent(), 0u);
    EXPECT_EQ(ask(0, 300, 50), nullptr);
    EXPECT_EQ(requestsSent(), 1u);
}

TEST_F(WKAsideControlTest, OnASubViewOutsideTouchesDoNothing)
{
    WKSubView* cell = WKSubView::create(engine::Rect(0, 0, 600, 400));
    WKAsideControl* aside = WKAsideControl::create();
    ASSERT_NE(aside, nullptr);
    aside->setContentSize(engine::Size(100, 50));
    cell->addChild(aside);
    harness_.scene()->addChild(cell);
    // Points ask() at the new control, whose parent is a sub-view and not the page. The fixture's
    // own control is not asked here, so a request could come only from the new one.
    aside_ = aside;
    ask(0, 300, 50);
    EXPECT_EQ(requestsSent(), 0u);
}

}  // namespace
