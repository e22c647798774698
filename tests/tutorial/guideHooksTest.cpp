// The tutorial reaches the login and social screens through hooks: without them each call is one
// log line and its default answer; with the shell's they reach the platform bridge and the chat
// panel.
#include "tutorial/guideHooks.h"

#include "support/Harness.h"
#include "support/shellHooks.h"

#include "login/WKThirdPartyUtilityManager.h"
#include "tutorial/WKGuideManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct UninstalledCase {
    const char* name;
    // Makes the call; true when the answer is the default the contract gives.
    std::function<bool()> call;
    const char* logLine;
};

const UninstalledCase kUninstalledCases[] = {
    {"ServerIsZero", [] { return guideServerID() == 0; }, "tutorial: no serverID hook installed"},
    {"VersionNotes", [] { showNewVersionNotes(); return true; }, "tutorial: no showNewVersionNotes hook installed"},
    {"AntiAddiction", [] { showAntiAddiction(); return true; }, "tutorial: no antiAddiction hook installed"},
    {"Browser", [] { openGuideBrowser("http://example.com/guide"); return true; },
     "tutorial: no openBrowser hook installed"},
    {"HideChat", [] { hideGuideChatPanel(); return true; }, "tutorial: no hideChatPanel hook installed"},
    {"NoChatToggle", [] { return guideChatToggle() == nullptr; }, "tutorial: no chatToggle hook installed"},
};

class guideHooksUninstalledTest : public testing::TestWithParam<UninstalledCase> {
protected:
    support::Harness harness_;
};

TEST_P(guideHooksUninstalledTest, CallIsOneLogLineAndTheDefaultAnswer)
{
    EXPECT_TRUE(GetParam().call());
    EXPECT_EQ(harness_.logLines(), std::vector<std::string>{GetParam().logLine});
}

INSTANTIATE_TEST_SUITE_P(Hooks, guideHooksUninstalledTest, testing::ValuesIn(kUninstalledCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(guideHooksTest, StepKeyCarriesTheServerThePlatformBridgeChose)
{
    support::Harness harness;
    support::installShellHooks();
    WKThirdPartyUtilityManager::sharedInstance()->setServerID(7);
    EXPECT_EQ(guideServerID(), 7);
    EXPECT_EQ(WKGuideManager::sharedInstance()->getGuideStepKey(), "guide_0_7");
}

TEST(guideHooksTest, ChatPanelNotShownGivesNoToggle)
{
    support::Harness harness;
    support::installShellHooks();
    EXPECT_EQ(guideChatToggle(), nullptr);
    EXPECT_FALSE(harness.logged("hook installed"));
}

}  // namespace
