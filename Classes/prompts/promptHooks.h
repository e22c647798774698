// What the prompts ask of the login and social screens above them: the chat panel that a return
// to the login screens leaves in place, and calling off the platform's automatic login. The shell
// installs the hooks at start-up; a hook not installed writes one log line and does nothing.
#pragma once

#include <functional>

namespace engine {
class Node;
}

struct PromptHooks {
    // The game's chat panel, or null.
    std::function<engine::Node*()> chatPanel;
    std::function<void()> cancelAutoLogin;
};

// Replaces every hook; the singleton reset clears them.
void setPromptHooks(PromptHooks hooks);

// Null without the hook.
engine::Node* promptChatPanel();
void cancelPlatformAutoLogin();
