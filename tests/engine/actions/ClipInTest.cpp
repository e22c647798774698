/*
 * Runs ClipIn on a 200 × 100 clipping node through the harness's frames and reads back the polygon
 * that ends up in the node's stencil. One parameterized test takes its direction and its expected
 * halfway rectangle from a table, while two plain tests cover a stencil of the wrong kind and
 * copying. A node has to be in the harness's scene before frames are stepped, since the frames are
 * what move its actions on.
 */
#include "engine/actions/ClipIn.h"

#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Point;

struct ClipInCase {
    const char* name;
    Point direction;
    // Points run counterclockwise from the bottom left corner. The test compares whole vectors, so
    // a different starting corner fails even if the rectangle is the same.
    std::vector<Point> halfway;  // the stencil rectangle halfway through, on a 200 × 100 node
};

// The rectangle grows from the side the direction points away from: down, (0, -1), shows y 50 to
// 100 first. A diagonal grows on both axes at once, so halfway it shows only a quarter, 100 × 50.
const ClipInCase kClipInCases[] = {
    {"Down", {0, -1}, {{0, 50}, {200, 50}, {200, 100}, {0, 100}}},
    {"Up", {0, 1}, {{0, 0}, {200, 0}, {200, 50}, {0, 50}}},
    {"Right", {1, 0}, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}},
    {"Left", {-1, 0}, {{100, 0}, {200, 0}, {200, 100}, {100, 100}}},
    {"FromTheTopLeftCorner", {1, -1}, {{0, 50}, {100, 50}, {100, 100}, {0, 100}}},
};

class ClipInTest : public testing::TestWithParam<ClipInCase> {
protected:
    ClipInTest() : stencil_(engine::DrawNode::create()), clipping_(engine::ClippingNode::create(stencil_))
    {
        clipping_->setContentSize(engine::Size(200, 100));
        harness_.scene()->addChild(clipping_);
    }

    support::Harness harness_;
    engine::DrawNode* stencil_;
    engine::ClippingNode* clipping_;
};

TEST_P(ClipInTest, GrowsTheStencilAlongTheDirectionUntilAllIsRevealed)
{
    clipping_->runAction(engine::ClipIn::create(1, GetParam().direction));

    harness_.stepFrame(0.5f);
    // The count is asserted because the next lines index element 0. Still finding one polygon
    // after the second step shows that each rectangle replaces the last.
    ASSERT_EQ(stencil_->getPolygons().size(), 1u);
    EXPECT_EQ(stencil_->getPolygons()[0].points, GetParam().halfway);
    EXPECT_EQ(stencil_->getPolygons()[0].fillColor, engine::Color4F(1, 1, 1, 1));

    harness_.stepFrame(0.5f);
    ASSERT_EQ(stencil_->getPolygons().size(), 1u);
    EXPECT_EQ(stencil_->getPolygons()[0].points, (std::vector<Point>{{0, 0}, {200, 0}, {200, 100}, {0, 100}}));
    EXPECT_EQ(clipping_->getNumberOfRunningActions(), 0u);
}

// Rows print as their names in test output.
void PrintTo(const ClipInCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Directions, ClipInTest, testing::ValuesIn(kClipInCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ClipInTargetTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(ClipInTargetTest, ClippingNodeWithoutADrawNodeStencilIsLeftAloneWithOneLogLine)
{
    // A plain Node is a valid stencil for the clipping node but has no polygons for ClipIn to
    // draw.
    engine::ClippingNode* clipping = engine::ClippingNode::create(engine::Node::create());
    harness_.scene()->addChild(clipping);
    clipping->runAction(engine::ClipIn::create(0.5f, Point(0, -1)));

    harness_.stepFrame(0.5f);

    EXPECT_EQ(harness_.logLines().size(), 1u);
    EXPECT_TRUE(harness_.logged("ClipIn needs a clipping node with a draw-node stencil"));
}

TEST_F(ClipInTargetTest, CopyKeepsItsDirection)
{
    engine::ClipIn* copy = engine::ClipIn::create(0.5f, Point(0, -1))->copy();

    EXPECT_FLOAT_EQ(copy->getDuration(), 0.5f);
    EXPECT_EQ(copy->getDirection(), Point(0, -1));
}

}  // namespace
