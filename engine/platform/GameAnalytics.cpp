#include "engine/platform/GameAnalytics.h"

#include "engine/base/Singletons.h"

namespace engine {

namespace {
struct State {
    JavaVM* vm = nullptr;
    AnalyticsAccount account;
};

State gState;
bool gRegistered = false;

void resetState()
{
    gState = State();
    gRegistered = false;
}

// Registered with the singletons on first change, so every test starts without a VM or account.
State& state()
{
    if (!gRegistered) {
        gRegistered = true;
        registerSingleton(&resetState);
    }
    return gState;
}
}  // namespace

void GameAnalytics::setJavaVM(JavaVM* vm)
{
    state().vm = vm;
}

JavaVM* GameAnalytics::getJavaVM()
{
    return gState.vm;
}

void GameAnalytics::setAccount(const AnalyticsAccount& account)
{
    state().account = account;
}

const AnalyticsAccount& GameAnalytics::getAccount()
{
    return gState.account;
}

}  // namespace engine
