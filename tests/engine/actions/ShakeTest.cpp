/*
 * Runs a random shake action on a node in a live scene and checks the position it leaves after
 * each frame. The fixture seeds the shared random generator, and its helper shakes a fresh node in
 * steps of 0.1 s and returns one position per step for the tests to compare. Each shake draws from
 * that generator, so a test that wants the same path twice has to seed again in between.
 */
#include "engine/actions/Shake.h"

#include "engine/runtime/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Point;

class ShakeTest : public testing::Test {
protected:
    ShakeTest() { engine::Random::seed(2024); }

    // The positions after each of `steps` steps of 0.1 s of a 0.5-s shake of strength 5 at (100, 50).
    std::vector<Point> shake(int steps)
    {
        engine::Node* node = engine::Node::create();
        node->setPosition(100, 50);
        harness_.scene()->addChild(node);
        node->runAction(engine::Shake::create(0.5f, 5));
        std::vector<Point> positions;
        for (int i = 0; i < steps; ++i) {
            harness_.stepFrame(0.1f);
            positions.push_back(node->getPosition());
        }
        node->removeFromParent();
        return positions;
    }

    support::Harness harness_;
};

TEST_F(ShakeTest, EveryStepMovesWithinTheStrengthOfTheStart)
{
    // Four steps reach 0.4 s of 0.5 s, so every sample is taken while the shake still runs.
    std::vector<Point> positions = shake(4);

    for (size_t i = 0; i < positions.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(positions[i].x, 100, 5);
        EXPECT_NEAR(positions[i].y, 50, 5);
        EXPECT_NE(positions[i], Point(100, 50));
        if (i > 0) {
            EXPECT_NE(positions[i], positions[i - 1]);
        }
    }
}

TEST_F(ShakeTest, NodeIsBackAtItsStartAtTheEnd)
{
    std::vector<Point> positions = shake(6);

    // Index 4 is the fifth step, where 5 * 0.1 s reaches the full duration; index 5 shows that the
    // node then stays put.
    EXPECT_EQ(positions[4], Point(100, 50));
    EXPECT_EQ(positions[5], Point(100, 50));
}

TEST_F(ShakeTest, SameSeedGivesTheSameShake)
{
    std::vector<Point> first = shake(4);
    // The first shake used up numbers, so without this the second would continue the sequence
    // instead of repeating it.
    engine::Random::seed(2024);

    EXPECT_EQ(shake(4), first);
}

}  // namespace
