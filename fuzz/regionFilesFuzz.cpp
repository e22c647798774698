// Feeds bytes as the region map's slot file "datafiles/Region.xml": the scene builds its slots
// from whatever records it finds and shows a city list that names slots by number.
#include "screens/screenRun.h"

#include "region/WKRegionScene.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::ScreenRun run;
    run.writeDataFile(WKRegionScene::kSlotFile, data, size);
    engine::Ref<WKRegionScene> region(WKRegionScene::create());
    if (!region) return 0;
    engine::Array* cities = engine::Array::create();
    for (int id = 0; id < 20; ++id) {
        engine::Dictionary* city = engine::Dictionary::create();
        city->setObject(engine::String::create(std::to_string(id)), "cityid");
        city->setObject(engine::String::create("甲"), "playername");
        cities->addObject(city);
    }
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->setObject(cities, "city");
    reply->setObject(engine::String::create("3"), "scopecount");
    region->requestDidFinish("getAllCity", reply, nullptr);
    run.settle(1);
    return 0;
}
