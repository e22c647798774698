/*
 * Follows a panel from creation through its zoom-in to its close, stepping frames by hand in a
 * test harness. Showing a panel puts it and its block under a view and raises a flag in the shared
 * tutorial manager, which stays up until the zoom ends or the panel closes. Closing calls the
 * handler, if one is fully set, and then removes panel and block. The default parent is static, so
 * a test that sets it relies on it being put back to null afterwards.
 */
#include "framework/WKPanel.h"

#include "framework/WKPanelLayer.h"
#include "framework/WKButton.h"
#include "support/Harness.h"
#include "support/shellHooks.h"
#include "tutorial/WKGuideManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Notes what happened, in order, to check the close handler's place in closing.
class CloseWatcher : public engine::Object {
public:
    void panelClosed()
    {
        // The parent tells the two moments apart, as it is still set if the handler runs before
        // removal. A panel that was never shown also gives the second text.
        events.push_back(watched && watched->getParent() ? "handler while shown" : "handler after removal");
    }
    WKPanel* watched = nullptr;
    std::vector<std::string> events;
};

// A panel whose own close adds a step before the base one.
class NotingPanel : public WKPanel {
public:
    static NotingPanel* create(const engine::Rect& rect) { return engine::createAutoreleased<NotingPanel>(rect); }
    void close() override
    {
        ++closes;
        WKPanel::close();
    }
    int closes = 0;
};

class WKPanelTest : public testing::Test {
protected:
    WKPanelTest() : layer_(WKPanelLayer::create(engine::Rect(0, 0, 960, 640)))
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("framework");  // button and shadow pictures
        engine::FileUtils::sharedFileUtils()->addSearchPath("player");     // tutorial scripts
        harness_.scene()->addChild(layer_);
    }
    // Runs before the members are destroyed. A default parent left over from one test would point
    // at a layer of a finished harness and break the test that expects no layer.
    ~WKPanelTest() override { WKPanel::setDefaultParent(nullptr); }

    WKGuideManager* guide() { return WKGuideManager::sharedInstance(); }
    void watch(WKPanel* panel)
    {
        watcher_.watched = panel;
        panel->setPanelCloseTarget(&watcher_);
        panel->setPanelCloseHandler(static_cast<engine::CallFuncSelector>(&CloseWatcher::panelClosed));
    }

    support::Harness harness_;
    support::ShellHooks shellHooks_;
    WKPanelLayer* layer_;
    CloseWatcher watcher_;
};

TEST_F(WKPanelTest, InitBuildsTheFurnishings)
{
    WKPanel* panel = WKPanel::create(engine::Rect(0, 0, 600, 400));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getAnchorPoint(), engine::Point(0.5f, 0.5f));

    WKButton* close = panel->getCloseButton();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getParent(), panel);
    EXPECT_EQ(close->getZOrder(), 10);
    // With the anchor at (1, 1) this is the button's upper-right corner, 4 in from the panel's:
    // 600 - 4 and 400 - 4.
    EXPECT_EQ(close->getPosition(), engine::Point(596, 396));
    EXPECT_EQ(close->getAnchorPoint(), engine::Point(1, 1));
    EXPECT_EQ(close->getContentSize(), engine::Size(50, 50));
    EXPECT_NE(close->getBackgroundSpriteForState(engine::kControlStateNormal), nullptr);

    WKView* block = panel->getBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getParent(), nullptr);
    EXPECT_EQ(block->getContentSize(), engine::Size(960, 640));
    EXPECT_TRUE(block->getSwallowsTouches());
    EXPECT_FALSE(block->isTouchEnabled());

    engine::Scale9Sprite* shadow = panel->getBackground();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getParent(), panel);
    EXPECT_EQ(shadow->getZOrder(), -100);
    EXPECT_EQ(shadow->getOpacity(), 200);
    EXPECT_EQ(shadow->getScale(), 1000);
    // Four times the 960 x 640 window each way. The scale of 1000 offsets the 0.001 at which a
    // shown panel starts, since 1000 * 0.001 = 1.
    EXPECT_EQ(shadow->getContentSize(), engine::Size(3840, 2560));
    EXPECT_FALSE(shadow->isVisible());
    EXPECT_EQ(panel->getChildByName("close", -1), nullptr);
}

