// Feeds bytes, converted as a reply, to the site maps, markers and information panels: the mine,
// quarry and farm maps' lists and the national quarry reply, each marker given every plot the reply
// lists, the mine marker's details, the panels' replies (cooldown price, attack with its fight,
// rush and abandon) and the mine map's history rows with their report links.
#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "resources/WKBowlder.h"
#include "resources/WKBowlderInfoPanel.h"
#include "resources/WKBowlderScene.h"
#include "resources/WKFarm.h"
#include "resources/WKFarmInfoPanel.h"
#include "resources/WKFarmScene.h"
#include "resources/WKMine.h"
#include "resources/WKMineInfoPanel.h"
#include "resources/WKMineScene.h"
#include "resources/siteMarkerParts.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/runtime/FileUtils.h"

#include <cstddef>
#include <cstdint>

namespace {

const char kFolder[] = "resources/sites";

void maps(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    fuzzing::ScreenRun::addSearchPath(kFolder);
    for (const char* layout : {"yinkuangxinxi", "sitehistory_cell", "diqu_guojiayushikuang"})
        run.installLayout(kFolder, layout);
    run.main()->showMine();
    if (auto* mine = dynamic_cast<WKMineScene*>(run.main()->getCurrentScene())) {
        mine->requestDidFinish("getYKResource", input.fresh(), nullptr);
        mine->historyBtnAction();
        mine->nextBtnAction();
        mine->requestDidFinish("getYKResource", input.fresh(), nullptr);
        run.settle(1);
    }
    if (engine::Ref<WKFarmScene> farm{WKFarmScene::create()}) {
        farm->requestDidFinish("getAllResource", input.fresh(), nullptr);
        farm->setRandomSource([] { return 7; });
        farm->getFarmArea("");
        farm->historyBtnAction();
        run.settle(1);
    }
    run.main()->showBowlder();
    if (auto* quarry = dynamic_cast<WKBowlderScene*>(run.main()->getCurrentScene())) {
        quarry->requestDidFinish("getBowlderResInfo", input.fresh(), nullptr);
        quarry->nextBtnAction();
        quarry->requestDidFinish("getBowlderResInfo", input.fresh(), nullptr);
        quarry->requestDidFinish("getNationBowlderResInfo", input.fresh(), nullptr);
        run.settle(1);
    }
}

template <typename Panel>
void panelReplies(Panel* panel, const fuzzing::ConvertedReply& input, std::initializer_list<const char*> tags)
{
    if (!panel) return;
    engine::Ref<Panel> keep(panel);
    panel->show();
    for (const char* tag : tags) panel->requestDidFinish(tag, input.fresh(), nullptr);
}

void markersAndPanels(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    for (const char* layout : {"diqu_yinkuang", "diqu_yushikuang", "diqu_nongtian"}) run.installLayout(kFolder, layout);
    engine::Ref<engine::Dictionary> record(input.fresh());
    engine::Ref<WKMine> mine(WKMine::create());
    mine->updateInfo(record);
    mine->touchAction();
    mine->requestDidFinish("getPlayerYKInfo", input.fresh(), nullptr);
    engine::Ref<WKFarm> farm(WKFarm::create());
    farm->updateInfo(input.fresh());
    engine::Ref<WKBowlder> quarry(WKBowlder::create());
    quarry->updateInfo(input.fresh());
    run.settle(1);
    const auto tags = {"cdRecover", "cdRecoverConfirm", "attackCity", "attackBowlderRes", "attackResource",
                       "rushCity", "abandonResource", "rushHarvestBowlderRes", "cancelHarvestBowlderRes",
                       "rushResource"};
    panelReplies(WKMineInfoPanel::create("ui/diqu_yinkuang", record), input, tags);
    panelReplies(WKBowlderInfoPanel::create("ui/diqu_yushikuang", input.fresh()), input, tags);
    panelReplies(WKFarmInfoPanel::create("ui/diqu_nongtian", input.fresh()), input, tags);
    run.settle(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::ScreenHost::shared();
    fuzzing::holdSpritePacks({{sites::kSitePack, nullptr}});
    const fuzzing::ConvertedReply input(data, size);
    maps(input);
    markersAndPanels(input);
    return 0;
}
