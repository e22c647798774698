// Feeds any text as the old world map's area file ("WorldArea.xml" with its "area_point"),
// building the map from it. (The new world map's area file has the target newWorldAreaFiles.)
#include "worldmap/WKWorldScene.h"
#include "fuzz/worldAreaRun.h"
#include "fuzz/worldMapFuzzSupport.h"

#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TarvoMainScene* main = worldfuzz::boot();
    // One map held for the run, built before the first input's area file is searched: its sprite
    // packs stay held, so the packs' textures stay in the texture cache instead of being decoded
    // again for every map an input builds.
    static WKWorldScene* const held = worldfuzz::keep(WKWorldScene::create());
    (void)held;
    worldfuzz::writeAreaFiles(data, size);
    {
        engine::Ref<WKWorldScene> world(WKWorldScene::create());
        // Never shown, so never cleaned up on leaving: its running actions (the clouds') would keep
        // it, and every later map, for the run.
        if (world) world->cleanup();
    }
    worldfuzz::endInput(main);
    return 0;
}
