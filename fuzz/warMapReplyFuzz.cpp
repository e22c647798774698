// Feeds bytes to the war map as the server's reply: through the data core's parser into the
// war-map record, then into the conquest scene as its "enter", "powerList", "getCampaignList"
// and "cdRecover" replies (pages and markers from power 5's data files when they are found).
#include "campaignSupport.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "warmap/WKVWarMapScene.h"
#include "warmap/WKWarMapInfo.h"
#include "warmap/WKWarMapPowerInfo.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    campaignfuzz::setUp();
    const std::string text(reinterpret_cast<const char*>(data), size);
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    if (!store->getPlayerInfo()) store->setPlayerInfo(WKPlayerInfo::create());
    {
        WKWarMapInfo* record = WKWarMapInfo::create(campaignfuzz::convert(text));
        if (record) (void)record->getCurPower()->getPowerId();
    }
    {
        engine::Ref<WKVWarMapScene> map = WKVWarMapScene::create();
        fuzzing::holdSpritePacksInUse();  // the map's pack, read once for the run
        if (map) {
            map->requestDidFinish("enter", campaignfuzz::convert(text), nullptr);
            map->next(nullptr);
            map->showArmyPanel(0);
            map->requestDidFinish("enter", campaignfuzz::convert(text), nullptr);
            map->chooseBtnPress(nullptr);
            map->requestDidFinish("powerList", campaignfuzz::convert(text), nullptr);
            map->setNewCampaignInfo(campaignfuzz::convert(text));
            map->requestDidFinish("getCampaignList", campaignfuzz::convert(text), nullptr);
            map->setNewCampaignInfo(nullptr);
            map->requestDidFinish("getCampaignList", campaignfuzz::convert(text), nullptr);
            map->loadCampaignBtns();
            map->requestDidFinish("cdRecover", campaignfuzz::convert(text), nullptr);
        }
    }
    store->setWarMapInfo(nullptr);
    store->setPowerLists(nullptr);
    campaignfuzz::endInput();
    return 0;
}
