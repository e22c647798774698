/*
 * Loads battle textures and animations into a CWTexture2DCache and checks what it stores, refuses
 * and draws. Textures are kept under their picture's file name and animations under their own
 * name; playAnimation joins the two, adding a sprite to the layer for the parts it can show and
 * returning the logic frame to ask for next. Rectangle numbers are checked when the animation
 * loads if its texture is already there, otherwise when it is drawn, so some tests depend on the
 * order of the loads.
 */
#include "battle/CWTexture2DCache.h"

#include "battleAnimationFixture.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

namespace {

// Null when the child is no sprite. The callers check the child count first, so the index is in
// range.
engine::Sprite* spriteAt(engine::Node* layer, size_t index)
{
    return dynamic_cast<engine::Sprite*>(layer->getChildren().at(index));
}

class CWTexture2DCacheTest : public battletest::BattleAnimationFixture {};

TEST_F(CWTexture2DCacheTest, ScaleComesFromTheScaleFile)
{
    EXPECT_FLOAT_EQ(cache_->getAnimationScale("1302_daiji"), 0.5f);
    EXPECT_FLOAT_EQ(cache_->getAnimationScale("1302_gongji"), 0.55f);
}

class CWTexture2DCacheWithoutScalesTest : public battletest::BattleAnimationFixture {
protected:
    CWTexture2DCacheWithoutScalesTest() : BattleAnimationFixture("") {}
};

TEST_F(CWTexture2DCacheWithoutScalesTest, EveryAnimationDrawsAtTheDefaultScale)
{
    EXPECT_EQ(cache_->getScaleDict(), nullptr);
    // With no dictionary the lookup falls back to 0.55, also for 1302_daiji, which the scale file
    // of the other suite puts at 0.5.
    EXPECT_FLOAT_EQ(cache_->getAnimationScale("1302_daiji"), 0.55f);
}

TEST_F(CWTexture2DCacheTest, LoadingStoresTheTextureAndTheAnimation)
{
    EXPECT_FALSE(cache_->isTex2DExist("1302.png"));
    EXPECT_FALSE(cache_->isAni2DExist("1302_daiji"));
    loadDaiji();
    EXPECT_TRUE(cache_->isTex2DExist("1302.png"));
    EXPECT_TRUE(cache_->isAni2DExist("1302_daiji"));
    EXPECT_EQ(cache_->getAniLogicFrameNum("1302_daiji"), 3);
    EXPECT_EQ(cache_->getAniLogicFrameNum("1302_gongji"), 0);
    // The engine's texture cache knows the picture by its path, the battle cache by its bare file
    // name.
    EXPECT_NE(engine::TextureCache::sharedTextureCache()->textureForKey("battle/singlebattle/ani/1302.png"), nullptr);
    EXPECT_TRUE(harness_.logLines().empty());
}

TEST_F(CWTexture2DCacheTest, LoadingTwiceReadsTheFilesOnce)
{
    loadDaiji();
    // Broken files now: a second read would refuse them and log.
    folder_.writeBytes("1302.omf", {1, 2, 3});
    folder_.writeBytes("1302_daiji.oaf", {1, 2, 3});
    loadDaiji();
    EXPECT_TRUE(harness_.logLines().empty());
    EXPECT_EQ(cache_->getAniLogicFrameNum("1302_daiji"), 3);
}

TEST_F(CWTexture2DCacheTest, MissingPictureStoresNoTexture)
{
    cache_->loadTexture2DByMF("2101", "png");
    EXPECT_FALSE(cache_->isTex2DExist("2101.png"));
}

TEST_F(CWTexture2DCacheTest, RefusedFrameFileStoresNoAnimation)
{
    support::FrameFile file = battletest::daijiFrames();
    // A table without logic frames leaves nothing to step through; the loader refuses the whole
    // file and logs why.
    file.logicFrameCount = 0;
    folder_.writeFrames("1302_shouji", file);
    cache_->loadAnimationFile("1302_shouji", "oaf");
    EXPECT_FALSE(cache_->isAni2DExist("1302_shouji"));
    EXPECT_TRUE(harness_.logged("There has not Frame!"));
}

TEST_F(CWTexture2DCacheTest, AnimationShowingARectangleOutsideItsLoadedTextureIsRefused)
{
    support::FrameFile file = battletest::daijiFrames();
    // The texture has two rectangles, 0 and 1, so 2 is the first number past the end. One bad part
    // in frame 1 is enough to refuse the whole animation, provided the texture was loaded
    // beforehand.
    file.frames[1].parts[0].rectIndex = 2;
    folder_.writeFrames("1302_gongji", file);
    cache_->loadTexture2DByMF("1302", "png");
    cache_->loadAnimationFile("1302_gongji", "oaf");
    EXPECT_FALSE(cache_->isAni2DExist("1302_gongji"));
    EXPECT_TRUE(harness_.logged("battle animation: \"1302_gongji\" shows rectangle 2 of 2 in \"1302.png\""));
}

TEST_F(CWTexture2DCacheTest, AnimationThatIsNotLoadedDrawsNothing)
{
    EXPECT_EQ(cache_->playAnimation(layer_, "1302_daiji", 0, 100, 200, 0, 0, 5, 7), 0);
    EXPECT_EQ(layer_->getChildrenCount(), 0u);
}

TEST_F(CWTexture2DCacheTest, DrawsEveryPartOfTheFrameScaledTintedAndPlaced)
{
    loadDaiji();
    // The arguments after the logic frame are the anchor's x and y, the rotations about X and Y,
    // the z order and the tag. The result 1 is the next logic frame.
    EXPECT_EQ(cache_->playAnimation(layer_, "1302_daiji", 0, 100, 200, 0, 0, 5, 7), 1);
    ASSERT_EQ(layer_->getChildrenCount(), 2u);

    engine::Sprite* plain = spriteAt(layer_, 0);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getTextureRect(), engine::Rect(0, 0, 16, 16));
    EXPECT_EQ(plain->getPosition(), engine::Point(100, 205));  // centre (0, -10) at scale 0.5, y flipped
    EXPECT_FLOAT_EQ(plain->getScale(), 0.5f);
    EXPECT_EQ(plain->getOpacity(), 255);
    EXPECT_EQ(plain->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(plain->getZOrder(), 5);
    EXPECT_EQ(plain->getTag(), 7);

    engine::Sprite* tinted = spriteAt(layer_, 1);
    ASSERT_NE(tinted, nullptr);
    EXPECT_EQ(tinted->getTextureRect(), engine::Rect(16, 0, 8, 8));
    // x is 100 + 20 * 0.5 = 110 and y is 200 - 40 * 0.5 = 180, as the frame's y grows downward and
    // the layer's upward.
    EXPECT_EQ(tinted->getPosition(), engine::Point(110, 180));  // centre (20, 40)
    EXPECT_EQ(tinted->getOpacity(), 100);
    EXPECT_EQ(tinted->getColor(), engine::Color3B(255, 0, 0));
}

TEST_F(CWTexture2DCacheTest, RotationsMirrorTheOffsets)
{
    loadDaiji();
    // The unrotated place is (110, 180), 10 to the right of the anchor (100, 200) and 20 below it.
    // Turning about Y flips the x offset and gives 90, turning about X flips the y offset and
    // gives 220.
    const struct {
        const char* name;
        float rotationX;
        float rotationY;
        engine::Point tinted;
    } cases[] = {
        {"AboutTheYAxis", 0, 180, {90, 180}},
        {"AboutTheXAxis", 180, 0, {110, 220}},
        {"AboutBoth", 180, 180, {90, 220}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        layer_->removeAllChildren();
        cache_->playAnimation(layer_, "1302_daiji", 0, 100, 200, row.rotationX, row.rotationY, 0, 0);
        ASSERT_EQ(layer_->getChildrenCount(), 2u);
        EXPECT_EQ(spriteAt(layer_, 1)->getPosition(), row.tinted);
        EXPECT_EQ(spriteAt(layer_, 1)->getRotationX(), row.rotationX);
        EXPECT_EQ(spriteAt(layer_, 1)->getRotationY(), row.rotationY);
    }
}

TEST_F(CWTexture2DCacheTest, LogicFramesStepAndWrap)
{
    loadDaiji();
    EXPECT_EQ(cache_->playAnimation(layer_, "1302_daiji", 0, 0, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(cache_->playAnimation(layer_, "1302_daiji", 1, 0, 0, 0, 0, 0, 0), 2);
    EXPECT_EQ(cache_->playAnimation(layer_, "1302_daiji", 2, 0, 0, 0, 0, 0, 0), 0);
    // Logic frame 1 shows frame 1 (one part), 0 and 2 show frame 0 (two parts).
    EXPECT_EQ(layer_->getChildrenCount(), 5u);
}

TEST_F(CWTexture2DCacheTest, LogicFrameOutsideTheTableDrawsNothing)
{
    loadDaiji();
    for (int logicFrame : {3, -1}) {
        SCOPED_TRACE(logicFrame);
        harness_.clearLog();
        EXPECT_EQ(cache_->playAnimation(layer_, "1302_daiji", logicFrame, 0, 0, 0, 0, 0, 0), 0);
        EXPECT_EQ(layer_->getChildrenCount(), 0u);
        EXPECT_TRUE(harness_.logged("battle animation: \"1302_daiji\" has no logic frame " + std::to_string(logicFrame) +
                                    " of 3"));
    }
}

TEST_F(CWTexture2DCacheTest, PartOfATextureThatIsNotLoadedIsSkipped)
{
    support::FrameFile file = battletest::daijiFrames();
    // The animation is kept although one of its textures is missing; only the part that names
    // 2101.png is left out when drawing.
    file.frames[0].parts[0].textureName = "2101.png";
    folder_.writeFrames("1302_gongji", file);
    cache_->loadTexture2DByMF("1302", "png");
    cache_->loadAnimationFile("1302_gongji", "oaf");
    cache_->playAnimation(layer_, "1302_gongji", 0, 100, 200, 0, 0, 0, 0);
    ASSERT_EQ(layer_->getChildrenCount(), 1u);
    EXPECT_EQ(spriteAt(layer_, 0)->getTextureRect(), engine::Rect(16, 0, 8, 8));
}

TEST_F(CWTexture2DCacheTest, PartShowingARectangleOutsideATextureLoadedLaterIsSkipped)
{
    support::FrameFile file = battletest::daijiFrames();
    file.frames[0].parts[1].rectIndex = 9;
    folder_.writeFrames("1302_gongji", file);
    // Loaded before its texture, the animation cannot be checked against the rectangle count and
    // is accepted. Part 1 with rectangle 9 is then dropped at draw time, while part 0 still
    // appears.
    cache_->loadAnimationFile("1302_gongji", "oaf");
    cache_->loadTexture2DByMF("1302", "png");
    cache_->playAnimation(layer_, "1302_gongji", 0, 100, 200, 0, 0, 0, 0);
    ASSERT_EQ(layer_->getChildrenCount(), 1u);
    EXPECT_EQ(spriteAt(layer_, 0)->getTextureRect(), engine::Rect(0, 0, 16, 16));
}

TEST_F(CWTexture2DCacheTest, ResetForgetsEverythingAndTheEngineTextures)
{
    loadDaiji();
    // Clears the battle cache's own tables and also takes the picture out of the engine's shared
    // texture cache.
    cache_->resetCache();
    EXPECT_FALSE(cache_->isTex2DExist("1302.png"));
    EXPECT_FALSE(cache_->isAni2DExist("1302_daiji"));
    EXPECT_EQ(engine::TextureCache::sharedTextureCache()->textureForKey("battle/singlebattle/ani/1302.png"), nullptr);
}

TEST_F(CWTexture2DCacheTest, DestroyingTheCacheRemovesItsEngineTextures)
{
    loadDaiji();
    // The destructor has to clean up in the engine's texture cache too, as that one outlives this
    // object.
    cache_.reset();
    EXPECT_EQ(engine::TextureCache::sharedTextureCache()->textureForKey("battle/singlebattle/ani/1302.png"), nullptr);
}

TEST_F(CWTexture2DCacheTest, ScaleDictionaryCanBeReplaced)
{
    engine::Dictionary* scales = engine::Dictionary::create();
    // Scales are held as texts and turned into numbers on lookup.
    scales->setObject(engine::String::create("2"), "1302_daiji");
    cache_->setScaleDict(scales);
    EXPECT_EQ(cache_->getScaleDict(), scales);
    EXPECT_FLOAT_EQ(cache_->getAnimationScale("1302_daiji"), 2.0f);
}

}  // namespace
