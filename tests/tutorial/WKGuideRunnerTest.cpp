// The runner on a real main scene with its HUD: marks, waiting, taps, nested continues, jumps,
// panel deferral and abandoning; the touch gating with real touches.
#include "tutorial/WKGuideManager.h"

#include "support/Harness.h"
#include "support/ReplyBuilder.h"
#include "support/mainSceneTestSupport.h"

#include "engine/base/Array.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "app/WKTouchDispatcher.h"
#include "framework/WKButton.h"
#include "framework/WKPanel.h"
#include "hud/WKMainUIView.h"
#include "tutorial/WKGuideFilmView.h"
#include "tutorial/WKGuideView.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A panel with one named button, as a layout gives it.
class ButtonPanel : public WKPanel {
public:
    static ButtonPanel* create(const char* name)
    {
        auto* panel = new ButtonPanel();
        panel->init(engine::Rect(0, 0, 600, 400));
        panel->autorelease();
        panel->button_ = WKButton::create();
        // The 100 by 40 button sits at (400, 300) in a panel of 600 by 400, which leaves the
        // corner near (20, 20) free; the touch tests rely on both spots.
        panel->button_->setContentSize(engine::Size(100, 40));
        panel->button_->setPosition(engine::Point(400, 300));
        panel->addChild(panel->button_);
        panel->name_ = name;
        return panel;
    }
    // The guide finds a panel's controls through this lookup. It answers to its one name with
    // index -1, the index the tests also pass to getControlByName; anything else gives null, as
    // for a control the layout lacks.
    engine::Node* getChildByName(const std::string& name, int index) override
    {
        return name == name_ && index == -1 ? button_.get() : nullptr;
    }
    WKButton* button() const { return button_; }

private:
    engine::Ref<WKButton> button_;
    std::string name_;
};

class WKGuideRunnerTest : public testing::Test {
protected:
    // The player is in place before the HUD is shown, and a few frames run so that a test starts
    // with the HUD already up.
    WKGuideRunnerTest()
    {
        main_ = coretest::enterMainScene(harness_);
        engine::FileUtils::sharedFileUtils()->addSearchPath("tutorial");
        WKPlayerInfo* player = WKPlayerInfo::create();
        player->setPlayerid(7);
        player->setNation(1);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
        main_->showMainUIView();
        harness_.stepFrames(5);
    }

    WKGuideManager* guide() { return WKGuideManager::sharedInstance(); }
    std::string step()
    {
        engine::String* name = guide()->getCurFunc();
        return name ? name->getString() : std::string("<none>");
    }
    // Opens the panel and lets its scale-in finish. A line asked for while a panel scales in is
    // put off, so without the ten frames the scripts would not run at once.
    ButtonPanel* openPanel(const char* name)
    {
        ButtonPanel* panel = ButtonPanel::create(name);
        panel->show(main_->getPanelLayer());
        harness_.stepFrames(10);
        return panel;
    }

    support::Harness harness_;
    TarvoMainScene* main_ = nullptr;
};

TEST_F(WKGuideRunnerTest, TapOnAMarkedControlRunsItsActionThenTheNextLine)
{
    ButtonPanel* panel = openPanel("btn");
    ASSERT_TRUE(guide()->runScriptFile("run_mark"));
    EXPECT_TRUE(guide()->isGuideRun());
    EXPECT_TRUE(guide()->isHitGuideNode(panel->button()));
    EXPECT_NE(guide()->getGuideClipNode()->getParent(), nullptr) << "the mark lays the spotlight";

    // Called directly in place of a real touch. When it returns, the marks and the spotlight are
    // gone and the next line is already current.
    guide()->processNode(panel->button());

    EXPECT_EQ(step(), "secondLine");
    EXPECT_FALSE(guide()->isGuideRun());
    EXPECT_EQ(guide()->getCurGuideNodes()->count(), 0u);
    EXPECT_EQ(guide()->getGuideClipNode()->getParent(), nullptr);
    // The mark is removed at once, but the opacity comes back over the following frames.
    harness_.stepFrames(2);
    EXPECT_EQ(panel->button()->getOpacity(), 255) << "the blink stops and the control fades back";
}

TEST_F(WKGuideRunnerTest, TapOnANodeThatIsNotMarkedChangesNothing)
{
    ButtonPanel* panel = openPanel("btn");
    ASSERT_TRUE(guide()->runScriptFile("run_mark"));
    // The panel layer holds the panel with the marked button but is not marked itself: a tap
    // counts for the very node, not for what contains it.
    guide()->processNode(main_->getPanelLayer());
    guide()->processNode(nullptr);
    EXPECT_EQ(step(), "markControl");
    EXPECT_TRUE(guide()->isHitGuideNode(panel->button()));
}

