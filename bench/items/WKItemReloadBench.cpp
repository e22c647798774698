// The item screens' reloads: the forge list rebuilt with 500 stored items (every reload rebuilds
// all items and their pictures), and the general equipment page's reload of its data and its
// seven slots. Target: each at most 2 ms.
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "items/WKGeneralEquipPage.h"
#include "items/WKGeneralEquipPanel.h"
#include "items/WKWupinList.h"
#include "support/Harness.h"
#include "support/shellHooks.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

engine::String* text(const std::string& value) { return engine::String::create(value); }

// Run after the harness exists and before a list or page is built: it sets the search path and the
// player through shared instances.
void prepare(support::Harness&)
{
    // The empty sink drops log text, so printing it adds nothing to the timings.
    engine::setLogSink([](const std::string&) {});
    engine::FileUtils::sharedFileUtils()->addSearchPath(support::Harness::fixtureRoot() + "items/forge");
    WKPlayerInfo* player = WKPlayerInfo::create();
    player->setPlayerlevel(60);
    WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
}

// Builds `count` rows under "equip" with storeids running up from 1000, so none repeats. Row 250,
// for example, gets storeid 1250, the armour picture, equiptype 6 (1 + 250 % 7) and bindstatus 1.
engine::Dictionary* storedItems(int count)
{
    engine::Array* rows = engine::Array::create();
    for (int i = 0; i < count; ++i) {
        engine::Dictionary* row = engine::Dictionary::create();
        row->setObject(text(std::to_string(1000 + i)), "storeid");
        row->setObject(text(i % 2 ? "sword" : "armour"), "pic");
        row->setObject(text(std::to_string(1 + i % 7)), "equiptype");
        row->setObject(text(std::to_string(i % 3)), "bindstatus");
        rows->addObject(row);
    }
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(rows, "equip");
    return data;
}

void BM_ForgeListRebuild500(benchmark::State& state)
{
    // Declared first, so it is destroyed last, after the list and the data that are released at
    // the end of the function.
    support::Harness harness;
    support::installShellHooks();
    prepare(harness);
    engine::Ref<WKWupinList> list = WKWupinList::create();
    list->setContentSize(engine::Size(400, 120));
    list->setKey("equip");
    // The Ref keeps the one data set alive through the pool clear that ends each pass.
    engine::Ref<engine::Dictionary> data = storedItems(500);
    // 1250 is the storeid of row 250, so the mark names an item in the middle of the 500; a
    // smaller data set could lose it and fail the check after the loop.
    list->setMarkIndex(1250);
    for (auto _ : state) {
        list->reloadData(data);
        // Clearing inside the timed loop charges each pass for releasing its own temporaries and
        // keeps them from piling up over the run.
        engine::AutoreleasePool::current()->clear();
    }
    if (!list->getSelectItem()) state.SkipWithError("the remembered item was not chosen");
    state.SetItemsProcessed(state.iterations() * 500);
    state.SetLabel("items = forge items rebuilt");
}
BENCHMARK(BM_ForgeListRebuild500)->Unit(benchmark::kMillisecond);

// The odd positions p1 to p9 hold generals 11, 13, 15, 17 and 19, and the even ones hold "0". The
// general ids run from 10 to 39, so each id placed in the formation has its entry in the list.
engine::Dictionary* pageData()
{
    engine::Dictionary* data = engine::Dictionary::create();
    engine::Dictionary* formation = engine::Dictionary::create();
    for (int p = 1; p <= 9; ++p) formation->setObject(text(std::to_string(p % 2 ? 10 + p : 0)), "p" + std::to_string(p));
    data->setObject(formation, "formation");
    engine::Array* generals = engine::Array::create();
    for (int g = 0; g < 30; ++g) {
        engine::Dictionary* general = engine::Dictionary::create();
        general->setObject(text(std::to_string(10 + g)), "generalid");
        engine::Array* equip = engine::Array::create();
        for (int kind = 1; kind <= 7; ++kind) {
            engine::Dictionary* item = engine::Dictionary::create();
            item->setObject(text(std::to_string(kind)), "equiptype");
            item->setObject(text(kind % 2 ? "sword" : "armour"), "pic");
            item->setObject(text(std::to_string(500 + kind)), "storeid");
            equip->addObject(item);
        }
        general->setObject(equip, "equip");
        generals->addObject(general);
    }
    data->setObject(generals, "general");
    return data;
}

void BM_EquipmentPageReload(benchmark::State& state)
{
    support::Harness harness;
    support::installShellHooks();
    prepare(harness);
    engine::Ref<WKGeneralEquipPage> page = WKGeneralEquipPage::create();
    // Needs the player that prepare() has set, as the result of getPlayerInfo() is used unchecked.
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setIsOldPlayerGuide(true);
    WKGeneralEquipPanel* slots = WKGeneralEquipPanel::create();
    page->addChild(slots);
    for (auto _ : state) {
        state.PauseTiming();
        // Built afresh with the timer paused, since the pool clear below ends the pass's hold on
        // it; the clear itself is timed.
        engine::Dictionary* data = pageData();
        state.ResumeTiming();
        // Hands the data straight to the page's reply handler, so the pass does not wait for an
        // answer.
        page->__requestDidFinish(WKPanelPage::kPageDataTag, data, nullptr);
        auto* first = static_cast<engine::Dictionary*>(static_cast<engine::Array*>(data->objectForKey("general"))->objectAtIndex(0));
        slots->reloadData(first);
        engine::AutoreleasePool::current()->clear();
    }
    auto* weapon = static_cast<WKGeneralEquipPosition*>(slots->getPosArray()->objectAtIndex(0));
    if (!weapon->getEquipAvatar()) state.SkipWithError("the weapon slot shows no picture");
    state.SetLabel("30 generals, 7 slots");
}
BENCHMARK(BM_EquipmentPageReload)->Unit(benchmark::kMillisecond);

}  // namespace
