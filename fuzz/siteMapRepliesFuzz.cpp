// Feeds bytes, converted as a reply, to the site maps, markers and information panels: the mine,
// quarry and farm maps' lists and the national quarry reply, each marker given every plot the reply
// lists, the mine marker's details, the panels' replies (cooldown price, attack with its fight,
// rush and abandon) and the mine map's history rows with their report links.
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

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/runtime/FileUtils.h"

#include <cstddef>
#include <cstdint>

namespace {

const char kFolder[] = "resources/sites";

void maps(const uint8_t* data, size_t size)
{
    fuzzing::ScreenRun run;
    fuzzing::ScreenRun::addSearchPath(kFolder);
    for (const char* layout : {"yinkuangxinxi", "sitehistory_cell", "diqu_guojiayushikuang"})
        run.installLayout(kFolder, layout);
    run.main()->showMine();
    if (auto* mine = dynamic_cast<WKMineScene*>(run.main()->getCurrentScene())) {
        mine->requestDidFinish("getYKResource", fuzzing::ScreenRun::reply(data, size), nullptr);
        mine->historyBtnAction();
        mine->nextBtnAction();
        mine->requestDidFinish("getYKResource", fuzzing::ScreenRun::reply(data, size), nullptr);
        run.settle(1);
    }
    if (engine::Ref<WKFarmScene> farm{WKFarmScene::create()}) {
        farm->requestDidFinish("getAllResource", fuzzing::ScreenRun::reply(data, size), nullptr);
        farm->setRandomSource([] { return 7; });
        farm->getFarmArea("");
        farm->historyBtnAction();
        run.settle(1);
    }
    run.main()->showBowlder();
    if (auto* quarry = dynamic_cast<WKBowlderScene*>(run.main()->getCurrentScene())) {
        quarry->requestDidFinish("getBowlderResInfo", fuzzing::ScreenRun::reply(data, size), nullptr);
        quarry->nextBtnAction();
        quarry->requestDidFinish("getBowlderResInfo", fuzzing::ScreenRun::reply(data, size), nullptr);
        quarry->requestDidFinish("getNationBowlderResInfo", fuzzing::ScreenRun::reply(data, size), nullptr);
        run.settle(1);
    }
}

template <typename Panel>
void panelReplies(Panel* panel, const uint8_t* data, size_t size, std::initializer_list<const char*> tags)
{
    if (!panel) return;
    engine::Ref<Panel> keep(panel);
    panel->show();
    for (const char* tag : tags) panel->requestDidFinish(tag, fuzzing::ScreenRun::reply(data, size), nullptr);
}

void markersAndPanels(const uint8_t* data, size_t size)
{
    fuzzing::ScreenRun run;
    for (const char* layout : {"diqu_yinkuang", "diqu_yushikuang", "diqu_nongtian"}) run.installLayout(kFolder, layout);
    engine::Ref<engine::Dictionary> record(fuzzing::ScreenRun::reply(data, size));
    engine::Ref<WKMine> mine(WKMine::create());
    mine->updateInfo(record);
    mine->touchAction();
    mine->requestDidFinish("getPlayerYKInfo", fuzzing::ScreenRun::reply(data, size), nullptr);
    engine::Ref<WKFarm> farm(WKFarm::create());
    farm->updateInfo(fuzzing::ScreenRun::reply(data, size));
    engine::Ref<WKBowlder> quarry(WKBowlder::create());
    quarry->updateInfo(fuzzing::ScreenRun::reply(data, size));
    run.settle(1);
    const auto tags = {"cdRecover", "cdRecoverConfirm", "attackCity", "attackBowlderRes", "attackResource",
                       "rushCity", "abandonResource", "rushHarvestBowlderRes", "cancelHarvestBowlderRes",
                       "rushResource"};
    panelReplies(WKMineInfoPanel::create("ui/diqu_yinkuang", record), data, size, tags);
    panelReplies(WKBowlderInfoPanel::create("ui/diqu_yushikuang", fuzzing::ScreenRun::reply(data, size)), data, size, tags);
    panelReplies(WKFarmInfoPanel::create("ui/diqu_nongtian", fuzzing::ScreenRun::reply(data, size)), data, size, tags);
    run.settle(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    maps(data, size);
    markersAndPanels(data, size);
    return 0;
}
