// The running main scene's messages: floating message banners and prompt messages.
#include "core/TarvoMainScene.h"

#include "app/mainSceneFixture.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "framework/WKPanel.h"
#include "prompts/WKAnimationInfoPanel.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "prompts/WKFloatingMessageManager.h"
#include "framework/WKInfoPanel.h"
#include "prompts/WKPromptMessage.h"
#include "prompts/WKPromptMessageManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using coretest::RunningMainScene;
using testing::ElementsAre;

// --- Floating messages ----------------------------------------------------------------------

class TarvoMainSceneMessagesTest : public testing::Test, public RunningMainScene {
protected:
    // One message for each text, in the order given; the tests rely on that order when they read
    // the banners back.
    static engine::Array* batch(std::initializer_list<const char*> texts)
    {
        engine::Array* messages = engine::Array::create();
        for (const char* text : texts) messages->addObject(WKFloatingMessageInfo::create(text));
        return messages;
    }

    // The banner nodes on screen, by tag 20000 and up.
    std::vector<engine::Node*> banners() const
    {
        std::vector<engine::Node*> found;
        // The walk stops at the first tag that is missing, so it relies on banners being tagged
        // without gaps. A banner whose tag has been set to -1 no longer counts, even while it is
        // still on screen.
        for (int tag = 20000; engine::Node* banner = main_->getChildByTag(tag); ++tag) found.push_back(banner);
        return found;
    }

    static engine::LabelTTF* textOf(engine::Node* banner)
    {
        // The text is expected to be the banner's first child. The result is null when there are
        // no children or the first one is not a label.
        return banner->getChildren().empty() ? nullptr : dynamic_cast<engine::LabelTTF*>(banner->getChildren()[0]);
    }
};

TEST_F(TarvoMainSceneMessagesTest, BatchOfThreeRisesFromTheMiddleOneAboveTheOther)
{
    main_->showFloatingMessages(batch({"银币+100", "粮食+50", "声望+5"}));
    EXPECT_TRUE(banners().empty()) << "drawn a tenth of a second later";
    // Four frames of about 0.033 s make 0.13 s, just past the tenth of a second the batch waits.
    harness_.stepFrames(4);

    std::vector<engine::Node*> shown = banners();
    ASSERT_EQ(shown.size(), 3u);
    const float heights[] = {288, 373, 458};  // 640 x 9 / 20, then 85 apart
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i]->getPosition().x, 480);
        EXPECT_NEAR(shown[i]->getPosition().y, heights[i], 0.01);
        EXPECT_EQ(shown[i]->getZOrder(), 10);
    }
    // Index 1 is the second message, at height 373: the first message of a batch sits lowest and
    // later ones stack above it.
    engine::LabelTTF* text = textOf(shown[1]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "粮食+50");
    EXPECT_EQ(text->getFontSize(), 21);
    EXPECT_EQ(text->getPosition(), engine::Point(150, 30));  // the middle of the 300 x 60 banner
    EXPECT_TRUE(text->getChildren().empty()) << "no icon";
}

TEST_F(TarvoMainSceneMessagesTest, BannerFadesAndLeavesAfterItsAnimation)
{
    main_->showFloatingMessages(batch({"银币+100"}));
    harness_.stepFrames(4);
    // The weak reference does not keep the banner alive, so it turns null once the scene has let
    // go of it. That is how the end of the animation is seen.
    engine::WeakRef<engine::Node> banner = banners().at(0);
    engine::LabelTTF* text = textOf(banner.get());
    harness_.stepFrames(58);  // 2.0 s after drawing: the text is gone, the backdrop still fading
    // Has to come before the two opacity checks: the text is a plain pointer to a child of the
    // banner and may be read only while the banner exists.
    ASSERT_NE(banner.get(), nullptr);
    EXPECT_EQ(text->getOpacity(), 0);
    EXPECT_GT(banner->getOpacity(), 0);
    harness_.stepFrames(6);  // 2.2 s
    EXPECT_EQ(banner.get(), nullptr);
}

TEST_F(TarvoMainSceneMessagesTest, MessageWithAnIconShowsItLeftOfTheText)
{
    engine::Array* messages = engine::Array::create();
    messages->addObject(WKFloatingMessageInfo::create("icon_tongbi.png", "铜币+8"));
    // The second message names a picture that does not exist. Its banner must still appear with
    // its text, so two banners are expected below.
    messages->addObject(WKFloatingMessageInfo::create("no_such_icon.png", "铜币+9"));
    main_->showFloatingMessages(messages);
    harness_.stepFrames(4);
    std::vector<engine::Node*> shown = banners();
    ASSERT_EQ(shown.size(), 2u);
    engine::LabelTTF* text = textOf(shown[0]);
    ASSERT_EQ(text->getChildrenCount(), 1u);
    engine::Node* icon = text->getChildren()[0];
    EXPECT_EQ(icon->getContentSize(), engine::Size(24, 22));
    // With the anchor on its right edge and x at 0, the 24 wide icon covers -24 to 0 in the text's
    // own space, ending where the text begins. The 0.5 centres it on the text's height.
    EXPECT_EQ(icon->getAnchorPoint(), engine::Point(1, 0.5f));
    EXPECT_EQ(icon->getPosition(), engine::Point(0, text->getContentSize().height / 2));
    EXPECT_TRUE(textOf(shown[1])->getChildren().empty()) << "a missing picture gives no icon";
}

