/*
 * Checks a picture cut into nine slices, numbered row by row from the top left: 0 is that corner,
 * 4 the centre, 8 the bottom right. The source rectangle picks a part of the texture, the cap
 * insets mark the centre within it, and the content size decides how the slices are placed and
 * scaled. The tests follow these numbers through layouts, then cover sprites made from files, from
 * cached frames and from nothing, and what a failed load leaves behind.
 */
#include "engine/scene/Scale9Sprite.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::Point;
using engine::Rect;
using engine::Scale9Sprite;
using engine::Size;
using testing::ElementsAre;
using testing::HasSubstr;

class Scale9SpriteTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(Scale9SpriteTest, WholePictureByDefault)
{
    Scale9Sprite* sprite = Scale9Sprite::create("pictures/panel.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getSourceRect(), Rect(0, 0, 20, 20));
    EXPECT_EQ(sprite->getOriginalSize(), Size(20, 20));
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
    // Zero means that no preferred size was set; the content size then comes from the picture.
    EXPECT_EQ(sprite->getPreferredSize(), Size(0, 0));
    EXPECT_EQ(sprite->getAnchorPoint(), Point(0.5f, 0.5f));
}

TEST_F(Scale9SpriteTest, RectIsTakenAsGivenEvenNegativeAndFractional)
{
    // This rectangle reaches beyond the 20 by 20 picture on every side, yet it is neither clipped
    // nor rounded.
    Scale9Sprite* sprite = Scale9Sprite::create("pictures/panel.png", Rect(-3, -14.5f, 88, 88));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getSourceRect(), Rect(-3, -14.5f, 88, 88));
    EXPECT_EQ(sprite->getOriginalSize(), Size(88, 88));
    EXPECT_EQ(sprite->getContentSize(), Size(88, 88));
}

TEST_F(Scale9SpriteTest, PreferredSizeSetsTheContentSize)
{
    // The last rectangle is the centre slice, as x, y, width and height inside the source
    // rectangle; it does not list four margins.
    Scale9Sprite* sprite = Scale9Sprite::create("pictures/panel.png", Rect(0, 0, 20, 20), Rect(6, 6, 6, 6));
    sprite->setPreferredSize(Size(100, 50));
    EXPECT_EQ(sprite->getPreferredSize(), Size(100, 50));
    EXPECT_EQ(sprite->getContentSize(), Size(100, 50));
    // The original size describes the source and stays put however the sprite is stretched.
    EXPECT_EQ(sprite->getOriginalSize(), Size(20, 20));
}

TEST_F(Scale9SpriteTest, SlicesKeepCornersAndStretchTheCentre)
{
    Scale9Sprite* sprite = Scale9Sprite::create("pictures/panel.png", Rect(0, 0, 20, 20), Rect(6, 6, 6, 6));
    sprite->setPreferredSize(Size(100, 50));
    // Margins: left 6, top 6, right 8, bottom 8; the centre 6 × 6 stretches to 86 × 36.
    engine::Sprite* topLeft = sprite->getSlice(0);
    engine::Sprite* centre = sprite->getSlice(4);
    engine::Sprite* bottomRight = sprite->getSlice(8);
    ASSERT_NE(topLeft, nullptr);
    ASSERT_NE(centre, nullptr);
    ASSERT_NE(bottomRight, nullptr);
    EXPECT_EQ(topLeft->getTextureRect(), Rect(0, 0, 6, 6));
    // Texture rectangles count y from the top, positions from the bottom. The top row starts at y
    // 0 in the picture but sits at 50 - 6 = 44 in the sprite.
    EXPECT_EQ(topLeft->getPosition(), Point(0, 44));
    EXPECT_EQ(topLeft->getScaleX(), 1);
    EXPECT_EQ(centre->getTextureRect(), Rect(6, 6, 6, 6));
    // The centre starts after the left margin, 6, and above the bottom margin, 8; using the top
    // margin here would give y 6.
    EXPECT_EQ(centre->getPosition(), Point(6, 8));
    // 86 / 6 has no exact float value, so the comparison allows for rounding. Vertically the scale
    // is 36 / 6 = 6.
    EXPECT_FLOAT_EQ(centre->getScaleX(), 86.0f / 6);
    EXPECT_FLOAT_EQ(centre->getScaleY(), 6);
    // The last column and row start at 6 + 6 = 12 and take the remaining 8 pixels.
    EXPECT_EQ(bottomRight->getTextureRect(), Rect(12, 12, 8, 8));
    EXPECT_EQ(bottomRight->getPosition(), Point(92, 0));
    // Valid indexes end at 8; the first one past them gives null.
    EXPECT_EQ(sprite->getSlice(9), nullptr);
}

