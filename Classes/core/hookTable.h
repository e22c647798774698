// One folder's table of hooks, which the shell installs at start-up: kept until the singleton
// reset empties it, and called through helpers that name a missing hook in one log line.
#pragma once

#include "engine/base/Log.h"
#include "engine/base/Singletons.h"

#include <utility>

template <typename Hooks>
class HookTable {
public:
    static const Hooks& get() { return hooks(); }

    // Replaces every hook of the table; the singleton reset clears them.
    static void install(Hooks installed)
    {
        if (!registered()) engine::registerSingleton(&clear);
        registered() = true;
        hooks() = std::move(installed);
    }

private:
    static Hooks& hooks()
    {
        static Hooks installed;
        return installed;
    }
    static bool& registered()
    {
        static bool done = false;
        return done;
    }
    static void clear()
    {
        hooks() = Hooks();
        registered() = false;
    }
};

// The hook's answer when it is installed; else one line "<area>: no <name> hook installed" and
// `fallback`.
template <typename Result, typename Hook, typename... Args>
Result answerHook(const char* area, const char* name, const Hook& hook, Result fallback, Args&&... args)
{
    if (hook) return hook(std::forward<Args>(args)...);
    engine::log("%s: no %s hook installed", area, name);
    return fallback;
}

// Calls the hook when it is installed; else the same one line.
template <typename Hook, typename... Args>
void callHook(const char* area, const char* name, const Hook& hook, Args&&... args)
{
    if (hook) {
        hook(std::forward<Args>(args)...);
        return;
    }
    engine::log("%s: no %s hook installed", area, name);
}
