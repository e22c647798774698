// Feeds bytes as the result text of a finished campaign into the result layer, as the campaign
// view opens it and as the city opens it (without a view).
#include "campaign/WKCampaignBattleResult.h"
#include "campaign/WKCampaignBattleView.h"
#include "campaign/WKCampaignBattleXmlInfo.h"
#include "campaignSupport.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    campaignfuzz::setUp();
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    if (!store->getPlayerInfo()) store->setPlayerInfo(WKPlayerInfo::create());
    {
        WKCampaignBattleXmlInfo* state = WKCampaignBattleXmlInfo::create();
        state->setCampaignresult(engine::String::create(std::string(reinterpret_cast<const char*>(data), size)));
        store->setCampaignBattleXmlInfo(state);
        // The campaign view that opens the layer (its start request goes nowhere).
        engine::Ref<WKCampaignBattleView> opener = WKCampaignBattleView::create(1);
        if (WKCampaignBattleResult* fromView = WKCampaignBattleResult::create(opener.get())) fromView->getBoxNum();
        if (WKCampaignBattleResult* fromCity = WKCampaignBattleResult::create(nullptr)) fromCity->getBoxNum();
        store->setCampaignBattleXmlInfo(nullptr);
    }
    campaignfuzz::endInput();
    return 0;
}