TEST_F(WKPanelTest, ShowZoomsInCentredOnTheViewWithTheBlockBeneath)
{
    WKView* view = WKView::create(engine::Rect(0, 0, 960, 640));
    harness_.scene()->addChild(view);
    WKPanel* panel = WKPanel::create(engine::Rect(0, 0, 898, 500));

    panel->show(view);

    EXPECT_EQ(panel->getParent(), view);
    // Centring gives (960 - 898) / 2 = 31 and (640 - 500) / 2 = 70, and a fixed 9 is added across.
    // The position is the lower-left corner although the anchor point is the middle.
    EXPECT_EQ(panel->getPosition(), engine::Point(40, 70)) << "31 + 9 across, 70 up";
    EXPECT_FLOAT_EQ(panel->getScale(), 0.001f);
    EXPECT_EQ(panel->getBlock()->getParent(), view);
    EXPECT_EQ(panel->getBlock()->getZOrder(), -100);
    EXPECT_TRUE(panel->getBackground()->isVisible());
    EXPECT_TRUE(guide()->getIsInPanelScale());

    // Three frames fall inside the zoom and seven in all reach its end, which is why other tests
    // step seven to get a panel at rest.
    harness_.stepFrames(3);
    EXPECT_LT(panel->getScale(), 1);
    harness_.stepFrames(4);
    EXPECT_FLOAT_EQ(panel->getScale(), 1);
    EXPECT_FALSE(guide()->getIsInPanelScale());
}

TEST_F(WKPanelTest, StepDueDuringTheZoomRunsWhenItEnds)
{
    WKPanel* panel = WKPanel::create(engine::Rect(0, 0, 600, 400));
    panel->show(layer_);
    // The flag raised by show() is still up, so the script's step is noted for later. The end of
    // the zoom has to pick it up.
    ASSERT_TRUE(guide()->runScriptFile("level_30"));
    EXPECT_TRUE(guide()->getIsNeedScaleOverCall()) << "held back while the panel zooms";

    harness_.stepFrames(7);

    EXPECT_FALSE(guide()->getIsNeedScaleOverCall());
}

TEST_F(WKPanelTest, PanelClosedDuringItsZoomReleasesTheTutorial)
{
    WKPanel* panel = WKPanel::create(engine::Rect(0, 0, 600, 400));
    panel->show(layer_);
    // One frame leaves the zoom unfinished, so close() has to lower the flag itself. Left up, it
    // would go on holding back tutorial steps.
    harness_.stepFrame();

    panel->close();

    EXPECT_FALSE(guide()->getIsInPanelScale());
}

TEST_F(WKPanelTest, ShowWithoutViewUsesTheDefaultLayerAndItsStack)
{
    WKPanel::setDefaultParent(layer_);
    WKPanel* panel = WKPanel::create(engine::Rect(0, 0, 600, 400));

    panel->show(nullptr);
    harness_.stepFrames(7);

    EXPECT_EQ(panel->getParent(), layer_);
    ASSERT_NE(layer_->getPanels(), nullptr);
    EXPECT_TRUE(layer_->getPanels()->containsObject(panel));
    EXPECT_FLOAT_EQ(panel->getScale(), 1) << "the panel screen scale of a 960 x 640 window";
}

// Has no fixture because it needs a window of another size. The width would allow 1280 / 960 =
// 1.333, but the smaller ratio is taken so that the panel fits both ways.
TEST(WKPanelScaleTest, ShowWithoutViewZoomsToThePanelScreenScale)
{
    support::HarnessOptions options;
    options.winWidth = 1280;
    options.winHeight = 720;
    support::Harness harness(options);
    WKView* layer = WKView::create(engine::Rect(0, 0, 1280, 720));
    harness.scene()->addChild(layer);
    WKPanel::setDefaultParent(layer);
    WKPanel* panel = WKPanel::create(engine::Rect(0, 0, 600, 400));

    panel->show(nullptr);
    harness.stepFrames(7);
    // There is no fixture destructor to do this, and the layer must not stay the default once the
    // local harness is gone.
    WKPanel::setDefaultParent(nullptr);

    EXPECT_FLOAT_EQ(panel->getScale(), 1.125f) << "720 / 640: the height limits";
}

