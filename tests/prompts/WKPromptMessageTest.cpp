#include "prompts/WKPromptMessage.h"

#include "framework/WKButton.h"
#include "prompts/promptsTestSupport.h"
#include "support/Harness.h"
#include "framework/WKLabel.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using prompts_test::Layers;

engine::Array* strings(const std::vector<std::string>& texts)
{
    engine::Array* array = engine::Array::create();
    for (const std::string& text : texts) array->addObject(engine::String::create(text));
    return array;
}

engine::Array* fourFrames()
{
    return strings({"pics/prompt_frame1.png", "pics/prompt_frame2.png", "pics/prompt_frame3.png",
                    "pics/prompt_frame4.png"});
}

class WKPromptMessageTest : public testing::Test {
protected:
    WKPromptMessageTest() : layers_(harness_) {}

    // A null from create is passed on without being shown, so a test can assert on the result
    // itself.
    WKPromptMessage* show(engine::Array* frames, engine::Array* texts)
    {
        WKPromptMessage* prompt =
            WKPromptMessage::create(engine::String::create("pics/prompt_bg.png"), frames, texts, true);
        if (prompt) prompt->show();
        return prompt;
    }
    bool onScreen(WKPromptMessage* prompt) const { return prompt->getParent() == layers_.panelLayer(); }
    // The labels on the background, in child order.
    static std::vector<WKLabel*> lines(WKPromptMessage* prompt)
    {
        std::vector<WKLabel*> found;
        for (engine::Node* child : prompt->getBgImg()->getChildren()) {
            // The background also carries the animated frame as a child; the cast leaves out
            // whatever is not a label.
            if (auto* label = dynamic_cast<WKLabel*>(child)) found.push_back(label);
        }
        return found;
    }

    // Declared before layers_, whose constructor takes the harness. Members are destroyed in
    // reverse order, so the harness is still alive while Layers clears the panel defaults.
    support::Harness harness_;
    Layers layers_;
};

TEST_F(WKPromptMessageTest, IsAWholeScreenViewWithTheBackgroundInTheMiddle)
{
    WKPromptMessage* prompt = show(fourFrames(), strings({"征兵成功"}));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getContentSize(), engine::Size(960, 640));
    EXPECT_FALSE(prompt->getCloseButton()->isVisible());
    EXPECT_TRUE(prompt->getSwallowsTouches());
    ASSERT_NE(prompt->getBgImg(), nullptr);
    EXPECT_EQ(prompt->getBgImg()->getPosition(), engine::Point(480, 320));
    EXPECT_EQ(prompt->getAnimateArray()->count(), 4u);
    EXPECT_TRUE(onScreen(prompt));
}

TEST_F(WKPromptMessageTest, EmptyBackgroundGivesNull)
{
    EXPECT_EQ(WKPromptMessage::create(engine::String::create(""), fourFrames(), strings({"征兵成功"}), true), nullptr);
    EXPECT_EQ(WKPromptMessage::create(nullptr, fourFrames(), strings({}), false), nullptr);
}

TEST_F(WKPromptMessageTest, FirstFrameStandsRightOfTheMiddleAboveIt)
{
    WKPromptMessage* prompt = show(fourFrames(), strings({}));
    engine::Sprite* frame = nullptr;
    for (engine::Node* child : prompt->getBgImg()->getChildren()) {
        // The frame is recognised by its running animation, so the search comes straight after
        // show, before a step could finish the action.
        if (child->getActionByTag(WKPromptMessage::kAnimationTag)) frame = dynamic_cast<engine::Sprite*>(child);
    }
    ASSERT_NE(frame, nullptr);
    // Background 500 x 300, frame 60 wide: 500 * 3 / 5 - 30 and 300 * 4 / 7.
    EXPECT_EQ(frame->getPosition(), engine::Point(270, 300.0f * 4 / 7));
    EXPECT_EQ(frame->getZOrder(), 1);
}

TEST_F(WKPromptMessageTest, FiveLinesAlternateBelowAndAboveTheMiddle)
{
    WKPromptMessage* prompt = show(fourFrames(), strings({"一", "二", "三", "四", "五"}));
    harness_.stepFrame();  // the lines come with the animation's first step
    std::vector<WKLabel*> shown = lines(prompt);
    ASSERT_EQ(shown.size(), 5u);
    // Offsets from the middle of the 300 high background, 25 a step: 150, then 150 - 25, 150 + 25,
    // 150 - 50 and 150 + 50. Child order equals text order, which lets the index pair a label with
    // its height.
    const float heights[] = {150, 125, 175, 100, 200};
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i]->getPosition(), engine::Point(260, heights[i]));
        EXPECT_EQ(shown[i]->getAnchorPoint(), engine::Point(0, 0.5f));
        EXPECT_EQ(shown[i]->getFontSize(), 20);
    }
}

TEST_F(WKPromptMessageTest, FourFramesPlayFadeAndCloseAfterOnePointSixSeconds)
{
    WKPromptMessage* prompt = show(fourFrames(), strings({"征税成功"}));
    engine::Ref<WKPromptMessage> keep(prompt);
    // Frames last 1/30 s here: 45 make 1.5 s and 6 more make 1.7 s, so the two checks stand on
    // either side of the closing at 1.6 s.
    harness_.stepFrames(45);  // 1.5 s
    EXPECT_TRUE(onScreen(prompt));
    harness_.stepFrames(6);   // 1.7 s
    EXPECT_FALSE(onScreen(prompt));
    EXPECT_EQ(layers_.panelLayer()->getPanels()->count(), 0u);
}

TEST_F(WKPromptMessageTest, PromptWithoutFramesShowsItsLinesAndStillCloses)
{
    WKPromptMessage* prompt = show(strings({}), strings({"强化失败"}));
    engine::Ref<WKPromptMessage> keep(prompt);
    harness_.stepFrame();
    EXPECT_EQ(lines(prompt).size(), 1u);
    // With the step above this makes 33 frames, 1.1 s, less than the four-frame prompt needs.
    harness_.stepFrames(32);
    EXPECT_FALSE(onScreen(prompt));
}

TEST_F(WKPromptMessageTest, FramesThatDoNotLoadCountAsNone)
{
    WKPromptMessage* prompt = show(strings({"pics/missing1.png", "pics/missing2.png"}), strings({}));
    engine::Ref<WKPromptMessage> keep(prompt);
    // The same 33 frames in which a prompt with an empty frame list closes, although this list
    // holds two paths.
    harness_.stepFrames(33);
    EXPECT_FALSE(onScreen(prompt));
}

}  // namespace
