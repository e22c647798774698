/*
 * Forwards each request to the matching hook in the shared HookTable, looked up anew at every
 * call, so callers need not hold or test a hook themselves. The two strings passed along name the
 * tutorial and the hook.
 */
#include "tutorial/guideHooks.h"

#include "core/hookTable.h"

#include "engine/base/Log.h"

#include <utility>

namespace {

const GuideHooks& hooks() { return HookTable<GuideHooks>::get(); }

}  // namespace

void setGuideHooks(GuideHooks installed)
{
    HookTable<GuideHooks>::install(std::move(installed));
}

int guideServerID()
{
    return answerHook("tutorial", "serverID", hooks().serverID, 0);
}

void showNewVersionNotes()
{
    callHook("tutorial", "showNewVersionNotes", hooks().showNewVersionNotes);
}

void showAntiAddiction()
{
    callHook("tutorial", "antiAddiction", hooks().antiAddiction);
}

void openGuideBrowser(const std::string& url)
{
    callHook("tutorial", "openBrowser", hooks().openBrowser, url);
}

void hideGuideChatPanel()
{
    callHook("tutorial", "hideChatPanel", hooks().hideChatPanel);
}

engine::Node* guideChatToggle()
{
    // The type is spelled out because nullptr alone does not name a node pointer.
    return answerHook<engine::Node*>("tutorial", "chatToggle", hooks().chatToggle, nullptr);
}