TEST_F(WKGuideRunnerTest, CommandThatContinuesRunsTheNextLineInsideTheCurrentOne)
{
    // The first line continues the guide while it is still being run. The second line becomes
    // current inside that call, and then the rest of the first line plays, so the current command
    // is stepTwo while the bubble shows text from the line before. Code that walks a line must not
    // assume that the current line is still its own.
    ASSERT_TRUE(guide()->runScriptFile("run_nested"));
    EXPECT_EQ(step(), "stepTwo") << "setMainUIVisible without waiting went on at once";
    ASSERT_NE(guide()->getGuideView(), nullptr) << "the rest of the first line ran after it";
    EXPECT_EQ(guide()->getGuideView()->getStr()->getString(), "after");
}

TEST_F(WKGuideRunnerTest, GoToEndsTheLineAndRunsTheOtherScript)
{
    // Unlike a nested continue, goTo drops the commands left in its line; otherwise the old tip
    // would be laid over the script just started.
    ASSERT_TRUE(guide()->runScriptFile("run_goto"));
    EXPECT_EQ(step(), "targetLine");
    EXPECT_EQ(guide()->getGuideView(), nullptr) << "the tip after goTo does not play";
}

TEST_F(WKGuideRunnerTest, ScriptsJumpingToEachOtherWithoutWaitingAreStoppedAndLogged)
{
    harness_.clearLog();
    // The result is still true, since the file was found and started. The circle is caught when
    // run_cycle_a comes up a second time in the chain; without that stop the two scripts would
    // jump back and forth without end.
    EXPECT_TRUE(guide()->runScriptFile("run_cycle_a"));
    EXPECT_FALSE(guide()->isGuideRun());
    EXPECT_EQ(guide()->getCommandList()->count(), 0u) << "the guide is cleared";
    EXPECT_TRUE(harness_.logged("guide: scripts jump in a circle without waiting (run_cycle_a -> run_cycle_b -> "
                                "run_cycle_a), stopped"));
    // The chain is over: the same script runs again from its start.
    harness_.clearLog();
    // This script jumps once itself, so reaching targetLine also shows that an ordinary goTo is
    // not mistaken for a circle.
    EXPECT_TRUE(guide()->runScriptFile("run_goto"));
    EXPECT_EQ(step(), "targetLine");
}

TEST_F(WKGuideRunnerTest, GoToAMissingScriptRunsNothingAndKeepsTheLine)
{
    // True tells that the first script was found, not that its jump worked. The failed goTo leaves
    // the loaded lines alone and stays the current command.
    ASSERT_TRUE(guide()->runScriptFile("run_goto_missing"));
    EXPECT_EQ(step(), "goTo");
    EXPECT_EQ(guide()->getGuideView(), nullptr);
}

TEST_F(WKGuideRunnerTest, FightArmyEndsTheLineAndWaits)
{
    ASSERT_TRUE(guide()->runScriptFile("run_fight"));
    EXPECT_TRUE(guide()->isGuideRun());
    EXPECT_EQ(guide()->getGuideView(), nullptr);
    ASSERT_TRUE(harness_.http().waitForRequests(harness_.sentRequests()));
    // The request goes by the same name that requestDidFinish is given in the next test.
    EXPECT_TRUE(guide()->isRequestPending("battleArmy"));
}

TEST_F(WKGuideRunnerTest, FailedRequestOfAStepWaitingOnNothingAbandonsTheTutorial)
{
    ASSERT_TRUE(guide()->runScriptFile("run_fight"));
    // The failure is handed in directly, with no result and an error text. This step has no
    // control to tap, so if the failure were ignored the guide would stay waiting; it is abandoned
    // and the clear flag is raised instead.
    guide()->requestDidFinish("battleArmy", nullptr, "网络错误");
    EXPECT_FALSE(guide()->isGuideRun());
    EXPECT_TRUE(WKGuideManager::getIsClearGuide());
    EXPECT_TRUE(harness_.logged("guide: the step waiting on battleArmy is abandoned"));
}

