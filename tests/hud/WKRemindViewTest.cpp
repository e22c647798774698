/*
 * Checks that a new reminder column is empty and does not swallow touches, and that a reminder row
 * places its icon, count and caption correctly. The two tests share no fixture, and each sets up
 * its own harness before it creates nodes.
 */
#include "hud/WKRemindCell.h"
#include "hud/WKRemindView.h"

#include "core/WKResourceManager.h"
#include "framework/WKButton.h"
#include "support/Harness.h"

#include "engine/base/Selectors.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

// Deriving from engine::Object lets it serve as the target of a control event.
class TapCounter : public engine::Object {
public:
    void tapped(engine::Object*, unsigned) { ++taps; }
    int taps = 0;
};

TEST(WKRemindViewTest, AFreshColumnHasNoChildrenAndLetsTouchesThroughToAButtonUnderIt)
{
    support::Harness harness;
    TapCounter counter;
    WKButton* under = WKButton::create();
    under->setPreferredSize(engine::Size(100, 100));
    // With the anchor in the corner the button covers 0 to 100 both ways, so a touch at 50, 50
    // lands on it.
    under->setAnchorPoint(engine::Point(0, 0));
    under->addTargetWithActionForControlEvents(&counter, engine::selector<engine::ControlSelector>(&TapCounter::tapped),
                                               engine::kControlEventTouchUpInside);
    harness.scene()->addChild(under);
    WKRemindView* column = WKRemindView::create();
    ASSERT_NE(column, nullptr);
    // Order 5 puts the column above the button, which was added without an order.
    harness.scene()->addChild(column, 5);
    EXPECT_EQ(column->getContentSize(), engine::Size(160, 400));
    EXPECT_TRUE(column->getChildren().empty());

    harness.touchBegan(1, 50, 50);
    harness.touchEnded(1, 50, 50);
    // The count would stay 0 if the column kept the touch for itself.
    EXPECT_EQ(counter.taps, 1);
}

TEST(WKRemindCellTest, ARowIs120By30WithItsIconCountAndCaption)
{
    support::Harness harness;
    WKResourceManager::sharedInstance()->addSpriteFramesWithFile("hud/hudPak.plist", nullptr);
    WKRemindCell* row = WKRemindCell::create();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getContentSize(), engine::Size(120, 30));
    ASSERT_NE(row->getInconImg(), nullptr);
    EXPECT_EQ(row->getInconImg()->getParent(), row);
    // All three parts sit at y 15, half the row height of 30; the caption's x of 120 is the full
    // row width.
    EXPECT_EQ(row->getInconImg()->getPosition(), engine::Point(0, 15));
    EXPECT_EQ(row->getNumLabel()->getString(), "X 1");
    EXPECT_EQ(row->getNumLabel()->getPosition(), engine::Point(30, 15));  // the icon is 30 wide
    EXPECT_EQ(row->getRemindLabel()->getString(), "剩余");
    EXPECT_EQ(row->getRemindLabel()->getPosition(), engine::Point(120, 15));
    EXPECT_EQ(row->getRemindLabel()->getColor(), engine::Color3B(255, 255, 0));
}

}  // namespace