TEST_F(WKPanelTest, ShowWithoutAnyLayerShowsNothingAndHoldsNothing)
{
    WKPanel* panel = WKPanel::create(engine::Rect(0, 0, 600, 400));

    panel->show(nullptr);

    EXPECT_EQ(panel->getParent(), nullptr);
    // No zoom starts, so nothing would come along later to lower a flag raised here.
    EXPECT_FALSE(guide()->getIsInPanelScale());
    EXPECT_TRUE(harness_.logged("panel: no layer to show on"));
}

TEST_F(WKPanelTest, CloseCallsTheHandlerThenLeavesTheLayerAndItsStack)
{
    WKPanel* panel = WKPanel::create(engine::Rect(0, 0, 600, 400));
    watch(panel);
    panel->show(layer_);
    harness_.stepFrames(7);
    // Sets up a running tutorial step that waits for the close button. Closing from code must end
    // it just as a tap would.
    guide()->getCurGuideNodes()->addObject(panel->getCloseButton());
    guide()->setIsGuideRun(true);

    panel->close();

    EXPECT_EQ(watcher_.events, std::vector<std::string>{"handler while shown"});
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(panel->getBlock()->getParent(), nullptr);
    EXPECT_EQ(layer_->getPanels()->count(), 0u);
    EXPECT_FALSE(guide()->isGuideRun()) << "a step waiting for the close button goes on";
}

TEST_F(WKPanelTest, CloseNeedsBothTargetAndHandler)
{
    WKPanel* noTarget = WKPanel::create(engine::Rect(0, 0, 600, 400));
    noTarget->setPanelCloseHandler(static_cast<engine::CallFuncSelector>(&CloseWatcher::panelClosed));
    noTarget->close();
    WKPanel* noHandler = WKPanel::create(engine::Rect(0, 0, 600, 400));
    noHandler->setPanelCloseTarget(&watcher_);
    noHandler->close();

    EXPECT_TRUE(watcher_.events.empty());
}

TEST_F(WKPanelTest, CloseOfAPanelNeverShownStillCallsTheHandler)
{
    WKPanel* panel = WKPanel::create(engine::Rect(0, 0, 600, 400));
    watch(panel);

    panel->close();

    EXPECT_EQ(watcher_.events, std::vector<std::string>{"handler after removal"});
}

TEST_F(WKPanelTest, CloseTargetGoneBeforeTheCloseIsNotCalled)
{
    WKPanel* panel = WKPanel::create(engine::Rect(0, 0, 600, 400));
    auto* target = new CloseWatcher();
    panel->setPanelCloseTarget(target);
    panel->setPanelCloseHandler(static_cast<engine::CallFuncSelector>(&CloseWatcher::panelClosed));
    // This drops the one reference, so the target is freed. The panel does not keep its target
    // alive and reads it as null from here on.
    target->release();

    EXPECT_EQ(panel->getPanelCloseTarget(), nullptr);
    panel->close();  // must not reach the freed target
}

TEST_F(WKPanelTest, CloseButtonTapSoundsOnceAndRunsTheSubclassClose)
{
    NotingPanel* panel = NotingPanel::create(engine::Rect(0, 0, 600, 400));
    panel->show(layer_);
    // The zoom must be over, as the positions below hold at scale 1. The corner comes from (960 -
    // 600) / 2 + 9 = 189 and (640 - 400) / 2 = 120; adding the button's (596, 396) gives (785,
    // 516).
    harness_.stepFrames(7);
    // The panel's lower-left corner is at (189, 120); its button covers the 50 x 50 below and
    // left of (785, 516).
    harness_.touchBegan(0, 760, 490);
    harness_.touchEnded(0, 760, 490);

    EXPECT_EQ(panel->closes, 1);
    const auto& effects = engine::AudioEngine::sharedEngine()->getPlayedEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].file, "music/anniu.mp3");
    EXPECT_EQ(panel->getParent(), nullptr);
}

}  // namespace
