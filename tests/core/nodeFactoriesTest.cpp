/*
 * Checks the helpers that create labels and buttons with preset properties, reading the finished
 * nodes back through their getters. Both kinds of node are anchored at their top left corner.
 * Buttons come from a picture path or from a ready background sprite, and the two forms treat a
 * zero size differently. The harness log tells why a button came back null.
 */
#include "core/nodeFactories.h"

#include "support/Harness.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

namespace {

class NodeFactoriesTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(NodeFactoriesTest, LabelIsAnEmptyWhiteBoxAnchoredTopLeft)
{
    engine::LabelTTF* label = createLabel(engine::Size(200, 40), 18, engine::TextAlignment::Right);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "");
    EXPECT_EQ(label->getFontName(), "Helvetica");
    EXPECT_FLOAT_EQ(label->getFontSize(), 18.0f);
    EXPECT_EQ(label->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextAlignment::Right);
    EXPECT_EQ(label->getVerticalAlignment(), engine::VerticalTextAlignment::Center);
    EXPECT_EQ(label->getDimensions(), engine::Size(200, 40));
    // In engine coordinates y grows upward, so (0, 1) is the top left corner.
    EXPECT_EQ(label->getAnchorPoint(), engine::Point(0, 1));
}

TEST_F(NodeFactoriesTest, PositionedLabelHasItsTopLeftCornerThere)
{
    engine::LabelTTF* label = createLabel(engine::Size(200, 40), 18, engine::TextAlignment::Left);
    label->setPosition(engine::Point(30, 500));
    const engine::Rect box = label->boundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 30.0f);
    // The origin of the box is its lower left corner, so the top edge is origin plus height: 460 +
    // 40 = 500.
    EXPECT_FLOAT_EQ(box.origin.y + box.size.height, 500.0f);
}

TEST_F(NodeFactoriesTest, ButtonOfZeroSizeTakesThePictureSize)
{
    engine::ControlButton* button = createButton("pictures/panel.png", engine::Size(0, 0));
    ASSERT_NE(button, nullptr);
    // The requested size is zero both ways, so the 20 by 20 of the picture takes its place.
    EXPECT_EQ(button->getPreferredSize(), engine::Size(20, 20));
    EXPECT_FALSE(button->getZoomOnTouchDown());
    EXPECT_EQ(button->getAnchorPoint(), engine::Point(0, 1));
}

TEST_F(NodeFactoriesTest, ButtonKeepsASizeThatIsZeroOneWayOnly)
{
    engine::ControlButton* button = createButton("pictures/panel.png", engine::Size(0, 40));
    ASSERT_NE(button, nullptr);
    // Only a size of zero in both directions is replaced; here the width stays 0 and the picture's
    // own size is not used.
    EXPECT_EQ(button->getPreferredSize(), engine::Size(0, 40));
}

TEST_F(NodeFactoriesTest, ButtonWithAMissingPictureIsNull)
{
    EXPECT_EQ(createButton("pictures/missing.png", engine::Size(10, 10)), nullptr);
    // The cast selects the path form, because a bare nullptr would fit the sprite form equally
    // well.
    EXPECT_EQ(createButton(static_cast<const char*>(nullptr), engine::Size(10, 10)), nullptr);
    EXPECT_TRUE(harness_.logged("factories: button picture does not load (pictures/missing.png)"));
}

TEST_F(NodeFactoriesTest, ButtonWithoutABackgroundIsNull)
{
    EXPECT_EQ(createButton(static_cast<engine::Scale9Sprite*>(nullptr), engine::Size(10, 10)), nullptr);
    EXPECT_TRUE(harness_.logged("button: no background sprite given"));
}

TEST_F(NodeFactoriesTest, ButtonFromABackgroundPassesAZeroSizeOn)
{
    engine::Scale9Sprite* background = engine::Scale9Sprite::create("pictures/panel.png");
    ASSERT_NE(background, nullptr);
    engine::ControlButton* button = createButton(background, engine::Size(0, 0));
    ASSERT_NE(button, nullptr);
    // With a ready sprite a zero size is kept, where the path form would have used the picture
    // size.
    EXPECT_EQ(button->getPreferredSize(), engine::Size(0, 0));
    // Pointer equality: the button uses the very sprite it was given, not a copy.
    EXPECT_EQ(button->getBackgroundSprite(), background);
    EXPECT_FALSE(button->getZoomOnTouchDown());
    EXPECT_EQ(button->getAnchorPoint(), engine::Point(0, 1));
}

}  // namespace
