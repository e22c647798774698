// ControlButton: per-state looks, size, zoom on touch down, the opacity rule, and the control
// events real touches raise.
#include "engine/ui/ControlButton.h"

#include "engine/base/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/ui/uiProbe.h"
#include "tests/support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using uiprobe::EventLog;

// "pictures/panel.png" is 20 × 20.
engine::Scale9Sprite* panel()
{
    // Makes a new sprite on each call, so a test can give different states backgrounds that it can
    // tell apart by pointer.
    return engine::Scale9Sprite::create("pictures/panel.png");
}

// Puts one button into the harness's scene and logs its control events, so tests can send touches
// at scene coordinates and compare the event values in order.
class ControlButtonTest : public testing::Test {
protected:
    // An 80 × 40 button centred at (200, 100): its box runs from (160, 80) to (240, 120).
    ControlButtonTest() : log_(EventLog::create())
    {
        button_ = engine::ControlButton::create(panel());
        button_->setPreferredSize(engine::Size(80, 40));
        button_->setPosition(200, 100);
        // Registers for every event, so an unexpected one shows up in the log and fails the exact
        // comparisons.
        button_->addTargetWithActionForControlEvents(log_, EventLog::action(), uiprobe::kAllEvents);
        harness_.scene()->addChild(button_);
    }

    // Declared before the log and the button, so it is built before the constructor body uses it
    // and destroyed after them.
    support::Harness harness_;
    engine::Ref<EventLog> log_;
    engine::ControlButton* button_ = nullptr;
};

// --- Touches ---

TEST_F(ControlButtonTest, TapRaisesTouchDownThenTouchUpInside)
{
    harness_.touchBegan(0, 200, 100);
    EXPECT_TRUE(button_->isHighlighted());
    EXPECT_TRUE(button_->isPushed());
    harness_.touchEnded(0, 200, 100);

    // 1 is the touch down and 32 the release inside the button.
    EXPECT_THAT(log_->events, ElementsAre(1u, 32u));
    EXPECT_FALSE(button_->isHighlighted());
    EXPECT_FALSE(button_->isPushed());
}

TEST_F(ControlButtonTest, DragOutAndBackRaisesTheDragEventsInOrder)
{
    harness_.touchBegan(0, 200, 100);
    harness_.touchMoved(0, 210, 100);  // still inside
    harness_.touchMoved(0, 300, 100);  // leaves
    harness_.touchMoved(0, 310, 100);  // still outside
    harness_.touchMoved(0, 220, 110);  // comes back
    harness_.touchMoved(0, 400, 300);  // leaves again
    harness_.touchEnded(0, 400, 300);

    // Seven touch calls give seven events: 1 for the press, 2 for the move inside, 16 for leaving,
    // 4 for the move outside, 8 for coming back, 16 for leaving again and 64 for the release
    // outside.
    EXPECT_THAT(log_->events, ElementsAre(1u, 2u, 16u, 4u, 8u, 16u, 64u));
}

TEST_F(ControlButtonTest, HighlightFollowsTheFingerInAndOut)
{
    harness_.touchBegan(0, 200, 100);
    harness_.touchMoved(0, 300, 100);
    // The touch is still going on here; the highlight shows whether the finger is over the button,
    // and it returns when the finger does.
    EXPECT_FALSE(button_->isHighlighted());
    harness_.touchMoved(0, 200, 100);
    EXPECT_TRUE(button_->isHighlighted());
}

TEST_F(ControlButtonTest, CancelRaisesTouchCancelAndClearsTheHighlight)
{
    harness_.touchBegan(0, 200, 100);
    harness_.touchCancelled(0, 200, 100);

    // A cancelled touch ends with 128 even though the finger is inside, so it cannot be mistaken
    // for a tap.
    EXPECT_THAT(log_->events, ElementsAre(1u, 128u));
    EXPECT_FALSE(button_->isHighlighted());
    EXPECT_FALSE(button_->isPushed());
}

