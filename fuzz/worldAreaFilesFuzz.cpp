// Feeds any text as the world maps' area files ("WorldArea.xml" and "newWorldArea.xml" with
// their "area_point"), building both maps from it, and as an area's "coordinate" to the
// neighbour pass.
#include "worldmap/WKNewWorldCity.h"
#include "worldmap/WKNewWorldScene.h"
#include "worldmap/WKWorldScene.h"
#include "fuzz/worldMapFuzzSupport.h"

#include "engine/base/String.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The area files are rewritten for every input: in memory (/dev/shm, where there is one) they
// cost no disk writes. Removed at exit.
std::string areaFolder(const std::string& writable)
{
    static std::string made;
    char memory[] = "/dev/shm/tarvo-area-fuzz-XXXXXX";
    made = ::mkdtemp(memory) ? std::string(memory) + "/" : writable + "fuzzarea/";
    std::error_code ignored;
    std::filesystem::create_directories(made + "datafiles", ignored);
    if (made.rfind("/dev/shm/", 0) == 0) {
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(made, ignored);
        });
    }
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TarvoMainScene* main = worldfuzz::boot();
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    static const std::string folder = areaFolder(files->getWritablePath());
    // One map of each kind held for the run, built before the first input's area files are
    // searched: their sprite packs stay held, so the packs' textures stay in the texture cache
    // instead of being decoded again for every map an input builds.
    static WKWorldScene* const heldOld = worldfuzz::keep(WKWorldScene::create());
    static WKNewWorldScene* const heldNew = worldfuzz::keep(WKNewWorldScene::create());
    (void)heldOld;
    (void)heldNew;
    for (const char* name : {"datafiles/WorldArea.xml", "datafiles/newWorldArea.xml"}) {
        std::ofstream out(folder + name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // Searched first from the first input on: the look-ups the other inputs made stay remembered.
    std::vector<std::string> paths = files->getSearchPaths();
    if (paths.empty() || paths.front() != folder) {
        paths.insert(paths.begin(), folder);
        files->setSearchPaths(paths);
    }
    {
        engine::Ref<WKWorldScene> oldWorld(WKWorldScene::create());
        engine::Ref<WKNewWorldScene> newWorld(WKNewWorldScene::create());
        const std::string coordinate(reinterpret_cast<const char*>(data), size);
        if (newWorld) {
            for (const auto& item : *newWorld->getCityDict()) {
                if (auto* city = dynamic_cast<WKNewWorldCity*>(item.getObject())) city->isSelectSideCity(coordinate.c_str());
            }
        }
        if (WKNewWorldCity* alone = WKNewWorldCity::create()) {
            alone->getInfoDict()->setObject(engine::String::create(coordinate), "coordinate");
            alone->isSelectSideCity(coordinate.c_str());
            alone->cleanup();
        }
        // Never shown, so never cleaned up on leaving: their running actions (the clouds') would
        // keep them, and every later map, for the run.
        if (oldWorld) oldWorld->cleanup();
        if (newWorld) newWorld->cleanup();
    }
    worldfuzz::endInput(main);
    return 0;
}
