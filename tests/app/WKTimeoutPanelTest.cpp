/*
 * Checks the popup shown when the connection or the session fails. A style number given at
 * creation picks its title, text and button picture, and also what the button does: styles 0, 2
 * and 3 go back to the login, while the others only close the popup. The fixture starts a main
 * scene, shown() puts a popup on its alert layer, and tapButton() presses the single button. Two
 * tables list the styles, one for looks and one for the button, with 7 standing for a number
 * outside the known five.
 */
#include "app/WKTimeoutPanel.h"

#include "support/mainSceneTestSupport.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/platform/JniRecorder.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "framework/WKButton.h"
#include "framework/WKView.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "prompts/WKActivityIndicator.h"
#include "tutorial/WKGuideManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A running main scene with the panel's pictures on the search path; the Java side takes the
// bridge's calls.
class TimeoutPanelFixture {
protected:
    TimeoutPanelFixture()
    {
        // The one Java method these tests expect to be called, when a tap goes back to the login.
        recorder_->answerStatic("com/brightmoor/TarvoMS/kx/TarvoKX", "cancelAutoLogin", "()V");
        engine::FileUtils::sharedFileUtils()->addSearchPath("core");
        // Whatever the answers to the start-up's requests do is done before the test.
        main_ = coretest::startMainScene(harness_);
    }

    // Shown and zoomed in.
    WKTimeoutPanel* shown(int style)
    {
        // The style may be any number; one outside 0 to 4 still gives a panel.
        WKTimeoutPanel* panel = WKTimeoutPanel::create(style);
        panel->show();
        // The zoom changes the panel's scale, so the button's place on screen is settled only
        // after these frames.
        harness_.stepFrames(8);
        return panel;
    }

    // A real tap on the middle of the panel's button.
    void tapButton(WKTimeoutPanel* panel)
    {
        // Taken from the panel directly, since the button is not looked up by name here.
        WKButton* button = panel->getAcceptButton();
        const engine::Size size = button->getContentSize();
        const engine::Point middle = button->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        harness_.touchBegan(1, middle.x, middle.y);
        harness_.touchEnded(1, middle.x, middle.y);
    }

    bool bridgeCalled(const std::string& call) const
    {
        const std::vector<std::string>& calls = WKThirdPartyUtilityManager::sharedInstance()->getCallLog();
        // True when the call appears anywhere in the log, start-up included. The rows that expect
        // no call therefore also rely on start-up not making it.
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    // The harness comes first so that it outlives the other members, and the recorder is installed
    // before the constructor body uses it.
    support::Harness harness_;
    engine::JniRecorder* recorder_ = engine::JniRecorder::install();
    TarvoMainScene* main_ = nullptr;
};

// Joined to testing::Test here and to TestWithParam below, so both kinds of test share one set-up.
class WKTimeoutPanelTest : public testing::Test, public TimeoutPanelFixture {};

// --- Styles ---------------------------------------------------------------------------------

struct StyleCase {
    const char* name;
    int style;
    const char* title;
    const char* content;
    float buttonPictureWidth;  // 140: the reconnect picture; 138: the plain one
};

// The pictures are told apart by their width. The styles with the 140 picture, 0, 2 and 3, are the
// same ones that restart the login in kButtonCases.
const StyleCase kStyleCases[] = {
    {"ConnectionLost", 0, "网络断开", "报~\n主公，前方乱石挡路，通讯受阻，请主公速派人马清除路障。", 140},
    {"PoorConnection", 1, "网络条件差", "报~\n主公，突然天降鸦群，通讯受扰，请主公速派人马驱散恶鸦。", 138},
    {"LoggedInElsewhere", 2, "异地登录", "报~\n主公，帐外有人冒充是您，面相与主公无异，请主公出帐查看。", 140},
    {"TimedOut", 3, "操作超时", "报~\n主公，刚才众将士小憩了一会，醒来发现迷失在这荒蛮之地。", 140},
    {"UnknownError", 4, "未知错误", "报~\n主公，命令未能传达，小的认为，此事必有蹊跷……", 138},
    {"OutsideTheFive", 7, "", "", 138},
};

class WKTimeoutPanelStyleTest : public testing::TestWithParam<StyleCase>, public TimeoutPanelFixture {};

TEST_P(WKTimeoutPanelStyleTest, StyleGivesItsTextsAndButtonPictures)
{
    // The panel is created but not shown: texts, pictures and the button's place must be complete
    // at creation.
    WKTimeoutPanel* panel = WKTimeoutPanel::create(GetParam().style);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getType(), GetParam().style);
    EXPECT_EQ(panel->getTitle(), GetParam().title);
    EXPECT_EQ(panel->getContent(), GetParam().content);

