// Menu and its image items: selection under the finger, activation with the item as sender,
// disabled items, and the pictures shown for each state.
#include "engine/ui/Menu.h"

#include "engine/base/Ref.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"
#include "tests/engine/ui/uiProbe.h"
#include "tests/support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using testing::ElementsAre;

// Keeps the senders in the order of the calls, so one check covers who was activated, how often
// and in which order. It derives from the engine's Object to serve as a selector's target. The
// pointers own nothing and are meant for comparing, not for use.
class MenuLog : public engine::Object {
public:
    static MenuLog* create()
    {
        // autorelease() hands over the reference that new gave, so a caller that needs the log for
        // longer holds it in a Ref, as the fixture does.
        auto* log = new MenuLog();
        log->autorelease();
        return log;
    }
    void onItem(engine::Object* sender) { senders.push_back(sender); }
    static engine::MenuSelector action() { return engine::selector<engine::MenuSelector>(&MenuLog::onItem); }
    std::vector<engine::Object*> senders;
};

class MenuTest : public testing::Test {
protected:
    // A 20 × 20 item ("pictures/panel.png") centred at (100, 100) in a menu at the origin.
    MenuTest() : log_(MenuLog::create()), menu_(engine::Menu::create())
    {
        item_ = engine::MenuItemImage::create("pictures/panel.png", "pictures/sample.png", "pictures/digits.png",
                                              log_, MenuLog::action());
        item_->setPosition(100, 100);
        menu_->addChild(item_);
        harness_.scene()->addChild(menu_);
    }

    // Members are built in declared order, so the harness is up before the log and the menu are
    // created, and it is destroyed after log_ has let go.
    support::Harness harness_;
    engine::Ref<MenuLog> log_;
    // Plain pointer: the menu lives through its parent, so a test that takes it out of the scene
    // must hold it in a Ref meanwhile.
    engine::Menu* menu_;
    engine::MenuItemImage* item_ = nullptr;
};

TEST_F(MenuTest, TapActivatesTheItemWithItselfAsSender)
{
    harness_.touchBegan(0, 100, 100);
    EXPECT_TRUE(item_->isSelected());
    // Ends 5 points off the centre on both axes, still inside the item's 90 to 110, so small slips
    // of the finger do not lose the tap.
    harness_.touchEnded(0, 105, 95);

    EXPECT_THAT(log_->senders, ElementsAre(item_));
    EXPECT_FALSE(item_->isSelected());
}

TEST_F(MenuTest, FingerLeavingTheItemUnselectsItAndActivatesNothing)
{
    harness_.touchBegan(0, 100, 100);
    harness_.touchMoved(0, 200, 100);
    // x 200 is far outside 90 to 110. The item is unselected by the move itself, before the finger
    // lifts.
    EXPECT_FALSE(item_->isSelected());
    harness_.touchEnded(0, 200, 100);
    EXPECT_TRUE(log_->senders.empty());
}

TEST_F(MenuTest, CancelledTouchActivatesNothing)
{
    harness_.touchBegan(0, 100, 100);
    harness_.touchCancelled(0, 100, 100);
    EXPECT_FALSE(item_->isSelected());
    EXPECT_TRUE(log_->senders.empty());
}

TEST_F(MenuTest, DisabledItemTakesNoTouchAndShowsItsDisabledPicture)
{
    item_->setEnabled(false);
    harness_.touchBegan(0, 100, 100);
    harness_.touchEnded(0, 100, 100);
    // Called directly, past the menu's touch handling, so the item itself must refuse while
    // disabled.
    item_->activate();

    EXPECT_TRUE(log_->senders.empty());
    EXPECT_TRUE(item_->getDisabledImage()->isVisible());
    EXPECT_FALSE(item_->getNormalImage()->isVisible());
}

TEST_F(MenuTest, DisabledMenuTakesNoTouch)
{
    menu_->setEnabled(false);
    harness_.touchBegan(0, 100, 100);
    harness_.touchEnded(0, 100, 100);
    EXPECT_TRUE(log_->senders.empty());
}

TEST_F(MenuTest, SelectedItemShowsItsSelectedPicture)
{
    item_->selected();
    EXPECT_TRUE(item_->getSelectedImage()->isVisible());
    EXPECT_FALSE(item_->getNormalImage()->isVisible());
    item_->unselected();
    EXPECT_TRUE(item_->getNormalImage()->isVisible());
}

