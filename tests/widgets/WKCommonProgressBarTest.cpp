/*
 * Checks how a progress bar gets its picture and keys from a layout, how its fill moves over time
 * after a reload, and how each scheme turns a value and a total into a fill. Animated tests reload
 * a bar with a page and then step frames at 30 per second, because the new fill is reached
 * gradually. The scale table calls the static fillFraction directly and needs no scene. Fractions
 * there run from 0 to 1, while the displayed bar counts from 0 to 100.
 */
#include "widgets/WKCommonProgressBar.h"

#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "widgets/WKCommonProgressBarLoader.h"
#include "widgets/WKControlSliderLoader.h"
#include "widgets/widgetTestSupport.h"

#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using widgetstest::dictFromJson;

// tests/fixtures/widgets/progress-and-slider.json: a scheme-1 bar of "controls/bar.png" on
// "exp" of "exp_max", and one whose picture does not load.
class WKCommonProgressBarTest : public testing::Test {
protected:
    // layouts_ is constructed from harness_, so harness_ must stay declared before it.
    WKCommonProgressBarTest() : layouts_(harness_)
    {
        page_ = widgetstest::readBarsPage(harness_, layouts_);
        harness_.drain();
    }

    // The index must lie within the page's children. A missing page or a child of another type
    // gives null.
    WKCommonProgressBar* bar(unsigned index) const
    {
        return page_ ? dynamic_cast<WKCommonProgressBar*>(page_->getChildren()[index]) : nullptr;
    }

    // A plain-ratio bar of the same picture, built in code and running in the scene.
    WKCommonProgressBar* plainBar()
    {
        // No scheme is set, so the fill is the plain value over total. The bar has to be in the
        // scene, since its fill moves as the harness steps frames. Returns null if the picture
        // cannot be built, which callers assert against.
        WKCommonProgressBar* made = WKCommonProgressBar::create();
        if (!made || !made->buildBar("controls/bar.png")) return nullptr;
        made->setKey("exp");
        made->setTotalKey(engine::String::create("exp_max"));
        harness_.scene()->addChild(made);
        return made;
    }

    // Needs a bar whose picture loaded, because getBar() is null otherwise.
    float shown(WKCommonProgressBar* of) const { return of->getBar()->getPercentage(); }

    support::Harness harness_;
    support::LayoutFixture layouts_;
    engine::Ref<engine::Node> page_;
};

TEST_F(WKCommonProgressBarTest, LayoutGivesPictureTotalKeySchemeAndKey)
{
    WKCommonProgressBar* loaded = bar(0);
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->getBar(), nullptr);
    EXPECT_EQ(loaded->getPicString()->getString(), "controls/bar.png");
    EXPECT_EQ(loaded->getTotalKey()->getString(), "exp_max");
    EXPECT_EQ(loaded->getKey(), "exp");
    EXPECT_EQ(loaded->getScheme(), 1);
    EXPECT_EQ(loaded->getTag(), 3);
    engine::ProgressTimer* display = loaded->getBar();
    EXPECT_EQ(display->getParent(), loaded);
    EXPECT_EQ(display->getZOrder(), 1);
    EXPECT_EQ(display->getType(), engine::ProgressTimerType::Bar);
    // With the midpoint at 0 and a change rate of 1 along x and 0 along y, the fill grows from the
    // left edge at full height.
    EXPECT_EQ(display->getMidpoint(), engine::Point(0, 0));
    EXPECT_EQ(display->getBarChangeRate(), engine::Point(1, 0));
    EXPECT_EQ(display->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(display->getPercentage(), 0);
}

TEST_F(WKCommonProgressBarTest, PictureThatDoesNotLoadLeavesABarThatIgnoresReloads)
{
    WKCommonProgressBar* broken = bar(1);
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->getBar(), nullptr);
    EXPECT_TRUE(harness_.logged("progress bar: picture did not load (controls/nothing.png)"));
    // There is no display to move. The reload and the 30 frames pass the test simply by running
    // through.
    broken->reloadData(dictFromJson(R"({"exp": "3", "exp_max": "6"})"));
    harness_.stepFrames(30);
}

// 30 of 60 is 50 percent. The two samples bracket the run: still on its way after 9 frames, and at
// rest on the target after 21.
TEST_F(WKCommonProgressBarTest, RisingFillRunsOnceToTheTarget)
{
    WKCommonProgressBar* made = plainBar();
    ASSERT_NE(made, nullptr);
    made->reloadData(dictFromJson(R"({"exp": "30", "exp_max": "60"})"));
    harness_.stepFrames(9);  // 0.3 s
    EXPECT_GT(shown(made), 0);
    EXPECT_LT(shown(made), 50);
    harness_.stepFrames(12);  // 0.7 s in all
    EXPECT_FLOAT_EQ(shown(made), 50);
}

// A new fill below the shown one does not run backwards. From 80 the bar climbs to 100, starts
// again at 0 and climbs to 10, as when a level is gained. The samples catch the first climb, the
// restart and the end.
TEST_F(WKCommonProgressBarTest, LowerFillRunsUpToFullThenFromEmpty)
{
    WKCommonProgressBar* made = plainBar();
    ASSERT_NE(made, nullptr);
    made->getBar()->setPercentage(80);
    made->reloadData(dictFromJson(R"({"exp": "1", "exp_max": "10"})"));
    harness_.stepFrames(15);  // 0.5 s: still rising
    EXPECT_GT(shown(made), 80);
    harness_.stepFrames(6);  // 0.7 s: starting again from empty
    EXPECT_LT(shown(made), 10);
    harness_.stepFrames(18);  // 1.3 s
    EXPECT_FLOAT_EQ(shown(made), 10);
}

