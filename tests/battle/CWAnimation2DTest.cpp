/*
 * Drives a CWAnimation2D by hand and through the engine's scheduler and checks what it draws and
 * when it finishes. The fixture loads the 1302_daiji frames into cache_, and the player finds them
 * there by name when it renders. One render draws the parts of the current logic frame and, once
 * play() has been called, moves on by one logic frame. The status goes from 0 (waiting) to 1
 * (playing) to 3 (finished).
 */
#include "battle/CWAnimation2D.h"

#include "battleAnimationFixture.h"

#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

namespace {

const engine::Size kDesign(1380, 768);

class CWAnimation2DTest : public battletest::BattleAnimationFixture {
protected:
    CWAnimation2DTest() { loadDaiji(); }

    // Renders once on a cleared layer, as the battle view does each tick; the sprites drawn.
    unsigned renderStep(CWAnimation2D& player)
    {
        // render adds new sprites to the layer, so without this the count would include those of
        // earlier steps.
        layer_->removeAllChildren();
        player.render(kDesign, layer_, cache_.get(), 100, 568, 3);
        return layer_->getChildrenCount();
    }
};

TEST_F(CWAnimation2DTest, NewPlayerWaitsAtItsFirstStep)
{
    CWAnimation2D player("1302_daiji", 4);
    EXPECT_EQ(player.getStatus(), 0);
    EXPECT_EQ(player.getLoopNum(), 1);
    EXPECT_EQ(player.getLogicFrame(), 0);
    // True for a waiting player as well as a playing one; it turns false when the last loop is
    // over.
    EXPECT_TRUE(player.update());
    EXPECT_EQ(player.getLoginFrameCount(cache_.get()), 3);
}

TEST_F(CWAnimation2DTest, PlayerNeverToldToPlayKeepsDrawingItsFirstStep)
{
    CWAnimation2D player("1302_daiji", 4);
    // Without play() a render leaves the logic frame at 0, so the two parts of frame 0 come back
    // each time.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(renderStep(player), 2u);
    EXPECT_EQ(player.getLogicFrame(), 0);
    EXPECT_EQ(player.getStatus(), 0);
    EXPECT_TRUE(player.update());
}

TEST_F(CWAnimation2DTest, DrawsWithYCountedDownFromTheTopOfTheArea)
{
    CWAnimation2D player("1302_daiji", 4);
    renderStep(player);
    auto* plain = dynamic_cast<engine::Sprite*>(layer_->getChildren()[0]);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getPosition(), engine::Point(100, 205));  // anchor (100, 768 - 568)
    EXPECT_EQ(plain->getZOrder(), 4);
    EXPECT_EQ(plain->getTag(), 3);
}

TEST_F(CWAnimation2DTest, ReversalDrawsMirroredLeftToRight)
{
    CWAnimation2D player("1302_daiji", 4);
    player.render_reversal(kDesign, layer_, cache_.get(), 100, 568, 3);
    ASSERT_EQ(layer_->getChildrenCount(), 2u);
    auto* tinted = dynamic_cast<engine::Sprite*>(layer_->getChildren()[1]);
    ASSERT_NE(tinted, nullptr);
    // The tinted part's centre is 20 to the right of the anchor, 10 at scale 0.5. Mirroring turns
    // 100 + 10 into 100 - 10 = 90, while y stays at 180.
    EXPECT_EQ(tinted->getPosition(), engine::Point(90, 180));
    EXPECT_EQ(tinted->getRotationY(), 180);
}

TEST_F(CWAnimation2DTest, TwoLoopsFinishOnTheSecondWrap)
{
    CWAnimation2D player("1302_daiji", 4);
    player.setLoopNum(2);
    player.play();
    EXPECT_EQ(player.getStatus(), 1);
    // Logic frames 0, 1, 2 show frames 0, 1, 0: two, one and two parts.
    const unsigned drawn[] = {2, 1, 2, 2, 1, 2};
    // Three logic frames per loop make six renders for two loops. The status is read before the
    // render, so it still has to be 1 ahead of the sixth, whose wrap then ends the player.
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(player.getStatus(), 1);
        EXPECT_EQ(renderStep(player), drawn[step]);
    }
    EXPECT_EQ(player.getStatus(), 3);
    EXPECT_FALSE(player.update());
    EXPECT_EQ(renderStep(player), 2u);  // finished: logic frame 0 again, no more steps
    EXPECT_EQ(player.getLogicFrame(), 0);
    EXPECT_EQ(player.getStatus(), 3);
}

TEST_F(CWAnimation2DTest, LoopCountOfZeroOrLessRepeatsUntilDropped)
{
    for (int loops : {0, -1}) {
        SCOPED_TRACE(loops);
        CWAnimation2D player("1302_daiji", 4);
        player.setLoopNum(loops);
        player.play();
        for (int step = 0; step < 30; ++step) renderStep(player);
        EXPECT_EQ(player.getStatus(), 1);
        EXPECT_TRUE(player.update());
    }
}

// A layer that draws a player every 0.04 s of game time, as the battle view's tick does.
class TickingLayer : public engine::Layer {
public:
    bool init(CWAnimation2D* player, CWTexture2DCache* cache)
    {
        player_ = player;
        cache_ = cache;
        return engine::Layer::init();
    }

    void start() { schedule(static_cast<engine::ScheduleSelector>(&TickingLayer::tick), 0.04f); }
    int ticks() const { return ticks_; }

private:
    void tick(float)
    {
        ++ticks_;
        removeAllChildren();
        player_->render(kDesign, this, cache_, 100, 568, 3);
    }

    CWAnimation2D* player_ = nullptr;   // owned by the test
    CWTexture2DCache* cache_ = nullptr;
    int ticks_ = 0;
};

TEST_F(CWAnimation2DTest, SchedulerTicksDriveThePlayerAndItsTimeScaleSpeedsItUp)
{
    const struct {
        const char* name;
        float timeScale;
        int stepsToFinish;  // director steps of 0.04 s
    } cases[] = {{"NormalSpeed", 1, 6}, {"DoubleSpeed", 2, 3}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The scheduler multiplies the step by its time scale: at 2, a step of 0.04 s counts as
        // 0.08 s and fires the 0.04 s tick twice, so six ticks take three steps.
        engine::Director::getInstance()->getScheduler()->setTimeScale(row.timeScale);
        CWAnimation2D player("1302_daiji", 4);
        player.setLoopNum(2);
        player.play();
        engine::Ref<TickingLayer> layer = engine::createAutoreleased<TickingLayer>(&player, cache_.get());
        harness_.scene()->addChild(layer);
        layer->start();
        harness_.stepFrames(row.stepsToFinish - 1, 0.04f);
        EXPECT_EQ(player.getStatus(), 1);
        harness_.stepFrame(0.04f);
        EXPECT_EQ(player.getStatus(), 3);
        EXPECT_EQ(layer->ticks(), 6);
        // The layer holds a plain pointer to the player, which ends with this round of the loop,
        // so the layer has to leave the scene first.
        layer->removeFromParent();
    }
    // The scale sits on the shared director's scheduler, not on the player, so it is put back by
    // hand.
    engine::Director::getInstance()->getScheduler()->setTimeScale(1);
}

TEST_F(CWAnimation2DTest, AnimationThatIsNotLoadedDrawsNothingAndCountsNoFrames)
{
    CWAnimation2D player("1302_gongji", 4);
    player.play();
    EXPECT_EQ(renderStep(player), 0u);
    EXPECT_EQ(player.getLoginFrameCount(cache_.get()), 0);
}

}  // namespace
