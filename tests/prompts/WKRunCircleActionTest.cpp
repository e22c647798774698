#include "prompts/WKRunCircleAction.h"

#include "support/Harness.h"

#include "engine/actions/RepeatForever.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

class WKRunCircleActionTest : public testing::Test {
protected:
    WKRunCircleActionTest()
    {
        node_ = engine::Node::create();
        node_->setPosition(engine::Point(100, 200));
        harness_.scene()->addChild(node_);
    }

    void expectAt(float x, float y)
    {
        EXPECT_NEAR(node_->getPositionX(), x, 1e-3);
        EXPECT_NEAR(node_->getPositionY(), y, 1e-3);
    }

    support::Harness harness_;
    engine::Node* node_ = nullptr;  // held by the scene
};

// Positions worked out by hand for a radius of 35 about (100, 200): step k stands at 10k degrees
// clockwise from the top, (100 + 35 sin, 200 + 35 cos).
TEST_F(WKRunCircleActionTest, FirstUpdateStandsTenDegreesClockwiseFromTheTop)
{
    node_->runAction(WKRunCircleAction::create(0.75f, 35));
    harness_.stepFrame();
    expectAt(106.0777f, 234.4683f);
}

TEST_F(WKRunCircleActionTest, NinthUpdateStandsAtTheRightOfTheCircle)
{
    node_->runAction(WKRunCircleAction::create(10, 35));
    harness_.stepFrames(9);
    expectAt(135, 200);
}

TEST_F(WKRunCircleActionTest, RepeatedForeverKeepsTheFirstCentre)
{
    node_->runAction(engine::RepeatForever::create(WKRunCircleAction::create(0.1f, 35)));
    // Every loop starts where the last one left the node, on the circle; a centre taken anew
    // there would pull the node off the first circle.
    for (int i = 0; i < 7; ++i) {
        harness_.stepFrame(0.1f);
        float dx = node_->getPositionX() - 100;
        float dy = node_->getPositionY() - 200;
        EXPECT_NEAR(dx * dx + dy * dy, 35 * 35, 0.05) << "after loop " << i + 1;
    }
}

TEST_F(WKRunCircleActionTest, ThreeHundredSixtiethUpdateIsBackAtTheTop)
{
    node_->runAction(WKRunCircleAction::create(100, 35));
    harness_.stepFrames(359, 0.01f);
    harness_.stepFrame(0.01f);
    expectAt(100, 235);
}

TEST_F(WKRunCircleActionTest, DurationEndsTheRun)
{
    node_->runAction(WKRunCircleAction::create(0.3f, 35));
    harness_.stepFrames(3, 0.1f);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

}  // namespace