TEST_F(WKCommonProgressBarTest, MissingOrEmptyValuesChangeNothing)
{
    WKCommonProgressBar* made = plainBar();
    ASSERT_NE(made, nullptr);
    made->getBar()->setPercentage(40);
    // The same bar goes through all four pages, so 40 has to survive each of them. Thirty frames
    // are a full second, longer than a rising fill takes, so a wrongly started run would show.
    for (const char* page : {R"({"exp_max": "10"})", R"({"exp": "5"})", R"({"exp": "", "exp_max": "10"})",
                             R"({"exp": "5", "exp_max": ""})"}) {
        SCOPED_TRACE(page);
        made->reloadData(dictFromJson(page));
        harness_.stepFrames(30);
        EXPECT_FLOAT_EQ(shown(made), 40);
    }
}

// With a total of 0, nothing gained counts as empty and anything gained counts as full: 0 of 0
// shows 0, and 7 of 0 shows 100.
TEST_F(WKCommonProgressBarTest, ZeroTotalNeitherDividesNorLeavesTheRange)
{
    WKCommonProgressBar* made = plainBar();
    ASSERT_NE(made, nullptr);
    made->reloadData(dictFromJson(R"({"exp": "0", "exp_max": "0"})"));
    harness_.stepFrames(30);
    EXPECT_FLOAT_EQ(shown(made), 0);
    made->reloadData(dictFromJson(R"({"exp": "7", "exp_max": "0"})"));
    harness_.stepFrames(30);
    EXPECT_FLOAT_EQ(shown(made), 100);
}

// One input of fillFraction and its result. Scheme 1 fills k per segment: 100 ends the second one,
// 2k = 0.33332, and 2250 of 3000 is 5k plus half of k, because the top segment runs from 1500 to
// the total. Scheme 2 ignores the total and uses three steps of f, then three of e: 1500 is
// halfway through the fourth, 3f + e/2 = 0.4 + 0.1 = 0.5.
struct FillCase {
    const char* name;
    int scheme;
    int value;
    int total;
    float fraction;
};

// k = 0.16666, f = 2/15, e = 0.2, worked out by hand from the scales.
const FillCase kFillCases[] = {
    {"PlainHalf", 0, 30, 60, 0.5f},
    {"PlainTenth", 0, 1, 10, 0.1f},
    {"PlainPastTheTotalIsFull", 0, 70, 60, 1.0f},
    {"PlainNegativeIsEmpty", 0, -5, 10, 0.0f},
    {"PlainZeroOfZeroIsEmpty", 0, 0, 0, 0.0f},
    {"PlainSomeOfZeroIsFull", 0, 7, 0, 1.0f},
    {"SixthsHalfOfFirst", 1, 25, 9999, 0.08333f},
    {"SixthsAtHundred", 1, 100, 9999, 0.33332f},
    {"SixthsAtFifteenHundred", 1, 1500, 3000, 0.8333f},
    {"SixthsHalfOfTop", 1, 2250, 3000, 0.91663f},
    {"SixthsTotalBelowTopSegmentIsFull", 1, 2000, 1000, 1.0f},
    {"SixthsTotalAtTopSegmentIsFull", 1, 1500, 1500, 1.0f},
    {"FiveThousandHalfOfFirst", 2, 100, 0, 0.0666667f},
    {"FiveThousandAtFiveHundred", 2, 500, 0, 0.2666667f},
    {"FiveThousandHalfOfFourth", 2, 1500, 0, 0.5f},
    {"FiveThousandHalfOfFifth", 2, 2500, 0, 0.7f},
    {"FiveThousandHalfOfLast", 2, 4000, 0, 0.9f},
    {"FiveThousandCapsAtFull", 2, 7000, 1, 1.0f},
};

class WKCommonProgressBarFillTest : public testing::TestWithParam<FillCase> {};

TEST_P(WKCommonProgressBarFillTest, SchemeTurnsValueAndTotalIntoTheFill)
{
    // The tolerance absorbs the rounding of expected values such as 0.0666667.
    EXPECT_NEAR(WKCommonProgressBar::fillFraction(GetParam().scheme, GetParam().value, GetParam().total),
                GetParam().fraction, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Scales, WKCommonProgressBarFillTest, testing::ValuesIn(kFillCases),
                         [](const auto& info) { return std::string(info.param.name); });

// 100 lies at 2k on the scheme 1 scale, which is 33.332 percent. A plain ratio would give 100 /
// 3000, about 3.3 percent, so the result shows that the scheme from the layout is really used.
TEST_F(WKCommonProgressBarTest, LoadedSchemeOneBarShowsItsScale)
{
    WKCommonProgressBar* loaded = bar(0);
    ASSERT_NE(loaded, nullptr);
    loaded->reloadData(dictFromJson(R"({"exp": "100", "exp_max": "3000"})"));
    harness_.stepFrames(30);
    EXPECT_NEAR(shown(loaded), 33.332f, 1e-3);
}

}  // namespace
