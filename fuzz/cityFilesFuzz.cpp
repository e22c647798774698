// Feeds bytes to the city's data-file readers: as the city building file (the buildings' places
// from "building_pos", then each building's panel with its tab fields and a city reply showing
// every building), and as the office file of the player's nation, read by the promotion page's
// ladder and shown as its rows.
#include "screens/screenRun.h"

#include "city/WKBuilding.h"
#include "city/WKCityScene.h"
#include "city/WKRankInfoList.h"
#include "core/WKPlayerDataManager.h"
#include "core/keyPaths.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// A city reply naming each building of the file, at level 3.
engine::Dictionary* replyForEvery(engine::Dictionary* buildings)
{
    engine::Array* rows = engine::Array::create();
    int id = 5000;
    for (const auto& entry : *buildings) {
        engine::Dictionary* row = engine::Dictionary::create();
        row->setObject(engine::String::create(std::to_string(++id)), "id");
        row->setObject(engine::String::create(entry.getStrKey()), "buildid");
        row->setObject(engine::String::create("3"), "buildlevel");
        rows->addObject(row);
    }
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->setObject(rows, "maincitydto");
    return reply;
}

void buildingFile(const uint8_t* data, size_t size)
{
    fuzzing::ScreenRun run;
    run.writeDataFile("datafiles/zhuchengjianzhu.xml", data, size);
    run.installLayout("city/buildpanel", "zhucheng_jianzhu");
    run.main()->showCity();
    auto* city = dynamic_cast<WKCityScene*>(run.main()->getCurrentScene());
    if (!city || !city->getBuildingsDict()) return;
    engine::Ref<engine::Dictionary> buildings(city->getBuildingsDict());
    city->requestDidFinish("mainCity", replyForEvery(buildings.get()), nullptr);
    run.settle();
    std::vector<engine::Ref<WKBuilding>> shown;
    for (const auto& entry : *buildings) {
        auto* building = dynamic_cast<WKBuilding*>(entry.getObject());
        engine::Dictionary* record = building ? building->getdbDict() : nullptr;
        // The gate leaves for the outer city: the panels of the others are what is read here.
        if (building && record && record->valueForKey("id")->intValue() != 999) shown.emplace_back(building);
    }
    for (const engine::Ref<WKBuilding>& building : shown) {
        building->touchAction(nullptr, 0);  // opens its panel with the file's tab fields
        run.settle(1);
        run.main()->getPanelLayer()->removeAllPanels();
    }
}

void officeFile(const uint8_t* data, size_t size)
{
    fuzzing::ScreenRun run;
    run.writeDataFile("wei.xml", data, size);  // nation 1
    WKRankInfoList* ladder = WKRankInfoList::create();
    if (!ladder) return;
    run.main()->getPanelLayer()->addChild(ladder);
    engine::Dictionary* current = engine::Dictionary::create();
    current->setObject(engine::String::create("3"), "id");
    engine::Dictionary* page = engine::Dictionary::create();
    page->setObject(engine::String::create("1200"), "prestige");
    page->setObject(current, "current_officerdto");
    ladder->reloadData(page);
    run.settle();
    for (int row = 0; row < 3; ++row) ladder->change(row);
    run.settle();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    buildingFile(data, size);
    officeFile(data, size);
    engine::AutoreleasePool::current()->clear();
    return 0;
}
