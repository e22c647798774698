/*
 * Checks a popup that plays its animation blocks one after another and closes itself when none is
 * left. The fixture registers the two node loaders and installs the layouts; a test then builds a
 * panel through open(), or through create() alone when nothing should start, and keeps it in
 * panel_, which child() reads. Time moves only when the harness steps, by 1/30 s a frame unless
 * told otherwise, so the frame counts follow from the block times in the layouts. A finished block
 * leaves its parent and the panel leaves its layer, so tests hold them in a Ref to look at them
 * afterwards.
 */
#include "prompts/WKAnimationInfoPanel.h"

#include "framework/WKPanelLayer.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKAnimationBlock.h"
#include "prompts/WKAnimationBlockLoader.h"
#include "prompts/WKAnimationText.h"
#include "prompts/WKAnimationTextLoader.h"
#include "framework/WKInfoPanel.h"
#include "prompts/promptsTestSupport.h"
#include "support/Harness.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/LabelTTF.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using prompts_test::Layers;
using testing::ElementsAre;

class WKAnimationInfoPanelTest : public testing::Test {
protected:
    WKAnimationInfoPanelTest() : layers_(harness_)
    {
        engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::sharedNodeLoaderLibrary();
        // A layout names its node classes by string, so both loaders must be registered before a
        // panel is created from a layout that uses them.
        library->registerNodeLoader("WKAnimationBlock", WKAnimationBlockLoader::loader());
        library->registerNodeLoader("WKAnimationText", WKAnimationTextLoader::loader());
        for (const char* layout : {"animated-popup", "animated-equal-tags", "animated-empty", "shop-popup"}) {
            EXPECT_TRUE(layers_.install(layout));
        }
    }
    static engine::Dictionary* data()
    {
        engine::Dictionary* values = engine::Dictionary::create();
        for (auto [key, value] : {std::pair{"silver", "300"}, {"a", "1"}, {"b", "2"}, {"level", "5"}}) {
            values->setObject(engine::String::create(value), key);
        }
        return values;
    }
    WKAnimationInfoPanel* open(const char* layout)
    {
        panel_ = WKAnimationInfoPanel::create(std::string("ui/") + layout, data());
        // ASSERT_NE returns without a value and so cannot be used in a function that returns a
        // pointer; the null test below keeps show() from running on a failed create.
        EXPECT_NE(panel_, nullptr);
        if (panel_) panel_->show();
        return panel_;
    }
    // Needs panel_ to be set, which is why tests that call create() themselves assign it first.
    engine::Node* child(int tag) const { return panel_->getContentView()->getChildByTag(tag); }
    bool onScreen() const { return panel_->getParent() == layers_.panelLayer(); }
    // The pieces a coloured line is built of, left to right: text and colour.
    static std::vector<std::string> pieces(engine::Node* line)
    {
        std::vector<std::string> found;
        for (engine::Node* piece : line->getChildren()) {
            // The tag is what marks a child as a label; the static_cast below checks nothing, so
            // other children must be skipped here.
            if (piece->getTag() != WKAnimationText::kPieceTag) continue;
            auto* label = static_cast<engine::LabelTTF*>(piece);
            const engine::Color3B c = label->getColor();
            // A piece reads "300@40 255,0,0": the text 300 at x 40, in red. The x is cut to a
            // whole number.
            found.push_back(label->getString() + "@" + std::to_string(static_cast<int>(label->getPosition().x)) + " " +
                            std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
        }
        return found;
    }

    // Must stay declared before layers_, which is constructed from it and has to be destroyed
    // first.
    support::Harness harness_;
    Layers layers_;
    WKAnimationInfoPanel* panel_ = nullptr;
};

TEST_F(WKAnimationInfoPanelTest, LoadersReadTheBlockAndLineProperties)
{
    auto* panel = WKAnimationInfoPanel::create("ui/animated-popup", data());
    ASSERT_NE(panel, nullptr);
    panel_ = panel;
    EXPECT_FALSE(panel->getCloseButton()->isVisible());
    // The cast succeeds only if the registered loader built the node, not a plain node of the same
    // tag.
    auto* block = dynamic_cast<WKAnimationBlock*>(child(3));
    ASSERT_NE(block, nullptr);
    EXPECT_FLOAT_EQ(block->getFrameTime(), 0.1f);
    EXPECT_FLOAT_EQ(block->getBlockSpaceTime(), 0.2f);
    EXPECT_EQ(block->getFramePic()->getString(), "pics/block");
    // Two frames of 0.1 s and a pause of 0.2 s make this block last 0.4 s, the time the playback
    // test counts on.
    EXPECT_EQ(block->getFrameIndexArray()->count(), 2u);
    ASSERT_NE(block->getTextTagDict(), nullptr);
    EXPECT_NE(block->getTextTagDict()->objectForKey("11"), nullptr);
    auto* other = dynamic_cast<WKAnimationBlock*>(child(1));
    ASSERT_NE(other, nullptr);
    EXPECT_FLOAT_EQ(other->getFrameTime(), 0.15f);

    auto* line = dynamic_cast<WKAnimationText*>(child(11));
    ASSERT_NE(line, nullptr);
    ASSERT_NE(line->getKeyColorArray(), nullptr);
    EXPECT_EQ(line->getKeyColorArray()->count(), 2u);
}

TEST_F(WKAnimationInfoPanelTest, ColouredLineIsFormatAndValuesLeftToRight)
{
    WKAnimationInfoPanel* panel = WKAnimationInfoPanel::create("ui/animated-popup", data());
    ASSERT_NE(panel, nullptr);
    panel_ = panel;
    // Wide glyphs of size 20 measure 20 each, ASCII ones 10.
    EXPECT_THAT(pieces(child(10)), ElementsAre("获得@0 255,255,255", "300@40 255,0,0", "银两@70 255,255,255"));
    // A group of two numbers leaves its value in a new label's own colour.
    EXPECT_THAT(pieces(child(11)),
                ElementsAre("@0 255,255,255", "1@0 0,255,0", "和@10 255,255,255", "2@30 255,255,255", "@40 255,255,255"));
}

TEST_F(WKAnimationInfoPanelTest, ReloadingALineDoesNotRepeatIt)
{
    WKAnimationInfoPanel* panel = WKAnimationInfoPanel::create("ui/animated-popup", data());
    ASSERT_NE(panel, nullptr);
    panel_ = panel;
    // Creating the panel has already filled the line once; if a reload did not drop the old
    // pieces, two more would leave nine instead of three.
    static_cast<WKAnimationText*>(child(10))->reloadData(data());
    static_cast<WKAnimationText*>(child(10))->reloadData(data());
    EXPECT_EQ(pieces(child(10)).size(), 3u);
}

TEST_F(WKAnimationInfoPanelTest, LinesOfVisibleBlocksFormAColumnAboutTheMiddle)
{
    open("animated-popup");
    // Lines 11, 10 and the missing 99 count; 12 is hidden by its condition: 150 + 25 + 12.
    EXPECT_EQ(panel_->getLineCount(), 3);
    EXPECT_EQ(panel_->getFirstLineY(), 187);
    EXPECT_FALSE(child(12)->isVisible());
    EXPECT_FALSE(child(11)->isVisible());
    ASSERT_TRUE(child(10)->isVisible());
    EXPECT_EQ(child(10)->getPosition(), engine::Point(50, 187));
}

TEST_F(WKAnimationInfoPanelTest, BlocksPlayLowestTagFirstOnTheEngineClockThenThePanelCloses)
{
    // Closing takes the panel off its layer, and a played block is taken off the panel; without
    // these references the later checks could read freed nodes.
    engine::Ref<WKAnimationInfoPanel> keep(open("animated-popup"));
    engine::Ref<engine::Node> first(child(1));
    engine::Ref<engine::Node> second(child(3));
    EXPECT_TRUE(onScreen());
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());

