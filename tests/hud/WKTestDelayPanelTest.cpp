/*
 * Checks a panel that reveals three pictures in turn, makes a click for one control and shows an
 * error as an alert. The fixture installs two layouts before any panel is created, because a
 * missing layout yields null. Tests of the reveal call show() first and then step frames to let
 * time pass.
 */
#include "hud/WKTestDelayPanel.h"

#include "framework/WKButton.h"
#include "hudTestSupport.h"
#include "support/Harness.h"

#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class WKTestDelayPanelTest : public testing::Test {
protected:
    WKTestDelayPanelTest() : layers_(harness_)
    {
        layers_.install("yanchiceshi");
        layers_.install("yanchiceshi-two");
    }
    // "123" for the pictures shown, "-" for hidden or missing ones.
    static std::string shown(WKTestDelayPanel* panel)
    {
        // The character at index 3 of "pic1" is its digit, so a panel showing only the first and
        // third pictures gives "1-3".
        std::string out;
        for (const char* name : {"pic1", "pic2", "pic3"}) {
            engine::Node* picture = panel->getChildByName(name, -1);
            out += picture && picture->isVisible() ? name[3] : '-';
        }
        return out;
    }
    // Rounds to whole frames of 0.05 s: 0.45 s gives 9 frames and 1.6 s gives 32.
    void seconds(float s) { harness_.stepFrames(static_cast<int>(s / 0.05f + 0.5f), 0.05f); }

    // The order of these two matters: layers_ is constructed from harness_.
    support::Harness harness_;
    hudtest::Layers layers_;
};

TEST_F(WKTestDelayPanelTest, RevealsThePicturesHalfASecondApart)
{
    WKTestDelayPanel* panel = WKTestDelayPanel::create("ui/yanchiceshi", nullptr);
    ASSERT_NE(panel, nullptr);
    panel->show();
    EXPECT_EQ(shown(panel), "---");
    // The checks fall at 0.45, 0.55, 1.05 and 1.55 s, on both sides of the first reveal at 0.5 and
    // just after those at 1.0 and 1.5.
    seconds(0.45f);
    EXPECT_EQ(shown(panel), "---");
    seconds(0.1f);
    EXPECT_EQ(shown(panel), "1--");
    seconds(0.5f);
    EXPECT_EQ(shown(panel), "12-");
    seconds(0.5f);
    EXPECT_EQ(shown(panel), "123");
}

TEST_F(WKTestDelayPanelTest, MissingPicturesAreSkipped)
{
    WKTestDelayPanel* panel = WKTestDelayPanel::create("ui/yanchiceshi-two", nullptr);
    ASSERT_NE(panel, nullptr);
    panel->show();
    // 1.6 s lies past the third reveal, so the gap at the second picture must not stop the one
    // after it.
    seconds(1.6f);
    EXPECT_EQ(shown(panel), "1-3");
}

TEST_F(WKTestDelayPanelTest, OnlyTheDengchuControlClicks)
{
    WKTestDelayPanel* panel = WKTestDelayPanel::create("ui/yanchiceshi", nullptr);
    auto* button = dynamic_cast<WKButton*>(panel->getChildByName("dengchu", -1));
    ASSERT_NE(button, nullptr);
    button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(support::buttonSounds(), 1);
    // The handler is called directly with a picture as sender; the sound count is cumulative, so
    // it has to stay at 1.
    panel->controlAction(panel->getChildByName("pic1", -1));
    EXPECT_EQ(support::buttonSounds(), 1);
}

TEST_F(WKTestDelayPanelTest, AnErrorIsShownInAnAlert)
{
    WKTestDelayPanel* panel = WKTestDelayPanel::create("ui/yanchiceshi", nullptr);
    panel->requestDidFinish("any", nullptr, "出错了");
    EXPECT_EQ(layers_.lastAlertText(), "出错了");
}

TEST_F(WKTestDelayPanelTest, AMissingLayoutGivesNoPanel)
{
    EXPECT_EQ(WKTestDelayPanel::create("ui/nothing-here", nullptr), nullptr);
}

}  // namespace
