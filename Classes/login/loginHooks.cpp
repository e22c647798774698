#include "login/loginHooks.h"

#include "engine/base/Log.h"
#include "engine/base/Singletons.h"

#include <utility>

namespace {

LoginHooks& hooks()
{
    static LoginHooks installed;
    return installed;
}

bool registered = false;

void clearHooks()
{
    hooks() = LoginHooks();
    registered = false;
}

}  // namespace

void setLoginHooks(LoginHooks installed)
{
    // Tests reset them with every other singleton.
    if (!registered) engine::registerSingleton(&clearHooks);
    registered = true;
    hooks() = std::move(installed);
}

void showEnteredHudBubbles()
{
    if (hooks().showEnteredBubbles) {
        hooks().showEnteredBubbles();
        return;
    }
    engine::log("login: no showEnteredBubbles hook installed");
}

void showRechargeResult(int goldBefore)
{
    if (hooks().showRechargeResult) {
        hooks().showRechargeResult(goldBefore);
        return;
    }
    engine::log("login: no showRechargeResult hook installed (%d)", goldBefore);
}
