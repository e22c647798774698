#include "tutorial/guideHooks.h"

#include "engine/base/Log.h"
#include "engine/base/Singletons.h"

#include <utility>

namespace {

GuideHooks& hooks()
{
    static GuideHooks installed;
    return installed;
}

bool registered = false;

void clearHooks()
{
    hooks() = GuideHooks();
    registered = false;
}

template <typename Result, typename Hook, typename... Args>
Result answer(const char* name, const Hook& hook, Result fallback, Args&&... args)
{
    if (hook) return hook(std::forward<Args>(args)...);
    engine::log("tutorial: no %s hook installed", name);
    return fallback;
}

template <typename Hook, typename... Args>
void call(const char* name, const Hook& hook, Args&&... args)
{
    if (hook) {
        hook(std::forward<Args>(args)...);
        return;
    }
    engine::log("tutorial: no %s hook installed", name);
}

}  // namespace

void setGuideHooks(GuideHooks installed)
{
    // Tests reset them with every other singleton.
    if (!registered) engine::registerSingleton(&clearHooks);
    registered = true;
    hooks() = std::move(installed);
}

int guideServerID()
{
    return answer("serverID", hooks().serverID, 0);
}

void showNewVersionNotes()
{
    call("showNewVersionNotes", hooks().showNewVersionNotes);
}

void showAntiAddiction()
{
    call("antiAddiction", hooks().antiAddiction);
}

void openGuideBrowser(const std::string& url)
{
    call("openBrowser", hooks().openBrowser, url);
}

void hideGuideChatPanel()
{
    call("hideChatPanel", hooks().hideChatPanel);
}

engine::Node* guideChatToggle()
{
    return answer<engine::Node*>("chatToggle", hooks().chatToggle, nullptr);
}
