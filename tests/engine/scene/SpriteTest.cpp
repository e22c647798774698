/*
 * Checks how a sprite's texture, texture rectangle, content size and anchor change together,
 * whether the picture comes from a file, a texture or a frame of the icons sheet. The fixture
 * loads that sheet first, and its helpers fetch frames and textures from the shared caches, so
 * results can be compared by pointer. The tests separate what an init call resets from what a
 * plain setter leaves alone, and require failed calls to log and change nothing.
 */
#include "engine/scene/Sprite.h"

#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Point;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrame;
using testing::ElementsAre;
using testing::HasSubstr;

class SpriteTest : public testing::Test {
protected:
    // The body runs after the members are initialised, so harness_ is already in place when the
    // sheet loads, although it is declared further down.
    SpriteTest() { engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("sheets/icons.plist"); }

    // Gives null for a name that is not loaded, so a missing sheet shows up in the tests that use
    // frames.
    SpriteFrame* frame(const char* name) { return engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name); }
    // Asking again for a loaded file gives the same texture object, which the pointer comparisons
    // below depend on.
    engine::Texture2D* texture(const char* file) { return engine::TextureCache::sharedTextureCache()->addImage(file); }

    support::Harness harness_;
};

TEST_F(SpriteTest, PictureSpriteTakesTheHeaderSize)
{
    struct Case {
        const char* file;
        Size size;
    };
    for (const Case& c : {Case{"pictures/sample.png", {5, 3}}, Case{"pictures/sample.jpg", {7, 4}}}) {
        SCOPED_TRACE(c.file);
        Sprite* sprite = Sprite::create(c.file);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), c.size);
        EXPECT_EQ(sprite->getTextureRect(), Rect(Point(), c.size));
        EXPECT_EQ(sprite->getAnchorPoint(), Point(0.5f, 0.5f));
    }
}

TEST_F(SpriteTest, EmptySpriteHasNoTextureAndAZeroRect)
{
    Sprite* sprite = Sprite::create();
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTextureRect(), Rect());
    EXPECT_EQ(sprite->getContentSize(), Size());
    EXPECT_EQ(sprite->displayFrame(), nullptr);
}

TEST_F(SpriteTest, FactoriesGiveNullAndOneLogLineForPicturesThatDoNotLoad)
{
    for (const char* file : {"pictures/nowhere.png", "pictures/truncated.png", "pictures/truncated.jpg",
                             "pictures/notapicture.png"}) {
        SCOPED_TRACE(file);
        // Cleared before each factory call, so both the whole-picture form and the one with a
        // rectangle must log one line of their own.
        harness_.clearLog();
        EXPECT_EQ(Sprite::create(file), nullptr);
        EXPECT_THAT(harness_.logLines(), ElementsAre(HasSubstr(file)));
        harness_.clearLog();
        EXPECT_EQ(Sprite::create(file, Rect(0, 0, 2, 2)), nullptr);
        EXPECT_THAT(harness_.logLines(), ElementsAre(HasSubstr(file)));
    }
}

TEST_F(SpriteTest, NullTextureOrFrameGivesNullAndOneLogLine)
{
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr, Rect(0, 0, 1, 1)), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_THAT(harness_.logLines(), ElementsAre(HasSubstr("sprite: no texture"), HasSubstr("sprite: no texture"),
                                                 HasSubstr("sprite: no sprite frame")));
}

TEST_F(SpriteTest, FailedInitWithFileKeepsThePreviousPicture)
{
    Sprite* sprite = Sprite::create("pictures/sample.png");
    engine::Texture2D* before = sprite->getTexture();
    // The rectangle and anchor are moved away from their defaults first. A failed init that reset
    // them before loading would otherwise go unnoticed.
    sprite->setTextureRect(Rect(1, 1, 2, 2));
    sprite->setAnchorPoint(Point(0, 0));
    harness_.clearLog();

    EXPECT_FALSE(sprite->initWithFile("pictures/nowhere.jpg"));
    EXPECT_THAT(harness_.logLines(), ElementsAre(HasSubstr("nowhere.jpg")));
    EXPECT_EQ(sprite->getTexture(), before);
    EXPECT_EQ(sprite->getTextureRect(), Rect(1, 1, 2, 2));
    EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
    EXPECT_EQ(sprite->getAnchorPoint(), Point(0, 0));
}

TEST_F(SpriteTest, InitWithFileShowsTheNewPicture)
{
    Sprite* sprite = Sprite::create("pictures/sample.png");
    sprite->setFlipX(true);
    sprite->setOpacity(100);
    ASSERT_TRUE(sprite->initWithFile("pictures/sample.jpg"));
    EXPECT_EQ(sprite->getTexture(), texture("pictures/sample.jpg"));
    EXPECT_EQ(sprite->getContentSize(), Size(7, 4));
    // A successful init clears the flip but leaves the opacity of 100 as it was.
    EXPECT_FALSE(sprite->isFlipX());
    EXPECT_EQ(sprite->getOpacity(), 100);
}

TEST_F(SpriteTest, SetTextureKeepsTheTextureRect)
{
    Sprite* sprite = Sprite::create("pictures/sample.png");
    sprite->setTexture(texture("pictures/sample.jpg"));
    EXPECT_EQ(sprite->getTexture(), texture("pictures/sample.jpg"));
    // The new picture is 7 by 4, yet the sprite keeps the 5 by 3 rectangle of the old one. Code
    // that wants the whole new picture must set the rectangle too.
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 5, 3));
    EXPECT_EQ(sprite->getContentSize(), Size(5, 3));
}

