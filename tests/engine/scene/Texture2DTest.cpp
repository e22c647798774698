/*
 * Checks that a texture takes its pixel and content size from raw pixel data or from an image, and
 * that a null image is refused.
 */
#include "engine/scene/Texture2D.h"

#include "engine/base/Ref.h"
#include "engine/scene/Image.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Size;
using engine::Texture2D;

class Texture2DTest : public testing::Test {
protected:
    Texture2DTest()
    {
        texture_ = new Texture2D();
        // Drops the reference from new, so the texture's life hangs on texture_ alone.
        texture_->release();  // the handle holds it
    }

    support::Harness harness_;
    engine::Ref<Texture2D> texture_;
};

TEST_F(Texture2DTest, RawPixelsGiveTheirSize)
{
    const std::vector<unsigned char> cursor(4 * 30 * 4, 0xff);  // 4 × 30 white pixels
    ASSERT_TRUE(texture_->initWithData(cursor.data(), Texture2D::PixelFormat::RGBA8888, 4, 30, Size(4, 30)));
    EXPECT_EQ(texture_->getPixelsWide(), 4u);
    EXPECT_EQ(texture_->getPixelsHigh(), 30u);
    EXPECT_EQ(texture_->getContentSize(), Size(4, 30));
    EXPECT_EQ(texture_->getPath(), "");
}

TEST_F(Texture2DTest, ImageGivesItsSize)
{
    engine::Image* image = new engine::Image();
    image->initWithSize(12, 9);
    ASSERT_TRUE(texture_->initWithImage(image));
    image->release();
    EXPECT_EQ(texture_->getContentSize(), Size(12, 9));
    EXPECT_FALSE(texture_->initWithImage(nullptr));
    // The count covers the whole test: the load that succeeds and the refused null image leave one
    // line between them.
    EXPECT_EQ(harness_.logLines().size(), 1u);
}

}  // namespace
