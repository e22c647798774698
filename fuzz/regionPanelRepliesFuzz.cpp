// Feeds bytes, converted as a reply, to the region's panels: a city slot's panel opened from the
// owner's reply with its replies, the investment offers and the attack log's history. (The region
// map itself has the target regionReplies, the challenge list regionChallengeReplies.)
#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "region/WKRegionCity.h"
#include "region/WKRegionCityAttLogPanel.h"
#include "region/WKRegionCityPanel.h"
#include "region/WKRegionTouziPanel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::ScreenHost::shared();
    fuzzing::holdSpritePacks({{"ui/ccbResources/zhandouui/zhandouuiPak0.plist", nullptr},
                              {"bg/xinshijie/icon/iconPak.plist", nullptr}});
    const fuzzing::ConvertedReply input(data, size);
    fuzzing::ScreenRun run;
    for (const char* layout : {"diqu_chengchixinxi", "touzitankuang", "diqu_saotaoxiangqing"})
        run.installLayout("region", layout);
    engine::Ref<engine::Dictionary> reply(input.fresh());
    engine::Ref<WKRegionCity> city(WKRegionCity::create());
    city->setInfoDict(input.fresh());
    city->updateInfo();
    if (engine::Ref<WKRegionCityPanel> panel{WKRegionCityPanel::create("ui/diqu_chengchixinxi", city->panelDictionary(reply))}) {
        panel->show();
        for (const char* tag : {"getLeftAttackInfo", "cdRecover", "attackOtherAreaCity"})
            panel->requestDidFinish(tag, input.fresh(), nullptr);
        run.settle(1);
    }
    if (engine::Ref<WKRegionTouziPanel> invest{WKRegionTouziPanel::create("ui/touzitankuang", input.fresh())}) {
        invest->chosenInvestType();
        invest->requestDidFinish("investArea", reply, nullptr);
    }
    if (engine::Ref<WKRegionCityAttLogPanel> log{WKRegionCityAttLogPanel::create("ui/diqu_saotaoxiangqing", reply)})
        log->requestDidFinish("getAttackHistory", input.fresh(), nullptr);
    run.settle(1);
    return 0;
}
