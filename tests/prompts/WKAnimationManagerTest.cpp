/*
 * Checks the actions that the animation manager builds from lists of picture names, a duration and
 * a repeat count. The tests run such an action on a sprite in the harness scene, step the engine
 * by tenths of a second and compare the sprite's texture or frame with the expected picture. The
 * duration is that of one play and is split evenly between the pictures that could be loaded.
 * Repeated plays have a minimum length, while a single play may last no time at all.
 */
#include "prompts/WKAnimationManager.h"

#include "core/WKResourceManager.h"
#include "support/Harness.h"

#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

// The order of the list is the order in which the frames play.
engine::Array* names(std::initializer_list<const char*> list)
{
    engine::Array* array = engine::Array::create();
    for (const char* name : list) array->addObject(engine::String::create(name));
    return array;
}

class WKAnimationManagerTest : public testing::Test {
protected:
    WKAnimationManagerTest()
    {
        sprite_ = engine::Sprite::create();
        // The sprite has to be in the running scene, or stepping the engine would not advance its
        // actions.
        harness_.scene()->addChild(sprite_);
    }

    WKAnimationManager* manager() { return WKAnimationManager::sharedInstance(); }
    // The cache hands back the same texture for the same name, so comparing pointers tells which
    // picture the sprite shows.
    engine::Texture2D* picture(const char* name) { return engine::TextureCache::sharedTextureCache()->addImage(name); }
    // Engine time in steps of 0.1 s.
    void advance(int tenths) { harness_.stepFrames(tenths, 0.1f); }
    bool running() { return sprite_->getNumberOfRunningActions() > 0; }

    support::Harness harness_;
    engine::Sprite* sprite_ = nullptr;  // held by the scene
};

TEST_F(WKAnimationManagerTest, FramesShareTheDurationEvenly)
{
    // Three frames in 1.5 s get 0.5 s each, so changes fall at 0.5 s and 1.0 s. The checks sit at
    // 0.4, 0.5, 0.9 and 1.0 s, on either side of both changes.
    sprite_->runAction(
        manager()->createAni(names({"pictures/sample.png", "pictures/panel.png", "pictures/digits.png"}), 1.5f, 1));
    advance(4);
    EXPECT_EQ(sprite_->getTexture(), picture("pictures/sample.png"));
    advance(1);
    EXPECT_EQ(sprite_->getTexture(), picture("pictures/panel.png"));
    advance(4);
    EXPECT_EQ(sprite_->getTexture(), picture("pictures/panel.png"));
    advance(1);
    EXPECT_EQ(sprite_->getTexture(), picture("pictures/digits.png"));
    EXPECT_EQ(sprite_->getTextureRect(), engine::Rect(0, 0, 240, 30)) << "each picture is used whole";
    advance(5);
    EXPECT_FALSE(running());
}

TEST_F(WKAnimationManagerTest, NoFramesStillLastsTheDuration)
{
    // An empty list still gives an action, so whatever waits for its end is delayed by the full
    // second.
    auto* action = dynamic_cast<engine::FiniteTimeAction*>(manager()->createAni(names({}), 1.0f, 1));
    ASSERT_NE(action, nullptr);
    EXPECT_FLOAT_EQ(action->getDuration(), 1.0f);
    sprite_->runAction(action);
    advance(9);
    EXPECT_TRUE(running());
    advance(1);
    EXPECT_FALSE(running());
}

TEST_F(WKAnimationManagerTest, PicturesThatDoNotLoadAreSkipped)
{
    sprite_->runAction(manager()->createAni(names({"pictures/missing.png", "pictures/panel.png"}), 1.0f, 1));
    // If the missing picture kept its share, the panel picture would not appear before 0.5 s; here
    // it is there at 0.1 s.
    advance(1);
    EXPECT_EQ(sprite_->getTexture(), picture("pictures/panel.png")) << "the one frame left fills the whole time";
    EXPECT_TRUE(harness_.logged("missing.png"));
}

TEST_F(WKAnimationManagerTest, CountOfTwoPlaysTheFramesTwiceThenEnds)
{
    sprite_->runAction(manager()->createAni(names({"pictures/sample.png", "pictures/panel.png"}), 1.0f, 2));
    // Each play takes the full 1.0 s, so the second runs from 1.0 s to 2.0 s and changes picture
    // at 1.5 s.
    advance(10);
    EXPECT_EQ(sprite_->getTexture(), picture("pictures/sample.png")) << "the second play starts over";
    advance(5);
    EXPECT_EQ(sprite_->getTexture(), picture("pictures/panel.png"));
    advance(5);
    EXPECT_FALSE(running());
}