TEST_F(WKGuideRunnerTest, MissingPanelPageControlMakesTheStepWait)
{
    // No panel is open here. A control that cannot be found leaves the step waiting, without a
    // bubble, rather than moving on to the next line.
    ASSERT_TRUE(guide()->runScriptFile("run_panel_page"));
    EXPECT_TRUE(guide()->isGuideRun());
    EXPECT_EQ(guide()->getGuideView(), nullptr);
}

TEST_F(WKGuideRunnerTest, LineAskedForDuringAPanelScaleInRunsOnceWhenItStands)
{
    // openPanel is not used, because its ten frames would finish the scale-in this test needs to
    // catch.
    ButtonPanel* panel = ButtonPanel::create("btn");
    panel->show(main_->getPanelLayer());
    ASSERT_TRUE(guide()->getIsInPanelScale());
    // True means that the script is loaded; its first line is noted and held back until the panel
    // stands.
    ASSERT_TRUE(guide()->runScriptFile("run_mark"));
    EXPECT_FALSE(guide()->isGuideRun()) << "nothing runs while the panel scales in";
    EXPECT_TRUE(guide()->getIsNeedScaleOverCall());
    harness_.stepFrames(10);
    EXPECT_TRUE(guide()->isHitGuideNode(panel->button()));
    EXPECT_EQ(guide()->getCurGuideNodes()->count(), 1u) << "and once only";
}

TEST_F(WKGuideRunnerTest, ClearingRemovesDrawnMarksEvenWhenNothingIsMarked)
{
    ButtonPanel* panel = openPanel("btn");
    // The finger draws an arrow without adding the control to the marked nodes, so clearing must
    // not stop early when that list is empty.
    guide()->fingerNode(panel->button(), 1, 1.0f);
    engine::Node* arrow = static_cast<engine::Node*>(guide()->getCurDrawSprite()->objectAtIndex(0));
    // Keeps the arrow alive past clearGuide, so that its parent can still be asked for.
    engine::Ref<engine::Node> held(arrow);
    guide()->clearGuide();
    EXPECT_EQ(arrow->getParent(), nullptr);
    EXPECT_EQ(guide()->getCurDrawSprite()->count(), 0u);
    EXPECT_EQ(guide()->getCurLineIndex(), 0);
}

TEST_F(WKGuideRunnerTest, ANewTipTakesThePreviousOneOffTheScreen)
{
    guide()->playTip("one", "me", 0, 0, false, 0);
    // Held by a reference, so the first bubble can still be looked at after the second one
    // replaces it.
    engine::Ref<WKGuideView> first = guide()->getGuideView();
    guide()->playTip("two", "caocao", 0, 0, false, 0);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_NE(guide()->getGuideView()->getParent(), nullptr);
    EXPECT_EQ(guide()->getGuideView()->getAvatorName()->getString(), "曹操");
}

// --- Gating with real touches ---

class WKGuideGatingTest : public WKGuideRunnerTest {
protected:
    // Began and ended share touch id 0 and one point in world coordinates, which makes a tap
    // without a move.
    void tapAt(float x, float y)
    {
        harness_.touchBegan(0, x, y);
        harness_.touchEnded(0, x, y);
        harness_.stepFrame();
    }
};

TEST_F(WKGuideGatingTest, MarkedButtonGetsTheTapAndEndsTheStepWhileOthersAreSwallowed)
{
    ButtonPanel* panel = openPanel("btn");
    ASSERT_TRUE(guide()->runScriptFile("run_mark"));
    // (20, 20) lies on the panel but clear of the button, while (50, 20) further down is the
    // middle of the 100 by 40 button in its own space.
    const engine::Point elsewhere = panel->convertToWorldSpace(engine::Point(20, 20));
    tapAt(elsewhere.x, elsewhere.y);
    EXPECT_EQ(step(), "markControl") << "a tap beside the mark is swallowed";
    const engine::Point on = panel->button()->convertToWorldSpace(engine::Point(50, 20));
    tapAt(on.x, on.y);
    EXPECT_EQ(step(), "secondLine");
}

TEST_F(WKGuideGatingTest, WaitingBubbleTakesAnyLiftCompletingThenEndingTheStep)
{
    ASSERT_TRUE(guide()->runScriptFile("format_crlf"));
    guide()->continueGuide();  // playTip(a,b,0,0,1)
    ASSERT_NE(guide()->hasPlayTipNode(), nullptr);
    // The point is near the left edge, away from the bubble: while it waits, a lift counts
    // wherever it falls. It takes two, one to complete the text and one to end the step, so a
    // quick tap does not skip text still being written out.
    tapAt(10, 600);
    EXPECT_TRUE(guide()->isGuideRun()) << "the first tap completes the text";
    tapAt(10, 600);
    EXPECT_FALSE(guide()->isGuideRun());
}

