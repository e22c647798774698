/*
 * Forwards what the views ask of the prompts and the tutorial to functions held in one shared hook
 * table, so this code needs no include of either. `setFrameworkHooks` moves a complete set in, and
 * each wrapper reads the table again at its call, so a later install takes effect from the next
 * call. Wrappers without a result go through `callHook`; those with one go through `answerHook`,
 * which also takes the answer for a hook that is not installed. The two strings passed along name
 * the group and the hook.
 */
#include "framework/frameworkHooks.h"

#include "core/hookTable.h"

#include "engine/base/Log.h"

#include <utility>

namespace {

const FrameworkHooks& hooks() { return HookTable<FrameworkHooks>::get(); }

}  // namespace

// The set is installed as a whole: a caller that fills in only `showAlert` leaves the other hooks
// empty, not as they were.
void setFrameworkHooks(FrameworkHooks installed)
{
    HookTable<FrameworkHooks>::install(std::move(installed));
}

const FrameworkHooks& frameworkHooks()
{
    return hooks();
}

void showViewAlert(const std::string& text)
{
    callHook("framework", "showAlert", hooks().showAlert, text);
}

void askViewConfirmation(const ViewConfirmation& question)
{
    // The question holds raw pointers, so passing it on does not by itself keep the target or the
    // template data alive.
    callHook("framework", "confirm", hooks().confirm, question);
}

void askViewGoldConfirmation(const ViewConfirmation& question, int confirmID)
{
    callHook("framework", "confirmGold", hooks().confirmGold, question, confirmID);
}

bool goldNeedsConfirm(int confirmID)
{
    return answerHook("framework", "goldNeedsConfirm", hooks().goldNeedsConfirm, true, confirmID);
}

void takeFloatingSnapshot(engine::Node* control)
{
    callHook("framework", "takeFloatingSnapshot", hooks().takeFloatingSnapshot, control);
}

void showFloatingMessages(engine::Dictionary* reply, int scheme, const engine::Color3B& colour)
{
    callHook("framework", "showFloatingMessages", hooks().showFloatingMessages, reply, scheme, colour);
}

void showFloatingText(const std::string& text, const engine::Color3B& colour)
{
    callHook("framework", "showFloatingText", hooks().showFloatingText, text, colour);
}

void showPromptMessages(engine::Dictionary* reply, int scheme, const char* animation, bool flag)
{
    callHook("framework", "showPromptMessages", hooks().showPromptMessages, reply, scheme, animation, flag);
}

void guideTapped(engine::Node* node)
{
    callHook("framework", "guideTapped", hooks().guideTapped, node);
}

bool isGuideRunning()
{
    // The fallback is false, so callers carry on as if no tutorial were waiting.
    return answerHook("framework", "guideRunning", hooks().guideRunning, false);
}

void guidePanelScaling(bool scaling)
{
    callHook("framework", "panelScaling", hooks().panelScaling, scaling);
}

void guideNodeFound(bool found)
{
    callHook("framework", "guideNodeFound", hooks().guideNodeFound, found);
}

bool offerActionGuide(int topic)
{
    return answerHook("framework", "offerActionGuide", hooks().offerActionGuide, false, topic);
}

bool offerLayoutHelp(const std::string& layout)
{
    return answerHook("framework", "offerLayoutHelp", hooks().offerLayoutHelp, false, layout);
}

void clearRunningGuide()
{
    callHook("framework", "clearGuide", hooks().clearGuide);
}

void continueGuideAt(const char* command)
{
    callHook("framework", "continueGuideAt", hooks().continueGuideAt, command);
}

engine::Node* guideControlByName(const std::string& name, int index)
{
    return answerHook<engine::Node*>("framework", "guideControlByName", hooks().guideControlByName, nullptr, name, index);
}
