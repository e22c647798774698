// Feeds bytes as a campaign reply to the campaign's state records: converted as replies are, read
// into a fresh and a loaded record (`fetchData`, then `fetchPlayerUpdateInfo`). The running
// campaign view has its target in campaignReply.
#include "campaign/WKCampaignBattleXmlInfo.h"
#include "campaignRunning.h"
#include "campaignSupport.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "screens/parsedInput.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    campaignfuzz::setUp();
    campaignfuzz::checkLoadedGrid();
    fuzzing::ParsedInput input(data, size);
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    if (!store->getPlayerInfo()) store->setPlayerInfo(WKPlayerInfo::create());
    store->getPlayerInfo()->setPlayername(engine::String::create("曹操"));
    {
        engine::Dictionary* reply = input.reply();
        WKCampaignBattleXmlInfo* fresh = WKCampaignBattleXmlInfo::create();
        fresh->fetchData(reply);
        fresh->fetchPlayerUpdateInfo(reply);

        WKCampaignBattleXmlInfo* loaded = WKCampaignBattleXmlInfo::create();
        loaded->fetchData(campaignfuzz::loadedReply());
        loaded->fetchData(reply);
        loaded->fetchPlayerUpdateInfo(reply);
    }
    campaignfuzz::endInput();
    return 0;
}
