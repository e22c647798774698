// Feeds any XML through the data core's parser into the world maps' replies: the old world's
// area list on a built old world, the new world's area list, nation tasks, personal tokens
// with their slots, the chest's draws and the approval list.
#include "worldmap/WKNewWorldPiZhunPanel.h"
#include "worldmap/WKNewWorldScene.h"
#include "worldmap/WKNewWorldTreasurePanel.h"
#include "worldmap/WKWorldScene.h"
#include "fuzz/worldMapFuzzSupport.h"


extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TarvoMainScene* main = worldfuzz::boot();
    // Kept for the whole run (retained, never released): the maps and panels each input meets.
    static WKWorldScene* oldWorld = worldfuzz::keep(WKWorldScene::create());
    static WKNewWorldScene* newWorld = [main] {
        main->showNewWorld();
        return worldfuzz::keep(dynamic_cast<WKNewWorldScene*>(main->getCurrentScene()));
    }();
    static WKNewWorldTreasurePanel* chest = worldfuzz::keep(WKNewWorldTreasurePanel::create("ui/guojiabaoxiang", nullptr));
    static WKNewWorldPiZhunPanel* approvals = worldfuzz::keep(WKNewWorldPiZhunPanel::create("ui/xinshijiepizhun", nullptr));

    const worldfuzz::Reply converted(data, size);
    for (const char* tag : {"getArea"}) {
        if (engine::Dictionary* reply = converted.fresh()) oldWorld->requestDidFinish(tag, reply, nullptr);
    }
    for (const char* tag : {"getNewArea", "getNationTaskInfo", "getNewAreaToken", "getNewAreaTreasureInfo"}) {
        if (engine::Dictionary* reply = converted.fresh()) newWorld->requestDidFinish(tag, reply, nullptr);
    }
    for (const char* tag : {"drawNewAreaTreasure", "draw5NewAreaTreasure"}) {
        if (engine::Dictionary* reply = converted.fresh()) chest->requestDidFinish(tag, reply, nullptr);
    }
    if (engine::Dictionary* reply = converted.fresh())
        approvals->__requestDidFinish("getNewAreaApplyInfo", reply, nullptr);
    // A selection after every reply walks the entries the reply left in the nodes.
    newWorld->selectCity(1);
    newWorld->useTokenAction(5, 1);
    worldfuzz::endInput(main);
    return 0;
}
