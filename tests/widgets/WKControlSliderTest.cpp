/*
 * Checks a slider that turns its position into a count and a cost. A reload supplies minimum,
 * maximum and price from a page. A drag or setValue then moves the thumb, rounds the value up to
 * the step, and publishes "num" and "cost" in the slider's dictionary. The thumb follows the
 * unrounded value while count and cost follow the rounded one, so the two can differ. SliderPage
 * loads the slider for both the single tests and the table of counts.
 */
#include "widgets/WKControlSlider.h"

#include "app/WKTouchDispatcher.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "widgets/WKCommonProgressBarLoader.h"
#include "widgets/WKControlSliderLoader.h"
#include "widgets/controlEvents.h"
#include "widgets/widgetTestSupport.h"

#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using widgetstest::EventRecorder;

using widgetstest::dictFromJson;

// Null becomes "(none)", so a missing value fails a comparison readably and differs from an empty
// text.
std::string text(engine::String* value) { return value ? value->getString() : std::string("(none)"); }

std::string entry(engine::Dictionary* values, const char* name)
{
    return text(values ? dynamic_cast<engine::String*>(values->objectForKey(name)) : nullptr);
}

// The slider of tests/fixtures/widgets/progress-and-slider.json: the built-in 200 x 20 track
// and 30 x 30 thumb at (100, 300) from its lower-left corner, keys "min", "max", "price",
// step 10; on the game's touch dispatch.
class SliderPage {
protected:
    // The drag test sends touches, so the dispatcher is registered once the page has been read.
    SliderPage() : layouts_(harness_)
    {
        page_ = widgetstest::readBarsPage(harness_, layouts_);
        WKTouchDispatcher::registerTouchDispatcher(harness_.scene());
        harness_.drain();
    }

    // Found by its tag, 4, so the fixture must keep that tag. Null if the page did not load or the
    // tag belongs to another type.
    WKControlSlider* slider() const
    {
        return page_ ? dynamic_cast<WKControlSlider*>(page_->getChildByTag(4)) : nullptr;
    }

    // harness_ comes first because layouts_ is constructed from it and must be destroyed before
    // it.
    support::Harness harness_;
    support::LayoutFixture layouts_;
    engine::Ref<engine::Node> page_;
};

class WKControlSliderTest : public SliderPage, public testing::Test {};

TEST_F(WKControlSliderTest, LayoutGivesKeysStepAndTheBuiltInPictures)
{
    WKControlSlider* loaded = slider();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(text(loaded->getMinimumKey()), "min");
    EXPECT_EQ(text(loaded->getMaximumKey()), "max");
    EXPECT_EQ(text(loaded->getPriceKey()), "price");
    EXPECT_EQ(loaded->getStep(), 10);
    // The qualified call selects the name held by the WKControlConfig base.
    EXPECT_EQ(loaded->WKControlConfig::getName(), "buyNum");
    EXPECT_EQ(loaded->getContentSize(), engine::Size(200, 20));
    EXPECT_EQ(loaded->getMaximumValue(), 1000);
    EXPECT_TRUE(loaded->isEnabled());
    // At the low end the centre of the 30 wide thumb stays half its width inside the track.
    EXPECT_EQ(loaded->getThumbSprite()->getPosition().x, 15);
}

// getValue() keeps the raw 5 while the published count is rounded to 10, and the cost uses the
// rounded count: 10 x 3 = 30. With a step of 0 there is no rounding and the count is 5.
TEST_F(WKControlSliderTest, ReloadStartsAtTheMinimum)
{
    WKControlSlider* loaded = slider();
    ASSERT_NE(loaded, nullptr);
    loaded->reloadData(dictFromJson(R"({"min": "5", "max": "50", "price": "3"})"));
    EXPECT_EQ(loaded->getValue(), 5);
    EXPECT_EQ(text(loaded->getStringValue()), "10");  // 5 rounded up to the step of 10
    EXPECT_EQ(entry(loaded->getDictValue(), "num"), "10");
    EXPECT_EQ(entry(loaded->getDictValue(), "cost"), "30");
    loaded->setStep(0);
    loaded->reloadData(dictFromJson(R"({"min": "5", "max": "50", "price": "3"})"));
    EXPECT_EQ(entry(loaded->getDictValue(), "num"), "5");
}

TEST_F(WKControlSliderTest, IntegerValueMovesTheSlider)
{
    WKControlSlider* loaded = slider();
    ASSERT_NE(loaded, nullptr);
    loaded->reloadData(dictFromJson(R"({"min": "0", "max": "100", "price": "1"})"));
    loaded->setValue(40);
    EXPECT_EQ(loaded->getValue(), 40);
    EXPECT_EQ(text(loaded->getStringValue()), "40");
    // 40 of 100 on the 200 wide track is 80.
    EXPECT_EQ(loaded->getThumbSprite()->getPosition().x, 80);
}

TEST_F(WKControlSliderTest, DragSetsTheCountFromTheFinger)
{
    WKControlSlider* loaded = slider();
    ASSERT_NE(loaded, nullptr);
    loaded->reloadData(dictFromJson(R"({"min": "0", "max": "100", "price": "2"})"));
    // The track starts at x = 100, so 150 is 50 of 200, or 25 of 100, which the step of 10 raises
    // to 30. At 200 the value is exactly 50 and stays, costing 50 x 2 = 100.
    harness_.touchBegan(0, 150, 310);  // a quarter along the track: 25
    EXPECT_EQ(text(loaded->getStringValue()), "30");
    harness_.touchMoved(0, 200, 310);  // half: 50
    harness_.touchEnded(0, 200, 310);
    EXPECT_EQ(text(loaded->getStringValue()), "50");
    EXPECT_EQ(entry(loaded->getDictValue(), "cost"), "100");
    EXPECT_EQ(loaded->getThumbSprite()->getPosition().x, 100);
}