    std::vector<std::string> labels;
    // Collects the text labels in child order, so the title has to be added before the content and
    // no other label may sit directly on the panel. Style 7 still has both labels, with empty
    // texts.
    for (engine::Node* child : panel->getChildren()) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) labels.push_back(label->getString());
    }
    EXPECT_THAT(labels, testing::ElementsAre(GetParam().title, GetParam().content));

    WKButton* button = panel->getAcceptButton();
    ASSERT_NE(button, nullptr);
    engine::Scale9Sprite* up = button->getBackgroundSpriteForState(engine::kControlStateNormal);
    engine::Scale9Sprite* down = button->getBackgroundSpriteForState(engine::kControlStateHighlighted);
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(up->getOriginalSize().width, GetParam().buttonPictureWidth);
    // The pressed picture is one wider than the normal one, 141 or 139, which shows that it is a
    // separate picture from the same pair.
    EXPECT_EQ(down->getOriginalSize().width, GetParam().buttonPictureWidth + 1);
    // The button's size is the same for each style and does not follow the picture's width.
    EXPECT_EQ(button->getContentSize(), engine::Size(142, 57));
    EXPECT_EQ(button->getPosition(), engine::Point(471.5f, 215.5f));
}

INSTANTIATE_TEST_SUITE_P(Styles, WKTimeoutPanelStyleTest, testing::ValuesIn(kStyleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKTimeoutPanelTest, PanelHasNoCloseButtonInItsCorner)
{
    WKTimeoutPanel* panel = WKTimeoutPanel::create(0);
    ASSERT_NE(panel, nullptr);
    for (engine::Node* child : panel->getChildren()) {
        if (auto* button = dynamic_cast<WKButton*>(child)) {
            EXPECT_EQ(button, panel->getAcceptButton());
        }
    }
    // The close button still exists as an object, but it hangs on no parent, so it is neither
    // drawn nor touchable.
    EXPECT_EQ(panel->getCloseButton()->getParent(), nullptr);
}

TEST_F(WKTimeoutPanelTest, MakingAPanelAbandonsTheRunningTutorial)
{
    // Switched on first, so the false below comes from creating the panel. The panel is not shown,
    // which makes creation alone enough to end the tutorial.
    WKGuideManager::sharedInstance()->setIsGuideRun(true);
    ASSERT_NE(WKTimeoutPanel::create(4), nullptr);
    EXPECT_FALSE(WKGuideManager::sharedInstance()->isGuideRun());
}

// --- Showing --------------------------------------------------------------------------------

TEST_F(WKTimeoutPanelTest, ShowsCentredOnTheAlertLayerOverTheLoginScreens)
{
    WKTimeoutPanel* panel = shown(0);
    WKPanelLayer* alerts = main_->getAlertLayer();
    EXPECT_EQ(panel->getParent(), alerts);
    EXPECT_EQ(panel->getZOrder(), 1);
    // ((960 - 893) / 2 + 9, (640 - 607) / 2)
    EXPECT_EQ(panel->getPosition(), engine::Point(42.5f, 16.5f));
    // Shows that the zoom-in has ended after the frames stepped in shown().
    EXPECT_EQ(panel->getScale(), 1.0f);
    EXPECT_TRUE(alerts->getBackground()->isVisible());
    ASSERT_NE(alerts->getPanels(), nullptr);
    EXPECT_EQ(alerts->getPanels()->count(), 1u);
    // The alert layer was added after the top layer at the same z: it is drawn and hit later.
    const std::vector<engine::Node*>& layers = main_->getChildren();
    // Both searches run over the same child list, so the greater position is the layer added
    // later.
    EXPECT_GT(std::find(layers.begin(), layers.end(), alerts), std::find(layers.begin(), layers.end(),
                                                                          main_->getTopLayer()));
}

TEST_F(WKTimeoutPanelTest, SecondFailureReplacesTheFirstPanel)
{
    // Held weakly because the second panel pushes this one out. The second can be a plain pointer,
    // since the alert layer still holds it.
    engine::WeakRef<WKTimeoutPanel> first = shown(3);
    WKTimeoutPanel* second = shown(0);
    // Gives the replaced panel a frame to be destroyed before the weak reference is read.
    harness_.stepFrame();
    EXPECT_EQ(first.get(), nullptr);
    WKPanelLayer* alerts = main_->getAlertLayer();
    ASSERT_EQ(alerts->getPanels()->count(), 1u);
    EXPECT_EQ(alerts->getPanels()->objectAtIndex(0), second);
    EXPECT_EQ(second->getParent(), alerts);
}

TEST_F(WKTimeoutPanelTest, BusyIndicatorGivingUpShowsThePoorConnectionPanel)
{
    WKActivityIndicator* indicator = WKActivityIndicator::sharedIndicator();
    indicator->show(true);
    // 542 frames, two more than 18 * 30 = 540, during which nobody hides the indicator.
    harness_.stepFrames(18 * 30 + 2);
    WKPanelLayer* alerts = main_->getAlertLayer();
    ASSERT_NE(alerts->getPanels(), nullptr);
    ASSERT_EQ(alerts->getPanels()->count(), 1u);
    auto* panel = dynamic_cast<WKTimeoutPanel*>(alerts->getPanels()->objectAtIndex(0));
    ASSERT_NE(panel, nullptr);
    // Style 1 is the poor connection panel. The indicator has to stop as well, or it would go on
    // showing beside the panel that replaces it.
    EXPECT_EQ(panel->getType(), 1);
    EXPECT_FALSE(indicator->isShowing());
}

// --- The button -----------------------------------------------------------------------------

struct ButtonCase {
    // restartsLogin covers both the cancelAutoLogin call and the removal of the login screens.
    // dropsIndicator is looked at only when restartsLogin is true.
    const char* name;
    int style;
    bool restartsLogin;
    bool dropsIndicator;
};

// The rows give three outcomes: close only, restart while keeping the busy indicator, and restart
// while removing it too.
const ButtonCase kButtonCases[] = {
    {"ConnectionLostRestartsTheLogin", 0, true, false},
    {"PoorConnectionOnlyCloses", 1, false, false},
    {"LoggedInElsewhereRestartsWithoutTheIndicator", 2, true, true},
    {"TimedOutRestartsWithoutTheIndicator", 3, true, true},
    {"UnknownErrorOnlyCloses", 4, false, false},
    {"StyleOutsideTheFiveOnlyCloses", 7, false, false},
};

class WKTimeoutPanelButtonTest : public testing::TestWithParam<ButtonCase>, public TimeoutPanelFixture {};

TEST_P(WKTimeoutPanelButtonTest, TapDoesWhatTheStyleSaysThenCloses)
{
    // Held weakly because a tap in style 2 or 3 destroys the indicator.
    engine::WeakRef<WKActivityIndicator> indicator = WKActivityIndicator::sharedIndicator();
    WKView* top = main_->getTopLayer();
    ASSERT_EQ(indicator->getParent(), top);
    const unsigned screensBefore = top->getChildrenCount();  // login, start, splash, indicator
    // Fixes the starting count, so the later 4, 1 or 0 can be read as which children are left. The
    // popup goes to the alert layer and does not change this number.
    ASSERT_EQ(screensBefore, 4u);
    engine::WeakRef<WKTimeoutPanel> panel = shown(GetParam().style);

    tapButton(panel.get());
    // The panel is gone only after a frame has passed, so the weak reference is checked after this
    // step.
    harness_.stepFrame();

    EXPECT_EQ(panel.get(), nullptr);
    EXPECT_EQ(main_->getAlertLayer()->getPanels()->count(), 0u);
    const std::vector<engine::AudioEngine::EffectPlay>& sounds =
        engine::AudioEngine::sharedEngine()->getPlayedEffects();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back().file, "music/anniu.mp3");
    // Compared for equality, so the rows that only close the panel also prove that the automatic
    // login was left alone.
    EXPECT_EQ(bridgeCalled("cancelAutoLogin"), GetParam().restartsLogin);
    if (!GetParam().restartsLogin) {
        // Closing alone leaves the four children of the top layer in place, the indicator among
        // them.
        EXPECT_EQ(top->getChildrenCount(), screensBefore);
        EXPECT_NE(indicator.get(), nullptr);
        return;
    }
    // From four children, styles 2 and 3 go down to 0, while style 0 goes down to 1, the
    // indicator.
    if (GetParam().dropsIndicator) {
        EXPECT_EQ(indicator.get(), nullptr);
        EXPECT_EQ(top->getChildrenCount(), 0u);
    } else {
        // The login screens are gone; the busy indicator stays on the layer and keeps working.
        ASSERT_NE(indicator.get(), nullptr);
        EXPECT_EQ(indicator->getParent(), top);
        EXPECT_EQ(top->getChildrenCount(), 1u);
        // Being on the layer is not enough: showing the indicator again proves that it still works
        // after the login screens were removed around it.
        indicator->show(true);
        EXPECT_TRUE(indicator->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, WKTimeoutPanelButtonTest, testing::ValuesIn(kButtonCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
