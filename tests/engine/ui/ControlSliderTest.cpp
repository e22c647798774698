// ControlSlider: the bounds rules and their order, value-changed events, its layout and drags.
#include "engine/ui/ControlSlider.h"

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/ui/uiProbe.h"
#include "tests/support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using testing::ElementsAre;
using uiprobe::EventLog;

// Layout and drag numbers below rest on these picture sizes: the value runs over the 240 points of
// the background's width, and 15 is half of its height.
engine::ControlSlider* makeSlider()
{
    // 240 × 30 background and fill, 5 × 3 thumb.
    return engine::ControlSlider::create("pictures/digits.png", "pictures/digits.png", "pictures/sample.png");
}

// Members are built in declaration order, so harness_ is ready before the log and the slider are
// created, and it is destroyed after them.
class ControlSliderTest : public testing::Test {
protected:
    // Centred at (300, 200): the slider runs from x 180 to 420 and y 185 to 215.
    ControlSliderTest() : log_(EventLog::create()), slider_(makeSlider())
    {
        slider_->setPosition(300, 200);
        harness_.scene()->addChild(slider_);
    }

    // Kept out of the constructor because setting a bound sets the value again and so sends an
    // event. A test calls this after its setup, so that the log holds only the events it is about.
    void listen() { slider_->addTargetWithActionForControlEvents(log_, EventLog::action(), uiprobe::kAllEvents); }

    support::Harness harness_;
    engine::Ref<EventLog> log_;
    // Not counted here: the scene it was added to keeps it alive.
    engine::ControlSlider* slider_;
};

TEST_F(ControlSliderTest, DefaultsAreZeroToOneAtZero)
{
    EXPECT_EQ(slider_->getMinimumValue(), 0);
    EXPECT_EQ(slider_->getMaximumValue(), 1);
    EXPECT_EQ(slider_->getValue(), 0);
    // The allowed range starts equal to the full range, so drags are not narrowed until a test
    // sets it.
    EXPECT_EQ(slider_->getMinimumAllowedValue(), 0);
    EXPECT_EQ(slider_->getMaximumAllowedValue(), 1);
    EXPECT_EQ(slider_->getContentSize(), engine::Size(240, 30));
}

TEST_F(ControlSliderTest, MissingPictureGivesNull)
{
    EXPECT_EQ(engine::ControlSlider::create("pictures/digits.png", "pictures/none.png", "pictures/sample.png"),
              nullptr);
    EXPECT_EQ(engine::ControlSlider::create(nullptr, nullptr, nullptr), nullptr);
    EXPECT_TRUE(harness_.logged("slider: a sprite is missing"));
}

// A minimum that reaches the maximum pushes the maximum to one above it: minimum 1 against maximum
// 1 gives 1 to 2. The value 2 is then stored whole, which the old maximum of 1 would have cut.
TEST_F(ControlSliderTest, MaximumThenMinimumOfOneRaisesTheMaximumToTwo)
{
    slider_->setMaximumValue(1);
    slider_->setMinimumValue(1);
    slider_->setValue(slider_->getMaximumValue());

    EXPECT_EQ(slider_->getMinimumValue(), 1);
    EXPECT_EQ(slider_->getMaximumValue(), 2);
    EXPECT_EQ(slider_->getValue(), 2);
}

// One row of bounds, applied to a new slider that starts at 0 to 1. The order is part of the case,
// since each setter may move the other bound.
struct BoundsCase {
    const char* name;
    float minimum;  // set first
    float maximum;  // set second
    float expectedMinimum;
    float expectedMaximum;
    float expectedValue;  // the first value 0, set again and limited after each bound
};

// Rows print as their names in test listings.
void PrintTo(const BoundsCase& row, std::ostream* out)
{
    *out << row.name;
}

// When a new bound meets or crosses the other, the other moves to one away from it. For 5 then 3:
// minimum 5 lifts the maximum to 6 and the value to 5, then maximum 3 drops the minimum to 2 and
// the value to 3. For -10 then -5 the bounds never cross, so only the value moves, from 0 to -5.
const BoundsCase kBoundsCases[] = {
    {"Ordinary", 0, 10, 0, 10, 0},
    {"MinimumAboveTheOldMaximumRaisesIt", 5, 20, 5, 20, 5},
    {"MaximumBelowTheMinimumLowersIt", 5, 3, 2, 3, 3},
    {"EqualMaximumLowersTheMinimum", 4, 4, 3, 4, 4},
    {"NegativeRange", -10, -5, -10, -5, -5},
};

class ControlSliderBoundsTest : public testing::TestWithParam<BoundsCase> {
protected:
    support::Harness harness_;
};

TEST_P(ControlSliderBoundsTest, BoundsAndValueFollowTheRules)
{
    engine::ControlSlider* slider = makeSlider();
    slider->setMinimumValue(GetParam().minimum);
    slider->setMaximumValue(GetParam().maximum);
    EXPECT_EQ(slider->getMinimumValue(), GetParam().expectedMinimum);
    EXPECT_EQ(slider->getMaximumValue(), GetParam().expectedMaximum);
    // The test never sets a value itself, so this one comes wholly from the limiting done as each
    // bound changed.
    EXPECT_EQ(slider->getValue(), GetParam().expectedValue);
}

// The generator turns the row name into part of the test name, so names must be unique and hold
// only characters that GoogleTest accepts there, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(Orders, ControlSliderBoundsTest, testing::ValuesIn(kBoundsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts the values that reach the overridable setter, as a game slider would.
class RecordingSlider : public engine::ControlSlider {
public:
    void setValue(float value) override
    {
        // Recorded before the base class limits it, so the list shows what was asked for and not
        // what was stored.
        asked.push_back(value);
        ControlSlider::setValue(value);
    }
    std::vector<float> asked;
};

