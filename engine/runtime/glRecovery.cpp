#include "engine/runtime/glRecovery.h"

#include "engine/base/Singletons.h"

namespace engine {

namespace {
struct Counts {
    int init = 0;
    int invalidate = 0;
    int reload = 0;
};

Counts gCounts;
bool gRegistered = false;

void resetCounts()
{
    gCounts = Counts();
    gRegistered = false;
}

// Registered with the singletons on first use, so that every test starts from zero.
Counts& counts()
{
    if (!gRegistered) {
        gRegistered = true;
        registerSingleton(&resetCounts);
    }
    return gCounts;
}
}  // namespace

void DrawPrimitives::init()
{
    ++counts().init;
}

int DrawPrimitives::initCount()
{
    return counts().init;
}

void GLStateCache::invalidate()
{
    ++counts().invalidate;
}

int GLStateCache::invalidateCount()
{
    return counts().invalidate;
}

void ShaderCache::reloadDefaultShaders()
{
    ++counts().reload;
}

int ShaderCache::reloadCount()
{
    return counts().reload;
}

}  // namespace engine
