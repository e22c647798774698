// Feeds bytes, converted by the data core's parser as a reply, to the farm list page (page data,
// the occupation, rush and abandon replies, the history it opens and its replay). (The silver-mine
// list page and the history texts' report links have the target siteReplies, the national
// jade-quarry popup and the jade gathering page the target nationQuarryReplies.)
#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "resources/WKFarmHistoryPanel.h"
#include "resources/WKFarmPanel.h"
#include "resources/siteHistory.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr const char* kFolder = "resources/sites";

void farmPage(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    for (const char* layout : {"yinkuang_xianqing", "farm_xianqing", "sitehistory_cell"}) run.installLayout(kFolder, layout);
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::ConvertedReply input(data, size);  // converted once, copied for each handler
    farmPage(input);
    engine::AutoreleasePool::current()->clear();
    return 0;
}
