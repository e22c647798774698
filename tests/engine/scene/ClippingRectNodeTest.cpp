#include "engine/scene/ClippingRectNode.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

class ClippingRectNodeTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(ClippingRectNodeTest, ClipsToItsOwnRectangle)
{
    engine::ClippingRectNode* node = engine::ClippingRectNode::create(engine::Size(955, 154));
    EXPECT_EQ(node->getContentSize(), engine::Size(955, 154));
    EXPECT_EQ(node->getClippingRect(), engine::Rect(0, 0, 955, 154));
    node->setContentSize(engine::Size(10, 20));
    EXPECT_EQ(node->getClippingRect(), engine::Rect(0, 0, 10, 20));
    EXPECT_EQ(node->describeForDump(), "clip=(10,20)");
}

}  // namespace
