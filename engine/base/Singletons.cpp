#include "engine/base/Singletons.h"

#include <algorithm>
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
    // An instance made again after its kill is listed once, at its newest place: a process that
    // drops and remakes one again and again does not grow the list.
    std::vector<void (*)()>& listed = kills();
    listed.erase(std::remove(listed.begin(), listed.end(), kill), listed.end());
    listed.push_back(kill);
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
