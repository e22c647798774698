/*
 * Exercises the stack of panels that a panel layer keeps, together with the backdrop, the
 * full-layer button and the touch swallowing that follow it. The fixture shows panels through
 * WKPanel::show(), which puts them on the layer and on its stack. Closing then happens through the
 * panel or through the layer, and the shared Opener counts the close handlers that run, so a test
 * can tell a real close from a mere removal.
 */
#include "core/WKPanelLayer.h"

#include "framework/WKButton.h"
#include "framework/WKPanel.h"
#include "support/Harness.h"

#include "engine/base/Array.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Counts the close handlers of the panels it watches.
class Opener : public engine::Object {
public:
    void panelClosed() { ++closed; }
    int closed = 0;
};

class WKPanelLayerTest : public testing::Test {
protected:
    WKPanelLayerTest() : layer_(WKPanelLayer::create(engine::Rect(0, 0, 960, 640)))
    {
        // Pictures are named relative to this folder, as "general/shadow.png" is below, so the
        // path must be added before a test makes sprites.
        engine::FileUtils::sharedFileUtils()->addSearchPath("framework");
        harness_.scene()->addChild(layer_);
    }

    // A plain panel (a tab panel, say) shown on the layer, its close handler watched.
    WKPanel* showPanel()
    {
        WKPanel* panel = WKPanel::create(engine::Rect(0, 0, 600, 400));
        panel->setPanelCloseTarget(&opener_);
        panel->setPanelCloseHandler(static_cast<engine::CallFuncSelector>(&Opener::panelClosed));
        panel->show(layer_);
        return panel;
    }
    // The layer has no stack until its first panel arrives, so a null list counts as 0.
    unsigned stacked() const { return layer_->getPanels() ? layer_->getPanels()->count() : 0; }
    void giveBackdrop()
    {
        engine::Scale9Sprite* backdrop = engine::Scale9Sprite::create("general/shadow.png");
        // Hidden from the start, so that a visible backdrop later can only be the layer's doing.
        backdrop->setVisible(false);
        layer_->addChild(backdrop);
        layer_->setBackground(backdrop);
    }

    // Declared before layer_, because members are built in this order and the layer is created in
    // the initializer list.
    support::Harness harness_;
    WKPanelLayer* layer_;
    Opener opener_;
};

TEST_F(WKPanelLayerTest, FirstPanelMakesTheStackAndAHiddenFullLayerButton)
{
    // A null panel is ignored entirely: it makes neither the stack nor the button.
    layer_->addPanel(nullptr);
    EXPECT_EQ(layer_->getPanels(), nullptr);
    EXPECT_EQ(layer_->getCloseButton(), nullptr);

    WKPanel* panel = showPanel();

    ASSERT_EQ(stacked(), 1u);
    EXPECT_EQ(layer_->getPanels()->objectAtIndex(0), panel);
    WKButton* button = layer_->getCloseButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getParent(), layer_);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(button->getContentSize(), engine::Size(960, 640));
    EXPECT_EQ(button->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(button->getPosition(), engine::Point(0, 0));
}

TEST_F(WKPanelLayerTest, PlainPanelsReplaceNothing)
{
    WKPanel* first = showPanel();
    WKPanel* second = showPanel();

    EXPECT_EQ(first->getParent(), layer_);
    EXPECT_EQ(second->getParent(), layer_);
    EXPECT_EQ(stacked(), 2u);
    EXPECT_EQ(opener_.closed, 0);
}

TEST_F(WKPanelLayerTest, BackdropShowsWhileTheStackHoldsPanels)
{
    giveBackdrop();
    WKPanel* first = showPanel();
    WKPanel* second = showPanel();
    EXPECT_TRUE(layer_->getBackground()->isVisible());

    // The count goes from 2 to 1 here, which keeps the backdrop; only the step to 0 hides it.
    first->close();
    EXPECT_TRUE(layer_->getBackground()->isVisible());
    second->close();
    EXPECT_FALSE(layer_->getBackground()->isVisible());
    EXPECT_FALSE(layer_->getSwallowsTouches());
    EXPECT_EQ(opener_.closed, 2);
}

TEST_F(WKPanelLayerTest, RemovingAPanelTheStackDoesNotHoldStillTakesItOff)
{
    giveBackdrop();
    WKPanel* stray = WKPanel::create(engine::Rect(0, 0, 100, 100));
    // Added as an ordinary child, not through show(), so the stack never learns of it.
    layer_->addChild(stray);
    layer_->getBackground()->setVisible(true);

    layer_->removePanel(stray);

    EXPECT_EQ(stray->getParent(), nullptr);
    EXPECT_FALSE(layer_->getBackground()->isVisible());
}

TEST_F(WKPanelLayerTest, RemoveLastPanelClosesTheTopOne)
{
    WKPanel* bottom = showPanel();
    WKPanel* top = showPanel();

    layer_->removeLastPanel();

    EXPECT_EQ(top->getParent(), nullptr);
    EXPECT_EQ(bottom->getParent(), layer_);
    EXPECT_EQ(opener_.closed, 1);
    EXPECT_EQ(stacked(), 1u);
}

TEST_F(WKPanelLayerTest, RemoveLastPanelOnlyUnstacksAPanelAlreadyOffTheScreen)
{
    showPanel();
    WKPanel* gone = showPanel();
    // Leaving the parent directly skips close(), so the stack still counts 2 while the panel is
    // off the layer.
    gone->removeFromParent();

    layer_->removeLastPanel();

    EXPECT_EQ(opener_.closed, 0) << "no close for a panel no longer shown";
    EXPECT_EQ(stacked(), 1u);
}

TEST_F(WKPanelLayerTest, RemoveAllPanelsClosesEveryPanelAndLeavesOtherChildren)
{
    engine::Node* chat = engine::Node::create();
    layer_->addChild(chat);
    showPanel();
    showPanel();

    layer_->removeAllPanels();

    EXPECT_EQ(opener_.closed, 2);
    EXPECT_EQ(stacked(), 0u);
    EXPECT_EQ(chat->getParent(), layer_);
    EXPECT_FALSE(layer_->getCloseButton()->isVisible());
}

TEST_F(WKPanelLayerTest, EmptyLayerOperationsOnlySettleIt)
{
    // Turned on before each call, since otherwise the false afterwards could be just the starting
    // value.
    layer_->setSwallowsTouches(true);
    layer_->removeLastPanel();
    EXPECT_FALSE(layer_->getSwallowsTouches());
    layer_->setSwallowsTouches(true);
    layer_->removeAllPanels();
    EXPECT_FALSE(layer_->getSwallowsTouches());
}

}  // namespace
