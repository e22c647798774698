// Without the shell's hooks every call up from the views is one log line naming its hook and
// answers its default; the screen suites show the calls arriving once the shell installs them.
#include "framework/frameworkHooks.h"

#include "support/Harness.h"

#include "engine/base/Dictionary.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The hooks differ in arguments and results, so each row wraps its call in a function without
// arguments that returns bool.
struct UninstalledCase {
    const char* name;
    // Makes the call; true when the answer is the default the contract gives.
    std::function<bool()> call;
    // The complete line, compared for equality and not as a part of a longer one.
    const char* logLine;
};

// Rows whose call returns nothing answer true outright, leaving the log line as their only check.
// The others test the default: goldNeedsConfirm says true, so spending is still asked about, while
// isGuideRunning and both offers say false and guideControlByName gives null. Null arguments serve
// here because no hook is there to receive them.
const UninstalledCase kUninstalledCases[] = {
    {"Alert", [] { showViewAlert("银两不足"); return true; }, "framework: no showAlert hook installed"},
    {"Confirmation", [] { askViewConfirmation(ViewConfirmation()); return true; }, "framework: no confirm hook installed"},
    {"GoldConfirmation", [] { askViewGoldConfirmation(ViewConfirmation(), 7); return true; },
     "framework: no confirmGold hook installed"},
    {"GoldTableAsksForEverySpending", [] { return goldNeedsConfirm(7); }, "framework: no goldNeedsConfirm hook installed"},
    {"Snapshot", [] { takeFloatingSnapshot(nullptr); return true; }, "framework: no takeFloatingSnapshot hook installed"},
    {"FloatingMessages", [] { showFloatingMessages(nullptr, 4, engine::Color3B(255, 255, 255)); return true; },
     "framework: no showFloatingMessages hook installed"},
    {"FloatingText", [] { showFloatingText("连续征收完成!", engine::Color3B(255, 255, 255)); return true; },
     "framework: no showFloatingText hook installed"},
    {"PromptMessages", [] { showPromptMessages(nullptr, 23, nullptr, true); return true; },
     "framework: no showPromptMessages hook installed"},
    {"Tap", [] { guideTapped(nullptr); return true; }, "framework: no guideTapped hook installed"},
    {"NoTutorialRuns", [] { return !isGuideRunning(); }, "framework: no guideRunning hook installed"},
    {"PanelZoom", [] { guidePanelScaling(false); return true; }, "framework: no panelScaling hook installed"},
    {"NodeFound", [] { guideNodeFound(true); return true; }, "framework: no guideNodeFound hook installed"},
    {"HelpTopicIsNotOffered", [] { return !offerActionGuide(2); }, "framework: no offerActionGuide hook installed"},
    {"LayoutHelpIsNotOpened", [] { return !offerLayoutHelp("ui/zhengwu"); },
     "framework: no offerLayoutHelp hook installed"},
    {"ClearTutorial", [] { clearRunningGuide(); return true; }, "framework: no clearGuide hook installed"},
    {"ContinueTutorial", [] { continueGuideAt("markConsumptionAlertPanel"); return true; },
     "framework: no continueGuideAt hook installed"},
    {"NoControlFound", [] { return guideControlByName("list", -1) == nullptr; },
     "framework: no guideControlByName hook installed"},
};

class frameworkHooksUninstalledTest : public testing::TestWithParam<UninstalledCase> {
protected:
    // Only a harness and no hooks, which is the state the rows expect.
    support::Harness harness_;
};

TEST_P(frameworkHooksUninstalledTest, CallIsOneLogLineAndTheDefaultAnswer)
{
    EXPECT_TRUE(GetParam().call());
    // The vectors must be equal, so a second log line fails the row just as a missing one does.
    // The call above has to come first, since it writes the line.
    EXPECT_EQ(harness_.logLines(), std::vector<std::string>{GetParam().logLine});
}

INSTANTIATE_TEST_SUITE_P(Hooks, frameworkHooksUninstalledTest, testing::ValuesIn(kUninstalledCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(frameworkHooksTest, InstalledHookIsCalledWithTheArgumentsAndItsAnswerReturned)
{
    support::Harness harness;
    std::string asked;
    int confirmID = 0;
    FrameworkHooks hooks;
    // Holds asked and confirmID by reference, so this hook may run only while both are in scope.
    hooks.confirmGold = [&](const ViewConfirmation& question, int id) {
        asked = question.text;
        confirmID = id;
    };
    // The answer depends on the argument, so the two calls below must differ; a fixed default
    // could not give both.
    hooks.offerLayoutHelp = [](const std::string& layout) { return layout == "ui/zhengwu"; };
    // Both members are filled before the hooks are installed, and the remaining ones stay empty
    // because the test does not call them.
    setFrameworkHooks(hooks);

    ViewConfirmation question;
    question.text = "花费10金币?";
    askViewGoldConfirmation(question, 7);
    EXPECT_EQ(asked, "花费10金币?");
    EXPECT_EQ(confirmID, 7);
    EXPECT_TRUE(offerLayoutHelp("ui/zhengwu"));
    EXPECT_FALSE(offerLayoutHelp("ui/jisi"));
    // A call without its hook logs a line, so an empty log shows that all three calls reached the
    // installed hooks.
    EXPECT_TRUE(harness.logLines().empty());
}

}  // namespace
