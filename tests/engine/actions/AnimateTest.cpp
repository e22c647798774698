/*
 * Checks that an animation action shows the right sprite frame at the right time. The fixture
 * builds a sprite with a frame of its own and an animation of four others, and shownFrame turns
 * what the sprite displays into an index. The tests run an Animate on the sprite, step the harness
 * by fixed times and compare that index. They also cover changed durations, empty animations,
 * repeated runs, copies and a node that is no sprite.
 */
#include "engine/actions/Animate.h"

#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Rect;

// A sprite showing its own frame, and an animation of four other frames of 0.25 s (1 s in all).
class AnimateTest : public testing::Test {
protected:
    AnimateTest()
    {
        auto* texture = new engine::Texture2D();
        texture->initWithPictureSize(80, 16, "walk.png");
        texture->autorelease();
        // The picture is 80 wide and holds five frames of 16: the animation takes those at 0, 16,
        // 32 and 48, and the sprite's own is at 64. Different rectangles let isFrameDisplayed tell
        // them apart.
        original_ = engine::SpriteFrame::createWithTexture(texture, Rect(64, 0, 16, 16));
        engine::Array* frames = engine::Array::create();
        for (int i = 0; i < 4; ++i) {
            // The same frame objects go into the vector and the animation in the same order, so an
            // index in frames_ is also the animation's index.
            frames_.push_back(engine::SpriteFrame::createWithTexture(texture, Rect(16.0f * i, 0, 16, 16)));
            frames->addObject(frames_.back());
        }
        animation_ = engine::Animation::create(frames, 0.25f);
        sprite_ = engine::Sprite::createWithSpriteFrame(original_);
        harness_.scene()->addChild(sprite_);
    }

    // The index of the animation frame shown, -1 for the sprite's own frame, -2 for anything else.
    int shownFrame() const
    {
        if (sprite_->isFrameDisplayed(original_)) return -1;
        for (size_t i = 0; i < frames_.size(); ++i) {
            if (sprite_->isFrameDisplayed(frames_[i])) return static_cast<int>(i);
        }
        return -2;
    }

    support::Harness harness_;
    engine::Ref<engine::SpriteFrame> original_;
    std::vector<engine::Ref<engine::SpriteFrame>> frames_;
    engine::Ref<engine::Animation> animation_;
    // A plain pointer: the scene keeps the sprite alive as its child.
    engine::Sprite* sprite_;
};

TEST_F(AnimateTest, ShowsEachFrameForAnEqualShareOfTheDuration)
{
    engine::Animate* animate = engine::Animate::create(animation_);
    EXPECT_FLOAT_EQ(animate->getDuration(), 1);
    sprite_->runAction(animate);
    // Starting the action changes nothing yet; the first frame appears with the first step.
    EXPECT_EQ(shownFrame(), -1);

    // The expected index is progress times 4, rounded down. At 0.125 that is 0.5 and so frame 0,
    // at 0.25 it is exactly 1 and so frame 1, and at the end it would be 4, which is held at the
    // last frame, 3.
    const int expected[] = {0, 1, 1, 2, 2, 3, 3, 3};  // after each step of 0.125 s
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        harness_.stepFrame(0.125f);
        EXPECT_EQ(shownFrame(), expected[i]);
    }
    EXPECT_EQ(sprite_->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, NewDurationSpreadsTheFramesEvenly)
{
    engine::Animate* animate = engine::Animate::create(animation_);
    animate->setDuration(2);
    sprite_->runAction(animate);

    const int expected[] = {0, 1, 1, 2, 2, 3, 3, 3};  // after each step of 0.25 s: 0.5 s a frame
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        harness_.stepFrame(0.25f);
        EXPECT_EQ(shownFrame(), expected[i]);
        EXPECT_EQ(sprite_->getNumberOfRunningActions(), i < 7 ? 1u : 0u);
    }
}

TEST_F(AnimateTest, SpriteKeepsTheLastFrameAfterTheEnd)
{
    sprite_->runAction(engine::Animate::create(animation_));

    // The first two steps use up the 1 s; the third shows that the sprite does not go back to its
    // own frame afterwards.
    harness_.stepFrames(3, 0.5f);

    EXPECT_EQ(shownFrame(), 3);
}