TEST_F(ControlButtonTest, TouchOutsideIsNotTaken)
{
    harness_.touchBegan(0, 300, 100);
    // The release is inside the box, but a touch that began outside stays foreign to the button to
    // its end.
    harness_.touchEnded(0, 200, 100);
    EXPECT_TRUE(log_->events.empty());
}

TEST_F(ControlButtonTest, DisabledButtonTakesNoTouch)
{
    button_->setEnabled(false);
    harness_.touchBegan(0, 200, 100);
    harness_.touchEnded(0, 200, 100);
    EXPECT_TRUE(log_->events.empty());
}

TEST_F(ControlButtonTest, ButtonUnderAnInvisibleParentTakesNoTouch)
{
    engine::Node* parent = engine::Node::create();
    harness_.scene()->addChild(parent);
    // The button moves to a parent that sits at the origin, so it keeps its place in the scene.
    // The touch below would hit it if the parent were visible.
    button_->removeFromParentAndCleanup(false);
    parent->addChild(button_);
    parent->setVisible(false);

    harness_.touchBegan(0, 200, 100);
    EXPECT_TRUE(log_->events.empty());
}

TEST_F(ControlButtonTest, DisabledWhilePushedOnlyLosesItsHighlightOnMoves)
{
    harness_.touchBegan(0, 200, 100);
    // Disabled in the middle of a touch: the move out of the box is not reported, so the log keeps
    // just the touch down, but the highlight must still be gone afterwards.
    button_->setEnabled(false);
    harness_.touchMoved(0, 300, 100);

    EXPECT_THAT(log_->events, ElementsAre(1u));
    EXPECT_FALSE(button_->isHighlighted());
}

// --- Zoom on touch down ---

