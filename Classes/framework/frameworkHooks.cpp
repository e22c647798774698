#include "framework/frameworkHooks.h"

#include "engine/base/Log.h"
#include "engine/base/Singletons.h"

#include <utility>

namespace {

FrameworkHooks& hooks()
{
    static FrameworkHooks installed;
    return installed;
}

bool registered = false;

void clearHooks()
{
    hooks() = FrameworkHooks();
    registered = false;
}

// Calls the hook when it is installed; a missing one is named once per call and answers the
// fallback.
template <typename Result, typename Hook, typename... Args>
Result answer(const char* name, const Hook& hook, Result fallback, Args&&... args)
{
    if (hook) return hook(std::forward<Args>(args)...);
    engine::log("framework: no %s hook installed", name);
    return fallback;
}

template <typename Hook, typename... Args>
void call(const char* name, const Hook& hook, Args&&... args)
{
    if (hook) {
        hook(std::forward<Args>(args)...);
        return;
    }
    engine::log("framework: no %s hook installed", name);
}

}  // namespace

void setFrameworkHooks(FrameworkHooks installed)
{
    // Tests reset them with every other singleton.
    if (!registered) engine::registerSingleton(&clearHooks);
    registered = true;
    hooks() = std::move(installed);
}

const FrameworkHooks& frameworkHooks()
{
    return hooks();
}

void showViewAlert(const std::string& text)
{
    call("showAlert", hooks().showAlert, text);
}

void askViewConfirmation(const ViewConfirmation& question)
{
    call("confirm", hooks().confirm, question);
}

void askViewGoldConfirmation(const ViewConfirmation& question, int confirmID)
{
    call("confirmGold", hooks().confirmGold, question, confirmID);
}

bool goldNeedsConfirm(int confirmID)
{
    return answer("goldNeedsConfirm", hooks().goldNeedsConfirm, true, confirmID);
}

void takeFloatingSnapshot(engine::Node* control)
{
    call("takeFloatingSnapshot", hooks().takeFloatingSnapshot, control);
}

void showFloatingMessages(engine::Dictionary* reply, int scheme, const engine::Color3B& colour)
{
    call("showFloatingMessages", hooks().showFloatingMessages, reply, scheme, colour);
}

void showFloatingText(const std::string& text, const engine::Color3B& colour)
{
    call("showFloatingText", hooks().showFloatingText, text, colour);
}

void showPromptMessages(engine::Dictionary* reply, int scheme, const char* animation, bool flag)
{
    call("showPromptMessages", hooks().showPromptMessages, reply, scheme, animation, flag);
}

void guideTapped(engine::Node* node)
{
    call("guideTapped", hooks().guideTapped, node);
}

bool isGuideRunning()
{
    return answer("guideRunning", hooks().guideRunning, false);
}

void guidePanelScaling(bool scaling)
{
    call("panelScaling", hooks().panelScaling, scaling);
}

void guideNodeFound(bool found)
{
    call("guideNodeFound", hooks().guideNodeFound, found);
}

bool offerActionGuide(int topic)
{
    return answer("offerActionGuide", hooks().offerActionGuide, false, topic);
}

bool offerLayoutHelp(const std::string& layout)
{
    return answer("offerLayoutHelp", hooks().offerLayoutHelp, false, layout);
}

void clearRunningGuide()
{
    call("clearGuide", hooks().clearGuide);
}

void continueGuideAt(const char* command)
{
    call("continueGuideAt", hooks().continueGuideAt, command);
}

engine::Node* guideControlByName(const std::string& name, int index)
{
    return answer<engine::Node*>("guideControlByName", hooks().guideControlByName, nullptr, name, index);
}
