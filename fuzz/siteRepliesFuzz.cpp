// Feeds bytes to the resource sites' readers: the report link of a history text, and, converted
// by the data core's parser as a reply, the silver-mine list page (page data, the occupation, rush
// and abandon replies, the histories it opens and their replays). (The farm list page has the
// target farmPageReplies, the national jade-quarry popup and the jade gathering page the target
// nationQuarryReplies.)
#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "resources/WKMineHistoryPanel.h"
#include "resources/WKMinePanel.h"
#include "resources/siteHistory.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr const char* kFolder = "resources/sites";

void minePage(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    for (const char* layout : {"yinkuang_xianqing", "farm_xianqing", "sitehistory_cell"}) run.installLayout(kFolder, layout);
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::ConvertedReply input(data, size);  // converted once, copied for each handler
    historyFightId(std::string(reinterpret_cast<const char*>(data), size));
    minePage(input);
    engine::AutoreleasePool::current()->clear();
    return 0;
}