// Differs from the test above because there is no earlier texture whose rectangle could be kept,
// so the sprite takes the full 7 by 4.
TEST_F(SpriteTest, SetTextureOnAnEmptySpriteShowsTheWholeTexture)
{
    Sprite* sprite = Sprite::create();
    sprite->setTexture(texture("pictures/sample.jpg"));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 7, 4));
    EXPECT_EQ(sprite->getContentSize(), Size(7, 4));
}

TEST_F(SpriteTest, TextureRectSetsTheContentSize)
{
    // The negative and fractional origin is stored as given, neither clamped to the texture nor
    // rounded.
    Sprite* sprite = Sprite::create("sheets/icons.png", Rect(-3, 2.5f, 10, 6));
    EXPECT_EQ(sprite->getTextureRect(), Rect(-3, 2.5f, 10, 6));
    EXPECT_EQ(sprite->getContentSize(), Size(10, 6));
    // The content size comes from the third argument, 20 by 16, and not from the 8 by 12
    // rectangle. The short form below takes it from the rectangle and also turns rotation off
    // again.
    sprite->setTextureRect(Rect(4, 4, 8, 12), true, Size(20, 16));
    EXPECT_TRUE(sprite->isTextureRectRotated());
    EXPECT_EQ(sprite->getContentSize(), Size(20, 16));
    sprite->setTextureRect(Rect(0, 0, 3, 3));
    EXPECT_FALSE(sprite->isTextureRectRotated());
    EXPECT_EQ(sprite->getContentSize(), Size(3, 3));
}

TEST_F(SpriteTest, InitWithSpriteFrameResetsTheAnchor)
{
    Sprite* sprite = Sprite::create("pictures/sample.png");
    sprite->setAnchorPoint(Point(0, 1));
    ASSERT_TRUE(sprite->initWithSpriteFrame(frame("icons/shield.png")));
    EXPECT_EQ(sprite->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(sprite->getTextureRect(), Rect(32, 0, 16, 24));
    EXPECT_TRUE(sprite->isTextureRectRotated());
    // The content size is the frame's original size, 28 by 20, while the texture rectangle is 16
    // by 24; the offset is kept separately.
    EXPECT_EQ(sprite->getContentSize(), Size(28, 20));
    EXPECT_EQ(sprite->getOffsetPosition(), Point(1, -2));
    EXPECT_EQ(sprite->displayFrame(), frame("icons/shield.png"));
}

TEST_F(SpriteTest, SetDisplayFrameKeepsTheAnchor)
{
    Sprite* sprite = Sprite::createWithSpriteFrame(frame("icons/sword.png"));
    sprite->setAnchorPoint(Point(0, 1));
    sprite->setDisplayFrame(frame("icons/shield.png"));
    // The anchor set above survives, unlike with initWithSpriteFrame, so changing the picture this
    // way does not shift the sprite's reference point.
    EXPECT_EQ(sprite->getAnchorPoint(), Point(0, 1));
    EXPECT_EQ(sprite->getTextureRect(), Rect(32, 0, 16, 24));
    EXPECT_EQ(sprite->getContentSize(), Size(28, 20));
    EXPECT_TRUE(sprite->isFrameDisplayed(frame("icons/shield.png")));
    EXPECT_FALSE(sprite->isFrameDisplayed(frame("icons/sword.png")));
    EXPECT_FALSE(sprite->isFrameDisplayed(nullptr));
}

TEST_F(SpriteTest, DisplayFrameAfterARectChangeDescribesWhatIsShown)
{
    Sprite* sprite = Sprite::createWithSpriteFrame(frame("icons/sword.png"));
    sprite->setTextureRect(Rect(0, 0, 8, 8));
    SpriteFrame* shown = sprite->displayFrame();
    ASSERT_NE(shown, nullptr);
    // The sword frame covers 32 by 32 and no longer matches the 8 by 8 that is shown, so
    // displayFrame has to give another frame that describes the current rectangle.
    EXPECT_NE(shown, frame("icons/sword.png"));
    EXPECT_EQ(shown->getTexture(), texture("sheets/icons.png"));
    EXPECT_EQ(shown->getRect(), Rect(0, 0, 8, 8));
}

TEST_F(SpriteTest, DumpNamesTheFrameOrTheTexture)
{
    Sprite* framed = Sprite::createWithSpriteFrame(frame("dot.png"));
    // A sprite showing a cached frame is described by the frame's name alone. Without one, the
    // texture and rectangle are printed, a flip appears when it is set, and an empty sprite says
    // "none".
    EXPECT_EQ(framed->describeForDump(), "frame=\"dot.png\"");
    Sprite* picture = Sprite::create("pictures/sample.png");
    picture->setFlipY(true);
    EXPECT_EQ(picture->describeForDump(), "texture=\"pictures/sample.png\" rect=(0,0,5,3) flipY=1");
    EXPECT_EQ(Sprite::create()->describeForDump(), "texture=none");
    EXPECT_EQ(picture->getClassName(), std::string("Sprite"));
}

TEST_F(SpriteTest, BlendFunctionIsKept)
{
    Sprite* sprite = Sprite::create("pictures/sample.png");
    // The outer parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(sprite->getBlendFunc(), (engine::BlendFunc{1, 771}));
    // Both values differ from the initial pair, so a setter that ignored either one would be
    // caught.
    sprite->setBlendFunc(engine::BlendFunc{772, 0});
    EXPECT_EQ(sprite->getBlendFunc(), (engine::BlendFunc{772, 0}));
}

}  // namespace