TEST_F(ControlButtonTest, PressedButtonIsDrawnAtItsOwnScaleTimesOnePointOne)
{
    button_->setScale(2);
    harness_.touchBegan(0, 200, 100);
    // The zoom multiplies the button's own scale: 2 × 1.1 = 2.2. It does not replace it with 1.1.
    EXPECT_FLOAT_EQ(button_->getScaleX(), 2.2f);
    EXPECT_FLOAT_EQ(button_->getScaleY(), 2.2f);

    harness_.touchEnded(0, 200, 100);
    EXPECT_FLOAT_EQ(button_->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(button_->getScaleY(), 2.0f);
}

TEST_F(ControlButtonTest, ScaleSetWhilePressedIsKeptAfterTheZoom)
{
    harness_.touchBegan(0, 200, 100);
    button_->setScaleX(3);
    // A scale set during the press becomes the button's own, and the getter reports it with the
    // zoom: 3 × 1.1 = 3.3. Ending the touch must then give 3, not the scale from before the press.
    EXPECT_FLOAT_EQ(button_->getScaleX(), 3.3f);
    harness_.touchCancelled(0, 200, 100);
    EXPECT_FLOAT_EQ(button_->getScaleX(), 3.0f);
}

TEST_F(ControlButtonTest, WithoutZoomTheScaleStays)
{
    button_->setZoomOnTouchDown(false);
    harness_.touchBegan(0, 200, 100);
    EXPECT_FLOAT_EQ(button_->getScale(), 1.0f);
    EXPECT_FALSE(button_->getZoomOnTouchDown());
}

// --- Looks ---

TEST_F(ControlButtonTest, NewButtonHasAnEmptyNormalTitleAndNoTag)
{
    engine::ControlButton* plain = engine::ControlButton::create();
    EXPECT_EQ(plain->getTag(), -1);
    EXPECT_EQ(plain->getTitleForState(engine::kControlStateNormal), "");
    // The normal state has a label from the start, although its title is empty; a background has
    // to be given.
    EXPECT_NE(plain->getTitleLabelForState(engine::kControlStateNormal), nullptr);
    EXPECT_EQ(plain->getBackgroundSpriteForState(engine::kControlStateNormal), nullptr);
    EXPECT_EQ(plain->getContentSize(), engine::Size(0, 0));
    EXPECT_TRUE(plain->getZoomOnTouchDown());
}

TEST_F(ControlButtonTest, ContentSizeIsTheNormalBackgroundsUntilAPreferredSizeIsGiven)
{
    engine::ControlButton* plain = engine::ControlButton::create(panel());
    // Without a preferred size the button takes the 20 × 20 of its picture.
    EXPECT_EQ(plain->getContentSize(), engine::Size(20, 20));

    plain->setPreferredSize(engine::Size(100, 30));
    EXPECT_EQ(plain->getContentSize(), engine::Size(100, 30));
    EXPECT_EQ(plain->getPreferredSize(), engine::Size(100, 30));
    // The backgrounds stretch over the button.
    EXPECT_EQ(plain->getBackgroundSpriteForState(engine::kControlStateNormal)->getContentSize(),
              engine::Size(100, 30));
}

TEST_F(ControlButtonTest, NullBackgroundSpriteGivesNullAndOneLogLine)
{
    EXPECT_EQ(engine::ControlButton::create(nullptr), nullptr);
    EXPECT_THAT(harness_.logLines(), ElementsAre(testing::HasSubstr("button: no background sprite")));
}

TEST_F(ControlButtonTest, StateWithoutItsOwnBackgroundShowsTheNormalOne)
{
    engine::Scale9Sprite* normal = button_->getBackgroundSpriteForState(engine::kControlStateNormal);
    engine::Scale9Sprite* selected = panel();
    button_->setBackgroundSpriteForState(selected, engine::kControlStateSelected);

    EXPECT_EQ(button_->getBackgroundSpriteForState(engine::kControlStateHighlighted), normal);
    // Nothing is selected yet, so handing over the selected background must not change what is
    // shown.
    EXPECT_EQ(button_->getBackgroundSprite(), normal);
    // Both sprites belong to the button at once, and visibility picks the one that is drawn.
    // Exactly one of the two may be visible on either side of the switch.
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(selected->isVisible());

    button_->setSelected(true);
    EXPECT_EQ(button_->getBackgroundSprite(), selected);
    EXPECT_TRUE(selected->isVisible());
    EXPECT_FALSE(normal->isVisible());
}

TEST_F(ControlButtonTest, NullSpriteFrameChangesNothing)
{
    engine::Scale9Sprite* normal = button_->getBackgroundSpriteForState(engine::kControlStateNormal);
    button_->setBackgroundSpriteFrameForState(nullptr, engine::kControlStateNormal);
    // A null frame neither removes the background nor puts an empty one in its place.
    EXPECT_EQ(button_->getBackgroundSpriteForState(engine::kControlStateNormal), normal);
}

TEST_F(ControlButtonTest, TitleOfTheCurrentStateIsShownAndCentred)
{
    button_->setTitleForState("确定", engine::kControlStateNormal);
    button_->setTitleForState("按下", engine::kControlStateHighlighted);
    auto* label = dynamic_cast<engine::LabelTTF*>(button_->getTitleLabel());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "确定");
    // The centre of the 80 × 40 button, in the button's own coordinates.
    EXPECT_EQ(label->getPosition(), engine::Point(40, 20));

    harness_.touchBegan(0, 200, 100);
    // The label fetched before the touch now shows the other title, so both states write to one
    // label instead of having one each.
    EXPECT_EQ(label->getString(), "按下");
    // The fallback is the normal state's title, not the one on show: the button is highlighted at
    // this point.
    EXPECT_EQ(button_->getTitleForState(engine::kControlStateDisabled), "确定");
}

TEST_F(ControlButtonTest, HeldButtonIsLaidOutAtTheLastRelease)
{
    auto* label = dynamic_cast<engine::LabelTTF*>(button_->getTitleLabel());
    ASSERT_NE(label, nullptr);
    button_->holdLayout();
    button_->setTitleForState("确定", engine::kControlStateNormal);
    button_->setPreferredSize(engine::Size(100, 60));
    // While the layout is held, the label keeps its old text and place, although the title and the
    // size have already been set.
    EXPECT_EQ(label->getString(), "");
    EXPECT_EQ(label->getPosition(), engine::Point(40, 20));
    button_->releaseLayout();
    EXPECT_EQ(label->getString(), "确定");
    // The release applies both changes together; half of 100 × 60 is (50, 30).
    EXPECT_EQ(label->getPosition(), engine::Point(50, 30));
    EXPECT_TRUE(label->isVisible());
}

