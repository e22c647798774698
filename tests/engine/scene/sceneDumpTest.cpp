#include "engine/scene/sceneDump.h"

#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

// A node kind with its own details, as sprites and labels give them.
class LabelLike : public engine::Node {
public:
    static LabelLike* create() { return engine::createAutoreleased<LabelLike>(); }
    const char* getClassName() const override { return "LabelTTF"; }
    // This text lands at the end of the node's line; the quotes and the UTF-8 letters must come
    // through unchanged.
    std::string describeForDump() const override { return "text=\"你好\""; }
};

class SceneDumpTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(SceneDumpTest, DumpsEveryNodeIndentedByDepth)
{
    engine::Node* root = engine::Node::create();
    root->setTag(7);
    root->setName("root");
    engine::LayerColor* layer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), 100, 50);
    root->addChild(layer);
    LabelLike* label = LabelLike::create();
    label->setPosition(6.5f, 179);
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setScaleX(-1);
    label->setVisible(false);
    // The third argument is the tag, which the dump shows as tag=3.
    layer->addChild(label, 0, 3);
    // Each level indents by two spaces. A name is printed for the root, which has one, and left
    // out for the others. The layer's alpha of 128 is listed apart from its opacity, which stays
    // 255.
    EXPECT_EQ(engine::dumpSceneTree(root),
              "Node tag=7 name=\"root\" pos=(0,0) size=(0,0) anchor=(0,0) scale=(1,1) visible=1 opacity=255\n"
              "  LayerColor tag=-1 pos=(0,0) size=(100,50) anchor=(0.5,0.5) scale=(1,1) visible=1 opacity=255 "
              "color=(0,0,0) alpha=128\n"
              "    LabelTTF tag=3 pos=(6.5,179) size=(0,0) anchor=(0.5,0.5) scale=(-1,1) visible=0 opacity=255 "
              "text=\"你好\"\n");
}

TEST_F(SceneDumpTest, NullDumpsNothing)
{
    EXPECT_EQ(engine::dumpSceneTree(nullptr), "");
}

}  // namespace