TEST_F(ControlSliderTest, BoundChangesSetTheValueAgainThroughTheOverridableSetter)
{
    engine::Ref<RecordingSlider> slider(new RecordingSlider());
    // The Ref holds its own reference, so this gives up the one that came with new and leaves the
    // Ref as the owner.
    slider->release();
    // Initialised by hand because create() would build a plain ControlSlider without the override.
    // ASSERT ends the test here on failure, as the calls below need a working slider.
    ASSERT_TRUE(slider->initWithSprites(engine::Sprite::create("pictures/digits.png"),
                                        engine::Sprite::create("pictures/digits.png"),
                                        engine::Sprite::create("pictures/sample.png")));
    slider->setMaximumValue(10);
    slider->setValue(7);
    slider->setMinimumValue(8);

    // Maximum 10 asks again for 0, the direct call asks for 7, and minimum 8 asks again for the
    // old 7. The base setter then lifts that last 7 to 8. A bound change that skipped the virtual
    // setter would leave only the 7 in the middle.
    EXPECT_THAT(slider->asked, ElementsAre(0.0f, 7.0f, 7.0f));
    EXPECT_EQ(slider->getValue(), 8);
}

TEST_F(ControlSliderTest, EveryStoredValueSendsValueChangedEvenTheSameOne)
{
    listen();
    slider_->setValue(0.5f);
    slider_->setValue(0.5f);
    slider_->setValue(3);  // limited to the maximum

    // The second 0.5 changes nothing yet still sends its event, so a target can't take an event as
    // proof of a new value.
    EXPECT_THAT(log_->events, ElementsAre(256u, 256u, 256u));
    EXPECT_EQ(slider_->getValue(), 1);
}

TEST_F(ControlSliderTest, ThumbAndFillFollowTheValue)
{
    // The maximum goes first: under the default maximum of 1 the value 2.5 would be cut to 1.
    slider_->setMaximumValue(10);
    slider_->setValue(2.5f);  // a quarter of 240

    EXPECT_EQ(slider_->getThumbSprite()->getPosition(), engine::Point(60, 15));
    // The fill is shortened by cropping its texture to 2.5 / 10 × 240 = 60 points, not by scaling
    // the picture.
    EXPECT_EQ(slider_->getProgressSprite()->getTextureRect(), engine::Rect(0, 0, 60, 30));
    // Anchored at its left edge, the fill keeps its start in place while its width changes.
    EXPECT_EQ(slider_->getProgressSprite()->getAnchorPoint(), engine::Point(0, 0.5f));
}

TEST_F(ControlSliderTest, DisabledSliderDimsItsThumb)
{
    slider_->setEnabled(false);
    EXPECT_EQ(slider_->getThumbSprite()->getOpacity(), 128);
    slider_->setEnabled(true);
    EXPECT_EQ(slider_->getThumbSprite()->getOpacity(), 255);
}

TEST_F(ControlSliderTest, DraggedPastItsEndsStopsAtTheMinimumAndMaximum)
{
    // Set before listen(), so the event from this bound change stays out of the log.
    slider_->setMaximumValue(10);
    listen();

    // The slider starts at x 180, so 300 is 120 points in: 120 / 240 × 10 = 5. The touch alone
    // sets the value, without any move.
    harness_.touchBegan(0, 300, 200);  // the middle
    EXPECT_FLOAT_EQ(slider_->getValue(), 5);
    harness_.touchMoved(0, 600, 200);  // far past the right end
    EXPECT_FLOAT_EQ(slider_->getValue(), 10);
    EXPECT_EQ(slider_->getThumbSprite()->getPosition(), engine::Point(240, 15));
    harness_.touchMoved(0, 0, 190);  // far past the left end
    EXPECT_FLOAT_EQ(slider_->getValue(), 0);
    harness_.touchEnded(0, 0, 190);

    // One event for the touch down and one for each move; lifting the finger adds none.
    EXPECT_THAT(log_->events, ElementsAre(256u, 256u, 256u));
}

TEST_F(ControlSliderTest, DragsAreLimitedToTheAllowedRange)
{
    slider_->setMaximumValue(10);
    slider_->setMinimumAllowedValue(2);
    slider_->setMaximumAllowedValue(6);

    // (190 - 180) / 240 × 10 is below the allowed minimum, so the value is lifted to 2.
    harness_.touchBegan(0, 190, 200);  // value 0.4166...
    EXPECT_FLOAT_EQ(slider_->getValue(), 2);
    // (400 - 180) / 240 × 10 is about 9.17, above the allowed maximum, so the value is cut to 6.
    harness_.touchMoved(0, 400, 200);
    EXPECT_FLOAT_EQ(slider_->getValue(), 6);
    harness_.touchEnded(0, 400, 200);

    slider_->setValue(9);  // code is not limited by the allowed range
    EXPECT_FLOAT_EQ(slider_->getValue(), 9);
}

TEST_F(ControlSliderTest, DisabledSliderTakesNoTouch)
{
    listen();
    slider_->setEnabled(false);
    // On an enabled slider this touch at the middle would store 0.5 and send an event, so both
    // checks below would notice it.
    harness_.touchBegan(0, 300, 200);
    EXPECT_TRUE(log_->events.empty());
    EXPECT_EQ(slider_->getValue(), 0);
}

}  // namespace
