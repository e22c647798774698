#include "engine/scene/Animation.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::Animation;
using engine::Array;
using engine::Rect;
using engine::SpriteFrame;

class AnimationTest : public testing::Test {
protected:
    AnimationTest()
    {
        engine::Texture2D* sheet = engine::TextureCache::sharedTextureCache()->addImage("sheets/icons.png");
        for (int i = 0; i < 4; ++i) frames_->addObject(SpriteFrame::createWithTexture(sheet, Rect(i * 8.0f, 0, 8, 8)));
    }

    support::Harness harness_;
    Array* frames_ = Array::create();
};

TEST_F(AnimationTest, DurationIsFramesTimesDelay)
{
    struct Case {
        float delay;
        float duration;
    };
    for (const Case& c : {Case{0.01f, 0.04f}, Case{0.15f, 0.6f}, Case{0.5f, 2.0f}}) {
        SCOPED_TRACE(c.delay);
        Animation* animation = Animation::createWithSpriteFrames(frames_, c.delay);
        EXPECT_FLOAT_EQ(animation->getDuration(), c.duration);
        EXPECT_EQ(animation->getDelayPerUnit(), c.delay);
    }
}

TEST_F(AnimationTest, FramesKeepTheirOrderAndAddedFramesGoLast)
{
    Animation* animation = Animation::create(frames_, 0.1f);
    ASSERT_EQ(animation->getFrames().size(), 4u);
    EXPECT_EQ(animation->getFrames()[2].get(), frames_->objectAtIndex(2));
    animation->addSpriteFrame(static_cast<SpriteFrame*>(frames_->objectAtIndex(0)));
    animation->addSpriteFrame(nullptr);
    ASSERT_EQ(animation->getFrames().size(), 5u);
    EXPECT_EQ(animation->getFrames()[4].get(), frames_->objectAtIndex(0));
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.5f);
}

TEST_F(AnimationTest, EmptyFrameListIsValid)
{
    Animation* animation = Animation::createWithSpriteFrames(Array::create(), 0.2f);
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->getFrames().empty());
    EXPECT_EQ(animation->getDuration(), 0);
    EXPECT_TRUE(Animation::create()->getFrames().empty());
    EXPECT_TRUE(Animation::create(nullptr, 0.1f)->getFrames().empty());
}

TEST_F(AnimationTest, ElementsThatAreNotFramesAreSkippedWithOneLogLine)
{
    frames_->addObject(engine::String::create("zhuui/blackdot.png"));
    Animation* animation = Animation::create(frames_, 0.1f);
    EXPECT_EQ(animation->getFrames().size(), 4u);
    EXPECT_THAT(harness_.logLines(), testing::ElementsAre(testing::HasSubstr("skipped 1")));
}

}  // namespace