TEST_F(WKControlSliderTest, MaximumOfZeroDisablesWithAnOpaqueThumbAndReportsZero)
{
    WKControlSlider* loaded = slider();
    ASSERT_NE(loaded, nullptr);
    engine::Ref<EventRecorder> recorder = EventRecorder::create();
    // Listening starts before the reload, because the reload itself must send the event.
    recorder->listenTo(loaded);
    loaded->reloadData(dictFromJson(R"({"min": "0", "max": "0", "price": "2"})"));
    EXPECT_FALSE(loaded->isEnabled());
    EXPECT_EQ(loaded->getThumbSprite()->getOpacity(), 255);
    EXPECT_EQ(text(loaded->getStringValue()), "0");
    // This has to stop the test when nothing was recorded, since back() on an empty vector is
    // undefined.
    ASSERT_FALSE(recorder->events.empty());
    EXPECT_EQ(recorder->events.back(), 256u);
}

// A maximum of 0 disables the slider, and a later page with a usable maximum does not enable it
// again. The value 15 of 20 would put the thumb at 150, so an unchanged x shows that the move was
// refused.
TEST_F(WKControlSliderTest, DisabledSliderStaysDisabledAndItsThumbStaysPut)
{
    WKControlSlider* loaded = slider();
    ASSERT_NE(loaded, nullptr);
    loaded->reloadData(dictFromJson(R"({"max": "0"})"));
    const float x = loaded->getThumbSprite()->getPosition().x;
    loaded->reloadData(dictFromJson(R"({"min": "0", "max": "20"})"));
    loaded->setValue(15);  // an integer moves the slider like a drag
    EXPECT_FALSE(loaded->isEnabled());
    EXPECT_EQ(loaded->getThumbSprite()->getPosition().x, x);
}

// One setting of step, page and value with the texts and thumb position it must produce. priceKey
// false means the slider's price key is cleared before the reload.
struct CountCase {
    const char* name;
    int step;
    const char* page;  // "min", "max" and "price" where the case has them
    bool priceKey;
    float value;
    const char* count;
    const char* cost;
    float thumbX;  // the share of the 200 wide track, kept 15 inside each edge
};

const CountCase kCountCases[] = {
    {"StepRoundsUp", 10, R"({"min": "0", "max": "100", "price": "2.5"})", true, 23.7f, "30", "75", 47.4f},
    {"NoStepCutsTheFraction", 0, R"({"min": "0", "max": "100", "price": "2.5"})", true, 23.7f, "23", "58", 47.4f},
    {"ExactMultipleStays", 10, R"({"min": "0", "max": "100", "price": "2.5"})", true, 20, "20", "50", 40},
    {"RoundingUpStopsAtTheMaximum", 10, R"({"min": "0", "max": "95", "price": "1"})", true, 93, "95", "95", 185},
    {"NoPriceKeyCostsTheCount", 10, R"({"min": "0", "max": "100", "price": "9"})", false, 41, "50", "50", 82},
    {"PriceKeyAbsentFromTheDataCostsNothing", 10, R"({"min": "0", "max": "100"})", true, 41, "50", "0", 82},
    {"ValueBeyondTheMaximumIsHeldAtIt", 10, R"({"min": "0", "max": "100", "price": "1"})", true, 400, "100", "100", 185},
    {"ThumbKeptInsideTheLeftEdge", 5, R"({"min": "0", "max": "100", "price": "1"})", true, 2, "5", "5", 15},
};

class WKControlSliderCountTest : public SliderPage, public testing::TestWithParam<CountCase> {};

TEST_P(WKControlSliderCountTest, ValuePublishesCountAndCost)
{
    const CountCase& row = GetParam();
    WKControlSlider* loaded = slider();
    ASSERT_NE(loaded, nullptr);
    // Step and price key are set before the reload and setValue, which work out the count and cost
    // from them.
    loaded->setStep(row.step);
    if (!row.priceKey) loaded->setPriceKey(nullptr);
    loaded->reloadData(dictFromJson(row.page));
    loaded->setValue(row.value);
    EXPECT_EQ(text(loaded->getStringValue()), row.count);
    EXPECT_EQ(entry(loaded->getDictValue(), "num"), row.count);
    EXPECT_EQ(entry(loaded->getDictValue(), "cost"), row.cost);
    EXPECT_NEAR(loaded->getThumbSprite()->getPosition().x, row.thumbX, 1e-3);
    // The filled part of the track ends at the thumb's centre, so its width has to equal the
    // thumb's x.
    EXPECT_NEAR(loaded->getProgressSprite()->getTextureRect().size.width, row.thumbX, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Drags, WKControlSliderCountTest, testing::ValuesIn(kCountCases),
                         [](const auto& info) { return std::string(info.param.name); });

// create reports a picture failure by returning null, not a half-built slider, so callers have to
// test the result.
TEST(WKControlSliderPictureTest, PictureThatDoesNotLoadGivesNull)
{
    support::Harness harness;
    EXPECT_EQ(WKControlSlider::create("controls/none.png", "controls/none.png", "controls/none.png"), nullptr);
}

}  // namespace