TEST_F(Scale9SpriteTest, SizeBelowTheMarginsShrinksTheCorners)
{
    Scale9Sprite* sprite = Scale9Sprite::create("pictures/panel.png", Rect(0, 0, 20, 20), Rect(6, 6, 6, 6));
    // The side margins need 6 + 8 = 14 but get 7, so both shrink by 7 / 14 = 0.5 and the centre is
    // left with no width. The height of 50 still holds its margins, so the top row stays at 44.
    sprite->setContentSize(Size(7, 50));
    EXPECT_FLOAT_EQ(sprite->getSlice(0)->getScaleX(), 0.5f);
    // The right column begins where the shrunken left one ends: 6 × 0.5 = 3.
    EXPECT_EQ(sprite->getSlice(2)->getPosition(), Point(3, 44));
    EXPECT_EQ(sprite->getSlice(4)->getScaleX(), 0);
}

TEST_F(Scale9SpriteTest, InsetsReadAndWriteTheCapRectangle)
{
    Scale9Sprite* sprite = Scale9Sprite::create("pictures/panel.png", Rect(0, 0, 20, 20));
    // An empty rectangle stands for no margins at all. Worked out plainly, the right inset would
    // be 20 - 0 - 0 = 20, but it must read 0.
    EXPECT_EQ(sprite->getCapInsets(), Rect());
    EXPECT_EQ(sprite->getInsetLeft(), 0);
    EXPECT_EQ(sprite->getInsetRight(), 0);
    sprite->setInsetLeft(5);
    sprite->setInsetTop(6);
    sprite->setInsetRight(7);
    sprite->setInsetBottom(8);
    // The four margins are turned into a rectangle: width 20 - 5 - 7 = 8, height 20 - 6 - 8 = 6.
    EXPECT_EQ(sprite->getCapInsets(), Rect(5, 6, 8, 6));
    EXPECT_EQ(sprite->getInsetRight(), 7);
    EXPECT_EQ(sprite->getInsetBottom(), 8);

    sprite->setCapInsets(Rect(0, 0, 20, 20));  // the whole picture is the centre
    EXPECT_EQ(sprite->getInsetLeft(), 0);
    EXPECT_EQ(sprite->getInsetBottom(), 0);
    // With no margin on any side, slice 4 alone covers the source.
    EXPECT_EQ(sprite->getSlice(4)->getTextureRect(), Rect(0, 0, 20, 20));
}

TEST_F(Scale9SpriteTest, OpacityAndColourReachEverySlice)
{
    Scale9Sprite* sprite = Scale9Sprite::create("pictures/panel.png", Rect(0, 0, 20, 20), Rect(6, 6, 6, 6));
    sprite->setOpacity(200);
    sprite->setColor(engine::Color3B(10, 20, 30));
    sprite->setPreferredSize(Size(40, 40));  // a new layout keeps them
    EXPECT_EQ(sprite->getOpacity(), 200);
    // Margins on all four sides and a centre between them give every index a sprite, which the
    // unchecked calls below rely on.
    for (unsigned i = 0; i < Scale9Sprite::kSliceCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sprite->getSlice(i)->getOpacity(), 200);
        EXPECT_EQ(sprite->getSlice(i)->getColor(), engine::Color3B(10, 20, 30));
    }
}

TEST_F(Scale9SpriteTest, EmptyNineSliceHasNoPicture)
{
    Scale9Sprite* sprite = Scale9Sprite::create();
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size());
    EXPECT_EQ(sprite->getSlice(0), nullptr);
    // The size can be set without a picture; there are simply no slices to lay out.
    sprite->setPreferredSize(Size(30, 30));
    EXPECT_EQ(sprite->getContentSize(), Size(30, 30));
    EXPECT_EQ(sprite->describeForDump(), "texture=none");
}

