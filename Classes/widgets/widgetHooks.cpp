/*
 * Keeps one installed set of hooks and forwards the widgets' requests to it, with a fallback for
 * each hook that is empty. setWidgetHooks replaces the whole set, so a hook left out of the new
 * one becomes empty. Without a confirmation hook the question is answered at once as declined,
 * through answerConfirmation.
 */
#include "widgets/widgetHooks.h"

#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/ui/Control.h"

#include <utility>

namespace {

WidgetHooks& hooks()
{
    static WidgetHooks installed;
    return installed;
}

bool registered = false;

void clearHooks()
{
    hooks() = WidgetHooks();
    // With the flag down, the next setWidgetHooks registers this reset again.
    registered = false;
}

}  // namespace

void setWidgetHooks(WidgetHooks installed)
{
    // Tests reset them with every other singleton.
    if (!registered) engine::registerSingleton(&clearHooks);
    registered = true;
    hooks() = std::move(installed);
}

const WidgetHooks& widgetHooks()
{
    return hooks();
}

void showWidgetAlert(const std::string& text, int style)
{
    if (hooks().showAlert) {
        hooks().showAlert(text, style);
        return;
    }
    engine::log("widgets: no alert panel to show a text (%s)", text.c_str());
}

void askWidgetConfirmation(const WidgetConfirmation& confirmation)
{
    if (hooks().confirm) {
        hooks().confirm(confirmation);
        return;
    }
    engine::log("widgets: no confirmation panel, taken as declined (%s)", confirmation.text.c_str());
    answerConfirmation(confirmation, false);
}

engine::Node* widgetTopLayer()
{
    return hooks().topLayer ? hooks().topLayer() : nullptr;
}

void reloadOpenTabPages()
{
    if (hooks().reloadOpenTabPages) hooks().reloadOpenTabPages();
}

void answerConfirmation(const WidgetConfirmation& confirmation, bool accepted)
{
    // The answer goes to the target as a touch-up event with a null sender. Without a target, or
    // without an action for the chosen side, nothing is called.
    engine::Object* target = confirmation.target.get();
    engine::ControlSelector action = accepted ? confirmation.accept : confirmation.cancel;
    if (target && action) (target->*action)(nullptr, engine::kControlEventTouchUpInside);
}
