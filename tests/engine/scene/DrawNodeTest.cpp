#include "engine/scene/DrawNode.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using engine::Color4F;
using engine::DrawNode;
using engine::Point;

class DrawNodeTest : public testing::Test {
protected:
    support::Harness harness_;
    DrawNode* node_ = DrawNode::create();
};

TEST_F(DrawNodeTest, RecordsPolygonsInOrder)
{
    const Point square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Point triangle[] = {{0, 0}, {5, 8}, {10, 0}};
    node_->drawPolygon(square, 4, Color4F(1, 1, 1, 1), 1, Color4F(1, 1, 1, 1));
    node_->drawPolygon(triangle, 3, Color4F(0, 1, 0, 1), 0, Color4F(0, 0, 0, 0));
    ASSERT_EQ(node_->getPolygons().size(), 2u);
    EXPECT_EQ(node_->getPolygons()[0].points.size(), 4u);
    EXPECT_EQ(node_->getPolygons()[0].points[2], Point(10, 10));
    EXPECT_EQ(node_->getPolygons()[0].borderWidth, 1);
    EXPECT_EQ(node_->getPolygons()[1].fillColor, Color4F(0, 1, 0, 1));
    EXPECT_EQ(node_->describeForDump(), "polygons=2");
}

TEST_F(DrawNodeTest, ClearForgetsEveryShape)
{
    const Point line[] = {{0, 0}, {1, 1}};
    node_->drawPolygon(line, 2, Color4F(), 0, Color4F());
    node_->clear();
    EXPECT_TRUE(node_->getPolygons().empty());
}

TEST_F(DrawNodeTest, PolygonWithoutPointsAddsNothingAndLogsOnce)
{
    node_->drawPolygon(nullptr, 4, Color4F(), 0, Color4F());
    EXPECT_TRUE(node_->getPolygons().empty());
    EXPECT_EQ(harness_.logLines().size(), 1u);
}

}  // namespace