    harness_.stepFrames(7);  // 0.23 s: the first block's frame and pause take 0.3 s
    EXPECT_NE(first->getParent(), nullptr);
    EXPECT_FALSE(second->isVisible());

    harness_.stepFrames(5);  // 0.4 s
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_TRUE(second->isVisible());
    ASSERT_TRUE(child(11)->isVisible());
    EXPECT_EQ(child(11)->getPosition(), engine::Point(60, 162));
    EXPECT_TRUE(onScreen());

    harness_.stepFrames(12);  // 0.8 s: the second block took 0.4 s more
    EXPECT_FALSE(onScreen());
    EXPECT_EQ(layers_.panelLayer()->getPanels()->count(), 0u);
}

TEST_F(WKAnimationInfoPanelTest, EqualTagsPlayInChildOrderAndHiddenBlocksNever)
{
    engine::Ref<WKAnimationInfoPanel> keep(open("animated-equal-tags"));
    WKInfoPanelPage* page = panel_->getContentView();
    engine::Ref<engine::Node> first(page->controlByName("first", -1));
    engine::Ref<engine::Node> second(page->controlByName("second", -1));
    engine::Ref<engine::Node> hidden(page->controlByName("hidden", -1));
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_FALSE(hidden->isVisible());
    // With "first" playing, just "second" is waiting; "hidden" was never queued.
    EXPECT_EQ(panel_->getShowArray()->count(), 1u);

    harness_.stepFrames(12);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_TRUE(second->isVisible());
    harness_.stepFrames(12);
    EXPECT_FALSE(onScreen());
    EXPECT_FALSE(hidden->isVisible());
}

TEST_F(WKAnimationInfoPanelTest, PanelWithoutBlocksClosesAtOnce)
{
    // No frame is stepped in this test: show() itself finds nothing to play and closes the panel.
    engine::Ref<WKAnimationInfoPanel> keep(open("animated-empty"));
    EXPECT_FALSE(onScreen());
    EXPECT_FALSE(child(10)->isVisible());
}

TEST_F(WKAnimationInfoPanelTest, OpeningItReplacesNoOtherPopup)
{
    WKInfoPanel* shop = WKInfoPanel::create("ui/shop-popup", nullptr, nullptr);
    shop->show(nullptr);
    engine::Ref<WKAnimationInfoPanel> keep(open("animated-popup"));
    EXPECT_EQ(shop->getParent(), layers_.panelLayer());
    EXPECT_TRUE(onScreen());
}

TEST_F(WKAnimationInfoPanelTest, BlockWithoutFramesHandsOverAtOnce)
{
    // Built by hand and not from a layout, so it has no frames to show.
    WKAnimationBlock* block = WKAnimationBlock::create();
    ASSERT_NE(block, nullptr);
    engine::Ref<WKAnimationInfoPanel> keep(open("animated-equal-tags"));
    // Queue before this call: "second" alone, as "first" is already playing. An empty queue
    // afterwards means the frameless block passed the turn on.
    block->playAnimation(panel_);
    harness_.drain();
    // The hand-over started the next waiting block ("second").
    EXPECT_EQ(panel_->getShowArray()->count(), 0u);
}

}  // namespace
