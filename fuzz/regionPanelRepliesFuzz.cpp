// Feeds bytes, converted as a reply, to the region's panels: a city slot's panel opened from the
// owner's reply with its replies, the investment offers, the attack log's history, and the
// challenge list ("getComboList", lists of any lengths) on the cards, the page, the popup and the
// history. (The region map itself has the target regionReplies.)
#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "region/WKRecommandBattleCell.h"
#include "region/WKRecommandBattleReportPage.h"
#include "region/WKRegionCity.h"
#include "region/WKRegionCityAttLogPanel.h"
#include "region/WKRegionCityPanel.h"
#include "region/WKRegionTouziPanel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

namespace {

void panels(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    for (const char* layout : {"diqu_chengchixinxi", "touzitankuang", "diqu_saotaoxiangqing", "tiaozhan", "duizhanlishi"})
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
}

void challenges(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    for (const char* layout : {"tiaozhan", "duizhanlishi"}) run.installLayout("region", layout);
    engine::Ref<engine::Dictionary> reply(input.fresh());
    if (engine::Ref<WKRecommandBattlePage> page{WKRecommandBattlePage::create()}) {
        page->requestDidFinish("getComboList", reply, nullptr);
        if (auto* card = dynamic_cast<WKRecommandBattleCell*>(page->getChildByTag(WKRecommandBattlePage::kFirstCardTag))) {
            card->gongjiBtnAction();
            card->requestDidFinish("getAllCity", reply, nullptr);
            card->requestDidFinish("getAllCity_over", reply, nullptr);
        }
    }
    if (engine::Ref<WKRecommandBattlePanel> popup{WKRecommandBattlePanel::create("ui/tiaozhan", input.fresh())})
        popup->requestDidFinish("joinWar", reply, nullptr);
    if (engine::Ref<WKRecommandBattleReportPage> history{WKRecommandBattleReportPage::create()})
        history->requestDidFinish("getComboList", input.fresh(), nullptr);
    recommandBattleHistory(input.fresh(), false);
    run.settle(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::ScreenHost::shared();
    fuzzing::holdSpritePacks({{"ui/ccbResources/zhandouui/zhandouuiPak0.plist", nullptr},
                              {"bg/xinshijie/icon/iconPak.plist", nullptr}});
    const fuzzing::ConvertedReply input(data, size);
    panels(input);
    challenges(input);
    return 0;
}
