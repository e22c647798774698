// The event panels by class name, and what the events ask of the screens above them. The panels
// of this folder and the folders above add their entries when the shell starts, so an opener
// never includes a panel's header; a name nobody added logs one line and opens nothing.
#pragma once

#include "core/namedCalls.h"

#include <string>

namespace engine {
class Dictionary;
}  // namespace engine

// Creates the panel of the class from the layout and the reply and shows it; true when it opened.
using EventPanelOpeners = NamedCalls<bool(const std::string& layoutFile, engine::Dictionary* reply)>;
// Something a screen above the events does for them (no argument).
using EventScreenActions = NamedCalls<void()>;

EventPanelOpeners& eventPanelOpeners();
EventScreenActions& eventScreenActions();

// False (and the one log line for an unknown class) when the panel did not open.
bool openEventPanel(const std::string& className, const std::string& layoutFile, engine::Dictionary* reply);
// False (and the one log line) when no screen added the action.
bool runEventScreenAction(const char* action);

// Adds the openers of the event panels this folder knows.
void registerEventPanels();

namespace eventScreens {

// The platform purchase of the recharge page (shop/).
constexpr const char kShopRecharge[] = "shop.recharge";

}  // namespace eventScreens