// Looks are kept by state value, the four single states and any other value alike.
TEST_F(ControlButtonTest, EveryStateValueKeepsItsOwnLooksAndFallsBackToTheNormalOnes)
{
    struct Case {
        const char* name;
        engine::ControlState state;
    };
    // Besides single states the rows hold no state at all, two states combined and a value above
    // the known ones. Each must act as a key of its own: a look for normal and highlighted
    // together must not change the look of normal alone.
    const Case cases[] = {
        {"Highlighted", engine::kControlStateHighlighted},
        {"Disabled", engine::kControlStateDisabled},
        {"Selected", engine::kControlStateSelected},
        {"NoState", 0},
        {"NormalAndHighlighted", engine::kControlStateNormal | engine::kControlStateHighlighted},
        {"PastTheKnownStates", 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new button for each row, so looks set for one state value cannot reach the next row.
        engine::ControlButton* button = engine::ControlButton::create(panel());
        button->setTitleForState("确定", engine::kControlStateNormal);
        button->setTitleColorForState(engine::Color3B(1, 2, 3), engine::kControlStateNormal);
        engine::Scale9Sprite* normal = button->getBackgroundSpriteForState(engine::kControlStateNormal);
        // Nothing is set for this state value yet, so title, colour and background all come from
        // the normal state.
        EXPECT_EQ(button->getTitleForState(c.state), "确定");
        EXPECT_EQ(button->getTitleColorForState(c.state), engine::Color3B(1, 2, 3));
        EXPECT_EQ(button->getBackgroundSpriteForState(c.state), normal);

        engine::Scale9Sprite* own = panel();
        button->setTitleForState("按下", c.state);
        button->setTitleColorForState(engine::Color3B(9, 8, 7), c.state);
        button->setBackgroundSpriteForState(own, c.state);
        EXPECT_EQ(button->getTitleForState(c.state), "按下");
        EXPECT_EQ(button->getTitleColorForState(c.state), engine::Color3B(9, 8, 7));
        EXPECT_EQ(button->getBackgroundSpriteForState(c.state), own);
        EXPECT_EQ(own->getParent(), button);
        // Looks of the state's own must leave those of the normal state as they were.
        EXPECT_EQ(button->getTitleForState(engine::kControlStateNormal), "确定");
        EXPECT_EQ(button->getBackgroundSpriteForState(engine::kControlStateNormal), normal);

        // Null takes back the state's own background, which brings the fallback to the normal one
        // into force again.
        button->setBackgroundSpriteForState(nullptr, c.state);
        EXPECT_EQ(button->getBackgroundSpriteForState(c.state), normal);
        EXPECT_EQ(own->getParent(), nullptr) << "a look no state uses leaves the button";
    }
}

TEST_F(ControlButtonTest, TitleFontAndColourGoToTheStatesLabel)
{
    button_->setTitleTTFForState("Helvetica-Bold", engine::kControlStateNormal);
    button_->setTitleTTFSizeForState(15, engine::kControlStateNormal);
    button_->setTitleColorForState(engine::Color3B(255, 0, 0), engine::kControlStateNormal);

    // The getter serves any kind of node, so the label's own functions need the cast, and the
    // check below guards against a null result.
    auto* label = dynamic_cast<engine::LabelTTF*>(button_->getTitleLabelForState(engine::kControlStateNormal));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFontName(), "Helvetica-Bold");
    // Set for the normal state and asked for the highlighted one, so the font size follows the
    // same fallback as titles and colours.
    EXPECT_EQ(button_->getTitleTTFSizeForState(engine::kControlStateHighlighted), 15);
    EXPECT_EQ(label->getColor(), engine::Color3B(255, 0, 0));
}

