// The step tree the host writes beside each picture: where each node lies on the screen and
// what it draws, on a small scene.
#include "host/stepTree.h"

#include "support/Harness.h"
#include "support/textLines.h"

#include "engine/scene/ClippingRectNode.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A new harness is built for each test, so nodes that one test hangs on the scene do not appear in
// the next test's tree.
class StepTreeTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(StepTreeTest, NullWritesNothing)
{
    EXPECT_EQ(host::stepTreeText(nullptr), "");
}

TEST_F(StepTreeTest, WritesTheScreenBoxOpacitiesAndAPictureThatDidNotLoad)
{
    engine::Node* faded = engine::Node::create();
    // With cascading on, the parent's opacity goes into what its children draw. That is why the
    // sprites below report opacity=255, their own value, beside drawn=0.
    faded->setCascadeOpacityEnabled(true);
    faded->setOpacity(0);
    faded->setPosition(100, 50);
    faded->setScale(2);
    engine::Sprite* sprite = engine::Sprite::create("pictures/sample.png");
    ASSERT_NE(sprite, nullptr);
    // The anchor at the corner makes the position the box's own corner. Under the parent's scale
    // of 2 it lands at 100 + 5 * 2 = 110 and 50 + 10 * 2 = 70, and the box is twice the picture's
    // size.
    sprite->setAnchorPoint(engine::Point(0, 0));
    sprite->setPosition(5, 10);
    faded->addChild(sprite);
    // A sprite without a picture still gets a line: its box has no size, and missing=1 stands in
    // place of the picture's name.
    engine::Sprite* missing = engine::Sprite::create();
    missing->setVisible(false);
    faded->addChild(missing);
    harness_.scene()->addChild(faded);
    faded->setOpacity(0);  // reaches the children added meanwhile

    const std::vector<std::string> lines = support::linesOf(host::stepTreeText(harness_.scene()));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Scene tag=-1 box=(0,0,960,640) opacity=255 drawn=255 visible=1 shown=1");
    EXPECT_EQ(lines[1], "  Node tag=-1 box=(100,50,0,0) opacity=0 drawn=0 visible=1 shown=1");
    // The size is asked of the sprite, so the test does not depend on the sample picture's
    // dimensions. The casts match the whole numbers in the tree.
    const engine::Size size = sprite->getContentSize();
    EXPECT_EQ(lines[2], "    Sprite tag=-1 box=(110,70," + std::to_string(static_cast<int>(size.width * 2)) + "," +
                            std::to_string(static_cast<int>(size.height * 2)) +
                            ") opacity=255 drawn=0 visible=1 shown=1 picture=\"pictures/sample.png\"");
    EXPECT_EQ(lines[3], "    Sprite tag=-1 box=(100,50,0,0) opacity=255 drawn=0 visible=0 shown=0 missing=1");
}

TEST_F(StepTreeTest, WritesATextsLinesItsLettersAndItsClip)
{
    // The clip is the list's own rectangle, its 100 x 50 size at (10, 20), and is reported on the
    // label below it. The label's box is smaller than the clip, so the two can be told apart.
    engine::ClippingRectNode* list = engine::ClippingRectNode::create(engine::Size(100, 50));
    list->setPosition(10, 20);
    // Three wide letters of 28 need 84 points: two lines of 35, where the box holds one.
    engine::LabelTTF* label = engine::LabelTTF::create("打败了", "", 28, engine::Size(80, 32),
                                                       engine::TextAlignment::Center);
    label->setAnchorPoint(engine::Point(0, 0));
    list->addChild(label);
    harness_.scene()->addChild(list);

    const std::vector<std::string> lines = support::linesOf(host::stepTreeText(harness_.scene()));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "    LabelTTF tag=-1 box=(10,20,80,32) opacity=255 drawn=255 visible=1 shown=1 "
                        "text=\"打败了\" font=28 lines=2/1 ink=(10,20,80,32) clip=(10,20,100,50)");
}

TEST_F(StepTreeTest, EscapesQuotesAndNewLinesInTexts)
{
    // The line break alone makes two lines here, and without a fixed box both are held, hence 2/2.
    // In the tree the break is written as a backslash and an n, so the node stays on one line.
    engine::LabelTTF* label = engine::LabelTTF::create("say \"hi\"\nthere", "", 20);
    label->setAnchorPoint(engine::Point(0, 0));
    harness_.scene()->addChild(label);
    const std::string tree = host::stepTreeText(harness_.scene());
    // Searches for a part of the line, as the box depends on how wide the font draws the text.
    EXPECT_NE(tree.find("text=\"say \\\"hi\\\"\\nthere\" font=20 lines=2/2"), std::string::npos) << tree;
}

}  // namespace
