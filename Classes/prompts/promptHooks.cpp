/*
 * Forwards the prompts' requests to the hooks installed last, kept in one shared HookTable; the
 * panel query passes null as its answer for when no hook is set.
 */
#include "prompts/promptHooks.h"

#include "core/hookTable.h"

#include "engine/base/Log.h"

#include <utility>

namespace {

const PromptHooks& hooks() { return HookTable<PromptHooks>::get(); }

}  // namespace

void setPromptHooks(PromptHooks installed)
{
    HookTable<PromptHooks>::install(std::move(installed));
}

engine::Node* promptChatPanel()
{
    return answerHook<engine::Node*>("prompts", "chatPanel", hooks().chatPanel, nullptr);
}

void cancelPlatformAutoLogin()
{
    callHook("prompts", "cancelAutoLogin", hooks().cancelAutoLogin);
}
