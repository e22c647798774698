// Feeds bytes as the site maps' plot files "datafiles/Slivermine.xml", "datafiles/bowlder.xml" and
// "datafiles/Farm.xml": each map places markers from whatever records it finds and fills them
// from a list that names plots by number.
#include "screens/screenRun.h"

#include "resources/WKBowlderScene.h"
#include "resources/WKFarmScene.h"
#include "resources/WKMineScene.h"
#include "resources/siteMarkerParts.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// A list naming plots 0 to 19 under `idKey` in `listKey` elements.
engine::Dictionary* plotList(const char* listKey, const char* idKey)
{
    engine::Array* plots = engine::Array::create();
    for (int id = 0; id < 20; ++id) {
        engine::Dictionary* plot = engine::Dictionary::create();
        plot->setObject(engine::String::create(std::to_string(id)), idKey);
        plot->setObject(engine::String::create("甲"), "playername");
        plot->setObject(engine::String::create(std::to_string(id * 7)), "playerid");
        plots->addObject(plot);
    }
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->setObject(plots, listKey);
    return reply;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::ScreenRun run;
    fuzzing::holdSpritePacks({{sites::kSitePack, nullptr}});  // the maps hold it only while they live
    run.writeDataFile("datafiles/Slivermine.xml", data, size);
    run.writeDataFile("datafiles/bowlder.xml", data, size);
    if (engine::Ref<WKMineScene> mine{WKMineScene::create()})
        mine->requestDidFinish("getYKResource", plotList("city", "cityid"), nullptr);
    if (engine::Ref<WKBowlderScene> quarry{WKBowlderScene::create()})
        quarry->requestDidFinish("getBowlderResInfo", plotList("res", "resouceid"), nullptr);
    run.writeDataFile("datafiles/Farm.xml", data, size);
    if (engine::Ref<WKFarmScene> farm{WKFarmScene::create()}) {
        farm->requestDidFinish("getAllResource", plotList("resource", "resourceid"), nullptr);
        farm->getFarmArea("");
    }
    run.settle(1);
    return 0;
}
