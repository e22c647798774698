// Feeds any text as the new world map's area file ("newWorldArea.xml" with its "area_point"),
// building the map from it, and as an area's "coordinate" to the neighbour pass. (The old world
// map's area file has the target worldAreaFiles.)
#include "worldmap/WKNewWorldCity.h"
#include "worldmap/WKNewWorldScene.h"
#include "fuzz/worldAreaRun.h"
#include "fuzz/worldMapFuzzSupport.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TarvoMainScene* main = worldfuzz::boot();
    // One map held for the run, built before the first input's area file is searched: its sprite
    // packs stay held, so the packs' textures stay in the texture cache instead of being decoded
    // again for every map an input builds.
    static WKNewWorldScene* const held = worldfuzz::keep(WKNewWorldScene::create());
    (void)held;
    worldfuzz::writeAreaFiles(data, size);
    {
        engine::Ref<WKNewWorldScene> world(WKNewWorldScene::create());
        const std::string coordinate(reinterpret_cast<const char*>(data), size);
        if (world) {
            for (const auto& item : *world->getCityDict()) {
                if (auto* city = dynamic_cast<WKNewWorldCity*>(item.getObject())) city->isSelectSideCity(coordinate.c_str());
            }
        }
        if (WKNewWorldCity* alone = WKNewWorldCity::create()) {
            alone->getInfoDict()->setObject(engine::String::create(coordinate), "coordinate");
            alone->isSelectSideCity(coordinate.c_str());
            alone->cleanup();
        }
        // Never shown, so never cleaned up on leaving: its running actions (the clouds') would keep
        // it, and every later map, for the run.
        if (world) world->cleanup();
    }
    worldfuzz::endInput(main);
    return 0;
}
