// Feeds bytes to the resource sites' readers: the report link of a history text, and, converted
// by the data core's parser as a reply, the silver-mine and farm list pages (page data, the
// occupation, rush and abandon replies, the histories they open and their replays), the national
// jade-quarry popup (mining and the war chain) and the jade gathering page.
#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "resources/WKCaijiPage.h"
#include "resources/WKFarmHistoryPanel.h"
#include "resources/WKFarmPanel.h"
#include "resources/WKMineHistoryPanel.h"
#include "resources/WKMinePanel.h"
#include "resources/WKNationBowlderInfoPanel.h"
#include "resources/siteHistory.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr const char* kFolder = "resources/sites";

void listPages(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    for (const char* layout : {"yinkuang_xianqing", "farm_xianqing", "sitehistory_cell"}) run.installLayout(kFolder, layout);
    {
        engine::Ref<WKMinePanel> mine(dynamic_cast<WKMinePanel*>(run.openPage(kFolder, "yinkuang")));
        if (!mine) return;
        engine::Ref<engine::Dictionary> reply(input.fresh());
        mine->requestDidFinish(WKPanelPage::kPageDataTag, reply, nullptr);
        run.settle(1);
        mine->history();
        mine->history();  // a second look finds the rows already converted
        run.settle(1);
        for (engine::Node* child : run.main()->getPanelLayer()->getChildren()) {
            if (auto* history = dynamic_cast<WKMineHistoryPanel*>(child))
                history->requestDidFinish("fight", input.fresh(), nullptr);
        }
        mine->zhanling();
        for (const char* tag : {"attackCity", "rushCity", "abandonResource"})
            mine->requestDidFinish(tag, input.fresh(), nullptr);
        run.settle(1);
    }
    {
        engine::Ref<WKFarmPanel> farm(dynamic_cast<WKFarmPanel*>(run.openPage(kFolder, "farm")));
        if (!farm) return;
        engine::Ref<engine::Dictionary> reply(input.fresh());
        farm->requestDidFinish(WKPanelPage::kPageDataTag, reply, nullptr);
        run.settle(1);
        farm->historyBtnAction();
        prepareHistoryRows(reply);
        if (engine::Ref<WKFarmHistoryPanel> history{WKFarmHistoryPanel::create("ui/farm_xianqing", reply)}) {
            history->show();
            history->requestDidFinish("fight", input.fresh(), nullptr);
        }
        for (const char* tag : {"attackResource", "rushResource", "abandonResource"})
            farm->requestDidFinish(tag, input.fresh(), nullptr);
        run.settle(1);
    }
}

void quarry(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    run.installLayout(kFolder, "diqu_guojiayushikuang");
    engine::Ref<engine::Dictionary> info(input.fresh());
    engine::Ref<WKNationBowlderInfoPanel> panel(WKNationBowlderInfoPanel::create("ui/diqu_guojiayushikuang", info));
    if (!panel) return;
    panel->show();
    for (const char* tag : {"HarvestNationBowlderRes", "joinBowlderResWar", "applyBowlderResWar"})
        panel->requestDidFinish(tag, input.fresh(), nullptr);
    run.settle(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::ConvertedReply input(data, size);  // converted once, copied for each handler
    historyFightId(std::string(reinterpret_cast<const char*>(data), size));
    listPages(input);
    quarry(input);
    fuzzing::replayPage(input, kFolder, "caiji");
    engine::AutoreleasePool::current()->clear();
    return 0;
}