TEST_F(MenuTest, ItemTakesTheNormalPicturesSize)
{
    EXPECT_EQ(item_->getContentSize(), engine::Size(20, 20));
    // The position is the item's centre: 100 − 20 / 2 = 90 for the lower-left corner.
    EXPECT_EQ(item_->rect(), engine::Rect(90, 90, 20, 20));
}

TEST_F(MenuTest, PictureThatDoesNotLoadGivesNull)
{
    EXPECT_EQ(engine::MenuItemImage::create("pictures/none.png", "pictures/panel.png"), nullptr);
    EXPECT_EQ(engine::MenuItemImage::create("pictures/panel.png", "pictures/none.png"), nullptr);
    engine::MenuItemImage* plain = engine::MenuItemImage::create("pictures/panel.png", "");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getSelectedImage(), nullptr);
    // With no selected picture to switch to, selected() must leave the normal one showing.
    plain->selected();
    EXPECT_TRUE(plain->getNormalImage()->isVisible());
}

TEST_F(MenuTest, TargetThatDiedIsNotCalledAndTheLiveItemStillIs)
{
    auto* target = new MenuLog();
    engine::MenuItemImage* orphan = engine::MenuItemImage::create("pictures/panel.png", "pictures/sample.png",
                                                                  "pictures/digits.png", target, MenuLog::action());
    orphan->setPosition(200, 100);
    menu_->addChild(orphan);
    // This log was never autoreleased, so release() gives up the test's own reference, and the
    // item is left with a target that is gone.
    target->release();

    // A call on the dead target would be a use after free; the live item keeps working.
    harness_.touchBegan(0, 200, 100);
    // A dead target stops only the call; the item is still selected like any other.
    EXPECT_TRUE(orphan->isSelected());
    harness_.touchEnded(0, 200, 100);
    EXPECT_TRUE(log_->senders.empty());
    harness_.touchBegan(0, 100, 100);
    harness_.touchEnded(0, 100, 100);

    EXPECT_THAT(log_->senders, ElementsAre(item_));
}

TEST_F(MenuTest, MenuTakesATouchAheadOfAControlRegisteredBeforeIt)
{
    // Holds the menu between removeFromParent() and the addChild() below, when no parent keeps it
    // alive.
    const engine::Ref<engine::Menu> menu(menu_);
    menu_->removeFromParent();
    engine::Ref<uiprobe::EventLog> buttonLog(uiprobe::EventLog::create());
    engine::ControlButton* button = engine::ControlButton::create();
    button->setPreferredSize(engine::Size(40, 40));
    // The button covers 80 to 120 on both axes and so encloses the item: the same finger is inside
    // both, and only the order of handling decides who gets it.
    button->setPosition(100, 100);
    button->addTargetWithActionForControlEvents(buttonLog.get(), uiprobe::EventLog::action(), uiprobe::kAllEvents);
    harness_.scene()->addChild(button);
    harness_.scene()->addChild(menu_);  // registers after the button, under the same finger

    harness_.touchBegan(0, 100, 100);
    harness_.touchEnded(0, 100, 100);
    EXPECT_THAT(log_->senders, ElementsAre(item_));
    EXPECT_TRUE(buttonLog->events.empty());
}

TEST_F(MenuTest, HitTestAnswersTheMenuOnlyOverAnItem)
{
    engine::Touch* onItem = engine::Touch::create();
    // Both points name one place, with y counted from opposite edges: 540 + 100 and, below, 240 +
    // 400 both make 640.
    onItem->setTouchInfo(0, engine::Point(100, 540), engine::Point(100, 100));
    engine::Touch* elsewhere = engine::Touch::create();
    elsewhere->setTouchInfo(0, engine::Point(400, 240), engine::Point(400, 400));

    EXPECT_EQ(harness_.scene()->hitTest(onItem, nullptr), menu_);
    // The menu gives no answer for a spot without an item, which leaves such touches to whatever
    // else is there.
    EXPECT_EQ(harness_.scene()->hitTest(elsewhere, nullptr), nullptr);
}

}  // namespace
