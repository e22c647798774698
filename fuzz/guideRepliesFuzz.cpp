// Feeds bytes to the tutorial's own requests: converted as a game reply under each tag the guide
// answers (the city and its upgrades, the technologies, the generals on duty, the armour and
// sword steps, the fight, the move), in an order that lets the earlier replies fill what the
// later ones read; then the text itself as each request's refusal (an upgrade still cooling
// down asks to clear it).
#include "screens/keptScene.h"

#include "tutorial/WKGuideManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

const char* const kTags[] = {
    "mainCity", "upgradeLevel", "fastC", "getTech", "upgradeTech,1,2", "getOnlineSimpleGeneralInfo",
    "fireGeneralNew,10", "fireGeneralNew,56", "in_getJiaZhouLevel", "in_getChiXiaJianLevel", "in_upgradeMyEquip_1",
    "in_trainCDRecover", "in_bind_getChiXiaJianStoreId", "transferArea", "battleArmy",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::KeptScene& kept = fuzzing::KeptScene::get();
    kept.reset();
    kept.player()->setPlayerid(7);
    kept.player()->setPlayerlevel(25);
    engine::Ref<engine::Dictionary> reply(fuzzing::KeptScene::reply(data, size));
    const std::string text(reinterpret_cast<const char*>(data), size);
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    for (const char* tag : kTags) guide->requestDidFinish(tag, reply.get(), nullptr);
    kept.settle(1);
    for (const char* tag : kTags) guide->requestDidFinish(tag, nullptr, text.empty() ? "升级CD中" : text.c_str());
    kept.settle(1);
    WKGuideManager::killInstance();
    kept.reset();
    return 0;
}