TEST_F(ControlButtonTest, AnyNodeCanBeTheTitleLabel)
{
    engine::Sprite* picture = engine::Sprite::create("pictures/sample.png");
    button_->setTitleLabelForState(picture, engine::kControlStateNormal);
    button_->setLabelAnchorPoint(engine::Point(0, 0.5f));

    EXPECT_EQ(button_->getTitleLabel(), picture);
    EXPECT_EQ(picture->getParent(), button_);
    EXPECT_EQ(picture->getAnchorPoint(), engine::Point(0, 0.5f));
    // The label anchor changes which point of the picture sits at the button's centre, not where
    // that centre is. With (0, 0.5) the picture starts in the middle and extends to the right.
    EXPECT_EQ(picture->getPosition(), engine::Point(40, 20));
}

TEST_F(ControlButtonTest, ReplacedLabelLeavesTheButton)
{
    // Held by a handle, because the button lets go of the old label when it is replaced, and its
    // parent is asked for after that.
    engine::Ref<engine::Node> old = button_->getTitleLabelForState(engine::kControlStateNormal);
    button_->setTitleLabelForState(engine::LabelTTF::create("x", "", 12), engine::kControlStateNormal);
    EXPECT_EQ(old->getParent(), nullptr);
}

// --- Opacity ---

TEST_F(ControlButtonTest, OpacityZeroBeforeBackgroundsStillShowsTheBackgroundsGivenLater)
{
    engine::ControlButton* button = engine::ControlButton::create();
    // The value goes to the children the button has at this moment. The background and the picture
    // added below keep their 255, while the button itself still reports 0.
    button->setOpacity(0);
    engine::Scale9Sprite* background = panel();
    button->setBackgroundSpriteForState(background, engine::kControlStateNormal);
    engine::Sprite* picture = engine::Sprite::create("pictures/sample.png");
    button->addChild(picture);

    EXPECT_EQ(button->getOpacity(), 0);
    EXPECT_EQ(background->getOpacity(), 255);
    EXPECT_EQ(picture->getOpacity(), 255);
    // The title label existed when the opacity was set.
    EXPECT_EQ(button->getTitleLabel()->getOpacity(), 0);
}

TEST_F(ControlButtonTest, OpacityReachesEveryStatesBackgroundThatExists)
{
    engine::Scale9Sprite* disabled = panel();
    button_->setBackgroundSpriteForState(disabled, engine::kControlStateDisabled);
    button_->setOpacity(100);
    EXPECT_EQ(button_->getBackgroundSpriteForState(engine::kControlStateNormal)->getOpacity(), 100);
    // This background is not on show, since the button is enabled, yet it must get the opacity as
    // well so that it looks right when its state comes up.
    EXPECT_EQ(disabled->getOpacity(), 100);
}

// Counts the events the button lets through: a subclass filter sees each bit on its own.
class FilteringButton : public engine::ControlButton {
public:
    static FilteringButton* create() { return engine::createAutoreleased<FilteringButton>(); }
    void sendActionsForControlEvents(engine::ControlEvent events) override
    {
        // Recorded before the filter, so seen also holds the events that are not passed on.
        seen.push_back(events);
        // The comparison works because each call carries a single event; a value combining touch
        // down with another event would slip through it. What is passed to the base class reaches
        // the targets.
        if (events != engine::kControlEventTouchDown) ControlButton::sendActionsForControlEvents(events);
    }
    std::vector<unsigned> seen;
};

TEST_F(ControlButtonTest, TouchesRaiseOneEventPerCallThroughTheOverridableSend)
{
    FilteringButton* button = FilteringButton::create();
    button->setPreferredSize(engine::Size(40, 40));
    // Far from the fixture's button, whose box ends at (240, 120), so the touches below concern
    // this one alone.
    button->setPosition(500, 500);
    EventLog* log = EventLog::create();
    button->addTargetWithActionForControlEvents(log, EventLog::action(), uiprobe::kAllEvents);
    harness_.scene()->addChild(button);

    harness_.touchBegan(0, 500, 500);
    harness_.touchEnded(0, 500, 500);

    EXPECT_THAT(button->seen, ElementsAre(1u, 32u));
    // The touch down went through the override but was held back there, so the target hears of the
    // release alone.
    EXPECT_THAT(log->events, ElementsAre(32u));
}

}  // namespace
