// What the widgets ask of the screens around them (alerts, confirmations, the top layer, tab page
// reloads). The shell installs the game's alert and gold-spending panels behind them; without an
// installed hook an alert is one log line, a confirmation one log line and a refusal, and the top
// layer and tab pages are the main scene's.
#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

#include <functional>
#include <string>

namespace engine {
class Dictionary;
class Node;
class Object;
}  // namespace engine

// A two-button question. The target is not retained: one that has gone when the player answers
// is not called. A null action does nothing for that answer.
struct WidgetConfirmation {
    std::string text;
    // Asked before spending gold: the gold-spending confirmation of this id (-1: none) rather
    // than a plain confirmation.
    bool gold = false;
    int goldConfirmID = -1;
    // The data whose values fill the text's "&" places, as a template alert fills them; null
    // when the text is shown as it is.
    engine::Ref<engine::Dictionary> templateData;
    engine::WeakRef<engine::Object> target;
    engine::ControlSelector accept = nullptr;
    engine::ControlSelector cancel = nullptr;
};

struct WidgetHooks {
    // A one-button alert with the text, in the alert panel's style (0 the plain one).
    std::function<void(const std::string& text, int style)> showAlert;
    // Shows the question; the answer comes through `answerConfirmation`.
    std::function<void(const WidgetConfirmation& confirmation)> confirm;
    // The main scene's top layer, or null.
    std::function<engine::Node*()> topLayer;
    // Every open tab panel's page loads its data again, the most recently opened first.
    std::function<void()> reloadOpenTabPages;
};

void setWidgetHooks(WidgetHooks hooks);
const WidgetHooks& widgetHooks();

void showWidgetAlert(const std::string& text, int style = 0);
void askWidgetConfirmation(const WidgetConfirmation& confirmation);
engine::Node* widgetTopLayer();
void reloadOpenTabPages();

// Calls the accept (or cancel) action on the target when both are there, with the event of a
// button's tap (32) and no sender.
void answerConfirmation(const WidgetConfirmation& confirmation, bool accepted);
