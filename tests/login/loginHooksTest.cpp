// The login screens and the platform bridge reach the HUD and the shop through hooks: without them
// each call is one log line and nothing happens.
#include "login/loginHooks.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(loginHooksTest, WithoutHooksEachCallIsOneLogLine)
{
    support::Harness harness;
    showEnteredHudBubbles();
    showRechargeResult(120);
    EXPECT_EQ(harness.logLines(), (std::vector<std::string>{"login: no showEnteredBubbles hook installed",
                                                             "login: no showRechargeResult hook installed (120)"}));
}

TEST(loginHooksTest, InstalledHooksAreCalledWithTheGoldBefore)
{
    support::Harness harness;
    int bubbles = 0;
    int goldBefore = -1;
    LoginHooks hooks;
    hooks.showEnteredBubbles = [&] { ++bubbles; };
    hooks.showRechargeResult = [&](int gold) { goldBefore = gold; };
    setLoginHooks(hooks);
    showEnteredHudBubbles();
    showRechargeResult(120);
    EXPECT_EQ(bubbles, 1);
    EXPECT_EQ(goldBefore, 120);
}

}  // namespace
