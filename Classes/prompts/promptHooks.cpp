#include "prompts/promptHooks.h"

#include "engine/base/Log.h"
#include "engine/base/Singletons.h"

#include <utility>

namespace {

PromptHooks& hooks()
{
    static PromptHooks installed;
    return installed;
}

bool registered = false;

void clearHooks()
{
    hooks() = PromptHooks();
    registered = false;
}

}  // namespace

void setPromptHooks(PromptHooks installed)
{
    // Tests reset them with every other singleton.
    if (!registered) engine::registerSingleton(&clearHooks);
    registered = true;
    hooks() = std::move(installed);
}

engine::Node* promptChatPanel()
{
    if (hooks().chatPanel) return hooks().chatPanel();
    engine::log("prompts: no chatPanel hook installed");
    return nullptr;
}

void cancelPlatformAutoLogin()
{
    if (hooks().cancelAutoLogin) {
        hooks().cancelAutoLogin();
        return;
    }
    engine::log("prompts: no cancelAutoLogin hook installed");
}