TEST_F(WKGuideGatingTest, FilmPlayingLiftsTheGate)
{
    ButtonPanel* panel = openPanel("other");
    // The guide is set waiting with nothing marked, so the gate would swallow the tap on this
    // button; the film state is what lets it through.
    guide()->setIsGuideRun(true);
    WKGuideFilmView::setState(WKGuideFilmView::kStatePlaying);
    int taps = 0;
    struct Counter : engine::Object {
        int* taps = nullptr;
        void tapped(engine::Object*, unsigned) { ++*taps; }
    };
    engine::Ref<Counter> counter(new Counter());
    // The new object starts with one reference and Ref takes its own; giving up the first leaves
    // counter as the sole owner.
    counter->release();
    counter->taps = &taps;
    panel->button()->addTargetWithActionForControlEvents(
        counter, engine::selector<engine::ControlSelector>(&Counter::tapped), engine::kControlEventTouchUpInside);
    const engine::Point on = panel->button()->convertToWorldSpace(engine::Point(50, 20));
    tapAt(on.x, on.y);
    EXPECT_EQ(taps, 1);
    // The film state is static and would outlive the test. Setting it back also shows that the
    // gate closes again: the second tap leaves the count at 1.
    WKGuideFilmView::setState(WKGuideFilmView::kStateNotShown);
    tapAt(on.x, on.y);
    EXPECT_EQ(taps, 1);
}

}  // namespace

