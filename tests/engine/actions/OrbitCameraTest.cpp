/*
 * Steps OrbitCamera on a node in the harness's scene and reads the result from the node's camera
 * state. The arguments of create are the duration, then a start value and a delta each for the
 * radius, the Z angle and the X angle. Each value runs from its start by its delta over the
 * duration, independently of the others.
 */
#include "engine/actions/OrbitCamera.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace {

class OrbitCameraTest : public testing::Test {
protected:
    OrbitCameraTest() : node_(engine::Node::create()) { harness_.scene()->addChild(node_); }

    support::Harness harness_;
    engine::Node* node_;
};

TEST_F(OrbitCameraTest, CardTurnKeepsTheCameraAnglesAsState)
{
    // A rotation other than zero lets the last check tell an untouched rotation from one that was
    // reset.
    node_->setRotation(10);
    node_->runAction(engine::OrbitCamera::create(1, 1, 0, 0, 180, 0, 0));

    harness_.stepFrame(0.5f);
    EXPECT_FLOAT_EQ(node_->getCamera().radius, 1);
    EXPECT_FLOAT_EQ(node_->getCamera().angleZ, 90);
    EXPECT_FLOAT_EQ(node_->getCamera().angleX, 0);

    harness_.stepFrame(0.5f);
    EXPECT_FLOAT_EQ(node_->getCamera().angleZ, 180);
    EXPECT_FLOAT_EQ(node_->getRotation(), 10);  // the node's own rotation is left alone
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// A negative delta must stay negative: halfway from 0 by -180 the angle is -90, not 270.
TEST_F(OrbitCameraTest, TurnBackRunsFromTheGivenStartAngle)
{
    node_->runAction(engine::OrbitCamera::create(0.5f, 1, 0, 0, -180, 0, 0));

    harness_.stepFrame(0.25f);
    EXPECT_FLOAT_EQ(node_->getCamera().angleZ, -90);
    harness_.stepFrame(0.25f);
    EXPECT_FLOAT_EQ(node_->getCamera().angleZ, -180);
}

// Halfway the radius is 2 + 4 / 2 = 4 and the X angle is 30 - 60 / 2 = 0, while the Z angle has no
// delta and stays at 10.
TEST_F(OrbitCameraTest, RadiusAndXAngleFollowTheirDeltas)
{
    node_->runAction(engine::OrbitCamera::create(1, 2, 4, 10, 0, 30, -60));

    harness_.stepFrame(0.5f);

    EXPECT_FLOAT_EQ(node_->getCamera().radius, 4);
    EXPECT_FLOAT_EQ(node_->getCamera().angleZ, 10);
    EXPECT_FLOAT_EQ(node_->getCamera().angleX, 0);
}

TEST_F(OrbitCameraTest, KeepsItsParametersForTestsAndCopies)
{
    // The seven values all differ, so two swapped parameters would show.
    engine::OrbitCamera* original = engine::OrbitCamera::create(0.5f, 1, 2, 3, 4, 5, 6);
    engine::OrbitCamera* copy = original->copy();
    ASSERT_NE(copy, nullptr);

    EXPECT_FLOAT_EQ(copy->getDuration(), 0.5f);
    EXPECT_FLOAT_EQ(copy->getRadius(), 1);
    EXPECT_FLOAT_EQ(copy->getDeltaRadius(), 2);
    EXPECT_FLOAT_EQ(copy->getAngleZ(), 3);
    EXPECT_FLOAT_EQ(copy->getDeltaAngleZ(), 4);
    EXPECT_FLOAT_EQ(copy->getAngleX(), 5);
    EXPECT_FLOAT_EQ(copy->getDeltaAngleX(), 6);
}

}  // namespace
