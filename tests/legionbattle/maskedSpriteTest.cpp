/*
 * Checks maskedSprite, which cuts a picture to the shape of a mask: the size and flip of the
 * result, the blend functions and positions left on the two inputs, and the inputs that give null.
 * Both sprites are made anew for each test, so changes to them do not reach the next one.
 */
#include "legionbattle/maskedSprite.h"

#include "replayFixture.h"

#include "engine/math/Color.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

namespace {

class maskedSpriteTest : public legiontest::ReplayFixture {
protected:
    // The base constructor runs before these members are made, so the replay search path is
    // already in place when the pictures load.
    engine::Ref<engine::Sprite> mask_{engine::Sprite::create("battle/legiobattle/wujiang_mask.png")};
    engine::Ref<engine::Sprite> picture_{engine::Sprite::create("wujiang/guanyu.png")};
};

TEST_F(maskedSpriteTest, ResultHasTheMasksSizeFlippedVertically)
{
    engine::Sprite* cut = maskedSprite(mask_.get(), picture_.get());
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->getContentSize(), engine::Size(72, 72));
    EXPECT_TRUE(cut->isFlipY());
    EXPECT_FALSE(cut->isFlipX());
}

TEST_F(maskedSpriteTest, MaskReplacesThenPictureTakesTheMasksAlpha)
{
    ASSERT_NE(maskedSprite(mask_.get(), picture_.get()), nullptr);
    // One and zero make the mask overwrite the target, alpha included. The picture is then
    // multiplied by that alpha, so it has to be drawn second.
    EXPECT_EQ(mask_->getBlendFunc(), (engine::BlendFunc{engine::blend::kOne, engine::blend::kZero}));
    EXPECT_EQ(picture_->getBlendFunc(), (engine::BlendFunc{engine::blend::kDstAlpha, engine::blend::kZero}));
    // Both inputs are centred on the 72 x 72 result: 72 / 2 = 36.
    EXPECT_EQ(mask_->getPosition(), engine::Point(36, 36));
    EXPECT_EQ(picture_->getPosition(), engine::Point(36, 36));
}

TEST_F(maskedSpriteTest, MissingSpriteGivesNothing)
{
    EXPECT_EQ(maskedSprite(nullptr, picture_.get()), nullptr);
    EXPECT_EQ(maskedSprite(mask_.get(), nullptr), nullptr);
}

TEST_F(maskedSpriteTest, MaskWithoutAWholePixelGivesNothingAndOneLine)
{
    // A width of 0.5 truncates to 0, hence "0 x 40" in the log; a valid height does not make up
    // for it.
    mask_->setTextureRect(engine::Rect(0, 0, 0.5f, 40));
    EXPECT_EQ(maskedSprite(mask_.get(), picture_.get()), nullptr);
    EXPECT_EQ(harness_.logLines().size(), 1u);
    EXPECT_TRUE(harness_.logged("mask of 0 x 40"));
}

}  // namespace