TEST_F(TarvoMainSceneMessagesTest, NewBatchPushesTheOldBannersUpAndAway)
{
    main_->showFloatingMessages(batch({"a", "b", "c"}));
    // About one second: the banners are drawn and still well short of the 2.2 s at which they
    // would leave by themselves.
    harness_.stepFrames(30);
    std::vector<engine::WeakRef<engine::Node>> old;
    std::vector<float> heights;
    // Banners and heights are noted before the next batch arrives, because that call takes away
    // the tags banners() searches by.
    for (engine::Node* banner : banners()) {
        old.emplace_back(banner);
        heights.push_back(banner->getPosition().y);
    }
    ASSERT_EQ(old.size(), 3u);

    main_->showFloatingMessages(batch({"d"}));
    // The old banners lose their tags within the call itself, not at the next frame. This leaves
    // 20000 and up free for the new batch while the old ones are still moving.
    for (const auto& banner : old) EXPECT_EQ(banner->getTag(), -1);
    EXPECT_TRUE(banners().empty());
    harness_.stepFrames(6);  // 0.2 s: moved up by 240
    for (size_t i = 0; i < old.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(old[i].get(), nullptr);
        // The shift is the same for each banner, so their spacing holds: one that stood at 288 is
        // now at 528.
        EXPECT_NEAR(old[i]->getPosition().y, heights[i] + 240, 0.01);
    }
    ASSERT_EQ(banners().size(), 1u);
    EXPECT_EQ(textOf(banners()[0])->getString(), "d");
    // 6 + 7 frames are about 0.43 s since the new batch was handed over.
    harness_.stepFrames(7);  // past 0.4 s: faded and removed
    for (const auto& banner : old) EXPECT_EQ(banner.get(), nullptr);
}

TEST_F(TarvoMainSceneMessagesTest, BatchesHandedOverCloseTogetherAreAllShown)
{
    main_->showFloatingMessages(batch({"a", "b"}));
    harness_.stepFrame();  // 0.033 s: not drawn yet
    // The second batch comes within the first one's tenth of a second. It must join the waiting
    // messages, neither replacing them nor pushing them away as it would drawn banners.
    main_->showFloatingMessages(batch({"c"}));
    harness_.stepFrames(4);
    std::vector<std::string> texts;
    for (engine::Node* banner : banners()) texts.push_back(textOf(banner)->getString());
    EXPECT_THAT(texts, ElementsAre("a", "b", "c"));
}

TEST_F(TarvoMainSceneMessagesTest, SteadyStreamOfBatchesIsDrawnHalfASecondAfterTheFirst)
{
    // A batch every 0.04 s: each joins the one before, so only the half-second limit draws.
    int drawnAtStep = 0;
    // A step of 0 stands for "nothing drawn yet". If no banner ever appears, the loop ends after
    // step 20, at 0.8 s, and the checks below fail.
    size_t drawn = 0;
    for (int step = 0; step <= 20 && drawnAtStep == 0; ++step) {
        if (step > 0) harness_.stepFrame(0.04f);
        // Looked at before the next batch is handed over, since that call would strip the tags of
        // banners just drawn and banners() would find none.
        if (!banners().empty()) {
            drawnAtStep = step;
            drawn = banners().size();
            break;
        }
        main_->showFloatingMessages(batch({"x"}));
    }
    // Step 12 is at 0.48 s, still under the half second; step 13 is the first one past it.
    EXPECT_EQ(drawnAtStep, 13);  // 0.52 s
    // Steps 0 to 12 each handed over one message, which makes 13; the loop stops at step 13 before
    // adding another.
    EXPECT_EQ(drawn, 13u) << "every batch of the stream joined the drawn one";
}

TEST_F(TarvoMainSceneMessagesTest, EmptyBatchStillPushesUpTheOldOnes)
{
    main_->showFloatingMessages(batch({"a"}));
    harness_.stepFrames(10);
    engine::Node* old = banners().at(0);
    // An array without messages still counts as a batch: the banner on screen is sent away and
    // nothing takes its place.
    main_->showFloatingMessages(engine::Array::create());
    EXPECT_EQ(old->getTag(), -1);
    harness_.stepFrames(4);
    EXPECT_TRUE(banners().empty());
    // There is no check after this; the call only has to return without crashing.
    main_->showFloatingMessages(nullptr);  // nothing at all
}

TEST_F(TarvoMainSceneMessagesTest, FloatingMessageManagerHandsItsBatchToTheMainScene)
{
    // The message goes through the same delayed drawing as a direct call, hence the four frames
    // before looking. The colour given here must reach the label.
    WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithIcon("icon_tongbi.png", "铜币+8",
                                                                             engine::Color3B(0, 255, 0));
    harness_.stepFrames(4);
    ASSERT_EQ(banners().size(), 1u);
    engine::LabelTTF* text = textOf(banners()[0]);
    EXPECT_EQ(text->getString(), "铜币+8");
    EXPECT_EQ(text->getColor(), engine::Color3B(0, 255, 0));
}

