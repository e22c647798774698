/*
 * Passes the login code's requests for HUD bubbles and the recharge panel on to functions held in
 * one shared hook table. Installing replaces the whole set, so a hook left empty in the new set is
 * gone.
 */
#include "login/loginHooks.h"

#include "core/hookTable.h"

#include "engine/base/Log.h"

#include <utility>

namespace {

const LoginHooks& hooks() { return HookTable<LoginHooks>::get(); }

}  // namespace

void setLoginHooks(LoginHooks installed)
{
    HookTable<LoginHooks>::install(std::move(installed));
}

void showEnteredHudBubbles()
{
    callHook("login", "showEnteredBubbles", hooks().showEnteredBubbles);
}

void showRechargeResult(int goldBefore)
{
    if (hooks().showRechargeResult) {
        hooks().showRechargeResult(goldBefore);
        return;
    }
    engine::log("login: no showRechargeResult hook installed (%d)", goldBefore);
}
