/*
 * Loads rating controls from a layout file and checks the stars and label they show, whether the
 * rating is set directly or read from data. Stars stand 30 apart from x = 16, and the label
 * follows them at 10 + 30 times the number drawn. The label gives the rating as it is, even where
 * the stars stop at zero or at the upper limit.
 */
#include "framework/WKRateControl.h"

#include "framework/WKRateControlLoader.h"
#include "framework/frameworkTestSupport.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"

#include "engine/base/Array.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/Ref.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "framework/WKLabel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using frameworktest::dictFromJson;

class WKRateControlTest : public testing::Test {
protected:
    WKRateControlTest() : layouts_(harness_)
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("framework");
        engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::sharedNodeLoaderLibrary();
        // Has to come before the layout is read, because the reader finds the loader for a node by
        // its class name.
        library->registerNodeLoader("WKRateControl", WKRateControlLoader::loader());
        EXPECT_TRUE(
            layouts_.write("rating", support::readFile(support::Harness::fixtureRoot() + "framework/rate-control.json")));
        engine::LayoutReader reader(library);
        root_ = reader.readNodeGraphFromFile("rating");
    }
    // Gives null if the layout failed to load, the index is too high or the child is of another
    // type, so the tests assert the result before using it.
    WKRateControl* control(unsigned index) const
    {
        return root_ && index < root_->getChildrenCount() ? dynamic_cast<WKRateControl*>(root_->getChildren()[index])
                                                          : nullptr;
    }
    static std::vector<float> starXs(WKRateControl* control)
    {
        std::vector<float> xs;
        for (engine::Object* star : *control->getStars()) xs.push_back(static_cast<engine::Node*>(star)->getPosition().x);
        return xs;
    }

    support::Harness harness_;
    support::LayoutFixture layouts_;
    // Keeps the loaded nodes alive, as they are not added to the scene. Being declared last, it is
    // released before the harness shuts down.
    engine::Ref<engine::Node> root_;
};

TEST_F(WKRateControlTest, RatingOfThreeShowsThreeStarsAndItsCount)
{
    ASSERT_NE(control(0), nullptr);
    control(0)->reloadData(dictFromJson(R"({"star":"3"})"));
    EXPECT_EQ(starXs(control(0)), (std::vector<float>{16, 46, 76}));
    auto* first = static_cast<engine::Node*>(control(0)->getStars()->objectAtIndex(0));
    auto* last = static_cast<engine::Node*>(control(0)->getStars()->objectAtIndex(2));
    EXPECT_EQ(first->getPosition().y, 18);
    EXPECT_EQ(first->getZOrder(), 4) << "the first star on top";
    EXPECT_EQ(last->getZOrder(), 2);
    ASSERT_NE(control(0)->getLabel(), nullptr);
    EXPECT_EQ(control(0)->getLabel()->getString(), "x3");
    // Three stars put the label at 10 + 3 * 30 = 100.
    EXPECT_EQ(control(0)->getLabel()->getPosition(), engine::Point(100, 2));
    EXPECT_EQ(control(0)->getLabel()->getAnchorPoint(), engine::Point(0, 0));
}

TEST_F(WKRateControlTest, DropToZeroRemovesEveryStar)
{
    ASSERT_NE(control(0), nullptr);
    control(0)->setRating(3);
    control(0)->setRating(0);
    EXPECT_EQ(control(0)->getStars()->count(), 0u);
    // Emptying the star array is not enough: the stars must leave the control's children too, or
    // they would still be drawn.
    EXPECT_EQ(control(0)->getChildrenCount(), 1u) << "only the label is left";
    EXPECT_EQ(control(0)->getLabel()->getString(), "x0");
    EXPECT_EQ(control(0)->getLabel()->getPosition(), engine::Point(10, 2));
}

TEST_F(WKRateControlTest, NegativeRatingShowsNoStar)
{
    ASSERT_NE(control(0), nullptr);
    control(0)->setRating(-2);
    EXPECT_EQ(control(0)->getStars()->count(), 0u);
    // The star count stops at zero, but the label keeps the negative number.
    EXPECT_EQ(control(0)->getLabel()->getString(), "x-2");
}

TEST_F(WKRateControlTest, MissingKeyInTheDataReadsAsZero)
{
    ASSERT_NE(control(0), nullptr);
    control(0)->setRating(2);
    // The control has a key, but the data lacks it. That counts as a rating of 0 and replaces the
    // 2 set above.
    control(0)->reloadData(dictFromJson(R"({"level":"3"})"));
    EXPECT_EQ(control(0)->getRating(), 0);
}

TEST_F(WKRateControlTest, ControlWithoutKeyKeepsWhatItShows)
{
    ASSERT_NE(control(1), nullptr);
    control(1)->setRating(2);
    // This control has no key to look up, so the 5 in the data is passed over and the earlier
    // rating stays.
    control(1)->reloadData(dictFromJson(R"({"star":"5"})"));
    EXPECT_EQ(control(1)->getRating(), 2);
    EXPECT_EQ(control(1)->getStars()->count(), 2u);
}

TEST_F(WKRateControlTest, ConditionsAreNotApplied)
{
    ASSERT_NE(control(0), nullptr);
    control(0)->reloadData(dictFromJson(R"({"star":"1"})"));
    EXPECT_TRUE(control(0)->isVisible());
}

TEST_F(WKRateControlTest, HugeRatingDrawsAtMostTheLimit)
{
    ASSERT_NE(control(0), nullptr);
    control(0)->reloadData(dictFromJson(R"({"star":"2000000000"})"));
    EXPECT_EQ(control(0)->getStars()->count(), 50u);
    EXPECT_EQ(control(0)->getLabel()->getString(), "x2000000000");
    // Placed after the 50 stars drawn, not after the rating: 10 + 50 * 30 = 1510.
    EXPECT_EQ(control(0)->getLabel()->getPosition(), engine::Point(1510, 2));
    EXPECT_TRUE(harness_.logged("2000000000 stars"));
}

}  // namespace