// --- Prompt messages ------------------------------------------------------------------------

class TarvoMainScenePromptTest : public testing::Test, public RunningMainScene {
protected:
    static engine::Array* strings(std::initializer_list<const char*> texts)
    {
        engine::Array* list = engine::Array::create();
        for (const char* text : texts) list->addObject(engine::String::create(text));
        return list;
    }

    // Finds prompts by their type among the direct children of the panel layer, so other panels
    // lying there are passed over.
    std::vector<WKPromptMessage*> prompts() const
    {
        std::vector<WKPromptMessage*> found;
        for (engine::Node* child : main_->getPanelLayer()->getChildren()) {
            if (auto* prompt = dynamic_cast<WKPromptMessage*>(child)) found.push_back(prompt);
        }
        return found;
    }
};

TEST_F(TarvoMainScenePromptTest, PicturePromptOpensOnThePanelLayerBesideAnOpenPanel)
{
    WKPanel* panel = WKPanel::create(engine::Rect(0, 0, 300, 200));
    panel->show(nullptr);
    // The last argument decides whether the prompt swallows touches; the prompt manager's test
    // below passes false and expects the opposite.
    main_->showPromptMessage(engine::String::create("pictures/panel.png"), strings({"pictures/sample.png"}),
                             strings({"征兵成功"}), true);
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_TRUE(prompts()[0]->getSwallowsTouches());
    EXPECT_EQ(panel->getParent(), main_->getPanelLayer()) << "a prompt replaces nothing";
}

TEST_F(TarvoMainScenePromptTest, PromptWithoutABackgroundShowsNothing)
{
    main_->showPromptMessage(engine::String::create(""), strings({"pictures/sample.png"}), strings({"x"}), true);
    EXPECT_TRUE(prompts().empty());
}

TEST_F(TarvoMainScenePromptTest, PromptManagerHandsAPicturePromptToTheMainScene)
{
    // Conscription: its sound, then the picture prompt of its frames and line.
    WKPromptMessageManager::sharedInstance()->showPromptMessagesWithDict(engine::Dictionary::create(), 23, nullptr,
                                                                         false);
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_FALSE(prompts()[0]->getSwallowsTouches());
}

TEST_F(TarvoMainScenePromptTest, LayoutPromptOpensOverAnOpenPopupWithoutReplacingIt)
{
    engine::FileUtils::sharedFileUtils()->addSearchPath("prompts");  // the blocks' pictures
    support::LayoutFixture layouts(harness_);
    const std::string animated = support::readFile(support::Harness::fixtureRoot() + "prompts/layouts/animated-popup.json");
    // Both layouts are written under the names the code asks for before anything opens them. A
    // failed write ends the test here, so it cannot be mistaken for a prompt that did not open.
    ASSERT_TRUE(layouts.write("ui/animation_fangzhi", animated));
    ASSERT_TRUE(layouts.write("ui/kaifazhemingdan",
                              support::readFile(support::Harness::fixtureRoot() + "core/kaifazhemingdan.json")));
    WKInfoPanel* popup = WKInfoPanel::create("ui/kaifazhemingdan", nullptr, nullptr);
    ASSERT_NE(popup, nullptr);
    popup->show(nullptr);

    main_->showPromptMessage("ui/animation_fangzhi", nullptr, true);

    std::vector<WKAnimationInfoPanel*> animations;
    for (engine::Node* child : main_->getPanelLayer()->getChildren()) {
        if (auto* panel = dynamic_cast<WKAnimationInfoPanel*>(child)) animations.push_back(panel);
    }
    ASSERT_EQ(animations.size(), 1u);
    EXPECT_TRUE(animations[0]->getSwallowsTouches());
    // The popup was opened first and must still hang on the panel layer next to the animation.
    EXPECT_EQ(popup->getParent(), main_->getPanelLayer());

    // The weaving prompt of the prompt manager opens the same popup through the main scene.
    WKPromptMessageManager::sharedInstance()->showPromptMessagesWithDict(engine::Dictionary::create(), 30, nullptr,
                                                                         false);
    // Counted afresh over the whole layer: the first animation is still open, so the manager's
    // prompt brings the number to two.
    size_t count = 0;
    for (engine::Node* child : main_->getPanelLayer()->getChildren()) {
        if (dynamic_cast<WKAnimationInfoPanel*>(child)) ++count;
    }
    EXPECT_EQ(count, 2u);
}

TEST_F(TarvoMainScenePromptTest, LayoutPromptThatCannotBeReadShowsNothing)
{
    // Comparing with the count from before means the test does not depend on what the panel layer
    // already holds.
    const unsigned before = main_->getPanelLayer()->getChildrenCount();
    main_->showPromptMessage("ui/no-such-animation", nullptr, true);
    EXPECT_EQ(main_->getPanelLayer()->getChildrenCount(), before);
}

}  // namespace
