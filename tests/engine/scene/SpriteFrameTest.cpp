/*
 * Checks that a frame made from just a texture and a rectangle gets neutral values for the rest,
 * and that a null texture is refused with null and one log line.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/scene/TextureCache.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::Point;
using engine::Rect;
using engine::Size;
using engine::SpriteFrame;

class SpriteFrameTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(SpriteFrameTest, PlainFrameIsItsRectangleUnrotated)
{
    engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage("pictures/sample.png");
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(0, 0, 5, 3));
    EXPECT_EQ(frame->getTexture(), texture);
    EXPECT_EQ(frame->getRect(), Rect(0, 0, 5, 3));
    EXPECT_FALSE(frame->isRotated());
    // Nothing was trimmed: the offset is zero and the original size is the rectangle's own, 5 by
    // 3.
    EXPECT_EQ(frame->getOffset(), Point());
    EXPECT_EQ(frame->getOriginalSize(), Size(5, 3));
    EXPECT_EQ(frame->getName(), "");
}

TEST_F(SpriteFrameTest, NoTextureGivesNullAndOneLogLine)
{
    EXPECT_EQ(SpriteFrame::createWithTexture(nullptr, Rect(0, 0, 1, 1)), nullptr);
    EXPECT_THAT(harness_.logLines(), testing::ElementsAre(testing::HasSubstr("sprite frame: no texture")));
}

}  // namespace
