#include "engine/base/Singletons.h"

#include <vector>

namespace engine {

namespace {
std::vector<void (*)()>& kills()
{
    static std::vector<void (*)()> list;
    return list;
}
}  // namespace

void registerSingleton(void (*kill)())
{
    kills().push_back(kill);
}

void killAllSingletons()
{
    // A kill function may make and register another instance; a few rounds clear those too.
    for (int round = 0; round < 8 && !kills().empty(); ++round) {
        std::vector<void (*)()> pending;
        pending.swap(kills());
        for (auto it = pending.rbegin(); it != pending.rend(); ++it) (*it)();
    }
}

}  // namespace engine
