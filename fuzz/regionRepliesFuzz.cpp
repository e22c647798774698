// Feeds bytes, converted as a reply, to the region map's screens: "lookAreaCity", "getAllCity"
// and both area lists on a built region map, the owner's reply of a city slot ("getPlayerInfo")
// with the panel it opens, the investment offers, the attack log's history, and the challenge
// list ("getComboList", lists of any lengths) on the cards, the page, the popup and the history.
#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "framework/WKBaseScene.h"
#include "region/WKRecommandBattleCell.h"
#include "region/WKRecommandBattleReportPage.h"
#include "region/WKRegionCity.h"
#include "region/WKRegionCityAttLogPanel.h"
#include "region/WKRegionCityPanel.h"
#include "region/WKRegionScene.h"
#include "region/WKRegionTouziPanel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"

#include <cstddef>
#include <cstdint>

namespace {

void regionMap(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    engine::Ref<engine::Dictionary> reply(input.fresh());
    fuzzing::ScreenRun::addSearchPath("region");
    for (int world = 0; world < 2; ++world) {
        engine::Ref<WKRegionScene> region(WKRegionScene::create());
        if (!region) return;
        region->setWorldType(world);
        run.main()->getCurrentScene() ? run.main()->getCurrentScene()->addChild(region, 98, 98)
                                      : run.main()->addChild(region);
        for (const char* tag : {"lookAreaCity", "getAllCity", "getArea", "getNewArea", "getAllCity"})
            region->requestDidFinish(tag, reply, nullptr);
        region->updateInfo();
        // Every slot the reply filled opens its panel from the same reply.
        for (const engine::DictElement& entry : *region->getCityDict()) {
            auto* city = dynamic_cast<WKRegionCity*>(entry.getObject());
            if (!city || !city->isVisible()) continue;
            engine::Ref<engine::Dictionary> owner(input.fresh());
            city->panelDictionary(owner);
            break;
        }
        run.settle(1);
        region->removeFromParent();
    }
}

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
    regionMap(input);
    panels(input);
    challenges(input);
    return 0;
}
