// What the tutorial asks of the login and social screens above it: the chosen game server, the
// new-version notes, the anti-addiction notice, the browser, and the chat panel it hides and
// points at. The shell installs the hooks at start-up; a hook not installed writes one log line
// and does nothing (or answers its default).
#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

struct GuideHooks {
    // The id of the game server the player chose.
    std::function<int()> serverID;
    // The notes of a new version, when the player has not seen them.
    std::function<void()> showNewVersionNotes;
    std::function<void()> antiAddiction;
    std::function<void(const std::string& url)> openBrowser;
    std::function<void()> hideChatPanel;
    // The chat panel's toggle button while the panel is shown somewhere, or null.
    std::function<engine::Node*()> chatToggle;
};

// Replaces every hook; the singleton reset clears them.
void setGuideHooks(GuideHooks hooks);

// 0 without the hook.
int guideServerID();
void showNewVersionNotes();
void showAntiAddiction();
void openGuideBrowser(const std::string& url);
void hideGuideChatPanel();
// Null without the hook.
engine::Node* guideChatToggle();
