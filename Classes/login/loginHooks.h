// What the login screens and the platform bridge ask of the HUD and the shop above them: the
// HUD's bubbles once the player has entered, and the recharge result panel. The shell installs
// the hooks at start-up; a hook not installed writes one log line and does nothing.
#pragma once

#include <functional>

struct LoginHooks {
    // The main HUD (when shown) sets its bubbles as a player who just entered finds them.
    std::function<void()> showEnteredBubbles;
    // The recharge result, against the gold the player had before paying.
    std::function<void(int goldBefore)> showRechargeResult;
};

// Replaces every hook; the singleton reset clears them.
void setLoginHooks(LoginHooks hooks);

void showEnteredHudBubbles();
void showRechargeResult(int goldBefore);