TEST_F(Scale9SpriteTest, FramesComeFromTheSpriteFrameCache)
{
    // The sheet has to be in the cache first, because the factory looks frames up by name only.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("sheets/icons.plist");
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrameName("dot.png");
    ASSERT_NE(sprite, nullptr);
    // The source rectangle is the frame's place in the sheet, so it need not start at 0, 0.
    EXPECT_EQ(sprite->getSourceRect(), Rect(48, 0, 4, 4));
    EXPECT_EQ(sprite->getContentSize(), Size(4, 4));
    EXPECT_EQ(sprite->describeForDump(), "frame=\"dot.png\" insets=(0,0,0,0)");

    Scale9Sprite* rotated = Scale9Sprite::createWithSpriteFrameName("icons/shield.png");
    // Without insets the whole frame falls to slice 4, which must also carry the flag that the
    // frame lies turned in the sheet.
    EXPECT_EQ(rotated->getSlice(4)->getTextureRect(), Rect(32, 0, 16, 24));
    EXPECT_TRUE(rotated->getSlice(4)->isTextureRectRotated());
}

TEST_F(Scale9SpriteTest, SetSpriteFrameKeepsTheSizeOfAPicturedNineSlice)
{
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    frames->addSpriteFramesWithFile("sheets/icons.plist");
    Scale9Sprite* sprite = Scale9Sprite::create("pictures/panel.png");
    sprite->setPreferredSize(Size(60, 30));
    // Only the source changes, to 32 by 32; the 60 by 30 chosen before stays, so swapping a
    // picture does not disturb a layout.
    sprite->setSpriteFrame(frames->spriteFrameByName("icons/sword.png"));
    EXPECT_EQ(sprite->getSourceRect(), Rect(0, 0, 32, 32));
    EXPECT_EQ(sprite->getOriginalSize(), Size(32, 32));
    EXPECT_EQ(sprite->getContentSize(), Size(60, 30));

    Scale9Sprite* empty = Scale9Sprite::create();
    // An empty sprite has no size worth keeping, so it takes the frame's.
    empty->setSpriteFrame(frames->spriteFrameByName("icons/sword.png"));
    EXPECT_EQ(empty->getContentSize(), Size(32, 32));
}

TEST_F(Scale9SpriteTest, MissingPicturesAndFramesGiveNullAndOneLogLine)
{
    EXPECT_EQ(Scale9Sprite::create("pictures/nowhere.png"), nullptr);
    EXPECT_THAT(harness_.logLines(), ElementsAre(HasSubstr("nowhere.png")));
    // Cleared between the cases, since each match below demands exactly one line in the log.
    harness_.clearLog();
    EXPECT_EQ(Scale9Sprite::create("pictures/truncated.png", Rect(1, 1, 1, 1), Rect(0, 0, 1, 1)), nullptr);
    EXPECT_THAT(harness_.logLines(), ElementsAre(HasSubstr("truncated.png")));
    harness_.clearLog();
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("zhuui/none.png"), nullptr);
    EXPECT_THAT(harness_.logLines(), ElementsAre(HasSubstr("zhuui/none.png")));
    harness_.clearLog();
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrame(nullptr), nullptr);
    // A null frame has no name to look for, so only the number of lines is checked.
    EXPECT_EQ(harness_.logLines().size(), 1u);
}

TEST_F(Scale9SpriteTest, FailedInitWithFileKeepsThePicture)
{
    Scale9Sprite* sprite = Scale9Sprite::create("pictures/panel.png", Rect(0, 0, 20, 20), Rect(6, 6, 6, 6));
    sprite->setPreferredSize(Size(50, 50));
    // Runs on a sprite already in use, with insets of 10 instead of 6: had the failed call stored
    // its arguments before loading the picture, the next check would show 10.
    EXPECT_FALSE(sprite->initWithFile("pictures/nowhere.png", Rect(), Rect(10, 10, 10, 10)));
    EXPECT_EQ(sprite->getCapInsets(), Rect(6, 6, 6, 6));
    EXPECT_EQ(sprite->getContentSize(), Size(50, 50));
    EXPECT_NE(sprite->getTexture(), nullptr);
}

}  // namespace