namespace {

// --- Commands by name, with their flag forms ---

struct FlagCase {
    const char* script;
    // Together with lineAfter this tells three outcomes apart: waiting on the line, going on to
    // the next, or staying without waiting. flag_tip_2 stays on playTip without waiting, while
    // flag_visible_nowait is already at next.
    bool waits;
    const char* lineAfter;  // the current command once the first line ran
};

class WKGuideFlagTest : public WKGuideRunnerTest, public testing::WithParamInterface<FlagCase> {};

TEST_P(WKGuideFlagTest, FirstLineWaitsOrNotByItsFlag)
{
    // The open panel supplies the control that the marking scripts look for.
    openPanel("btn");
    ASSERT_TRUE(guide()->runScriptFile(GetParam().script));
    EXPECT_EQ(guide()->isGuideRun(), GetParam().waits);
    EXPECT_EQ(step(), GetParam().lineAfter);
}

// The flag is read differently from command to command: a 2 does not wait in playTip and
// markControl but does in playTipGold and markMainUI. One shared way of reading it would change
// some of these rows.
const FlagCase kFlagCases[] = {
    {"flag_tip_1", true, "playTip"},              // only 1 counts
    {"flag_tip_2", false, "playTip"},
    {"flag_gold_2", true, "playTipGold"},         // anything but 0 counts
    {"flag_gold_0", false, "playTipGold"},
    {"flag_control_default", true, "markControl"},  // waits by default
    {"flag_control_2", false, "markControl"},
    {"flag_hud_2", true, "markMainUI"},
    {"flag_hud_0", false, "markMainUI"},
    {"flag_visible_nowait", false, "next"},       // goes on at once
    {"flag_visible_wait", true, "setMainUIVisible"},
    {"flag_enable_nowait", false, "next"},
    {"flag_enable_unknown", false, "setMainUIEnable"},  // the line stays
    {"flag_tip_short", false, "playTip"},         // too few arguments: skipped
    {"flag_unknown", false, "unknownCommand"},    // no such command, names are case-sensitive
};

INSTANTIATE_TEST_SUITE_P(Scripts, WKGuideFlagTest, testing::ValuesIn(kFlagCases),
                         [](const auto& info) { return std::string(info.param.script); });

TEST_F(WKGuideRunnerTest, ControlMarkedWithoutPictureBlinksTwelveTimes)
{
    ButtonPanel* panel = openPanel("btn");
    ASSERT_TRUE(guide()->runScriptFile("flag_control_default"));
    // The blink is an action on the button itself, found by its tag. Nothing is drawn on top, so
    // the list of drawn marks stays empty.
    EXPECT_NE(panel->button()->getActionByTag(WKGuideManager::kFlashActionTag), nullptr);
    EXPECT_EQ(guide()->getCurDrawSprite()->count(), 0u);
}

TEST_F(WKGuideRunnerTest, TipBubbleStandsByTheWindowCentreAndTheBottomEdge)
{
    // The x argument counts from the middle of the window, so 0 gives half the width. The bubble
    // of a waiting tip is itself a marked node.
    guide()->playTip("t", "player", 0, 320, true, 0);
    WKGuideView* bubble = guide()->getGuideView();
    EXPECT_EQ(bubble->getParent(), main_->getTopLayer());
    EXPECT_EQ(bubble->getZOrder(), 99);
    EXPECT_NEAR(bubble->getPosition().x, engine::Director::getInstance()->getWinSize().width / 2, 0.01);
    EXPECT_TRUE(guide()->isHitGuideNode(bubble));
}

TEST_F(WKGuideRunnerTest, PictureFadesOutAfterItsDelay)
{
    // Unlike the x of a tip, this position is not counted from the middle: 480, 320 comes out at
    // the centre of the window.
    guide()->drawPic(480, 320, "tutorial/pictures/glow.png", 2.5f);
    ASSERT_EQ(guide()->getCurDrawSprite()->count(), 1u);
    engine::Ref<engine::Node> picture = static_cast<engine::Node*>(guide()->getCurDrawSprite()->objectAtIndex(0));
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    EXPECT_NEAR(picture->getPosition().x, window.width / 2, 0.01);
    EXPECT_NEAR(picture->getPosition().y, window.height / 2, 0.01);
    EXPECT_TRUE(picture->getSwallowsTouches());
    // At 30 frames a second, 90 frames are 3 s: the picture is half a second past its 2.5 s delay,
    // still attached and partly faded. By frame 110 the fade is over and it has been removed.
    harness_.stepFrames(3 * 30);
    EXPECT_NE(picture->getParent(), nullptr);
    EXPECT_LT(picture->getOpacity(), 255);
    harness_.stepFrames(20);
    EXPECT_EQ(picture->getParent(), nullptr);
}

TEST_F(WKGuideRunnerTest, DropOverlayEndsOnceOnATapOrAfterItsDelay)
{
    ASSERT_TRUE(guide()->runScriptFile("run_target"));  // a script to continue
    guide()->dropItem(0, 0, "tutorial/pictures/glow.png", 3);
    ASSERT_NE(guide()->getDropItemNodes(), nullptr);
    EXPECT_TRUE(guide()->isGuideRun());
    EXPECT_EQ(guide()->getDropItemNodes()->count(), 4u);
    // One second of the three-second delay passes, so the button press comes first.
    harness_.stepFrames(30);
    // The button is the last of the four overlay nodes, at index 3.
    auto* button = static_cast<engine::ControlButton*>(guide()->getDropItemNodes()->objectAtIndex(3));
    button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(guide()->getDropItemNodes(), nullptr);
    EXPECT_FALSE(guide()->isGuideRun()) << "the marks are detached before the script goes on";
    EXPECT_EQ(guide()->getCurLineIndex(), 1);
    // These 90 frames bring the total to 120, or 4 s, past the 3 s delay. A delay left running
    // would continue the script a second time and move the index on from 1.
    harness_.stepFrames(3 * 30);
    EXPECT_EQ(guide()->getCurLineIndex(), 1) << "the delay no longer continues";
}

TEST_F(WKGuideRunnerTest, GoalFlightWithoutTheReminderColumnLeavesNoPicture)
{
    WKMainUIView* hud = main_->getMainUIView();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->getRemindView(), nullptr);
    guide()->showAniGoalGuide();
    EXPECT_NE(hud->getChildByTag(123), nullptr) << "the picture flies to the column";
    harness_.stepFrames(40);
    EXPECT_EQ(hud->getChildByTag(123), nullptr) << "and is gone once it arrived";

    // With no column there is nowhere to fly to. The check comes without stepping a frame, so the
    // picture must not be added at all, not merely removed soon after.
    hud->setRemindView(nullptr);
    guide()->showAniGoalGuide();
    EXPECT_EQ(hud->getChildByTag(123), nullptr);
}

TEST_F(WKGuideRunnerTest, PanelsAndAlertsAreSearchedInTheirOrders)
{
    // Both panels answer to the same name, so the search order alone decides which button is
    // found.
    ButtonPanel* first = openPanel("close");
    ButtonPanel* last = openPanel("close");
    EXPECT_EQ(guide()->getControlByName("close", -1), last->button()) << "the panel opened last first";
    (void)first;
    EXPECT_EQ(guide()->getControlByName("none", -1), nullptr);
}

}  // namespace