// No frames means a duration of 0 whatever the delay, so one step ends it.
TEST_F(AnimateTest, EmptyAnimationChangesNothingAndEndsInItsFirstStep)
{
    sprite_->runAction(engine::Animate::create(engine::Animation::create(engine::Array::create(), 0.5f)));

    harness_.stepFrame();

    EXPECT_EQ(sprite_->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(shownFrame(), -1);
}

// A duration set by hand holds even without frames: the action lasts its 0.5 s, which makes it a
// plain wait, and the sprite keeps its own frame.
TEST_F(AnimateTest, EmptyAnimationLastsAGivenDuration)
{
    engine::Animate* animate = engine::Animate::create(engine::Animation::create());
    animate->setDuration(0.5f);
    sprite_->runAction(animate);

    harness_.stepFrame(0.25f);
    EXPECT_EQ(sprite_->getNumberOfRunningActions(), 1u);
    harness_.stepFrame(0.25f);
    EXPECT_EQ(sprite_->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(shownFrame(), -1);
}

TEST_F(AnimateTest, StoredAnimateRunsAgainAfterTheActionsWereStopped)
{
    // The Ref keeps the action alive after stopAllActions, which makes the second run possible.
    engine::Ref<engine::Animate> stored = engine::Animate::create(animation_);
    sprite_->runAction(stored);
    harness_.stepFrame(0.5f);
    EXPECT_EQ(shownFrame(), 2);

    sprite_->stopAllActions();
    sprite_->runAction(stored);

    // The new run begins at frame 0 and does not go on from frame 2. Another 0.875 s makes up the
    // full 1 s.
    harness_.stepFrame(0.125f);
    EXPECT_EQ(shownFrame(), 0);
    harness_.stepFrame(0.875f);
    EXPECT_EQ(shownFrame(), 3);
    EXPECT_EQ(sprite_->getNumberOfRunningActions(), 0u);
}

// Both parts of the sequence are one object, so it must start afresh for its second turn. After
// 1.25 s in all it is 0.25 s into that turn and shows frame 1; at 2 s both turns are over.
TEST_F(AnimateTest, SameAnimateTwiceInASequencePlaysTwice)
{
    engine::Animate* animate = engine::Animate::create(animation_);
    sprite_->runAction(engine::Sequence::create(animate, animate, nullptr));

    harness_.stepFrame(0.75f);
    EXPECT_EQ(shownFrame(), 3);
    harness_.stepFrame(0.5f);  // 0.25 s into the second run
    EXPECT_EQ(shownFrame(), 1);
    harness_.stepFrame(0.75f);
    EXPECT_EQ(shownFrame(), 3);
    EXPECT_EQ(sprite_->getNumberOfRunningActions(), 0u);
}

// The copy takes the 3 s that were set, not the 1 s that the frames add up to, and shares the
// animation object with the original.
TEST_F(AnimateTest, CopyKeepsAnOverriddenDuration)
{
    engine::Animate* original = engine::Animate::create(animation_);
    original->setDuration(3);
    engine::Animate* copy = original->copy();

    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->getDuration(), 3);
    EXPECT_EQ(copy->getAnimation(), animation_.get());
}

// The wrong kind of node is logged once for the run, not once per step. The action still lasts its
// 1 s and then leaves the node.
TEST_F(AnimateTest, NodeThatIsNotASpriteIsLeftAloneWithOneLogLine)
{
    engine::Node* node = engine::Node::create();
    harness_.scene()->addChild(node);
    node->runAction(engine::Animate::create(animation_));

    harness_.stepFrames(2, 0.5f);

    EXPECT_EQ(harness_.logLines().size(), 1u);
    EXPECT_TRUE(harness_.logged("Animate runs only on a sprite"));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, NullAnimationGivesNullAndOneLogLine)
{
    EXPECT_EQ(engine::Animate::create(nullptr), nullptr);
    EXPECT_EQ(harness_.logLines().size(), 1u);
}

}  // namespace
