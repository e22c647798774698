// Feeds bytes to the war map's text forms: as an army's "itemname" (the record and the army
// panel's formatting), as the record's campaign link text (the campaign entry buttons) and as the
// enemy-troop popup's "BuDuiXinXi.xml". (The stage chooser's stage-list file has the targets
// warMapStages and warMapMidStages.)
#include "screens/screenRun.h"

#include "core/itemColors.h"
#include "warmap/WKGuideBuDuiXinXi.h"
#include "warmap/WKVWarMapScene.h"
#include "warmap/WKWarMapInfo.h"
#include "warmap/WKWarMapPowerInfo.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/math/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Runs the text through the formatter directly, then again as the "itemname" of an army inside a
// minimal reply, so the record's own reading of it is covered too.
void itemName(const std::string& text)
{
    std::string name;
    std::string rest;
    engine::Color3B colour;
    // Passed as a C string, so a zero byte ends it here: "ab\0cd" is formatted as "ab", while the
    // reply below is built from the whole string.
    warMapFormatItem(text.c_str(), name, rest, colour);
    (void)ccc3ToItemQuality(colour);
    engine::Dictionary* army = engine::Dictionary::create();
    army->setObject(engine::String::create("501"), "armyid");
    army->setObject(engine::String::create(text), "itemname");
    engine::Dictionary* power = engine::Dictionary::create();
    power->setObject(engine::String::create("5"), "powerid");
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->setObject(power, "power");
    reply->setObject(army, "army");
    (void)WKWarMapInfo::create(reply);
}

// Sets the link text on a hand-made record, so the bytes reach the entry buttons without having to
// form a valid reply first.
void campaignLinks(const std::string& text, int powerId)
{
    fuzzing::ScreenRun run;
    WKWarMapInfo* record = WKWarMapInfo::create();
    WKWarMapPowerInfo* power = WKWarMapPowerInfo::create();
    power->setPowerId(powerId);
    record->setCurPower(power);
    record->setCampaign(engine::String::create(text));
    // Stored before the scene is created, so both its creation and loadCampaignBtns run with this
    // record in place.
    WKPlayerDataManager::sharedInstance()->setWarMapInfo(record);
    engine::Ref<WKVWarMapScene> map = WKVWarMapScene::create();
    if (map) map->loadCampaignBtns();
}

// The layouts and the data file must be in place before showPanel, which builds the popup from
// them.
void enemyTroops(const uint8_t* data, size_t size)
{
    fuzzing::ScreenRun run;
    run.installLayout("warmap/ui", "dijunbuduixinxi");
    run.installLayout("warmap/ui", "dijunbuduixinxi_cell");
    run.writeDataFile(WKGuideBuDuiXinXi::kDataFile, data, size);
    if (!WKGuideBuDuiXinXi::showPanel()) return;
    run.settle();
    // showPanel's result serves only as a success test here, so the popup is found by its type
    // among the panel layer's children.
    for (engine::Node* child : run.main()->getPanelLayer()->getChildren()) {
        auto* popup = dynamic_cast<WKGuideBuDuiXinXi*>(child);
        if (!popup) continue;
        // Both bounds are inclusive: five calls here, 0 to 4, and eleven below, 0 to 10.
        for (int n = 0; n <= 4; ++n) popup->SelectDaBuDui(n);
        for (int n = 0; n <= 10; ++n) popup->SelectXiaoBuDui(n);
    }
    run.settle();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    itemName(text);
    campaignLinks(text, 5);
    enemyTroops(data, size);
    // Each helper's ScreenRun has ended by now; clearing the pool keeps autoreleased objects from
    // piling up across inputs.
    engine::AutoreleasePool::current()->clear();
    return 0;
}
