/*
 * Checks a control that shows five picture frames in a fixed grid and marks a frame as selected
 * when it is touched. The fixture builds the page from its layout and finds the control there by
 * name, so most tests use it as the page sets it up. Frames are addressed by their order among the
 * control's button children, and touches are simulated by sending control events straight to a
 * frame. Once selected, a frame stays so through further touches and page reloads.
 */
#include "city/WKPifuControl.h"

#include "skinsFixture.h"

#include "framework/WKButton.h"
#include "framework/WKPanelPage.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WKPifuControlTest : public skinstest::SkinsFixture {
protected:
    WKPifuControlTest()
    {
        // GoogleTest's fatal assertions can't be used in a constructor, so a failed setup leaves
        // control_ null and each test asserts on it first.
        if (!installLayout("pifu")) return;
        page_ = WKPanelPage::create("ui/pifu");
        control_ = page_ ? dynamic_cast<WKPifuControl*>(page_->controlByName("frames", -1)) : nullptr;
    }

    // Numbers the button children from 0 in child order, skipping children of other types. A
    // number past the last button gives null; negative numbers are not allowed, and control_ must
    // be set.
    WKButton* frame(int number) const
    {
        std::vector<WKButton*> frames;
        for (engine::Node* child : control_->getChildren())
            if (auto* button = dynamic_cast<WKButton*>(child)) frames.push_back(button);
        return number < static_cast<int>(frames.size()) ? frames[number] : nullptr;
    }

    // Dereferences every frame up to kFrameCount, so the control must have at least that many
    // buttons.
    std::vector<bool> selection() const
    {
        std::vector<bool> selected;
        for (int number = 0; number < WKPifuControl::kFrameCount; ++number) selected.push_back(frame(number)->isSelected());
        return selected;
    }

    // Holds the page, and with it the control, for the length of the test; control_ is only a
    // plain pointer into it.
    engine::Ref<WKPanelPage> page_;
    WKPifuControl* control_ = nullptr;
};

TEST_F(WKPifuControlTest, TheLayoutPlacesTheFixedSizeControl)
{
    ASSERT_NE(control_, nullptr) << testing::PrintToString(harness_.logLines());
    EXPECT_EQ(control_->getContentSize(), engine::Size(802, 512));
    EXPECT_EQ(control_->getPosition(), engine::Point(80, 60));
    EXPECT_EQ(control_->getKey(), "skins");
    EXPECT_EQ(control_->getBtnDict(), nullptr);
}

TEST_F(WKPifuControlTest, InitWithAnyRectangleGivesTheFixedFrame)
{
    auto* made = new WKPifuControl();
    // The rectangle's origin and size are both ignored: the control keeps its own 802 x 512 size
    // and stays at (0, 0) until a layout places it.
    ASSERT_TRUE(made->init(engine::Rect(30, 40, 100, 100)));
    EXPECT_EQ(made->getContentSize(), engine::Size(802, 512));
    EXPECT_EQ(made->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(made->getChildrenCount(), 5u);
    // Objects made with new start with a reference the caller owns, so it is given back here.
    made->release();
}

struct FrameCase {
    const char* name;
    int number;
    engine::Point position;
};

// Frames are numbered by row from the top left, three to a row: x = 267 * (number % 3), and y is
// 348 for the top row or 0 for the bottom one. Frame 4 is column 1 of the bottom row, at (267, 0).
// The top row ends at 348 + 164 = 512, the control's height.
const FrameCase kFrameCases[] = {
    {"TopLeft", 0, {0, 348}},  {"TopMiddle", 1, {267, 348}}, {"TopRight", 2, {534, 348}},
    {"BottomLeft", 3, {0, 0}}, {"BottomMiddle", 4, {267, 0}},
};

class WKPifuControlFrameTest : public WKPifuControlTest, public testing::WithParamInterface<FrameCase> {};

TEST_P(WKPifuControlFrameTest, StandsInItsRowAndColumnWithBothPictures)
{
    ASSERT_NE(control_, nullptr);
    WKButton* button = frame(GetParam().number);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPosition(), GetParam().position);
    EXPECT_EQ(button->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(button->getContentSize(), engine::Size(240, 164));
    EXPECT_EQ(button->getPreferredSize(), engine::Size(240, 164));
    EXPECT_EQ(button->getZOrder(), 0);
    engine::TextureCache* textures = engine::TextureCache::sharedTextureCache();
    // Compares texture pointers, which works because the cache returns the same texture for a path
    // that is already loaded.
    EXPECT_EQ(button->getBackgroundSpriteForState(engine::kControlStateNormal)->getTexture(),
              textures->addImage("ui/ccbResources/chongzhi/chongzhi_pic_zhuchengkuang.png"));
    EXPECT_EQ(button->getBackgroundSpriteForState(engine::kControlStateSelected)->getTexture(),
              textures->addImage("ui/ccbResources/chongzhi/chongzhi_pic_zhuchengxuanzhong.png"));
    EXPECT_FALSE(button->isSelected());
}

INSTANTIATE_TEST_SUITE_P(Frames, WKPifuControlFrameTest, testing::ValuesIn(kFrameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKPifuControlTest, ATouchDownSelectsTheFrameWithAClick)
{
    ASSERT_NE(control_, nullptr);
    // The sound counter is compared with its earlier value, so clicks counted before this touch
    // don't matter.
    const int before = support::buttonSounds();
    frame(2)->sendActionsForControlEvents(engine::kControlEventTouchDown);
    EXPECT_EQ(support::buttonSounds(), before + 1);
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(frame(2)->getBackgroundSprite(), frame(2)->getBackgroundSpriteForState(engine::kControlStateSelected));
}

TEST_F(WKPifuControlTest, ATapEndingOnAFrameDoesNotSelectIt)
{
    ASSERT_NE(control_, nullptr);
    // Selection belongs to the touch-down event alone; lifting the finger inside a frame has no
    // effect by itself.
    frame(1)->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(selection(), (std::vector<bool>(5, false)));
}

TEST_F(WKPifuControlTest, FramesStaySelectedOnceTouched)
{
    ASSERT_NE(control_, nullptr);
    frame(0)->sendActionsForControlEvents(engine::kControlEventTouchDown);
    // The second touch shows that a frame does not toggle, and the touch on frame 4 shows that the
    // frames don't exclude one another.
    frame(0)->sendActionsForControlEvents(engine::kControlEventTouchDown);
    frame(4)->sendActionsForControlEvents(engine::kControlEventTouchDown);
    EXPECT_EQ(selection(), (std::vector<bool>{true, false, false, false, true}));
}

TEST_F(WKPifuControlTest, ReloadingThePageDataChangesNothing)
{
    ASSERT_NE(control_, nullptr);
    frame(3)->sendActionsForControlEvents(engine::kControlEventTouchDown);
    engine::Dictionary* data = engine::Dictionary::create();
    // "skins" is the control's own key, so the page data does hold a value for it; the control
    // must neither select frame 2 nor build its frames again.
    data->setObject(engine::String::create("2"), "skins");
    page_->reloadControls(data);
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(control_->getChildrenCount(), 5u);
    EXPECT_TRUE(control_->isVisible());
    EXPECT_EQ(control_->getDictValue(), nullptr);
}

}  // namespace