TEST_F(WKAnimationManagerTest, CountOfMinusOneNeverEnds)
{
    sprite_->runAction(manager()->createAni(names({"pictures/sample.png"}), 1.0f, -1));
    // Ten seconds, enough for ten plays of 1.0 s.
    advance(100);
    EXPECT_TRUE(running());
}

TEST_F(WKAnimationManagerTest, CountBelowMinusOneIsRefused)
{
    // -1 is the lowest count accepted; anything below gives null and a log entry, so callers must
    // be ready for null.
    EXPECT_EQ(manager()->createAni(names({"pictures/sample.png"}), 1.0f, -2), nullptr);
    EXPECT_TRUE(harness_.logged("animations: repeat count must be -1 or more (-2)"));
}

// Repeated plays too short to be seen, as a script may ask for them: each lasts at least a frame,
// so a step of the engine runs a few plays, not all of them.
struct ShortPlayCase {
    const char* name;
    float duration;
    int repeat;
};

class WKAnimationManagerShortPlayTest : public WKAnimationManagerTest,
                                        public testing::WithParamInterface<ShortPlayCase> {};

TEST_P(WKAnimationManagerShortPlayTest, RepeatedPlayLastsAtLeastAFrame)
{
    engine::Action* action = manager()->createAni(names({"pictures/sample.png", "pictures/panel.png"}),
                                                  GetParam().duration, GetParam().repeat);
    ASSERT_NE(action, nullptr);
    // An endless action need not be a finite one, so its length is checked only if the cast
    // succeeds.
    if (auto* finite = dynamic_cast<engine::FiniteTimeAction*>(action)) {
        // With 100000 plays the bound is 100000 / 60, about 1667 s. The factor 0.999 leaves room
        // for float rounding.
        EXPECT_GE(finite->getDuration(), static_cast<float>(GetParam().repeat) / 60 * 0.999f);
    }
    sprite_->runAction(action);
    advance(10);
    EXPECT_TRUE(running()) << "a second holds 60 plays of the many asked";
}

// The smallest finite count, 100000, is far above the 60 plays that fit in the second the test
// steps through.
const ShortPlayCase kShortPlays[] = {
    {"ZeroLengthPlayedTheMostTimes", 0.0f, 2147483647},
    {"TinyPlayPlayedTheMostTimes", 1e-30f, 2147483647},
    {"NegativeLengthPlayedManyTimes", -1.0f, 100000},
    {"TinyPlayForever", 1e-30f, -1},
};

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(ShortPlays, WKAnimationManagerShortPlayTest, testing::ValuesIn(kShortPlays),
                         [](const auto& info) { return std::string(info.param.name); });

// The minimum length applies to repeated plays; a count of 1 keeps the duration as given.
TEST_F(WKAnimationManagerTest, SinglePlayKeepsAZeroLength)
{
    auto* action = dynamic_cast<engine::FiniteTimeAction*>(manager()->createAni(names({"pictures/sample.png"}), 0, 1));
    ASSERT_NE(action, nullptr);
    EXPECT_FLOAT_EQ(action->getDuration(), 0.0f);
}

TEST_F(WKAnimationManagerTest, PackedFramesComeFromTheLoadedSheets)
{
    // The sheet must be loaded first, as createAniFromPak finds frames by name among those already
    // loaded.
    WKResourceManager::sharedInstance()->addSpriteFramesWithFile("sheets/icons.plist", nullptr);
    engine::SpriteFrame* sword = WKResourceManager::sharedInstance()->getSpriteFrame("icons/sword.png");
    engine::SpriteFrame* dot = WKResourceManager::sharedInstance()->getSpriteFrame("dot.png");
    ASSERT_NE(sword, nullptr);
    ASSERT_NE(dot, nullptr);
    sprite_->runAction(manager()->createAniFromPak(names({"icons/sword.png", "unknown.png", "dot.png"}), 1.0f, 1));
    advance(1);
    EXPECT_TRUE(sprite_->isFrameDisplayed(sword));
    // Two known frames share the second, so "dot.png" starts at 0.5 s and shows at 0.6 s. Had the
    // unknown name kept a third share, it would start only at about 0.67 s.
    advance(5);
    EXPECT_TRUE(sprite_->isFrameDisplayed(dot));
}

}  // namespace
