// What the views and everything built on them ask of the prompts and the tutorial above them:
// alerts and confirmations, the gold-spending table, floating and animated messages, and the
// tutorial's gating of taps. The shell installs the hooks at start-up; a hook not installed
// writes one log line and does nothing (or answers its default).
#pragma once

#include "engine/base/Selectors.h"
#include "engine/math/Color.h"

#include <functional>
#include <string>

namespace engine {
class Dictionary;
class Node;
class Object;
}  // namespace engine

// A two-button question whose buttons call the actions on the target, the text filled from the
// template data (null: shown as it is). Gold questions carry the spending-confirmation id.
struct ViewConfirmation {
    std::string text;
    engine::Object* target = nullptr;
    engine::ControlSelector accept = nullptr;
    engine::ControlSelector cancel = nullptr;
    engine::Dictionary* templateData = nullptr;
};

struct FrameworkHooks {
    // --- Prompts ---
    // A one-button alert of the plain style.
    std::function<void(const std::string& text)> showAlert;
    std::function<void(const ViewConfirmation& question)> confirm;
    std::function<void(const ViewConfirmation& question, int confirmID)> confirmGold;
    // True when gold spending of that kind is to be confirmed.
    std::function<bool(int confirmID)> goldNeedsConfirm;
    // The player record (and equipment row) kept to compare the coming reply with.
    std::function<void(engine::Node* control)> takeFloatingSnapshot;
    std::function<void(engine::Dictionary* reply, int scheme, const engine::Color3B& colour)> showFloatingMessages;
    std::function<void(const std::string& text, const engine::Color3B& colour)> showFloatingText;
    // `animation` null when the scheme's own is used.
    std::function<void(engine::Dictionary* reply, int scheme, const char* animation, bool flag)> showPromptMessages;

    // --- Tutorial ---
    // The tutorial hears of a tap on the node (null allowed).
    std::function<void(engine::Node* node)> guideTapped;
    // True while the tutorial waits on a marked node.
    std::function<bool()> guideRunning;
    // A panel starts (true) or ends (false) its zoom-in; a line waiting for its end runs then.
    std::function<void(bool scaling)> panelScaling;
    // The answer to the tutorial's search for a node by name.
    std::function<void(bool found)> guideNodeFound;
    // Offers the help topic when the player has not answered it yet; true when it was offered.
    std::function<bool(int topic)> offerActionGuide;
    // Opens the layout's help script when not seen yet; true when it was opened.
    std::function<bool(const std::string& layout)> offerLayoutHelp;
    // The running tutorial is dropped.
    std::function<void()> clearGuide;
    // Runs the tutorial's current line when that line waits for this command.
    std::function<void(const char* command)> continueGuideAt;
    // The control of that name on the open panels (topmost first), or null.
    std::function<engine::Node*(const std::string& name, int index)> guideControlByName;
};

// Replaces every hook; the singleton reset clears them.
void setFrameworkHooks(FrameworkHooks hooks);
const FrameworkHooks& frameworkHooks();

void showViewAlert(const std::string& text);
void askViewConfirmation(const ViewConfirmation& question);
void askViewGoldConfirmation(const ViewConfirmation& question, int confirmID);
// Without the hook every spending is confirmed, as the table answers before it is loaded.
bool goldNeedsConfirm(int confirmID);
void takeFloatingSnapshot(engine::Node* control);
void showFloatingMessages(engine::Dictionary* reply, int scheme, const engine::Color3B& colour);
void showFloatingText(const std::string& text, const engine::Color3B& colour);
void showPromptMessages(engine::Dictionary* reply, int scheme, const char* animation, bool flag);
void guideTapped(engine::Node* node);
bool isGuideRunning();
void guidePanelScaling(bool scaling);
void guideNodeFound(bool found);
bool offerActionGuide(int topic);
bool offerLayoutHelp(const std::string& layout);
void clearRunningGuide();
void continueGuideAt(const char* command);
engine::Node* guideControlByName(const std::string& name, int index);
