// The prompts reach the chat panel and the platform's automatic login through hooks: without them
// one log line each, with the shell's the login alert leaves the chat panel and calls off the
// automatic login.
#include "prompts/promptHooks.h"

#include "support/Harness.h"
#include "support/shellHooks.h"

#include "engine/platform/JniRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(promptHooksTest, WithoutHooksEachCallIsOneLogLine)
{
    support::Harness harness;
    EXPECT_EQ(promptChatPanel(), nullptr);
    cancelPlatformAutoLogin();
    EXPECT_EQ(harness.logLines(), (std::vector<std::string>{"prompts: no chatPanel hook installed",
                                                             "prompts: no cancelAutoLogin hook installed"}));
}

TEST(promptHooksTest, ShellHooksReachTheChatPanelAndThePlatformBridge)
{
    support::Harness harness;
    engine::JniRecorder* jni = engine::JniRecorder::install();
    jni->answerStatic("com/brightmoor/TarvoMS/kx/TarvoKX", "cancelAutoLogin", "()V");
    support::installShellHooks();
    EXPECT_NE(promptChatPanel(), nullptr);
    cancelPlatformAutoLogin();
    EXPECT_EQ(jni->getCallsTo("cancelAutoLogin").size(), 1u);
    EXPECT_FALSE(harness.logged("hook installed"));
}

}  // namespace
